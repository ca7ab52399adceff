/*
 * Checks the text form of the connection monitor record. DecodeConnection reads the items into
 * SConnectionFields, and RebuildConnection replaces them in the record string in a fixed order
 * behind the items it does not know. Empty texts and cleared flags drop their items, but the
 * timeout is always written, and a record without one reads as 2. Several tests decode a rebuilt
 * record again, because what was written has to read back as the same fields.
 */
#include "monitors/ConnectionRecord.h"

#include "config/MonitorRecord.h"

#include <gtest/gtest.h>

namespace
{
// INCLUDE, EXCLUDE and COMMAND are absent from the default record and must read as empty texts.
TEST(ConnectionRecord, DefaultDecodes)
{
    SConnectionFields fields = DecodeConnection(DefaultMonitorRecord(MONITOR_CONNECTION));
    EXPECT_FALSE(fields.m_bStartup);
    EXPECT_TRUE(fields.m_bNewUser);
    EXPECT_EQ(fields.m_strResponse, "INTERNAL");
    EXPECT_EQ(fields.m_strNotify, "SUPERVISOR");
    EXPECT_EQ(fields.m_strCommand, "");
    EXPECT_EQ(fields.m_strInclude, "");
    EXPECT_EQ(fields.m_strExclude, "");
    EXPECT_TRUE(fields.m_bWait);
    EXPECT_EQ(fields.m_nTimeout, 5);
}

TEST(ConnectionRecord, DefaultRebuiltUnchanged)
{
    std::string strRecord = DefaultMonitorRecord(MONITOR_CONNECTION);
    // The record is fully decoded into a separate struct before the call begins, so passing the
    // same string as source and target is no conflict.
    RebuildConnection(strRecord, DecodeConnection(strRecord));
    EXPECT_EQ(strRecord, "STATUS=OFF;WHEN=NEWUSER;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;"
                         "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=5;");
}

// Hand-written keys held twice: an OK without changes keeps the fields as the
// dialog showed them, and a second OK changes nothing more.
TEST(ConnectionRecord, KeysHeldTwiceKeepOnlyTheNewItems)
{
    // The first item of a repeated key is the one that counts: STARTUP, A and 7. The rebuild takes
    // out all copies, since a leftover second item would stay in the record beside the new one.
    std::string strRecord = "WHEN=STARTUP;RTIMEOUT=7;WHEN=NEWUSER;RTIMEOUT=9;COMMAND=A;COMMAND=B;";
    SConnectionFields fields = DecodeConnection(strRecord);
    RebuildConnection(strRecord, fields);
    EXPECT_EQ(strRecord, "WHEN=STARTUP;COMMAND=A;RTIMEOUT=7;");
    EXPECT_EQ(DecodeConnection(strRecord), fields);
}

// The order of the words in the input does not matter; the output has a fixed one. RTIMEOUT=2
// appears because the input had no timeout.
TEST(ConnectionRecord, WhenBothWaysIsWrittenStartupFirst)
{
    std::string strRecord = "WHEN=NEWUSER+STARTUP;STATUS=ON;";
    SConnectionFields fields = DecodeConnection(strRecord);
    EXPECT_TRUE(fields.m_bStartup);
    EXPECT_TRUE(fields.m_bNewUser);
    RebuildConnection(strRecord, fields);
    EXPECT_EQ(strRecord, "STATUS=ON;WHEN=STARTUP+NEWUSER;RTIMEOUT=2;");
}

// GUARDMODE goes together with the wait flag, but RTIMEOUT stays, because it does not depend on
// that flag.
TEST(ConnectionRecord, FlagsOffDropTheirItems)
{
    std::string strRecord = DefaultMonitorRecord(MONITOR_CONNECTION);
    SConnectionFields fields = DecodeConnection(strRecord);
    fields.m_bNewUser = false;
    fields.m_bWait = false;
    RebuildConnection(strRecord, fields);
    EXPECT_EQ(strRecord, "STATUS=OFF;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;RTIMEOUT=5;");
}

// Either word alone turns the flag on, and the rebuild then writes both, so the record changes
// even though the fields do not.
TEST(ConnectionRecord, OneGuardModeWordTurnsWaitOn)
{
    for (const char* pszRecord : {"GUARDMODE=WAITIFWINDOWS;", "GUARDMODE=WAITIFPENDING;"})
    {
        std::string strRecord = pszRecord;
        SConnectionFields fields = DecodeConnection(strRecord);
        EXPECT_TRUE(fields.m_bWait) << pszRecord;
        RebuildConnection(strRecord, fields);
        EXPECT_EQ(strRecord, "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=2;") << pszRecord;
    }
    // The words are compared with their case, so a lower-case one leaves the flag off.
    EXPECT_FALSE(DecodeConnection("GUARDMODE=waitifwindows;").m_bWait);
}

TEST(ConnectionRecord, AllFieldsInWriteOrder)
{
    // The old COMMAND stands between two foreign items. It has to vanish from there and the new
    // one appear in its place in the write order.
    std::string strRecord = "X=1;COMMAND=OLD;STATUS=ON;";
    SConnectionFields fields;
    fields.m_bStartup = true;
    fields.m_strInclude = "STAFF";
    fields.m_strExclude = "ADMINS";
    fields.m_strNotify = "SUPERVISOR+OPS ADMIN";
    fields.m_strResponse = "QSSTANDARD";
    fields.m_strCommand = "QUELLSCN /LOCAL";
    fields.m_bWait = true;
    fields.m_nTimeout = 99;
    RebuildConnection(strRecord, fields);
    EXPECT_EQ(strRecord, "X=1;STATUS=ON;WHEN=STARTUP;INCLUDE=STAFF;EXCLUDE=ADMINS;"
                         "NOTIFY=SUPERVISOR,OPS,ADMIN;RESPONSE=QSSTANDARD;COMMAND=QUELLSCN /LOCAL;"
                         "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=99;");
    SConnectionFields back = DecodeConnection(strRecord);
    // Storing turned the plus and the blank into commas, so the expected text has to follow before
    // the two structs can be equal.
    fields.m_strNotify = "SUPERVISOR,OPS,ADMIN";
    EXPECT_EQ(back, fields);
}

TEST(ConnectionRecord, NotifyIsReadWithoutEmptyNames)
{
    EXPECT_EQ(DecodeConnection("NOTIFY=,,A,,B,;").m_strNotify, "A,B");
}

// The field is not empty, so its item is written, but no name is left once the separators are
// taken out. This differs from an empty field, which writes no item.
TEST(ConnectionRecord, NotifyOfSeparatorsOnlyStoresAnEmptyValue)
{
    std::string strRecord;
    SConnectionFields fields;
    fields.m_strNotify = " +,";
    RebuildConnection(strRecord, fields);
    EXPECT_EQ(strRecord, "NOTIFY=;RTIMEOUT=2;");
}

TEST(ConnectionRecord, TimeoutReadings)
{
    // With one colon the value is hours and minutes, and a part out of range counts as 0: 25:10
    // gives 0 * 60 + 10 = 10, and 1:60 gives 60 + 0 = 60. The largest is 23 * 60 + 59 = 1439.
    // Otherwise it is a plain number held within 0 and 65535, so -5 gives 0 and 70000 gives 65535.
    // With two colons, reading stops at the first one.
    struct
    {
        const char* pszName;
        const char* pszRecord;
        unsigned nTimeout;
    } const cases[] = {
        {"hours and minutes", "RTIMEOUT=1:30;", 90},
        {"hours out of range count as 0", "RTIMEOUT=25:10;", 10},
        {"minutes out of range count as 0", "RTIMEOUT=1:60;", 60},
        {"largest hours and minutes", "RTIMEOUT=23:59;", 1439},
        {"plain minutes above 59", "RTIMEOUT=90;", 90},
        {"plain minutes with blanks", "RTIMEOUT=  7 ;", 7},
        {"negative plain value", "RTIMEOUT=-5;", 0},
        {"largest plain value", "RTIMEOUT=65535;", 65535},
        {"plain value beyond 16 bits", "RTIMEOUT=70000;", 65535},
        {"not a number", "RTIMEOUT=abc;", 0},
        {"empty", "RTIMEOUT=;", 0},
        {"two colons are a plain value", "RTIMEOUT=1:2:3;", 1},
        {"colon behind the value does not count", "RTIMEOUT=5;X=1:2;", 5},
        {"absent", "STATUS=ON;", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeConnection(c.pszRecord).m_nTimeout, c.nTimeout) << c.pszName;
}

TEST(ConnectionRecord, EveryWrittenTimeoutReadsBack)
{
    // The counter is wider than the 16-bit field on purpose: a 16-bit one would wrap from 65535 to
    // 0 and the loop would never end.
    for (unsigned n = 0; n <= 65535; ++n)
    {
        std::string strRecord;
        SConnectionFields fields;
        fields.m_nTimeout = static_cast<std::uint16_t>(n);
        RebuildConnection(strRecord, fields);
        // ASSERT leaves at the first mismatch, which spares the output thousands of repeated
        // failures.
        ASSERT_EQ(DecodeConnection(strRecord).m_nTimeout, n);
    }
}

// A value in hours and minutes is written back as plain minutes, 1:30 as 90, and a missing one as
// the 2 it was read as.
TEST(ConnectionRecord, TimeoutIsAlwaysWritten)
{
    std::string strRecord = "STATUS=ON;RTIMEOUT=1:30;";
    RebuildConnection(strRecord, DecodeConnection(strRecord));
    EXPECT_EQ(strRecord, "STATUS=ON;RTIMEOUT=90;");

    strRecord = "STATUS=ON;";
    RebuildConnection(strRecord, DecodeConnection(strRecord));
    EXPECT_EQ(strRecord, "STATUS=ON;RTIMEOUT=2;");
}

TEST(ConnectionRecord, LongCommandSurvives)
{
    // "QUELLSCN " has 9 characters, so 247 more make 256. The second text, with 5000 more, makes
    // sure that no limit lies a little higher.
    std::string strCommand = "QUELLSCN " + std::string(247, 'X'); // 256 characters
    std::string strLonger = strCommand + std::string(5000, 'Y');
    for (const std::string& strValue : {strCommand, strLonger})
    {
        // STATUS follows the long value, so the test also shows that the value ends at its
        // semicolon.
        std::string strRecord = "COMMAND=" + strValue + ";STATUS=ON;";
        SConnectionFields fields = DecodeConnection(strRecord);
        EXPECT_EQ(fields.m_strCommand, strValue);
        RebuildConnection(strRecord, fields);
        EXPECT_EQ(DecodeConnection(strRecord).m_strCommand, strValue);
    }
}
} // namespace
