#pragma once
#include <string>
#include <string_view>
#include <vector>

// One KEY=VALUE; item of a record, the key without its '='. A piece without '='
// (the placeholder "<EMPTY>") has an empty key and is its whole text.
struct SRecordItem
{
    std::string_view strKey;
    std::string_view strValue;
};

// The items of a record in order, viewing into it.
std::vector<SRecordItem> SplitItems(std::string_view strRecord);
