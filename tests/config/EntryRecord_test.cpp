/*
 * Pins down the string helpers that read and edit a record, a flat text of KEY=value items parted
 * by semicolons. The larger tests walk a table of cases and print the row's name with a failed
 * check, so one bad row does not hide the others. The rows about keys share one rule: a key counts
 * only where an item begins, at the start of the record or right behind a semicolon. FindKey gives
 * the offset, the removing functions edit the string in place, and the extracting ones read a
 * value up to the first semicolon or the end of the text.
 */
#include "config/EntryRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SFindKeyCase
{
    const char* pszName;
    const char* pszRecord;
    const char* pszKey;
    std::size_t nExpected;
};

// The expected number is a zero-based offset into the record. In the first row "A=1;" takes 4
// characters and "XSTATUS=ON;" 11, so the item begins at 15, and the match inside XSTATUS at 5 is
// passed over. The key is compared as a plain prefix of the item, so it may include the value:
// "STATUS=ON" is found at 18, right behind "RESPONSE=INTERNAL;".
const SFindKeyCase s_findKeyCases[] = {
    {"not inside a longer key", "A=1;XSTATUS=ON;STATUS=OFF;", "STATUS=", 15},
    {"not inside an earlier value", "ID=T;R=1;M=see A=x;A=APPLOG;", "A=", 19},
    {"a value holding the key is no item", "TITLE=run DAY=3 x;COMMAND=y;", "DAY=", KEY_NOT_FOUND},
    {"a table name holding a result is no result", "ID=ERROR=1;M=x;", "R=", KEY_NOT_FOUND},
    {"only inside values and longer keys", "M=Set DATA=BAD;XDATA=1;", "DATA=", KEY_NOT_FOUND},
    {"first item", "ID=GUEST,SUPERVISOR;", "ID=", 0},
    {"case matters", "status=ON;", "STATUS=", KEY_NOT_FOUND},
    {"key needs its equals sign", "NOTIFYU=SUPERVISOR;", "NOTIFY=", KEY_NOT_FOUND},
    {"placeholder has no key", "<EMPTY>;", "EMPTY=", KEY_NOT_FOUND},
    {"monitor switch where an item begins", "RESPONSE=INTERNAL;STATUS=ON;", "STATUS=ON", 18},
    {"a switch inside a value is none", "TITLE=STATUS=ON;STATUS=OFF;", "STATUS=ON", KEY_NOT_FOUND},
    {"first of two", "A=1;B=2;B=3;", "B=", 4},
    {"behind empty items", ";;;B=2", "B=", 3},
    {"last item cut short", "A=1;STAT", "STATUS=", KEY_NOT_FOUND},
    {"record shorter than the key", "S", "STATUS=", KEY_NOT_FOUND},
    {"whole record", "STATUS=", "STATUS=", 0},
    {"after a last semicolon nothing", "A=1;", "A=1;", 0},
    {"long value before the key", "M=0123456789012345678901234567890123456789;R=5;", "R=", 43},
};

TEST(FindKey, FindsTheKeyOnlyWhereAnItemBegins)
{
    for (const SFindKeyCase& row : s_findKeyCases)
        EXPECT_EQ(FindKey(row.pszRecord, row.pszKey), row.nExpected) << row.pszName;
}

struct SRemoveCase
{
    const char* pszName;
    const char* pszRecord;
    const char* pszKey;
    bool bRemoved;
    const char* pszAfter;
};

// An item is cut from its key through its semicolon. One that lacks the semicolon is left alone
// and the answer is false, so "A=1;B=2" keeps its B.
const SRemoveCase s_removeCases[] = {
    {"only the first occurrence", "TITLE=x;COMMAND=y;TITLE=z;", "TITLE=", true, "COMMAND=y;TITLE=z;"},
    {"last item without its semicolon", "A=1;B=2", "B=", false, "A=1;B=2"},
    {"absent key", "A=1;B=2;", "C=", false, "A=1;B=2;"},
    {"placeholder stays", "<EMPTY>;", "EMPTY=", false, "<EMPTY>;"},
    {"empty value", "ID=T;A=;M=x;", "A=", true, "ID=T;M=x;"},
    {"a longer key stays", "XSTATUS=ON;STATUS=OFF;", "STATUS=", true, "XSTATUS=ON;"},
    {"a value holding the key stays", "M=Set DATA=BAD;A=HOLD;", "A=", true, "M=Set DATA=BAD;"},
    {"the key only inside a value", "TITLE=run DAY=3 x;COMMAND=y;", "DAY=", false, "TITLE=run DAY=3 x;COMMAND=y;"},
    {"last item", "A=1;B=2;", "B=", true, "A=1;"},
    {"empty record", "", "A=", false, ""},
};

TEST(RemoveItem, CutsFromTheKeyToItsSemicolon)
{
    for (const SRemoveCase& row : s_removeCases)
    {
        // The removal changes its argument, so each row works on a string of its own.
        std::string strRecord = row.pszRecord;
        EXPECT_EQ(RemoveItem(strRecord, row.pszKey), row.bRemoved) << row.pszName;
        EXPECT_EQ(strRecord, row.pszAfter) << row.pszName;
    }
}

// The answer is true once one item went, even if an unterminated one stays: "A=1;B=2;A=3" becomes
// "B=2;A=3". Empty pieces are not tidied up: "A=1;;B=2;A=3;;" loses "A=1;" and "A=3;" and ends as
// ";B=2;;".
const SRemoveCase s_removeEveryCases[] = {
    {"every repeat", "DATE=x;DAY=3;DATE=1/2/3;A=1;DATE=4;", "DATE=", true, "DAY=3;A=1;"},
    {"one item as RemoveItem", "TITLE=x;COMMAND=y;", "TITLE=", true, "COMMAND=y;"},
    {"a value holding the key stays", "M=see A=x;A=1;B=2;A=3;", "A=", true, "M=see A=x;B=2;"},
    {"later longer keys kept", "DATE=1;UPDATE=2;XDATE=3;", "DATE=", true, "UPDATE=2;XDATE=3;"},
    {"last item without its semicolon kept", "A=1;B=2;A=3", "A=", true, "B=2;A=3"},
    {"absent key", "A=1;B=2;", "C=", false, "A=1;B=2;"},
    {"empty pieces kept", "A=1;;B=2;A=3;;", "A=", true, ";B=2;;"},
};

TEST(RemoveEveryItem, LeavesNoItemOfTheKeyBehind)
{
    for (const SRemoveCase& row : s_removeEveryCases)
    {
        std::string strRecord = row.pszRecord;
        EXPECT_EQ(RemoveEveryItem(strRecord, row.pszKey), row.bRemoved) << row.pszName;
        EXPECT_EQ(strRecord, row.pszAfter) << row.pszName;
    }
}

TEST(AppendItem, ChangedFieldMovesToTheEnd)
{
    std::string strRecord = "TITLE=a;COMMAND=b;";
    // Changing a field takes two steps: the old item is cut, which leaves "COMMAND=b;", and the
    // new one goes behind it. The test stops here if nothing was cut, as the text compared at the
    // end depends on it.
    ASSERT_TRUE(RemoveItem(strRecord, "TITLE="));
    AppendItem(strRecord, "TITLE=", "new");
    // An empty value still makes a full item with key and semicolon.
    AppendItem(strRecord, "A=", "");
    EXPECT_EQ(strRecord, "COMMAND=b;TITLE=new;A=;");
}

struct SExtractCase
{
    const char* pszName;
    // A string rather than a pointer, because the long cases are built at run time and a pointer
    // into such a temporary would dangle.
    std::string strSource;
    std::size_t nReturned;
    std::string strValue;
};

// The number returned is no offset into the source: "Daily at 12:00." has 15 characters and gives
// 16, although four blanks around it were skipped. An empty or blank value therefore gives 1, not
// 0.
TEST(ExtractTrimmedValue, TrimsWhiteSpaceAndReturnsLengthPlusOne)
{
    const SExtractCase cases[] = {
        {"spaces on both sides", "  Daily at 12:00.  ;TIME=12:0;", 16, "Daily at 12:00."},
        {"starts with semicolon", ";TIME=12:0;", 1, ""},
        {"every kind of white space", "\t\n\v\f\r value \r\f\v\n\t;", 6, "value"},
        {"inner blanks stay", "a  b;", 5, "a  b"},
        {"runs to the end without semicolon", "INTERNAL", 9, "INTERNAL"},
        {"blanks only", "   ", 1, ""},
        {"empty source", "", 1, ""},
        {"long value is not cut", std::string(1000, 'v') + ";", 1001, std::string(1000, 'v')},
    };
    for (const SExtractCase& row : cases)
    {
        // Text left from an earlier use must be replaced, also where the result is empty.
        std::string strValue = "old";
        EXPECT_EQ(ExtractTrimmedValue(strValue, row.strSource), row.nReturned) << row.pszName;
        EXPECT_EQ(strValue, row.strValue) << row.pszName;
    }
}

// Here 0 means that nothing stood before the semicolon or the end, while spaces alone give 1, the
// length of an empty value plus one. Trailing blanks count: " x  ;" yields "x  " and 4.
TEST(ExtractValue, DropsLeadingSpacesOnlyAndTellsEmptyFromBlank)
{
    const SExtractCase cases[] = {
        {"leading spaces dropped", "  R=20;M=x;", 5, "R=20"},
        {"starts with semicolon", ";M=x;", 0, ""},
        {"empty source", "", 0, ""},
        {"spaces only", "   ;", 1, ""},
        {"tab before the semicolon stays", "x\t;", 3, "x\t"},
        {"leading tab stays", "\tx;", 3, "\tx"},
        {"trailing spaces stay", " x  ;", 4, "x  "},
        {"long value is not cut", std::string(700, 'm'), 701, std::string(700, 'm')},
    };
    for (const SExtractCase& row : cases)
    {
        std::string strValue = "old";
        EXPECT_EQ(ExtractValue(strValue, row.strSource), row.nReturned) << row.pszName;
        EXPECT_EQ(strValue, row.strValue) << row.pszName;
    }
}

struct SCountCase
{
    const char* pszName;
    const char* pszSource;
    const char* pszSet;
    std::size_t nCount;
};

// In the row with several characters the blank, the plus and the comma make 3; the blank in "E F"
// lies behind the semicolon and is not counted.
const SCountCase s_countCases[] = {
    {"stops at the first semicolon", "12:30;DATE=1/2;", ":", 1},
    {"nothing before the semicolon", "5;", ":", 0},
    {"runs to the end", "1/2/3", "/", 2},
    {"set of several characters", "A B+C,D;E F", " +,", 3},
    {"empty set", "a:b", "", 0},
};

TEST(CountCharsInSet, CountsUpToTheFirstSemicolon)
{
    for (const SCountCase& row : s_countCases)
        EXPECT_EQ(CountCharsInSet(row.pszSource, row.pszSet), row.nCount) << row.pszName;
}

struct SRedelimitCase
{
    const char* pszName;
    const char* pszList;
    const char* pszSeparators;
    const char* pszJoiner;
    const char* pszResult;
};

// Each character of pszSeparators splits by itself and empty pieces are dropped, so " SUPERVISOR +
// ADMIN,,OPS " gives three names with no joiner at either end.
const SRedelimitCase s_redelimitCases[] = {
    {"empty pieces vanish", "SUPERVISOR,,GUEST,", ",", ",", "SUPERVISOR,GUEST"},
    {"commas only", ",,,", ",", ",", ""},
    {"empty list", "", ",", ",", ""},
    {"typed separators", "A B+C", " +,", ",", "A,B,C"},
    {"runs of separators", " SUPERVISOR + ADMIN,,OPS ", " +,", ",", "SUPERVISOR,ADMIN,OPS"},
    {"one piece", "GUEST", ",", ",", "GUEST"},
    {"longer joiner", "A,B", ",", "+", "A+B"},
};

TEST(RedelimitList, RejoinsTheNonEmptyPieces)
{
    for (const SRedelimitCase& row : s_redelimitCases)
    {
        std::string strList = row.pszList;
        RedelimitList(strList, row.pszSeparators, row.pszJoiner);
        EXPECT_EQ(strList, row.pszResult) << row.pszName;
    }
}

TEST(SpacesToUnderscores, ReplacesSpacesOnly)
{
    std::string str = "MY REPORT.TXT";
    SpacesToUnderscores(str);
    EXPECT_EQ(str, "MY_REPORT.TXT");
    str = "  a\tb ";
    SpacesToUnderscores(str);
    EXPECT_EQ(str, "__a\tb_");
}

// An absent key gives an empty string. A last item without its semicolon is read to the end of the
// record, although RemoveItem would leave the same item alone.
TEST(GetTrimmedValue, ReadsAFieldOrNothing)
{
    EXPECT_EQ(GetTrimmedValue("ID=T;TITLE=  Scan (weekly) ;", "TITLE="), "Scan (weekly)");
    EXPECT_EQ(GetTrimmedValue("ID=T;", "TITLE="), "");
    EXPECT_EQ(GetTrimmedValue("<EMPTY>;", "ID="), "");
    EXPECT_EQ(GetTrimmedValue("ID=QSSTANDARD", "ID="), "QSSTANDARD");
}
} // namespace
