/*
 * Checks the file access record as plain text, without a dialog. DecodeFileAccess turns a record
 * into a set of fields, and RebuildFileAccess edits the record in place: it removes the items it
 * writes itself, keeps the others in their order and appends its own in a fixed sequence. Most
 * tests feed the output of one function to the other, so they also show what a second edit would
 * start from.
 */
#include "monitors/FileAccessRecord.h"

#include "config/MonitorRecord.h"

#include <gtest/gtest.h>

namespace
{
// The carried items after STATUS, in the order of the default record. This is a plain pointer, so
// a std::string has to stand on the left when text is joined to it.
constexpr const char* CARRIED_ITEMS =
    "DOBROADCAST=YES;"
    "ALERTMSG=%virusname% virus found in %infectedfile% at %time% on %date% %sendspec%;"
    "BROADCASTMSG=Server found %virusname% virus;";

TEST(FileAccessRecord, DefaultDecodes)
{
    SFileAccessFields fields = DecodeFileAccess(DefaultMonitorRecord(MONITOR_FILEACCESS));
    EXPECT_TRUE(fields.m_bScanReads);
    EXPECT_TRUE(fields.m_bScanWrites);
    EXPECT_FALSE(fields.m_bDataFiles);
    EXPECT_TRUE(fields.m_bProtected);
    EXPECT_FALSE(fields.m_bMove);
    EXPECT_EQ(fields.m_strMoveDir, "");
    EXPECT_EQ(fields.m_strInclude, "");
    EXPECT_EQ(fields.m_strNotify, "SUPERVISOR");
    EXPECT_EQ(fields.m_strResponse, "INTERNAL");
}

// The values survive the round trip but the positions don't: RESPONSE is first in the default
// record and last after the rebuild.
TEST(FileAccessRecord, DefaultRebuiltUnchanged)
{
    std::string strRecord = DefaultMonitorRecord(MONITOR_FILEACCESS);
    RebuildFileAccess(strRecord, DecodeFileAccess(strRecord));
    EXPECT_EQ(strRecord, std::string("STATUS=OFF;") + CARRIED_ITEMS +
                             "SCANON=READWRITE;DOALLFILES=NO;SCANPROTECTED=YES;"
                             "NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;");
}

TEST(FileAccessRecord, CarriedItemsSurviveRepeatedEdits)
{
    std::string strRecord = DefaultMonitorRecord(MONITOR_FILEACCESS);
    // Each round edits the previous round's output, so a carried item that was lost, doubled or
    // moved would show up in a later round. The different divisors vary the combinations: round 0
    // moves without a directory, round 1 has a directory without moving, and round 4 moves to
    // SYS:QUARANTINE.
    for (int i = 0; i < 20; ++i)
    {
        SFileAccessFields fields = DecodeFileAccess(strRecord);
        fields.m_bScanReads = i % 2 == 0;
        fields.m_bScanWrites = i % 3 == 0;
        fields.m_bDataFiles = !fields.m_bDataFiles;
        fields.m_bMove = i % 4 == 0;
        fields.m_strMoveDir = i % 8 == 0 ? "" : "SYS:QUARANTINE";
        fields.m_strInclude = i % 5 == 0 ? "" : "STAFF";
        RebuildFileAccess(strRecord, fields);
        // Stops at the first broken record, since the later rounds would build on it and fail for
        // the same reason.
        ASSERT_TRUE(strRecord.starts_with(std::string("STATUS=OFF;") + CARRIED_ITEMS)) << strRecord;
        // What the dialog shows next time: the directory written, none when not moved.
        SFileAccessFields expected = fields;
        // The two cases where decoding doesn't return what was put in. In round 1 the box is
        // clear, so the directory is dropped and reads back empty; in round 8 the box is ticked
        // with no directory, so CONFINED.VIR is written and read back.
        expected.m_strMoveDir = !fields.m_bMove ? "" : fields.m_strMoveDir.empty() ? "CONFINED.VIR" : fields.m_strMoveDir;
        ASSERT_EQ(DecodeFileAccess(strRecord), expected) << strRecord;
    }
}

// The value is searched for known words in a fixed order, READWRITE, then READONLY, then
// WRITEONLY, and the first one found decides. "WRITEONLY READONLY" therefore means reads alone,
// although WRITEONLY stands first. A value with no known word gives neither flag, and the rebuild
// turns it into NONE.
TEST(FileAccessRecord, ScanOnReadings)
{
    struct
    {
        const char* pszName;
        const char* pszValue;
        bool bReads;
        bool bWrites;
        const char* pszWritten;
    } const cases[] = {
        {"read and write", "READWRITE", true, true, "READWRITE"},
        {"read only", "READONLY", true, false, "READONLY"},
        {"write only", "WRITEONLY", false, true, "WRITEONLY"},
        {"none", "NONE", false, false, "NONE"},
        {"lower case is not read", "readonly", false, false, "NONE"},
        {"READWRITE wins wherever it stands", "READONLY+READWRITE", true, true, "READWRITE"},
        {"READONLY tested before WRITEONLY", "WRITEONLY READONLY", true, false, "READONLY"},
    };
    for (const auto& c : cases)
    {
        std::string strRecord = std::string("SCANON=") + c.pszValue + ";";
        SFileAccessFields fields = DecodeFileAccess(strRecord);
        EXPECT_EQ(fields.m_bScanReads, c.bReads) << c.pszName;
        EXPECT_EQ(fields.m_bScanWrites, c.bWrites) << c.pszName;
        RebuildFileAccess(strRecord, fields);
        // The record held nothing but SCANON, so the missing flags decode as false and are written
        // as NO, while the empty text fields add no items.
        EXPECT_EQ(strRecord, std::string("SCANON=") + c.pszWritten + ";DOALLFILES=NO;SCANPROTECTED=NO;")
            << c.pszName;
    }
}

TEST(FileAccessRecord, YesFlagsAreSubstringTests)
{
    // The match is case-sensitive: "yes" in lower case leaves the flag false.
    SFileAccessFields fields = DecodeFileAccess("DOALLFILES=YES;SCANPROTECTED=yes;");
    EXPECT_TRUE(fields.m_bDataFiles);
    EXPECT_FALSE(fields.m_bProtected);
}

TEST(FileAccessRecord, MoveWithoutDirectoryIsConfined)
{
    std::string strRecord = "STATUS=ON;";
    // A new set of fields starts with its flags false and its texts empty, which is where
    // SCANON=NONE and the two NO values come from.
    SFileAccessFields fields;
    fields.m_bMove = true;
    RebuildFileAccess(strRecord, fields);
    EXPECT_EQ(strRecord, "STATUS=ON;SCANON=NONE;DOALLFILES=NO;SCANPROTECTED=NO;MOVE=CONFINED.VIR;");
    SFileAccessFields back = DecodeFileAccess(strRecord);
    EXPECT_TRUE(back.m_bMove);
    // The fallback is stored as an ordinary directory, so the next decode can't tell it from one
    // that was typed.
    EXPECT_EQ(back.m_strMoveDir, "CONFINED.VIR");
}

TEST(FileAccessRecord, UntickedMoveDropsTheItemEvenWithADirectory)
{
    std::string strRecord = "MOVE=SYS:BAD;STATUS=ON;";
    SFileAccessFields fields = DecodeFileAccess(strRecord);
    EXPECT_TRUE(fields.m_bMove);
    EXPECT_EQ(fields.m_strMoveDir, "SYS:BAD");
    // The directory text still holds SYS:BAD; the flag alone decides whether the item is written.
    fields.m_bMove = false;
    RebuildFileAccess(strRecord, fields);
    EXPECT_EQ(strRecord.find("MOVE="), std::string::npos) << strRecord;
}

TEST(FileAccessRecord, AllFieldsInWriteOrder)
{
    // INCLUDE=OLD must be replaced and not kept beside the new value, while the unknown item X=1
    // must be carried along.
    std::string strRecord = "INCLUDE=OLD;X=1;";
    SFileAccessFields fields;
    fields.m_bScanReads = true;
    fields.m_bDataFiles = true;
    fields.m_bProtected = true;
    fields.m_bMove = true;
    fields.m_strMoveDir = "SYS:VIRUS";
    fields.m_strInclude = "STAFF";
    // The space between the names is written as a comma, giving NOTIFY=A,B.
    fields.m_strNotify = "A B";
    fields.m_strResponse = "QSEXTENDED";
    RebuildFileAccess(strRecord, fields);
    EXPECT_EQ(strRecord, "X=1;SCANON=READONLY;DOALLFILES=YES;SCANPROTECTED=YES;MOVE=SYS:VIRUS;"
                         "INCLUDE=STAFF;NOTIFY=A,B;RESPONSE=QSEXTENDED;");
}
} // namespace
