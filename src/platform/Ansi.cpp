#include "platform/Ansi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace
{
// Characters of the bytes 0x80 to 0x9F. The unassigned bytes keep their own
// number, so that any byte survives a trip through Unicode.
constexpr char32_t s_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr int NO_BYTE = -1;

constexpr char32_t AnsiToCodePoint(unsigned char ch)
{
    return (ch >= 0x80 && ch <= 0x9F) ? s_high[ch - 0x80] : ch;
}

// The Windows-1252 byte of a character, or NO_BYTE.
int CodePointToAnsi(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
    {
        if (s_high[i] == cp)
            return 0x80 + i;
    }
    return NO_BYTE;
}

void AppendUtf8(std::string& str, char32_t cp)
{
    if (cp < 0x80)
    {
        str += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        str += static_cast<char>(0xC0 | (cp >> 6));
        str += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        // Every character of the table lies below U+10000.
        str += static_cast<char>(0xE0 | (cp >> 12));
        str += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        str += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr char32_t BAD_SEQUENCE = 0xFFFFFFFF;

// Decodes one character at nPos and moves nPos behind it. A malformed sequence
// (stray continuation byte, cut sequence, overlong form, surrogate, beyond
// U+10FFFF) gives BAD_SEQUENCE and moves nPos by one byte.
char32_t DecodeUtf8(std::string_view str, std::size_t& nPos)
{
    const auto b0 = static_cast<unsigned char>(str[nPos]);
    if (b0 < 0x80)
    {
        ++nPos;
        return b0;
    }
    std::size_t nLength;
    char32_t cp;
    char32_t cpMin;
    if (b0 >= 0xC2 && b0 <= 0xDF)
    {
        nLength = 2;
        cp = b0 & 0x1F;
        cpMin = 0x80;
    }
    else if (b0 >= 0xE0 && b0 <= 0xEF)
    {
        nLength = 3;
        cp = b0 & 0x0F;
        cpMin = 0x800;
    }
    else if (b0 >= 0xF0 && b0 <= 0xF4)
    {
        nLength = 4;
        cp = b0 & 0x07;
        cpMin = 0x10000;
    }
    else
    {
        ++nPos;
        return BAD_SEQUENCE;
    }
    if (nPos + nLength > str.size())
    {
        ++nPos;
        return BAD_SEQUENCE;
    }
    for (std::size_t i = 1; i < nLength; ++i)
    {
        const auto b = static_cast<unsigned char>(str[nPos + i]);
        if ((b & 0xC0) != 0x80)
        {
            ++nPos;
            return BAD_SEQUENCE;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < cpMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        ++nPos;
        return BAD_SEQUENCE;
    }
    nPos += nLength;
    return cp;
}
} // namespace

char AnsiToUpper(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)  // à..þ except ÷
        return static_cast<char>(c - 0x20);
    switch (c)
    {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return ch;
    }
}

void AnsiUpper(std::string& strText)
{
    for (char& ch : strText)
        ch = AnsiToUpper(ch);
}

std::string AnsiUpperCopy(std::string_view strText)
{
    std::string str(strText);
    AnsiUpper(str);
    return str;
}

bool AnsiEqualNoCase(std::string_view str1, std::string_view str2)
{
    if (str1.size() != str2.size())
        return false;
    for (std::size_t i = 0; i < str1.size(); ++i)
    {
        if (AnsiToUpper(str1[i]) != AnsiToUpper(str2[i]))
            return false;
    }
    return true;
}

std::string AnsiToUtf8(std::string_view strAnsi)
{
    std::string str;
    str.reserve(strAnsi.size() + strAnsi.size() / 2);
    for (char ch : strAnsi)
        AppendUtf8(str, AnsiToCodePoint(static_cast<unsigned char>(ch)));
    return str;
}

bool IsAnsiRepresentable(std::string_view strUtf8)
{
    std::size_t nPos = 0;
    while (nPos < strUtf8.size())
    {
        char32_t cp = DecodeUtf8(strUtf8, nPos);
        if (cp == BAD_SEQUENCE || CodePointToAnsi(cp) == NO_BYTE)
            return false;
    }
    return true;
}

namespace
{
// Converts to Windows-1252; a character it cannot hold becomes '?' when
// bReplace, else fails the conversion.
bool ConvertUtf8(std::string_view strUtf8, std::string& strAnsi, bool bReplace)
{
    strAnsi.clear();
    strAnsi.reserve(strUtf8.size());
    std::size_t nPos = 0;
    while (nPos < strUtf8.size())
    {
        char32_t cp = DecodeUtf8(strUtf8, nPos);
        int nByte = cp == BAD_SEQUENCE ? NO_BYTE : CodePointToAnsi(cp);
        if (nByte == NO_BYTE && !bReplace)
            return false;
        strAnsi += nByte == NO_BYTE ? '?' : static_cast<char>(nByte);
    }
    return true;
}
} // namespace

bool Utf8ToAnsi(std::string_view strUtf8, std::string& strAnsi)
{
    std::string str;
    if (!ConvertUtf8(strUtf8, str, false))
        return false;
    strAnsi = std::move(str);
    return true;
}

std::string Utf8ToAnsiReplacing(std::string_view strUtf8)
{
    std::string str;
    ConvertUtf8(strUtf8, str, true);
    return str;
}

namespace
{
// Every byte's code unit.
constexpr std::array<char16_t, 256> s_toUtf16 = [] {
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<char16_t>(AnsiToCodePoint(static_cast<unsigned char>(i)));
    return table;
}();

// Every code unit of the character set: one below 0x100 at its own number, one
// above in the second half, under its low byte mixed with its high byte (no
// two of them share a slot there). A slot holds the unit and its byte.
struct SFromUtf16
{
    char16_t unit;
    unsigned char byte;
};

constexpr std::size_t Slot(char16_t unit)
{
    return unit < 0x100 ? unit : 0x100 + ((unit ^ (unit >> 8)) & 0xFF);
}

constexpr std::array<SFromUtf16, 512> s_fromUtf16 = [] {
    std::array<SFromUtf16, 512> table{};
    // A slot no byte lands in holds a unit no byte has (U+FFFF), so it never matches.
    for (SFromUtf16& slot : table)
        slot = {0xFFFF, 0};
    for (int i = 0; i < 256; ++i)
        table[Slot(s_toUtf16[i])] = {s_toUtf16[i], static_cast<unsigned char>(i)};
    return table;
}();

static_assert([] {
    for (int i = 0; i < 256; ++i)
        if (s_fromUtf16[Slot(s_toUtf16[i])].byte != i)
            return false;
    return true;
}(), "two characters of Windows-1252 share a slot");

constexpr bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr std::size_t NOT_HELD = static_cast<std::size_t>(-1);

// Converts to Windows-1252 into pOut (room for one byte a unit) and returns the
// bytes written; a character it cannot hold becomes '?' when bReplace, else
// fails the conversion (NOT_HELD). A lone surrogate is a '?' either way.
std::size_t ConvertUtf16(std::u16string_view strText, char* pOut, bool bReplace)
{
    char* const pStart = pOut;
    const char16_t* p = strText.data();
    const char16_t* const pEnd = p + strText.size();
    constexpr std::size_t BLOCK = 32;
    while (p < pEnd)
    {
        // A block of plain ASCII narrows without the table (see AnsiToUtf16).
        if (pEnd - p >= static_cast<std::ptrdiff_t>(BLOCK))
        {
            char16_t nAny = 0;
            for (std::size_t i = 0; i < BLOCK; ++i)
                nAny |= p[i];
            if (nAny < 0x80)
            {
                // Through a block of its own, which nothing else can alias,
                // so that the compiler narrows it with vector instructions.
                char block[BLOCK];
                for (std::size_t i = 0; i < BLOCK; ++i)
                    block[i] = static_cast<char>(p[i]);
                std::memcpy(pOut, block, BLOCK);
                p += BLOCK;
                pOut += BLOCK;
                continue;
            }
        }
        const char16_t unit = *p++;
        const SFromUtf16& slot = s_fromUtf16[Slot(unit)];
        if (slot.unit == unit)
        {
            *pOut++ = static_cast<char>(slot.byte);
            continue;
        }
        if (IsHighSurrogate(unit) && p < pEnd && IsLowSurrogate(*p))
        {
            ++p; // one character beyond the 16-bit range: never Windows-1252
            if (!bReplace)
                return NOT_HELD;
        }
        else if (!bReplace && !IsHighSurrogate(unit) && !IsLowSurrogate(unit))
        {
            return NOT_HELD;
        }
        *pOut++ = '?';
    }
    return static_cast<std::size_t>(pOut - pStart);
}
} // namespace

void AnsiToUtf16(std::string_view strAnsi, char16_t* pOut)
{
    // Blocks of plain ASCII, most of any text, widen without the table: loops
    // of a fixed length that the compiler turns into vector instructions.
    constexpr std::size_t BLOCK = 32;
    const auto* p = reinterpret_cast<const unsigned char*>(strAnsi.data());
    const unsigned char* const pEnd = p + strAnsi.size();
    for (; pEnd - p >= static_cast<std::ptrdiff_t>(BLOCK); p += BLOCK, pOut += BLOCK)
    {
        unsigned char nAny = 0;
        for (std::size_t i = 0; i < BLOCK; ++i)
            nAny |= p[i];
        // Each through a block of its own (see ConvertUtf16).
        char16_t block[BLOCK];
        if (nAny < 0x80)
        {
            for (std::size_t i = 0; i < BLOCK; ++i)
                block[i] = p[i];
        }
        else
        {
            for (std::size_t i = 0; i < BLOCK; ++i)
                block[i] = s_toUtf16[p[i]];
        }
        std::memcpy(pOut, block, sizeof block);
    }
    for (; p < pEnd; ++p)
        *pOut++ = s_toUtf16[*p];
}

std::string Utf16ToAnsiReplacing(std::u16string_view strText)
{
    std::string str(strText.size(), '\0');
    str.resize(ConvertUtf16(strText, str.data(), true));
    return str;
}

std::size_t Utf16ToAnsiReplacing(std::u16string_view strText, char* pOut)
{
    return ConvertUtf16(strText, pOut, true);
}

bool Utf16ToAnsi(std::u16string_view strText, std::string& strAnsi)
{
    std::string str(strText.size(), '\0');
    const std::size_t nSize = ConvertUtf16(strText, str.data(), false);
    if (nSize == NOT_HELD)
        return false;
    str.resize(nSize);
    strAnsi = std::move(str);
    return true;
}
