#pragma once
#include "config/FlatHashIndex.h"
#include "config/PlainArray.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class CReportSink;
class CResponseTableList;

// Makes the reports that adding response records to a table list makes, for a
// reading that keeps none of the records (the command line's check): of each
// table it keeps only what a later record is checked against, its name and the
// results of its entries. A hundred thousand tables so cost a few bytes each
// rather than a table and its entries.
class CResponseChecker
{
public:
    // The tables list holds already count as they stand; list is not used after.
    explicit CResponseChecker(const CResponseTableList& list);

    // What AddResponseRecord(list, strRecord, sink, nLine) would return and
    // report, had every record before been added to the list.
    bool Add(std::string_view strRecord, CReportSink& sink, std::size_t nLine);

private:
    template <typename Tables>
    friend bool AddResponseRecordTo(Tables& tables, std::string_view strRecord, CReportSink& sink,
                                    std::size_t nLine);

    // A text kept in m_texts.
    struct SText
    {
        std::uint32_t nOffset;
        std::uint32_t nSize;
    };
    struct STable
    {
        SText name;
        std::uint32_t nResults = 0;     // how many results its own entries hold
        std::uint32_t nLast = NO_RESULT; // the last of them in m_results
    };
    // A ';'-ended R= item of an own entry of a table, without its ';'.
    struct SResult
    {
        SText text;
        std::uint32_t nTable;
        std::uint32_t nBefore; // the table's result before it, or NO_RESULT
    };
    static constexpr std::uint32_t NO_RESULT = CFlatHashIndex::NO_ITEM;

    // The tables by number, for AddResponseRecordTo.
    std::uint32_t Find(std::string_view strName);
    bool ContainsResult(std::uint32_t nTable, std::string_view strResult);
    void Store(std::uint32_t nTable) { FileResults(nTable, m_strRecord); }

    std::uint32_t FindName(std::string_view strName, std::uint32_t nHash) const;
    std::uint32_t AddTable(std::string_view strName, std::uint32_t nHash);
    void FileResults(std::uint32_t nTable, std::string_view strEntry);
    // pHash: the result's code, when it is known.
    void AddResult(std::uint32_t nTable, std::string_view strResult, const std::uint32_t* pHash);
    static std::uint32_t ResultHash(std::uint32_t nTable, std::string_view strResult);
    std::string_view TextOf(SText text) const { return std::string_view(m_texts.data() + text.nOffset, text.nSize); }
    SText Keep(std::string_view strText);

    CPlainArray<char> m_texts;    // the names and results, one after another
    CPlainArray<STable> m_tables; // by number
    CFlatHashIndex m_byName;      // table numbers by name
    CPlainArray<SResult> m_results;
    CFlatHashIndex m_byResult;    // the results of tables of many, by table and text
    std::uint32_t m_nLastFound = 0; // the table Find found or made last
    std::string_view m_strRecord; // the record being added
    // The result ContainsResult looked for last, with its code if it took one.
    struct SMissing
    {
        std::string_view strResult;
        bool bHashed = false;
        std::uint32_t nHash = 0;
    } m_missing;
};
