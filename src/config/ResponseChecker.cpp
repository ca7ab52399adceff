#include "config/ResponseChecker.h"

#include "config/ResponseRecordRules.h"
#include "config/ResponseTable.h"

namespace
{
// A table of fewer results is searched result by result: most tables never
// hold more, and need no place in the index.
constexpr std::uint32_t FEW_RESULTS = 8;

std::uint32_t Narrow(std::size_t n)
{
    return NarrowRecordCount(n, "CResponseChecker");
}
} // namespace

CResponseChecker::CResponseChecker(const CResponseTableList& list)
{
    // A later namesake is never found: its entries count for nothing.
    for (const auto& pTable : list)
    {
        const std::uint32_t nHash = HashOfSeries(pTable->m_strName);
        if (FindName(pTable->m_strName, nHash) != CFlatHashIndex::NO_ITEM)
            continue;
        const std::uint32_t nTable = AddTable(pTable->m_strName, nHash);
        for (const std::string& strEntry : pTable->m_entries)
            FileResults(nTable, strEntry);
    }
}

bool CResponseChecker::Add(std::string_view strRecord, CReportSink& sink, std::size_t nLine)
{
    m_strRecord = strRecord;
    m_missing = SMissing();
    const bool bAdded = AddResponseRecordTo(*this, strRecord, sink, nLine);
    m_strRecord = {};
    m_missing = SMissing();
    return bAdded;
}

CResponseChecker::SText CResponseChecker::Keep(std::string_view strText)
{
    const SText text{Narrow(m_texts.size()), Narrow(strText.size())};
    Narrow(m_texts.size() + strText.size());
    m_texts.append(strText.data(), strText.size());
    return text;
}

std::uint32_t CResponseChecker::FindName(std::string_view strName, std::uint32_t nHash) const
{
    return m_byName.Find(nHash, [&](std::uint32_t nTable) { return TextOf(m_tables[nTable].name) == strName; });
}

std::uint32_t CResponseChecker::AddTable(std::string_view strName, std::uint32_t nHash)
{
    const std::uint32_t nTable = Narrow(m_tables.size());
    m_tables.push_back(STable{Keep(strName)});
    m_byName.Add(nHash, nTable);
    return nTable;
}

std::uint32_t CResponseChecker::Find(std::string_view strName)
{
    // A table's entries mostly follow one another, and the tables the order
    // of their headers: the table found last, then the one after it.
    for (const std::uint32_t nTable : {m_nLastFound, m_nLastFound + 1})
        if (nTable < m_tables.size() && TextOf(m_tables[nTable].name) == strName)
            return m_nLastFound = nTable;
    const std::uint32_t nHash = HashOfSeries(strName);
    const std::uint32_t nFound = FindName(strName, nHash);
    m_nLastFound = nFound != CFlatHashIndex::NO_ITEM ? nFound : AddTable(strName, nHash);
    return m_nLastFound;
}

std::uint32_t CResponseChecker::ResultHash(std::uint32_t nTable, std::string_view strResult)
{
    // Every table's R=0 somewhere else: the table's number mixed into every
    // bit, which keeps one table's series of results side by side.
    std::uint32_t nMix = nTable * 0x9E3779B1u;
    nMix ^= nMix >> 16;
    nMix *= 0x85EBCA6Bu;
    nMix ^= nMix >> 13;
    return HashOfSeries(strResult) ^ nMix;
}

bool CResponseChecker::ContainsResult(std::uint32_t nTable, std::string_view strResult)
{
    const STable& table = m_tables[nTable];
    m_missing = SMissing{strResult, false, 0};
    if (table.nResults < FEW_RESULTS)
    {
        for (std::uint32_t n = table.nLast; n != NO_RESULT; n = m_results[n].nBefore)
            if (TextOf(m_results[n].text) == strResult)
                return true;
        return false;
    }
    const std::uint32_t nHash = ResultHash(nTable, strResult);
    m_missing.bHashed = true;
    m_missing.nHash = nHash;
    return m_byResult.Find(nHash, [&](std::uint32_t nResult) {
        const SResult& result = m_results[nResult];
        return result.nTable == nTable && TextOf(result.text) == strResult;
    }) != CFlatHashIndex::NO_ITEM;
}

void CResponseChecker::AddResult(std::uint32_t nTable, std::string_view strResult, const std::uint32_t* pHash)
{
    STable& table = m_tables[nTable];
    const std::uint32_t nResult = Narrow(m_results.size());
    m_results.push_back(SResult{Keep(strResult), nTable, table.nLast});
    table.nLast = nResult;
    // A table that comes to many results has them all filed from then on.
    if (++table.nResults == FEW_RESULTS)
    {
        for (std::uint32_t n = nResult; n != NO_RESULT; n = m_results[n].nBefore)
            m_byResult.Add(ResultHash(nTable, TextOf(m_results[n].text)), n);
    }
    else if (table.nResults > FEW_RESULTS)
    {
        m_byResult.Add(pHash ? *pHash : ResultHash(nTable, strResult), nResult);
    }
}

void CResponseChecker::FileResults(std::uint32_t nTable, std::string_view strEntry)
{
    // Every ';'-ended R= item counts, as FindKey would find it in the entry.
    std::size_t nStart = 0;
    for (std::size_t nEnd; (nEnd = strEntry.find(';', nStart)) != std::string_view::npos; nStart = nEnd + 1)
    {
        const std::string_view strItem = strEntry.substr(nStart, nEnd - nStart);
        if (!strItem.starts_with(RESULT_KEY))
            continue;
        // The record's first result was looked for, and missed, just before
        // the record is stored; ContainsResult keeps what it looked for.
        const bool bJustMissed =
            strItem.data() == m_missing.strResult.data() && strItem.size() == m_missing.strResult.size();
        if (bJustMissed || !ContainsResult(nTable, strItem))
            AddResult(nTable, strItem, m_missing.bHashed ? &m_missing.nHash : nullptr);
    }
}
