#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One KEY=VALUE; item of a record, the key without its '='. A piece without '='
// (the placeholder "<EMPTY>") has an empty key and is its whole text.
struct SRecordItem
{
    std::string_view strKey;
    std::string_view strValue;
    bool bHasEquals = true;
};

// The items of a record in order, viewing into it.
std::vector<SRecordItem> SplitItems(std::string_view strRecord);
// The same in items, whose room is kept: for records by the million.
void SplitItems(std::string_view strRecord, std::vector<SRecordItem>& items);

// The keys of an event whose values the schedule reads and writes (TIMEDESC
// included); it carries every other item as it stands, STATUS= too.
inline constexpr std::array<std::string_view, 10> EVENT_MANAGED_KEYS = {
    "TITLE", "USER", "COMMAND", "DATE", "DAY", "TIME", "PERIOD", "TIMEDESC", "NOTIFY", "RESPONSE"};

// Whether an item is the one the editor reads for a managed key: the first
// item of that key. A second one is carried as it is.
class CManagedItems
{
public:
    static constexpr std::size_t MAX_KEYS = 64;

    // At most MAX_KEYS keys (std::length_error).
    explicit CManagedItems(std::span<const std::string_view> managed);
    // Call for each item in order.
    bool IsManaged(std::string_view strKey);

private:
    std::span<const std::string_view> m_managed;
    std::uint64_t m_nSeen = 0; // bit i: an item of m_managed[i] was met
};
