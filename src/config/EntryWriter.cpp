#include "config/EntryWriter.h"

#include "config/EntryRecord.h"
#include "platform/TextStream.h"

#include <cstring>
#include <string>

namespace
{
// Appends strText with '(' and ')' written as '[' and ']'.
void AppendBracketed(std::string& strLine, std::string_view strText)
{
    std::size_t nStart = strLine.size();
    strLine.append(strText);
    char* pBegin = strLine.data() + nStart;
    const std::size_t nSize = strText.size();
    for (char c : {'(', ')'})
    {
        char* p = pBegin;
        std::size_t nLeft = nSize;
        while (nLeft > 0)
        {
            char* pFound = static_cast<char*>(std::memchr(p, c, nLeft));
            if (!pFound)
                break;
            *pFound = c == '(' ? '[' : ']';
            nLeft -= static_cast<std::size_t>(pFound + 1 - p);
            p = pFound + 1;
        }
    }
}
} // namespace

void WriteEntry(CTextStream& stream, std::string_view strName, std::string_view strRecord)
{
    const std::string strIndent(strName.size() + 1, ' ');
    std::string strLine;
    // Marked off by its switch only, never by the text inside another value.
    if (FindKey(strRecord, "STATUS=OFF") != KEY_NOT_FOUND)
        strLine += '_';
    strLine += strName;
    strLine += '(';
    // One item a line; the last ';' is written as the closing ')'.
    std::string_view strRest = strRecord;
    while (!strRest.empty())
    {
        std::size_t nSemicolon = strRest.find(';');
        AppendBracketed(strLine, strRest.substr(0, nSemicolon));
        if (nSemicolon == std::string_view::npos)
            break;
        strRest.remove_prefix(nSemicolon + 1);
        if (strRest.empty())
            break;
        strLine += ";\n";
        stream.WriteText(strLine);
        strLine.assign(strIndent);
    }
    strLine += ")\n\n";
    stream.WriteText(strLine);
}
