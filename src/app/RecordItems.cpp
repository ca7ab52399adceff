#include "app/RecordItems.h"

#include <algorithm>

std::vector<SRecordItem> SplitItems(std::string_view strRecord)
{
    std::vector<SRecordItem> items;
    while (!strRecord.empty())
    {
        std::size_t nEnd = strRecord.find(';');
        std::string_view piece = strRecord.substr(0, nEnd);
        strRecord.remove_prefix(nEnd == std::string_view::npos ? strRecord.size() : nEnd + 1);
        std::size_t nEquals = piece.find('=');
        if (nEquals == std::string_view::npos)
            items.push_back({{}, piece, false});
        else
            items.push_back({piece.substr(0, nEquals), piece.substr(nEquals + 1), true});
    }
    return items;
}

bool CManagedItems::IsManaged(std::string_view strKey)
{
    if (std::find(m_managed.begin(), m_managed.end(), strKey) == m_managed.end())
        return false;
    if (std::find(m_seen.begin(), m_seen.end(), strKey) != m_seen.end())
        return false;
    m_seen.push_back(strKey);
    return true;
}
