/*
 * Response tables are looked up by name, and their results by text, through hash indexes that are
 * brought up to date at the start of each question. FindTable binds the index to a list and must
 * come before ContainsResult. It also remembers a position, which serves as the first guess for
 * the next name and for finding the table that ContainsResult is given. Tables with few entries
 * are scanned; larger ones get an index of their own, filled entry by entry.
 */
#include "config/ResponseRecordIndex.h"

#include "config/EntryRecord.h"
#include "config/ResponseRecordRules.h"
#include "config/ResponseTable.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace
{
// A table of fewer own entries is searched entry by entry: faster than filing
// its results, and most tables never hold more.
constexpr std::size_t FEW_ENTRIES = 8;

std::uint32_t Narrow(std::size_t n)
{
    return NarrowRecordCount(n, "CResponseRecordIndex");
}
} // namespace

// Positions and filed entries mean nothing for another list, so all of them go before the new list
// is taken.
void CResponseRecordIndex::Reset(const CResponseTableList& list)
{
    *this = CResponseRecordIndex();
    m_pList = &list;
}

std::uint32_t CResponseRecordIndex::FindFirstOfName(std::string_view strName, std::uint32_t nHash) const
{
    const CResponseTableList& list = *m_pList;
    return m_byName.Find(nHash, [&](std::uint32_t nItem) { return list.GetAt(nItem)->m_strName == strName; });
}

void CResponseRecordIndex::CatchUpTables()
{
    const CResponseTableList& list = *m_pList;
    for (std::size_t n = m_tables.size(); n < list.GetCount(); ++n)
    {
        const std::string& strName = list.GetAt(n)->m_strName;
        // The table FindTable found missing, appended where it said: its name
        // is known to be new and its code is known.
        const bool bMissed = m_bMissed && n == m_nLastFound && strName == m_strMissed;
        const std::uint32_t nHash = bMissed ? m_nMissedHash : HashOfSeries(strName);
        // A later namesake never wins.
        const bool bFirst = bMissed || FindFirstOfName(strName, nHash) == CFlatHashIndex::NO_ITEM;
        if (bFirst)
            m_byName.Add(nHash, Narrow(n));
        // Later namesakes get a place too, so that a position in m_tables is the same position in
        // the list.
        m_tables.push_back(STable{nHash, 0, bFirst});
    }
    // A remembered miss serves one catch-up only: a later table might bear that name when it is no
    // longer new.
    m_bMissed = false;
}

bool CResponseRecordIndex::IsTable(std::size_t nPosition, std::string_view strName, std::uint32_t nHash) const
{
    // The flag keeps the shortcut from returning a later namesake, and comparing codes first
    // mostly spares a look at the table itself.
    return nPosition < m_tables.size() && m_tables[nPosition].bFirstOfName && m_tables[nPosition].nHash == nHash &&
           m_pList->GetAt(nPosition)->m_strName == strName;
}

CResponseTable* CResponseRecordIndex::FindTable(const CResponseTableList& list, std::string_view strName)
{
    if (m_pList != &list)
        Reset(list);
    CatchUpTables();
    const std::uint32_t nHash = HashOfSeries(strName);
    // A table's entries mostly follow one another, and the tables the order of
    // their headers: the table found last, then the one after it.
    for (const std::size_t nPosition : {std::size_t{m_nLastFound}, std::size_t{m_nLastFound} + 1})
    {
        if (IsTable(nPosition, strName, nHash))
        {
            m_nLastFound = Narrow(nPosition);
            if (nPosition + 1 < list.GetCount())
                __builtin_prefetch(list.GetAt(nPosition + 1));
            return list.GetAt(nPosition);
        }
    }
    const std::uint32_t nFound = FindFirstOfName(strName, nHash);
    if (nFound == CFlatHashIndex::NO_ITEM)
    {
        // With 5 tables in the list this is position 5: once the caller has appended the table,
        // the next search for its name succeeds at the first guess.
        m_nLastFound = Narrow(list.GetCount()); // the caller may append it there
        m_bMissed = true;
        m_strMissed = strName;
        m_nMissedHash = nHash;
        return nullptr;
    }
    m_nLastFound = nFound;
    return list.GetAt(nFound);
}

std::uint32_t CResponseRecordIndex::PositionOf(const CResponseTable& table) const
{
    const CResponseTableList& list = *m_pList;
    // Tables are compared by address, since namesakes may exist. Right after FindTable this test
    // succeeds and the walk through the list is spared.
    if (m_nLastFound < list.GetCount() && list.GetAt(m_nLastFound) == &table)
        return m_nLastFound;
    for (std::size_t n = 0; n < list.GetCount(); ++n)
        if (list.GetAt(n) == &table)
            return Narrow(n);
    throw std::invalid_argument("CResponseRecordIndex: the table " + table.m_strName + " is not the list's");
}

CResponseRecordIndex::SResults& CResponseRecordIndex::ResultsOf(std::uint32_t nTable)
{
    STable& table = m_tables[nTable];
    if (table.nResults == 0)
    {
        // The place is kept plus one in 31 bits, 0 meaning none: the third table to get results
        // has 3 here and uses m_results[2].
        if (m_results.size() >= (std::size_t{1} << 31) - 1)
            throw std::length_error("CResponseRecordIndex: more than 2 G tables of many entries");
        m_results.emplace_back();
        table.nResults = static_cast<std::uint32_t>(m_results.size()) & 0x7FFFFFFFu;
    }
    return m_results[table.nResults - 1];
}

std::uint32_t CResponseRecordIndex::FindResult(const CFlatHashIndex& results, const std::vector<std::string>& entries,
                                               std::string_view strItem, std::uint32_t nHash)
{
    // Different texts may share a code, so the entry filed under it must really hold the item.
    return results.Find(nHash, [&](std::uint32_t nEntry) { return FindKey(entries[nEntry], strItem) != KEY_NOT_FOUND; });
}

void CResponseRecordIndex::CatchUpEntries(std::uint32_t nTable)
{
    const std::vector<std::string>& entries = m_pList->GetAt(nTable)->m_entries;
    SResults& filed = ResultsOf(nTable);
    CFlatHashIndex& results = filed.byText;
    const std::uint32_t nCount = Narrow(entries.size());
    // The count moves on only after all of an entry's items are filed. A table first filed with 8
    // entries has just entry 8 to file when a ninth is appended.
    for (std::uint32_t nEntry = filed.nEntriesFiled; nEntry < nCount; filed.nEntriesFiled = ++nEntry)
    {
        std::string_view strEntry = entries[nEntry];
        std::size_t nStart = 0;
        for (std::size_t nEnd; (nEnd = strEntry.find(';', nStart)) != std::string_view::npos; nStart = nEnd + 1)
        {
            // With its ';': the text an entry holding the same result holds.
            const std::string_view strItem = strEntry.substr(nStart, nEnd + 1 - nStart);
            if (!strItem.starts_with(RESULT_KEY))
                continue;
            // The code leaves out the ';' because ContainsResult computes its own from the bare
            // result; the two must agree or nothing would be found.
            const std::uint32_t nHash = HashOfSeries(strItem.substr(0, strItem.size() - 1));
            if (FindResult(results, entries, strItem, nHash) == CFlatHashIndex::NO_ITEM)
                results.Add(nHash, nEntry);
        }
    }
}

bool CResponseRecordIndex::ContainsResult(const CResponseTable& table, std::string_view strResult)
{
    if (!m_pList)
        throw std::logic_error("CResponseRecordIndex: ContainsResult before FindTable");
    CatchUpTables();
    const std::uint32_t nTable = PositionOf(table);
    std::string strItem;
    strItem.reserve(strResult.size() + 1);
    strItem.append(strResult);
    // The ';' makes the match exact: R=1; is not found in an entry holding R=10;.
    strItem += ';';
    // Seven entries are scanned, eight are filed. Once a table has its own index, that index is
    // used from then on.
    if (m_tables[nTable].nResults == 0 && table.m_entries.size() < FEW_ENTRIES)
    {
        for (const std::string& strEntry : table.m_entries)
            if (FindKey(strEntry, strItem) != KEY_NOT_FOUND)
                return true;
        return false;
    }
    const std::uint32_t nHash = HashOfSeries(strResult);
    // This first call of ResultsOf creates the table's results if there are none, so the filing
    // and the search below work on the same ones.
    ResultsOf(nTable).byText.Prefetch(nHash);
    CatchUpEntries(nTable);
    return FindResult(ResultsOf(nTable).byText, table.m_entries, strItem, nHash) != CFlatHashIndex::NO_ITEM;
}
