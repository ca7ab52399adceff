#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CResponseTable;

// Answers the duplicate question of AddResponseRecord ("does an own entry of the
// table contain R=<result>;?") without searching every entry, for a run of
// additions such as reading a file, during which the tables change only by
// entries appended at their ends. Entries already present are taken in when a
// table is first asked about.
class CResponseRecordIndex
{
public:
    // True when an own entry of the table contains strResult followed by ';'.
    // strResult begins with "R=" and holds no ';'.
    bool ContainsResult(const CResponseTable& table, std::string_view strResult);

private:
    // Each ';'-ended piece of an entry, filed under its text from the last "R="
    // in it: every result that the piece can end is filed under the same text.
    struct STableIndex
    {
        std::unordered_map<std::string, std::vector<std::size_t>> byLastResult;
        std::size_t nIndexed = 0;
    };

    void CatchUp(const CResponseTable& table, STableIndex& index);

    std::unordered_map<const CResponseTable*, STableIndex> m_tables;
};
