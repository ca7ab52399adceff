/*
 * Cuts a record into its items and tells which of them is the first of a managed key. The items
 * are views, so the record's text must outlive them.
 */
#include "app/RecordItems.h"

#include <algorithm>
#include <stdexcept>

std::vector<SRecordItem> SplitItems(std::string_view strRecord)
{
    std::vector<SRecordItem> items;
    SplitItems(strRecord, items);
    return items;
}

void SplitItems(std::string_view strRecord, std::vector<SRecordItem>& items)
{
    items.clear();
    while (!strRecord.empty())
    {
        std::size_t nEnd = strRecord.find(';');
        std::string_view piece = strRecord.substr(0, nEnd);
        // Without a ';' the rest is the last piece; a ';' at the very end adds no empty item after
        // it.
        strRecord.remove_prefix(nEnd == std::string_view::npos ? strRecord.size() : nEnd + 1);
        // Only the first '=' divides: "A=b=c" has key "A" and value "b=c".
        std::size_t nEquals = piece.find('=');
        if (nEquals == std::string_view::npos)
            items.push_back({{}, piece, false});
        else
            items.push_back({piece.substr(0, nEquals), piece.substr(nEquals + 1), true});
    }
}

CManagedItems::CManagedItems(std::span<const std::string_view> managed) : m_managed(managed)
{
    if (managed.size() > MAX_KEYS)
        throw std::length_error("CManagedItems: more keys than it can tell apart");
}

bool CManagedItems::IsManaged(std::string_view strKey)
{
    const auto pKey = std::find(m_managed.begin(), m_managed.end(), strKey);
    if (pKey == m_managed.end())
        return false;
    // The key's position is its bit: the third key has bit 4. MAX_KEYS keeps the shift below 64.
    const std::uint64_t nBit = std::uint64_t{1} << (pKey - m_managed.begin());
    if ((m_nSeen & nBit) != 0)
        return false;
    m_nSeen |= nBit;
    return true;
}
