#pragma once
#include "config/FlatHashIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    // "R=" and holds no ';'. The table is one of the list's.
    bool ContainsResult(const CResponseTable& table, std::string_view strResult);

private:
    // What the index keeps of each table of the list, by list position.
    struct STable
    {
        std::uint32_t nHash;         // of the name, as the index files it
        std::uint32_t nResults : 31; // 1 + the place of its results in m_results; 0: none yet
        std::uint32_t bFirstOfName : 1; // no table before it has its name
    };

    // The results of a table of more than a few entries: the first of its own
    // entries that holds each ';'-ended R= item, by the item's text.
    struct SResults
    {
        CFlatHashIndex byText;
        std::uint32_t nEntriesFiled = 0; // the table's first entries, whose items are filed
    };

    void Reset(const CResponseTableList& list);
    void CatchUpTables();
    std::uint32_t FindFirstOfName(std::string_view strName, std::uint32_t nHash) const;
    bool IsTable(std::size_t nPosition, std::string_view strName, std::uint32_t nHash) const;
    void CatchUpEntries(std::uint32_t nTable);
    std::uint32_t PositionOf(const CResponseTable& table) const;
    SResults& ResultsOf(std::uint32_t nTable);
    static std::uint32_t FindResult(const CFlatHashIndex& results, const std::vector<std::string>& entries,
                                    std::string_view strItem, std::uint32_t nHash);

    const CResponseTableList* m_pList = nullptr;
    std::vector<STable> m_tables;
    CFlatHashIndex m_byName;           // list positions by table name, first of each name only
    std::uint32_t m_nLastFound = 0;    // where FindTable found or would have put its last table
    bool m_bMissed = false;            // whether FindTable found its last name nowhere:
    std::string m_strMissed;           // that name
    std::uint32_t m_nMissedHash = 0;   // and its code
    std::vector<SResults> m_results;
};
