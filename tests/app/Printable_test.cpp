/*
 * Runs each sample text through both Printable and PrintableLines and compares the results with
 * the table's two expected columns. The columns differ only where a text holds a tab or a line
 * feed.
 */
#include "app/Printable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SPrintableCase
{
    const char* pszName;
    std::string strText;
    std::string strValue; // as a name or a value in a line
    std::string strLines; // as lines for a terminal
};

class CPrintable : public ::testing::TestWithParam<SPrintableCase>
{
};

TEST_P(CPrintable, EscapesControlCharactersAndKeepsLinesOnlyWhereAsked)
{
    EXPECT_EQ(Printable(GetParam().strText), GetParam().strValue);
    EXPECT_EQ(PrintableLines(GetParam().strText), GetParam().strLines);
}

// The zero byte would end a plain literal after two characters, so that case passes its length, 4.
// A carriage return is escaped even in lines, while bytes from 0x80 up pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, CPrintable,
    ::testing::Values(
        SPrintableCase{"Plain", "Nightly scan of SYS:", "Nightly scan of SYS:", "Nightly scan of SYS:"},
        SPrintableCase{"Escape", "A\x1B[31mred\x1B[0m", "A\\x1B[31mred\\x1B[0m", "A\\x1B[31mred\\x1B[0m"},
        SPrintableCase{"TabAndLineFeed", "001 - A\tDaily\t\n", "001 - A\\tDaily\\t\\n", "001 - A\tDaily\t\n"},
        SPrintableCase{"CarriageReturnForgesALine", "x\ry", "x\\ry", "x\\ry"},
        SPrintableCase{"BellDeleteAndZero", std::string("\x07\x7F\0z", 4), "\\x07\\x7F\\x00z", "\\x07\\x7F\\x00z"},
        SPrintableCase{"Windows1252LettersStay", "J\xF6rg \x80", "J\xF6rg \x80", "J\xF6rg \x80"}),
    [](const ::testing::TestParamInfo<SPrintableCase>& info) { return info.param.pszName; });
} // namespace
