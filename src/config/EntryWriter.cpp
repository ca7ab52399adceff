#include "config/EntryWriter.h"

#include "config/EntryRecord.h"
#include "platform/ByteSearch.h"
#include "platform/TextStream.h"

#include <string>

namespace
{
constexpr std::size_t KEPT_CAPACITY = 64 * 1024;
}

void WriteEntry(CTextStream& stream, std::string_view strName, std::string_view strRecord)
{
    // The whole entry is made in one text and written at once. The text is
    // kept for the next entry, unless a long one made it large.
    thread_local std::string t_strEntry;
    std::string& strEntry = t_strEntry;
    strEntry.clear();
    // Room for the mark of an entry switched off, known once its items are seen.
    strEntry += ' ';
    strEntry += strName;
    strEntry += '(';
    const std::size_t nItems = strEntry.size();
    // Marked off by its switch only, never by the text inside another value:
    // an item that begins with it.
    constexpr std::string_view SWITCHED_OFF = "STATUS=OFF";
    bool bOff = false;
    // One item a line, indented under the first; the last ';' is written as the closing ')'.
    const char* p = strRecord.data();
    const char* const pEnd = p + strRecord.size();
    while (p < pEnd)
    {
        if (!bOff && std::string_view(p, static_cast<std::size_t>(pEnd - p)).starts_with(SWITCHED_OFF))
            bOff = true;
        const char* pSemicolon = FindByte(p, pEnd, ';');
        strEntry.append(p, static_cast<std::size_t>(pSemicolon - p));
        if (pSemicolon == pEnd || pSemicolon + 1 == pEnd)
            break;
        p = pSemicolon + 1;
        strEntry += ";\n";
        strEntry.append(strName.size() + 1, ' ');
    }
    // Written as '[' and ']', so that a value cannot end the entry; the name and
    // the layout hold neither.
    ParensToBrackets(strEntry, nItems);
    strEntry += ")\n\n";
    if (bOff)
        strEntry[0] = '_';
    stream.WriteText(bOff ? std::string_view(strEntry) : std::string_view(strEntry).substr(1));
    if (strEntry.capacity() > KEPT_CAPACITY)
        std::string().swap(strEntry);
}
