/*
 * Pins the default record of each of the four monitors and the handling of the STATUS item that
 * switches a monitor on or off. A record is a run of KEY=value items, each ended by ';'.
 * IsMonitorOn looks for a STATUS item whose value begins with ON, and SetMonitorSwitch removes the
 * STATUS items present and appends a new one, so the switch ends up last.
 */
#include "config/MonitorRecord.h"

#include <gtest/gtest.h>

namespace
{
TEST(MonitorRecord, DefaultsAreTheStringTableTextsAndAllOff)
{
    // Compared as whole texts, because the item order of a default decides where the carried items
    // stand after an edit.
    EXPECT_EQ(DefaultMonitorRecord(MONITOR_CONNECTION),
              "RESPONSE=INTERNAL;STATUS=OFF;WHEN=NEWUSER;NOTIFY=SUPERVISOR;"
              "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=5;");
    EXPECT_EQ(DefaultMonitorRecord(MONITOR_ALERT), "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=OFF;");
    EXPECT_EQ(DefaultMonitorRecord(MONITOR_MOUNT),
              "RESPONSE=QSSTANDARD;WHEN=ANYVOLMOUNT+STARTUP;NOTIFY=SUPERVISOR;"
              "COMMAND=NQUELLSC %VOLID;STATUS=OFF;");
    EXPECT_EQ(DefaultMonitorRecord(MONITOR_FILEACCESS),
              "RESPONSE=INTERNAL;STATUS=OFF;NOTIFY=SUPERVISOR;SCANPROTECTED=YES;"
              "SCANON=READWRITE;DOALLFILES=NO;DOBROADCAST=YES;"
              "ALERTMSG=%virusname% virus found in %infectedfile% at %time% on %date% %sendspec%;"
              "BROADCASTMSG=Server found %virusname% virus;");
    for (EMonitor monitor : {MONITOR_CONNECTION, MONITOR_ALERT, MONITOR_MOUNT, MONITOR_FILEACCESS})
        EXPECT_FALSE(IsMonitorOn(DefaultMonitorRecord(monitor))) << monitor;
}

// The key counts only at the start of an item, that is, at the start of the record or after a ';'.
// This keeps XSTATUS=ON and NOTIFY=STATUS=ON from reading as on. The value is tested by its
// beginning, so ONCE counts as on.
TEST(MonitorRecord, OnMeansAStatusItemBeginningWithOn)
{
    struct
    {
        const char* pszName;
        const char* pszRecord;
        bool bOn;
    } const cases[] = {
        {"on", "RESPONSE=INTERNAL;STATUS=ON;", true},
        {"off", "STATUS=OFF;RESPONSE=INTERNAL;", false},
        {"other value", "STATUS=YES;", false},
        {"no switch", "RESPONSE=INTERNAL;", false},
        {"not inside a longer key", "XSTATUS=ON;STATUS=OFF;", false},
        {"not inside another value", "NOTIFY=STATUS=ON;", false},
        {"value beginning with ON", "STATUS=ONCE;", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMonitorOn(c.pszRecord), c.bOn) << c.pszName;
}

TEST(MonitorRecord, SwitchMovesTheItemToTheEnd)
{
    std::string strRecord = "RESPONSE=INTERNAL;STATUS=OFF;NOTIFY=SUPERVISOR;";
    SetMonitorSwitch(strRecord, true);
    EXPECT_EQ(strRecord, "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=ON;");
    EXPECT_TRUE(IsMonitorOn(strRecord));

    // Switching on what is already on still rewrites the item.
    strRecord = "STATUS=ON;RESPONSE=INTERNAL;";
    SetMonitorSwitch(strRecord, true);
    EXPECT_EQ(strRecord, "RESPONSE=INTERNAL;STATUS=ON;");

    SetMonitorSwitch(strRecord, false);
    EXPECT_EQ(strRecord, "RESPONSE=INTERNAL;STATUS=OFF;");
    EXPECT_FALSE(IsMonitorOn(strRecord));
}

TEST(MonitorRecord, SwitchReplacesAnOddValueAndAddsAMissingOne)
{
    // STATUS=YES reads as off already, but the item must still be replaced and not left beside the
    // new one.
    std::string strOdd = "STATUS=YES;NOTIFY=A;";
    SetMonitorSwitch(strOdd, false);
    EXPECT_EQ(strOdd, "NOTIFY=A;STATUS=OFF;");

    std::string strNone = "NOTIFY=A;";
    SetMonitorSwitch(strNone, true);
    EXPECT_EQ(strNone, "NOTIFY=A;STATUS=ON;");

    // With nothing before it, the item must not get a leading ';'.
    std::string strEmpty;
    SetMonitorSwitch(strEmpty, false);
    EXPECT_EQ(strEmpty, "STATUS=OFF;");
}

TEST(MonitorRecord, SwitchOffWinsOverAStatusHeldTwice)
{
    // A later STATUS=ON counts even though STATUS=OFF comes first. Switching off must therefore
    // remove both items; replacing just the first would leave the monitor on.
    std::string strRecord = "STATUS=OFF;NOTIFY=A;STATUS=ON;";
    ASSERT_TRUE(IsMonitorOn(strRecord));
    SetMonitorSwitch(strRecord, false);
    EXPECT_EQ(strRecord, "NOTIFY=A;STATUS=OFF;");
    EXPECT_FALSE(IsMonitorOn(strRecord));
}

TEST(MonitorRecord, SwitchDoesNotRunIntoAnUnterminatedLastItem)
{
    // The last item has no ';'. Without one being added, the result would be
    // RESPONSE=INTERNALSTATUS=ON; and the switch would be lost inside the response value.
    std::string strRecord = "NOTIFY=A;RESPONSE=INTERNAL";
    SetMonitorSwitch(strRecord, true);
    EXPECT_EQ(strRecord, "NOTIFY=A;RESPONSE=INTERNAL;STATUS=ON;");
}
} // namespace
