#include "app/RecordItems.h"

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
            items.push_back({{}, piece});
        else
            items.push_back({piece.substr(0, nEquals), piece.substr(nEquals + 1)});
    }
    return items;
}
