#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class CResponseTable;
class CResponseTableList;

// Answers the two questions of AddResponseRecord (which table has this name,
// does an own entry of the table contain R=<result>;?) without searching every
// table and every entry, for a run of additions such as reading a file, during
// which the list changes only by tables appended at its end and the tables only
// by entries appended at theirs. What is already there is taken in when first
// asked about.
class CResponseRecordIndex
{
public:
    // The first table of the list whose name equals strName exactly, or nullptr.
    CResponseTable* FindTable(const CResponseTableList& list, std::string_view strName);

    // True when an own entry of the table holds the item strResult followed by
    // ';' (where an item begins, as FindKey finds it). strResult begins with
    // "R=" and holds no ';'.
    bool ContainsResult(const CResponseTable& table, std::string_view strResult);

private:
    // Every ';'-ended R= item of the table's entries taken in so far.
    struct STableIndex
    {
        std::unordered_set<std::string> results;
        std::size_t nIndexed = 0;
    };

    void CatchUp(const CResponseTable& table, STableIndex& index);

    const CResponseTableList* m_pList = nullptr;
    std::unordered_map<std::string, CResponseTable*> m_byName;
    std::size_t m_nTablesIndexed = 0;
    std::unordered_map<const CResponseTable*, STableIndex> m_tables;
};
