#pragma once
#include <span>
#include <string>
#include <string_view>

// A record without control characters but the tab (none can be typed into a
// field; a tab can come in with pasted text): the records a dialog writes are of
// this kind. Its items may hold any key, and any value, the text of another key
// included: a key is found only where an item begins, so such text is never
// taken for an item.
inline bool IsPlainRecord(std::string_view strRecord, std::span<const std::string_view> managedKeys)
{
    (void)managedKeys;
    for (char c : strRecord)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return false;
    return true;
}

// The items of a record whose keys are not among the managed ones, in their
// order, each with its ';'. An item's key is its text up to its first '='.
inline std::string OtherItems(std::string_view strRecord, std::span<const std::string_view> managedKeys)
{
    std::string strOthers;
    while (!strRecord.empty())
    {
        std::size_t nEnd = strRecord.find(';');
        std::string_view strItem = strRecord.substr(0, nEnd);
        strRecord.remove_prefix(nEnd == std::string_view::npos ? strRecord.size() : nEnd + 1);
        bool bManaged = false;
        for (std::string_view strManaged : managedKeys)
            bManaged = bManaged || strItem.starts_with(strManaged);
        if (!bManaged)
            (strOthers += strItem) += ';';
    }
    return strOthers;
}

// A notify text as a plain record stores it: a ',' list of the names between
// blanks, '+' and ',', without the tabs and separators at its ends that reading
// would trim off.
inline std::string StoredNotifyList(std::string_view strNotify)
{
    std::string strList;
    std::size_t nStart = 0;
    while (nStart <= strNotify.size())
    {
        std::size_t nEnd = strNotify.find_first_of(" +,", nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strNotify.size();
        if (nEnd > nStart)
            (strList += strList.empty() ? "" : ",") += strNotify.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
    }
    std::size_t nLast = strList.find_last_not_of("\t,");
    strList.erase(nLast == std::string::npos ? 0 : nLast + 1);
    strList.erase(0, strList.find_first_not_of("\t,"));
    return strList;
}
