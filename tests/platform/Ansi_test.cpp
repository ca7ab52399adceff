/*
 * Checks upper-casing of Windows-1252 text and its conversion to and from UTF-8 and UTF-16. Tables
 * of single cases stand beside loops over all 256 byte values, so that both the odd characters and
 * the full range are covered. The strict conversions report failure and leave the output as it
 * was, while the replacing ones put '?' for what does not fit. The UTF-16 test takes its expected
 * characters from the UTF-8 conversion, so a fault there can show up in both.
 */
#include "platform/Ansi.h"

#include <cstring>

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SUpperCase
{
    const char* pszName;
    // Unsigned, so that values such as 0xE9 are compared and printed as positive numbers whether
    // or not plain char is signed.
    unsigned char chIn;
    unsigned char chOut;
};

// Most accented letters lie 0x20 above their capitals, as 0xE0 does above 0xC0, but no single
// offset fits the table. The carons and the oe ligature move by 0x10 (0x9A to 0x8A), and 0xFF goes
// to 0x9F. 0xF7 sits among the small letters without being one, and 0xDF and 0xB5 have no capital
// in this character set.
const SUpperCase s_upperCases[] = {
    {"ascii letter", 'q', 'Q'},
    {"ascii upper stays", 'Q', 'Q'},
    {"digit stays", '7', '7'},
    {"underscore stays", '_', '_'},
    {"a grave", 0xE0, 0xC0},
    {"e acute", 0xE9, 0xC9},
    {"o umlaut", 0xF6, 0xD6},
    {"division sign stays", 0xF7, 0xF7},
    {"o stroke", 0xF8, 0xD8},
    {"thorn", 0xFE, 0xDE},
    {"y umlaut", 0xFF, 0x9F},
    {"s caron", 0x9A, 0x8A},
    {"oe ligature", 0x9C, 0x8C},
    {"z caron", 0x9E, 0x8E},
    {"sharp s stays", 0xDF, 0xDF},
    {"micro sign stays", 0xB5, 0xB5},
    {"multiplication sign stays", 0xD7, 0xD7},
    {"upper E acute stays", 0xC9, 0xC9},
    {"euro stays", 0x80, 0x80},
};

TEST(AnsiUpper, MapsLettersOfTheCharacterSet)
{
    for (const SUpperCase& row : s_upperCases)
        EXPECT_EQ(static_cast<unsigned char>(AnsiToUpper(static_cast<char>(row.chIn))), row.chOut)
            << row.pszName;
}

// Upper-casing twice must equal upper-casing once, so no result may itself be a byte that maps
// further.
TEST(AnsiUpper, IsStableOnEveryByte)
{
    for (int i = 0; i < 256; ++i)
    {
        char ch = AnsiToUpper(static_cast<char>(i));
        EXPECT_EQ(AnsiToUpper(ch), ch) << "byte " << i;
    }
}

TEST(AnsiUpper, UpperCasesWholeTexts)
{
    // The literal is split before "e" because 'e' is a hex digit and would otherwise be read as
    // part of the \xDF escape.
    std::string str = "sys:\\r\xE9sum\xE9 stra\xDF" "e";
    AnsiUpper(str);
    EXPECT_EQ(str, "SYS:\\R\xC9SUM\xC9 STRA\xDF" "E");
    EXPECT_EQ(AnsiUpperCopy("guest"), "GUEST");
    EXPECT_TRUE(AnsiEqualNoCase("Recent File List", "RECENT FILE LIST"));
    EXPECT_TRUE(AnsiEqualNoCase("\xE9t\xE9", "\xC9T\xC9"));
    EXPECT_FALSE(AnsiEqualNoCase("abc", "abd"));
    EXPECT_FALSE(AnsiEqualNoCase("abc", "abcd"));
}

TEST(AnsiConversion, EveryByteRoundTripsThroughUtf8)
{
    // Byte 0 is included, so the text has a NUL at its front and the conversions must go by
    // length, not by a terminator.
    std::string strAll;
    for (int i = 0; i < 256; ++i)
        strAll += static_cast<char>(i);
    std::string strUtf8 = AnsiToUtf8(strAll);
    EXPECT_TRUE(IsAnsiRepresentable(strUtf8));
    std::string strBack;
    ASSERT_TRUE(Utf8ToAnsi(strUtf8, strBack));
    EXPECT_EQ(strBack, strAll);
    EXPECT_EQ(Utf8ToAnsiReplacing(strUtf8), strAll);
}

struct SToUtf8Case
{
    const char* pszName;
    const char* pszAnsi;
    const char* pszUtf8;
};

// Bytes from 0xA0 up keep their number as the code point, so 0xE9 becomes U+00E9, or C3 A9. Those
// from 0x80 to 0x9F mostly do not: 0x80 is U+20AC, hence three bytes, and 0x9F is U+0178, hence
// two.
const SToUtf8Case s_toUtf8Cases[] = {
    {"ascii unchanged", "SYS:", "SYS:"},
    {"euro", "\x80", "\xE2\x82\xAC"},
    {"unassigned byte keeps its number", "\x81", "\xC2\x81"},
    {"left double quote", "\x93", "\xE2\x80\x9C"},
    {"y umlaut upper", "\x9F", "\xC5\xB8"},
    {"no-break space", "\xA0", "\xC2\xA0"},
    {"e acute", "\xE9", "\xC3\xA9"},
    {"y umlaut", "\xFF", "\xC3\xBF"},
};

TEST(AnsiConversion, ToUtf8UsesTheWindowsCharacters)
{
    for (const SToUtf8Case& row : s_toUtf8Cases)
    {
        EXPECT_EQ(AnsiToUtf8(row.pszAnsi), row.pszUtf8) << row.pszName;
        std::string strBack;
        EXPECT_TRUE(Utf8ToAnsi(row.pszUtf8, strBack)) << row.pszName;
        EXPECT_EQ(strBack, row.pszAnsi) << row.pszName;
    }
}

struct SFromUtf8Case
{
    const char* pszName;
    const char* pszUtf8;
    const char* pszReplaced;
};

// Texts that Windows-1252 cannot hold, and what pasting them gives.
const SFromUtf8Case s_unrepresentable[] = {
    {"cjk character", "a\xE6\x97\xA5" "b", "a?b"},
    {"emoji is one character", "a\xF0\x9F\x98\x80" "b", "a?b"},
    {"C1 control whose byte is the euro", "\xC2\x80", "?"},
    {"greek letter", "\xCE\xB1", "?"},
    {"lone lead byte at the end", "x\xC3", "x?"},
    {"stray continuation byte", "\x80" "A", "?A"},
    {"overlong slash", "\xC0\xAF", "??"},
    {"surrogate", "\xED\xA0\x80", "???"},
    {"beyond unicode", "\xF4\x90\x80\x80", "????"},
    {"cut sequence", "\xE2\x82" "z", "??z"},
};

TEST(AnsiConversion, RefusesOrReplacesWhatItCannotHold)
{
    for (const SFromUtf8Case& row : s_unrepresentable)
    {
        EXPECT_FALSE(IsAnsiRepresentable(row.pszUtf8)) << row.pszName;
        // The marker text proves that a refused conversion writes nothing, not even the part
        // before the offending character.
        std::string strOut = "unchanged";
        EXPECT_FALSE(Utf8ToAnsi(row.pszUtf8, strOut)) << row.pszName;
        EXPECT_EQ(strOut, "unchanged") << row.pszName;
        EXPECT_EQ(Utf8ToAnsiReplacing(row.pszUtf8), row.pszReplaced) << row.pszName;
    }
}

// The same text through UTF-16 and through UTF-8 gives the same bytes back.
std::u16string Utf16Of(std::string_view strAnsi)
{
    // The target gets no size, so the buffer must already hold one unit per input byte.
    std::u16string str(strAnsi.size(), u'\0');
    AnsiToUtf16(strAnsi, str.data());
    return str;
}

TEST(AnsiConversion, EveryByteIsOneUtf16UnitAndComesBack)
{
    std::string strAll;
    for (int i = 0; i < 256; ++i)
        strAll += static_cast<char>(i);
    const std::u16string strUtf16 = Utf16Of(strAll);
    for (int i = 0; i < 256; ++i)
    {
        // The unit is the character the UTF-8 form holds.
        std::string strUtf8 = AnsiToUtf8(std::string(1, static_cast<char>(i)));
        std::size_t nPos = 0;
        // Decodes the UTF-8 form by hand. For byte 0x80 the form is E2 82 AC, giving 0x2000 | 0x80
        // | 0x2C = 0x20AC. Four-byte forms need no branch, because no character of this set lies
        // beyond U+FFFF.
        char32_t cp = static_cast<unsigned char>(strUtf8[nPos]);
        if (strUtf8.size() == 2)
            cp = ((cp & 0x1F) << 6) | (static_cast<unsigned char>(strUtf8[1]) & 0x3F);
        else if (strUtf8.size() == 3)
            cp = ((cp & 0x0F) << 12) | ((static_cast<unsigned char>(strUtf8[1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(strUtf8[2]) & 0x3F);
        EXPECT_EQ(static_cast<char32_t>(strUtf16[i]), cp) << "byte " << i;
    }
    std::string strBack;
    ASSERT_TRUE(Utf16ToAnsi(strUtf16, strBack));
    EXPECT_EQ(strBack, strAll);
    EXPECT_EQ(Utf16ToAnsiReplacing(strUtf16), strAll);
}

struct SFromUtf16Case
{
    const char* pszName;
    std::u16string strUtf16;
    // Whether the strict conversion succeeds. A lone surrogate counts as held and comes out as
    // '?', unlike a real character outside the set, so true does not mean that the text survives a
    // round trip.
    bool bHeld;
    const char* pszAnsi;
};

// U+2122 and U+2022 both end in 22 but must give 0x99 and 0x95, so a lookup by low byte alone
// would fail. In the last row the first surrogate stands alone and gives one '?', and the pair
// after it gives the other; the pair is what makes the strict conversion refuse.
const SFromUtf16Case s_fromUtf16Cases[] = {
    {"euro", u"\u20ac5", true, "\x80" "5"},
    {"left quote shares its low byte with a latin letter", u"\u201c\u00e8", true, "\x93\xE8"},
    {"trade mark and bullet share a low byte", u"\u2122\u2022", true, "\x99\x95"},
    {"C1 control whose byte is the euro", u"\u0080", false, "?"},
    {"unassigned byte's control comes back", u"\u0081\u009d", true, "\x81\x9D"},
    {"greek letter", u"a\u03b1b", false, "a?b"},
    {"unit whose mix lands on a latin slot", u"\u2080", false, "?"},
    {"last unit", u"\uffff", false, "?"},
    {"emoji is one character", u"a\U0001F600b", false, "a?b"},
    {"lone high surrogate, as UTF-8 gives it", u"a\xD83D" "b", true, "a?b"},
    {"lone low surrogate", u"\xDE00", true, "?"},
    {"high surrogate at the end", u"x\xD83D", true, "x?"},
    {"two high surrogates, then a pair", u"\xD83D\xD83D\xDE00", false, "??"},
};

TEST(AnsiConversion, FromUtf16RefusesOrReplacesWhatItCannotHold)
{
    for (const SFromUtf16Case& row : s_fromUtf16Cases)
    {
        EXPECT_EQ(Utf16ToAnsiReplacing(row.strUtf16), row.pszAnsi) << row.pszName;
        std::string strOut = "unchanged";
        EXPECT_EQ(Utf16ToAnsi(row.strUtf16, strOut), row.bHeld) << row.pszName;
        EXPECT_EQ(strOut, row.bHeld ? row.pszAnsi : "unchanged") << row.pszName;
        // Zero-filled and longer than any expected text, so the comparison below finds a
        // terminator even if the call writes none.
        char szOut[16] = {};
        EXPECT_EQ(Utf16ToAnsiReplacing(row.strUtf16, szOut), std::strlen(row.pszAnsi)) << row.pszName;
        EXPECT_STREQ(szOut, row.pszAnsi) << row.pszName;
    }
}
} // namespace
