#include "config/EntryWriter.h"

#include "platform/TextStream.h"

#include <string>

void WriteEntry(CTextStream& stream, std::string_view strName, std::string_view strRecord)
{
    const std::string strIndent(strName.size() + 1, ' ');
    std::string strLine;
    if (strRecord.find("STATUS=OFF") != std::string_view::npos)
        strLine += '_';
    strLine += strName;
    strLine += '(';
    for (std::size_t i = 0; i < strRecord.size(); ++i)
    {
        char c = strRecord[i];
        strLine += c == '(' ? '[' : c == ')' ? ']' : c;
        if (c == ';' && i + 1 < strRecord.size())
        {
            strLine += '\n';
            stream.WriteText(strLine);
            strLine = strIndent;
        }
    }
    if (!strLine.empty() && strLine.back() == ';')
        strLine.back() = ')';
    else
        strLine += ')';
    strLine += "\n\n";
    stream.WriteText(strLine);
}
