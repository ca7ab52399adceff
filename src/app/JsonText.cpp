#include "app/JsonText.h"

#include "platform/Ansi.h"

#include <array>
#include <cstdio>
#include <ostream>

namespace
{
// What one byte of a Windows-1252 text becomes inside a JSON string: its UTF-8,
// or the escape JSON has for it.
struct SJsonByte
{
    unsigned char nLength = 0;
    char text[7] = {};
};

struct SJsonBytes
{
    std::array<SJsonByte, 256> bytes;
    // Bytes that stand for themselves: printable ASCII but the quote and the
    // backslash.
    std::array<bool, 256> plain{};
};

SJsonBytes MakeJsonBytes()
{
    SJsonBytes table;
    for (unsigned n = 0; n < 256; ++n)
    {
        SJsonByte& byte = table.bytes[n];
        std::string strText;
        switch (n)
        {
        case '\b': strText = "\\b"; break;
        case '\t': strText = "\\t"; break;
        case '\n': strText = "\\n"; break;
        case '\f': strText = "\\f"; break;
        case '\r': strText = "\\r"; break;
        case '"': strText = "\\\""; break;
        case '\\': strText = "\\\\"; break;
        default:
            if (n < 0x20)
            {
                char szEscape[8];
                std::snprintf(szEscape, sizeof szEscape, "\\u%04x", n);
                strText = szEscape;
            }
            else
            {
                const char c = static_cast<char>(n);
                strText = AnsiToUtf8(std::string_view(&c, 1));
            }
            break;
        }
        byte.nLength = static_cast<unsigned char>(strText.copy(byte.text, sizeof byte.text - 1));
        table.plain[n] = n >= 0x20 && n < 0x80 && n != '"' && n != '\\';
    }
    return table;
}
} // namespace

nlohmann::ordered_json AnsiJson(std::string_view strAnsi)
{
    // Most texts are ASCII, which is the same in both.
    for (char c : strAnsi)
        if (static_cast<unsigned char>(c) >= 0x80)
            return AnsiToUtf8(strAnsi);
    return std::string(strAnsi);
}

nlohmann::ordered_json SystemJson(const std::string& strText)
{
    // Kept as it is: WriteJson replaces what is not UTF-8.
    return nlohmann::ordered_json(strText);
}

namespace
{
// On one line; what is not UTF-8 (a file name) replaced.
std::string JsonText(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
} // namespace

void WriteJson(std::ostream& out, const nlohmann::ordered_json& value)
{
    out << JsonText(value);
}

void AppendJson(std::string& strOut, const nlohmann::ordered_json& value)
{
    strOut += JsonText(value);
}

void AppendAnsiJson(std::string& strOut, std::string_view strAnsi)
{
    static const SJsonBytes s_table = MakeJsonBytes();
    strOut += '"';
    const char* p = strAnsi.data();
    const char* const pEnd = p + strAnsi.size();
    while (p < pEnd)
    {
        const char* const pRun = p;
        while (p < pEnd && s_table.plain[static_cast<unsigned char>(*p)])
            ++p;
        strOut.append(pRun, static_cast<std::size_t>(p - pRun));
        if (p == pEnd)
            break;
        const SJsonByte& byte = s_table.bytes[static_cast<unsigned char>(*p++)];
        strOut.append(byte.text, byte.nLength);
    }
    strOut += '"';
}
