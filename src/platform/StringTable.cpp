/*
 * Finds texts by number with a binary search and fills in their %1 and %2 in one pass; a missing
 * number gives an empty text, so its formatted result is empty too.
 */
#include "platform/StringTable.h"

#include "res/StringTableData.h"

#include <algorithm>

bool LoadString(unsigned nID, std::string& strText)
{
    const SStringResource* pEnd = g_stringTable + g_nStringTableSize;
    // The search needs g_stringTable sorted by ascending nID; an entry out of order could be
    // missed.
    const SStringResource* p = std::lower_bound(
        g_stringTable, pEnd, nID,
        [](const SStringResource& entry, unsigned id) { return entry.nID < id; });
    if (p == pEnd || p->nID != nID)
        return false;
    strText = p->pszText;
    return true;
}

std::string LoadString(unsigned nID)
{
    std::string strText;
    LoadString(nID, strText);
    return strText;
}

std::string FormatText(const std::string& strFormat, const std::string& str1,
                       const std::string& str2)
{
    std::string strResult;
    strResult.reserve(strFormat.size() + str1.size() + str2.size());
    for (std::size_t i = 0; i < strFormat.size(); ++i)
    {
        // Inserted text is not scanned again, so a %2 inside str1 stays as it is; "%3" or a final
        // % is copied unchanged.
        if (strFormat[i] == '%' && i + 1 < strFormat.size() &&
            (strFormat[i + 1] == '1' || strFormat[i + 1] == '2'))
        {
            strResult += strFormat[i + 1] == '1' ? str1 : str2;
            ++i;
        }
        else
        {
            strResult += strFormat[i];
        }
    }
    return strResult;
}

std::string FormatString1(unsigned nID, const std::string& str1)
{
    return FormatText(LoadString(nID), str1);
}

std::string FormatString2(unsigned nID, const std::string& str1, const std::string& str2)
{
    return FormatText(LoadString(nID), str1, str2);
}
