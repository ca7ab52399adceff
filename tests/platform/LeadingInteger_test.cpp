/*
 * Runs a table of texts through both forms of the integer reader: one reports whether a number was
 * found, the other returns just the value.
 */
#include "platform/LeadingInteger.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
struct SNumberCase
{
    const char* pszName;
    const char* pszText;
    bool bNumber;
    // For a text without a number this is 0, which LeadingInteger must return.
    int nValue;
};

const SNumberCase NUMBER_CASES[] = {
    {"plain", "12", true, 12},
    {"white space and sign first", " \t\n-3", true, -3},
    {"plus sign", "+7", true, 7},
    {"stops at the first other character", "07:30", true, 7},
    {"blank between sign and digits", "- 3", false, 0},
    {"word", "ten", false, 0},
    {"empty", "", false, 0},
    {"sign alone", "-", false, 0},
    {"beyond int gives the top", "99999999999999999999", true, INT_MAX},
    {"beyond int below gives the bottom", "-99999999999999999999", true, INT_MIN},
    {"lowest int itself", "-2147483648", true, INT_MIN},
};

TEST(LeadingInteger, ReadsTheRuntimesNumberSyntax)
{
    for (const SNumberCase& c : NUMBER_CASES)
    {
        // A start value that no row expects, so a write on failure would show.
        int nValue = 42;
        EXPECT_EQ(ReadLeadingInteger(c.pszText, nValue), c.bNumber) << c.pszName;
        EXPECT_EQ(nValue, c.bNumber ? c.nValue : 42) << c.pszName << ": untouched without a number";
        EXPECT_EQ(LeadingInteger(c.pszText), c.nValue) << c.pszName;
    }
}
} // namespace
