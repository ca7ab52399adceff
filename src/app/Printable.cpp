/*
 * Makes text fit for output by rewriting its control characters as visible escapes; both public
 * functions share one loop and differ only in whether line feeds and tabs survive.
 */
#include "app/Printable.h"

namespace
{
std::string Escaped(std::string_view strText, bool bKeepLines)
{
    std::string strResult;
    strResult.reserve(strText.size());
    for (char c : strText)
    {
        // Compared unsigned: where char is signed, bytes from 0x80 up would be negative and count
        // as control characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (bKeepLines && (c == '\n' || c == '\t'))
            strResult += c;
        else if (c == '\n')
            strResult += "\\n";
        else if (c == '\r')
            strResult += "\\r";
        else if (c == '\t')
            strResult += "\\t";
        else if (u < 0x20 || u == 0x7F)
        {
            constexpr char HEX[] = "0123456789ABCDEF";
            strResult += "\\x";
            // High half first: byte 0x1B gives \x1B.
            strResult += HEX[u >> 4];
            strResult += HEX[u & 0xF];
        }
        else
            strResult += c;
    }
    return strResult;
}
} // namespace

std::string Printable(const std::string& strText)
{
    return Escaped(strText, false);
}

std::string PrintableLines(std::string_view strText)
{
    return Escaped(strText, true);
}
