/*
 * Checks how an entry, a row of KEY=value items each ended by ';', is turned into a list line and
 * a number, and how one of its items is replaced. The list line is the R= text, a tab, the M= text
 * and a tab.
 */
#include "responses/ResponseEntryText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SLineCase
{
    const char* pszName;
    const char* pszEntry;
    const char* pszLine;
    unsigned nResult;
};

class EntryLineTest : public ::testing::TestWithParam<SLineCase>
{
};

TEST_P(EntryLineTest, ListsTheResultRightAlignedAndTheMessage)
{
    // The line shows the result's text while the number is parsed from it, so the two can differ,
    // as the last cases show.
    EXPECT_EQ(EntryLine(GetParam().pszEntry), GetParam().pszLine);
    EXPECT_EQ(EntryResultNumber(GetParam().pszEntry), GetParam().nResult);
}

// The result is padded to five characters, and a longer one is not cut. As a number it keeps its
// low 16 bits: 123456 - 65536 = 57920. Parsing stops at the first character that is no digit, so
// "7x" gives 7, and a missing R= gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryLineTest,
    ::testing::Values(SLineCase{"OneDigit", "ID=T;R=0;A=;M=Session OK.;", "    0\tSession OK.\t", 0},
                      SLineCase{"FiveDigits", "ID=T;R=65535;M=x;A=;", "65535\tx\t", 65535},
                      SLineCase{"BuiltIn", "!ID=T;R=49200;A=APPLOG;M=Alert;", "49200\tAlert\t", 49200},
                      SLineCase{"LeadingBlanks", "ID=T;R=  12;M=  spaced ;A=;", "   12\tspaced \t", 12},
                      SLineCase{"NoResult", "ID=T;M=x;A=;", "     \tx\t", 0},
                      SLineCase{"NoMessage", "ID=T;R=3;A=;", "    3\t\t", 3},
                      SLineCase{"LastItemOpen", "ID=T;R=4;M=open", "    4\topen\t", 4},
                      SLineCase{"LongerThanFive", "ID=T;R=123456;M=x;", "123456\tx\t", 123456 % 65536},
                      SLineCase{"NotANumber", "ID=T;R=7x;M=x;", "   7x\tx\t", 7}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(ReplaceEntryItem, MovesTheItemToTheEndAndKeepsTheOthersInOrder)
{
    std::string strEntry = "ID=T;R=1;A=APPLOG;M=x;";
    ReplaceEntryItem(strEntry, "A=", "HOLD");
    EXPECT_EQ(strEntry, "ID=T;R=1;M=x;A=HOLD;");
    // An empty value keeps the item as "A=;" rather than removing it.
    ReplaceEntryItem(strEntry, "A=", "");
    EXPECT_EQ(strEntry, "ID=T;R=1;M=x;A=;");
}

TEST(ReplaceEntryItem, EndsAnOpenLastItemFirstAndAddsAMissingItem)
{
    std::string strEntry = "ID=T;R=1;A=APPLOG";
    ReplaceEntryItem(strEntry, "M=", "new");
    EXPECT_EQ(strEntry, "ID=T;R=1;A=APPLOG;M=new;");
    // Here the open last item is the one replaced, so nothing of "old" may stay behind.
    strEntry = "ID=T;R=1;M=old";
    ReplaceEntryItem(strEntry, "M=", "new");
    EXPECT_EQ(strEntry, "ID=T;R=1;M=new;");
}
} // namespace
