/*
 * Checks how alert and mount records turn from text into fields and back. The decode functions
 * read a record's items into a struct, and the rebuild functions change the record string in
 * place: they take out the items that belong to the fields and write the current ones behind
 * whatever else the record holds. A flag or text that is off or empty leaves no item.
 */
#include "monitors/AlertRecord.h"
#include "config/MonitorRecord.h"
#include "monitors/MountRecord.h"

#include <gtest/gtest.h>

namespace
{
TEST(AlertRecord, DefaultDecodesAndRebuilds)
{
    std::string strRecord = DefaultMonitorRecord(MONITOR_ALERT);
    SAlertFields fields = DecodeAlert(strRecord);
    EXPECT_EQ(fields.m_strResponse, "INTERNAL");
    EXPECT_EQ(fields.m_strNotify, "SUPERVISOR");
    RebuildAlert(strRecord, fields);
    EXPECT_EQ(strRecord, "STATUS=OFF;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;");
}

// STATUS and EXTRA have no field in the struct, so they survive in their old order while the other
// two items go.
TEST(AlertRecord, EmptyFieldsDropTheirItems)
{
    std::string strRecord = "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=ON;EXTRA=1;";
    RebuildAlert(strRecord, SAlertFields{});
    EXPECT_EQ(strRecord, "STATUS=ON;EXTRA=1;");
}

// Reading drops the empty names between commas. Writing takes plus signs and blanks as separators
// too, and turns them all into single commas.
TEST(AlertRecord, NotifyIsRedelimitedBothWays)
{
    std::string strRecord = "NOTIFY=,,A,,B,;";
    SAlertFields fields = DecodeAlert(strRecord);
    EXPECT_EQ(fields.m_strNotify, "A,B");
    fields.m_strNotify = "SUPERVISOR+OPS ADMIN";
    RebuildAlert(strRecord, fields);
    EXPECT_EQ(strRecord, "NOTIFY=SUPERVISOR,OPS,ADMIN;");
}

// A pasted tab next to a separator is no separator: what a rebuild stores is
// what the next reading gives, so rebuilding again changes nothing.
TEST(AlertRecord, NotifyStoredIsWhatItReadsBackAs)
{
    for (const char* pszTyped : {"+\tOPS", "OPS\t+", "\t,\tOPS, \t"})
    {
        SCOPED_TRACE(pszTyped);
        std::string strRecord;
        SAlertFields fields;
        fields.m_strNotify = pszTyped;
        RebuildAlert(strRecord, fields);
        EXPECT_EQ(strRecord, "NOTIFY=OPS;");
        std::string strAgain = strRecord;
        // Decodes what was just stored and rebuilds a copy from it; equal texts mean the stored
        // form is stable.
        RebuildAlert(strAgain, DecodeAlert(strRecord));
        EXPECT_EQ(strAgain, strRecord);
    }
}

// Also fixes the write order of the items: WHEN, NOTIFY, COMMAND, RESPONSE, all behind STATUS.
TEST(MountRecord, DefaultDecodesAndRebuilds)
{
    std::string strRecord = DefaultMonitorRecord(MONITOR_MOUNT);
    SMountFields fields = DecodeMount(strRecord);
    EXPECT_TRUE(fields.m_bStartup);
    EXPECT_TRUE(fields.m_bAnyVolMount);
    EXPECT_EQ(fields.m_strCommand, "NQUELLSC %VOLID");
    EXPECT_EQ(fields.m_strResponse, "QSSTANDARD");
    EXPECT_EQ(fields.m_strNotify, "SUPERVISOR");
    RebuildMount(strRecord, fields);
    EXPECT_EQ(strRecord, "STATUS=OFF;WHEN=STARTUP+ANYVOLMOUNT;NOTIFY=SUPERVISOR;"
                         "COMMAND=NQUELLSC %VOLID;RESPONSE=QSSTANDARD;");
}

TEST(MountRecord, WhenFlags)
{
    struct
    {
        const char* pszName;
        bool bStartup;
        bool bAnyVolMount;
        const char* pszExpected;
    } const cases[] = {
        {"both", true, true, "STATUS=ON;WHEN=STARTUP+ANYVOLMOUNT;"},
        {"startup only", true, false, "STATUS=ON;WHEN=STARTUP;"},
        {"mount only", false, true, "STATUS=ON;WHEN=ANYVOLMOUNT;"},
        {"neither drops the item", false, false, "STATUS=ON;"},
    };
    for (const auto& c : cases)
    {
        // WHEN stands before STATUS here but behind it in the expected texts. Even the "mount
        // only" case, whose value does not change, thus shows that the old item was removed and a
        // new one written.
        std::string strRecord = "WHEN=ANYVOLMOUNT;STATUS=ON;";
        SMountFields fields;
        fields.m_bStartup = c.bStartup;
        fields.m_bAnyVolMount = c.bAnyVolMount;
        RebuildMount(strRecord, fields);
        EXPECT_EQ(strRecord, c.pszExpected) << c.pszName;
        // Reading the result back must give the same two flags, also in the case where the item is
        // gone and both have to read as false.
        SMountFields back = DecodeMount(strRecord);
        EXPECT_EQ(back.m_bStartup, c.bStartup) << c.pszName;
        EXPECT_EQ(back.m_bAnyVolMount, c.bAnyVolMount) << c.pszName;
    }
}

TEST(MountRecord, EmptyCommandDropsTheItem)
{
    std::string strRecord = DefaultMonitorRecord(MONITOR_MOUNT);
    SMountFields fields = DecodeMount(strRecord);
    fields.m_strCommand.clear();
    RebuildMount(strRecord, fields);
    EXPECT_EQ(strRecord.find("COMMAND="), std::string::npos);
}
} // namespace
