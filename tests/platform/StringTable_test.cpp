/*
 * Checks the built-in string table and the functions that look texts up by number and fill in
 * their markers. The table's order is tested on the raw array, its texts through LoadString, so a
 * wrong entry and a failed lookup both show. The formatting tests work on literal formats first
 * and then on formats taken from the table.
 */
#include "platform/StringTable.h"
#include "res/StringIds.h"
#include "res/StringTableData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(StringTable, IsSortedByNumberWithoutRepeats)
{
    // With fewer than two entries the loop below would compare nothing and pass.
    ASSERT_GT(g_nStringTableSize, 1u);
    // Each number must be strictly less than the next, which rules out repeats as well as a wrong
    // order.
    for (std::size_t i = 1; i < g_nStringTableSize; ++i)
        EXPECT_LT(g_stringTable[i - 1].nID, g_stringTable[i].nID) << "at index " << i;
}

struct SExactText
{
    const char* pszName;
    unsigned nID;
    // The expected text in full, compared byte for byte, so misspellings and double spaces in it
    // are deliberate.
    const char* pszText;
};

// Texts whose spelling, spacing or escapes are easy to get wrong.
const SExactText s_exactTexts[] = {
    {"app title keeps its trailing space", IDS_APP_TITLE, "NetWare Corvane Configuration "},
    {"frame title has none", IDS_MAINFRAME_TITLE, "NetWare Corvane Configuration"},
    {"document strings start with two empty fields", IDS_DOCUMENT_STRINGS,
     "\n\nDIzavavi Configuration\nDIzavavi CFG files (*.CFG)\n.CFG\nNcvEdit.Document\nNcvEdit Document"},
    {"open entry message", IDS_MISSING_END_OF_SECTION,
     "Missing end of section!\n\nUnexpected '(' found in line:\n\n%1\n\n"
     "The previous section, \"%2\", will be discarded."},
    {"print queue message ends in a comma", IDS_NEED_PRINT_QUEUE,
     "Must specify a Print Queue when you turn on printing,"},
    {"no header names the header, two spaces", IDS_NO_SECTION_HEADER,
     "Section header [CORVANE] not found.  Possibly not a NetWare Corvane Configration File."},
    {"duplicate entry, two spaces", IDS_DUPLICATE_ENTRY,
     "Duplicate Response Table Entry!\n\nAn entry with result \"%2\" already exists in table %1.  "
     "The duplicate entry will be ignored."},
    {"program word between quotes", IDS_EXPECTING_COMMAND, "Expecting to edit \"%1\" command."},
    {"first built-in entry", 514, "ID=INTERNAL;R=0;A=;M=Session OK.;"},
    {"built-in typo kept", 531,
     "ID=INTERNAL;R=49201;A=APPLOG+CONSOLE+BROADCAST+APPLOGOUT;M=[GUARD] Alert - Trojan found on workstaiton.;"},
    {"internal count is hexadecimal", IDS_INTERNAL_TABLE_BLOCK, "0x21"},
    {"standard header has no semicolon", 769, "ID=QSSTANDARD"},
    {"standard entries put M before A", 771,
     "ID=QSSTANDARD;R=1;M=[QUELLSCAN] Problem with disk/file access;A=HOLD+APPLOG;"},
    {"extended last entry, two spaces", 1036,
     "ID=QSEXTENDED;R=48;M=[QUELLSCAN] File  Virus Found;A=APPLOG,BROADCAST,CONSOLE,DISCONNECT;"},
    {"file access default, second half", IDS_DEFAULT_FILEACCESS_2,
     "SCANON=READWRITE;DOALLFILES=NO;DOBROADCAST=YES;ALERTMSG=%virusname% virus found in %infectedfile% "
     "at %time% on %date% %sendspec%;BROADCASTMSG=Server found %virusname% virus;"},
    {"save question", IDS_SAVE_CHANGES, "Save Changes to %1?"},
    {"command failed", IDS_COMMAND_FAILED, "Command failed."},
    {"integer expected", IDS_PARSE_INT, "Please enter an integer."},
    {"integer range", IDS_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {"backup name exhausted", IDS_NO_BACKUP_NAME_FREE,
     "No backup name is free for %1: the backups %2.001 to %2.999 all exist. The file was not saved."},
};

TEST(StringTable, HoldsTheExactTexts)
{
    for (const SExactText& row : s_exactTexts)
    {
        std::string strText;
        // A missing text ends the test here, since comparing the empty string would add nothing.
        ASSERT_TRUE(LoadString(row.nID, strText)) << row.pszName;
        EXPECT_EQ(strText, row.pszText) << row.pszName;
    }
}

TEST(StringTable, DefaultBlocksAreComplete)
{
    // Count string, header, then one entry per number up to the count.
    for (unsigned n = 512; n <= 545; ++n)
        EXPECT_FALSE(LoadString(n).empty()) << n;
    // The ranges include both ends: 5 numbers here, 13 in the next block and 34 in the one before.
    // That first block's count string, 0x21, is 33, the numbers from 513 to 545.
    for (unsigned n = 768; n <= 772; ++n)
        EXPECT_FALSE(LoadString(n).empty()) << n;
    for (unsigned n = 1024; n <= 1036; ++n)
        EXPECT_FALSE(LoadString(n).empty()) << n;
    // The number just past the first block must be unused, or the block would be longer than its
    // count says.
    EXPECT_TRUE(LoadString(546).empty());
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix. Entry 514 has its full text compared in the table above.
    for (unsigned n = 515; n <= 545; ++n)
        EXPECT_EQ(LoadString(n).rfind("ID=INTERNAL;R=", 0), 0u) << n;
}

TEST(StringTable, MissingNumberLeavesTheTextAndFails)
{
    // The text starts filled, to show that a failed lookup does not clear it. The form that
    // returns the text has no result to report failure with and gives an empty string.
    std::string strText = "kept";
    EXPECT_FALSE(LoadString(23, strText));
    EXPECT_EQ(strText, "kept");
    EXPECT_FALSE(LoadString(0, strText));
    EXPECT_FALSE(LoadString(65535, strText));
    EXPECT_EQ(LoadString(23), "");
}

struct SFormatCase
{
    const char* pszName;
    const char* pszFormat;
    const char* psz1;
    const char* psz2;
    const char* pszResult;
};

// Formatting is one pass over the format. "[%1]" with "%2" as the first text gives "[%2]", where
// replacing %1 and then %2 in two passes would give "[no]". A percent sign without 1 or 2 after it
// is copied as it stands.
const SFormatCase s_formatCases[] = {
    {"both markers", "%1 and %2", "a", "b", "a and b"},
    {"markers repeat", "%2%1%2", "x", "y", "yxy"},
    {"replacement is not rescanned", "[%1]", "%2", "no", "[%2]"},
    {"other percents stay", "100% %3 %", "a", "b", "100% %3 %"},
    {"percent at the end", "%", "a", "b", "%"},
    {"empty replacement", "<%1>", "", "", "<>"},
};

TEST(FormatText, ReplacesOnlyPercentOneAndTwo)
{
    for (const SFormatCase& row : s_formatCases)
        EXPECT_EQ(FormatText(row.pszFormat, row.psz1, row.psz2), row.pszResult) << row.pszName;
}

TEST(FormatText, FormatsStringsByNumber)
{
    // The texts go in as strings, so a caller turns its numbers into text first.
    EXPECT_EQ(FormatString2(IDS_PARSE_INT_RANGE, "1", "1439"), "Please enter an integer between 1 and 1439.");
    EXPECT_EQ(FormatString1(IDS_EXPECTING_COMMAND, "QUELLSCN"), "Expecting to edit \"QUELLSCN\" command.");
}
} // namespace
