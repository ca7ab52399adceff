#pragma once
#include <span>
#include <string>
#include <string_view>

// A record whose every item is KEY=VALUE; with a key of upper-case letters,
// digits and '_', a value without '=' and without control characters (none
// can be typed into a field), and no key that ends with one of the
// managed keys without being it. In such a record a key's text occurs only
// where its items begin, so finding a key by its text finds the item: the
// records a dialog writes are of this kind. In other records a key's text
// inside a value or a longer key counts as the key, as it always has.
inline bool IsPlainRecord(std::string_view strRecord, std::span<const std::string_view> managedKeys)
{
    while (!strRecord.empty())
    {
        std::size_t nEnd = strRecord.find(';');
        if (nEnd == std::string_view::npos)
            nEnd = strRecord.size();
        std::string_view strItem = strRecord.substr(0, nEnd);
        strRecord.remove_prefix(nEnd == strRecord.size() ? nEnd : nEnd + 1);

        std::size_t nEquals = strItem.find('=');
        if (nEquals == 0 || nEquals == std::string_view::npos ||
            strItem.find('=', nEquals + 1) != std::string_view::npos)
            return false;
        std::string_view strKey = strItem.substr(0, nEquals + 1);
        for (char c : strKey.substr(0, nEquals))
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                return false;
        for (std::string_view strManaged : managedKeys)
            if (strKey != strManaged && strKey.ends_with(strManaged))
                return false;
        for (char c : strItem.substr(nEquals + 1))
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return false;
    }
    return true;
}

// The items of a plain record whose keys are not among the managed ones, in
// their order, each with its ';'.
inline std::string OtherItems(std::string_view strRecord, std::span<const std::string_view> managedKeys)
{
    std::string strOthers;
    while (!strRecord.empty())
    {
        std::size_t nEnd = strRecord.find(';');
        std::string_view strItem = strRecord.substr(0, nEnd);
        strRecord.remove_prefix(nEnd == std::string_view::npos ? strRecord.size() : nEnd + 1);
        std::string_view strKey = strItem.substr(0, strItem.find('=') + 1);
        bool bManaged = false;
        for (std::string_view strManaged : managedKeys)
            bManaged = bManaged || strKey == strManaged;
        if (!bManaged)
            (strOthers += strItem) += ';';
    }
    return strOthers;
}
