/*
 * Reads and edits single items of an entry's text by key, such as "R=" or "M=", and builds its
 * list row from them. A missing key and an empty value both read as empty; HasResult tells whether
 * "R=" is there.
 */
#include "responses/ResponseEntryText.h"

#include "config/EntryRecord.h"

std::string EntryValue(std::string_view strEntry, std::string_view strKey)
{
    std::string strValue;
    std::size_t nKey = FindKey(strEntry, strKey);
    if (nKey != KEY_NOT_FOUND)
        ExtractValue(strValue, strEntry.substr(nKey + strKey.size()));
    return strValue;
}

bool HasResult(std::string_view strEntry)
{
    return FindKey(strEntry, "R=") != KEY_NOT_FOUND;
}

std::uint16_t EntryResultNumber(std::string_view strEntry)
{
    // Read as the service reads it: the leading digits, kept to 16 bits.
    std::uint16_t nNumber = 0;
    for (char ch : EntryValue(strEntry, "R="))
    {
        if (ch < '0' || ch > '9')
            break;
        // The cast wraps at 65536, so "70000" becomes 4464, and "12x" stops at 12.
        nNumber = static_cast<std::uint16_t>(nNumber * 10 + (ch - '0'));
    }
    return nNumber;
}

std::string ResultColumn(std::string_view strResult)
{
    std::string strColumn;
    // Pads on the left to five characters, enough for 65535, so "7" sorts before "10" as text.
    // Longer values stay whole.
    if (strResult.size() < 5)
        strColumn.assign(5 - strResult.size(), ' ');
    strColumn.append(strResult);
    strColumn.push_back('\t');
    return strColumn;
}

std::string EntryLine(std::string_view strEntry)
{
    std::string strLine = ResultColumn(EntryValue(strEntry, "R="));
    strLine.append(EntryValue(strEntry, "M="));
    strLine.push_back('\t');
    return strLine;
}

void ReplaceEntryItem(std::string& strEntry, std::string_view strKey, std::string_view strValue)
{
    // A last item without its ';' (as a file may hold it) would swallow the new one.
    EndLastItem(strEntry);
    // The new item goes to the end, wherever the old one stood.
    RemoveItem(strEntry, strKey);
    AppendItem(strEntry, strKey, strValue);
}

std::string BuiltInCopy(std::string_view strEntry)
{
    if (!strEntry.empty() && strEntry.front() == '!')
        strEntry.remove_prefix(1);
    return std::string(strEntry);
}
