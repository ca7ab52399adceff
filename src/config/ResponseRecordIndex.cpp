#include "config/ResponseRecordIndex.h"

#include "config/ResponseTable.h"

#include <functional>
#include <limits>
#include <stdexcept>

namespace
{
constexpr std::string_view RESULT_KEY = "R=";

std::size_t HashOf(std::string_view strText)
{
    return std::hash<std::string_view>{}(strText);
}

std::size_t HashOf(std::uint32_t nTable, std::string_view strText)
{
    return HashOf(strText) ^ (static_cast<std::size_t>(nTable) * 0x9E3779B97F4A7C15ull);
}

std::uint32_t Narrow(std::size_t n)
{
    if (n >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("CResponseRecordIndex: more than 4 GB of response records");
    return static_cast<std::uint32_t>(n);
}
} // namespace

void CResponseRecordIndex::Reset(const CResponseTableList& list)
{
    *this = CResponseRecordIndex();
    m_pList = &list;
}

void CResponseRecordIndex::CatchUpTables()
{
    const CResponseTableList& list = *m_pList;
    for (std::size_t n = m_entriesIndexed.size(); n < list.GetCount(); ++n)
    {
        const std::string& strName = list.GetAt(n)->m_strName;
        const std::size_t nHash = HashOf(strName);
        // A later namesake never wins.
        if (m_byName.Find(nHash, [&](std::uint32_t nItem) { return list.GetAt(nItem)->m_strName == strName; }) ==
            CFlatHashIndex::NO_ITEM)
            m_byName.Add(nHash, Narrow(n));
        m_entriesIndexed.push_back(0);
    }
}

CResponseTable* CResponseRecordIndex::FindTable(const CResponseTableList& list, std::string_view strName)
{
    if (m_pList != &list)
        Reset(list);
    CatchUpTables();
    // A table's entries mostly follow one another: the table found last is
    // the first of its name.
    if (m_bLastFound && list.GetAt(m_nLastFound)->m_strName == strName)
        return list.GetAt(m_nLastFound);
    const std::uint32_t nFound = m_byName.Find(
        HashOf(strName), [&](std::uint32_t nItem) { return list.GetAt(nItem)->m_strName == strName; });
    m_bLastFound = nFound != CFlatHashIndex::NO_ITEM;
    if (!m_bLastFound)
    {
        m_nLastFound = Narrow(list.GetCount()); // the caller may append it there
        return nullptr;
    }
    m_nLastFound = nFound;
    return list.GetAt(nFound);
}

std::uint32_t CResponseRecordIndex::PositionOf(const CResponseTable& table) const
{
    const CResponseTableList& list = *m_pList;
    if (m_nLastFound < list.GetCount() && list.GetAt(m_nLastFound) == &table)
        return m_nLastFound;
    for (std::size_t n = 0; n < list.GetCount(); ++n)
        if (list.GetAt(n) == &table)
            return Narrow(n);
    throw std::invalid_argument("CResponseRecordIndex: the table " + table.m_strName + " is not the list's");
}

std::uint32_t CResponseRecordIndex::FindResult(std::uint32_t nTable, std::string_view strResult,
                                               std::size_t nHash) const
{
    return m_byResult.Find(nHash, [&](std::uint32_t nItem) {
        const SResult& result = m_results[nItem];
        return result.nTable == nTable &&
               std::string_view(m_pList->GetAt(nTable)->m_entries[result.nEntry]).substr(result.nOffset, result.nLength) ==
                   strResult;
    });
}

void CResponseRecordIndex::CatchUpEntries(std::uint32_t nTable)
{
    const std::vector<std::string>& entries = m_pList->GetAt(nTable)->m_entries;
    for (std::size_t& nEntry = m_entriesIndexed[nTable]; nEntry < entries.size(); ++nEntry)
    {
        std::string_view strEntry = entries[nEntry];
        std::size_t nStart = 0;
        for (std::size_t nEnd; (nEnd = strEntry.find(';', nStart)) != std::string_view::npos; nStart = nEnd + 1)
        {
            const std::string_view strItem = strEntry.substr(nStart, nEnd - nStart);
            if (!strItem.starts_with(RESULT_KEY))
                continue;
            const std::size_t nHash = HashOf(nTable, strItem);
            if (FindResult(nTable, strItem, nHash) != CFlatHashIndex::NO_ITEM)
                continue;
            m_byResult.Add(nHash, Narrow(m_results.size()));
            m_results.push_back(SResult{nTable, Narrow(nEntry), Narrow(nStart), Narrow(strItem.size())});
        }
    }
}

bool CResponseRecordIndex::ContainsResult(const CResponseTable& table, std::string_view strResult)
{
    if (!m_pList)
        throw std::logic_error("CResponseRecordIndex: ContainsResult before FindTable");
    CatchUpTables();
    const std::uint32_t nTable = PositionOf(table);
    CatchUpEntries(nTable);
    return FindResult(nTable, strResult, HashOf(nTable, strResult)) != CFlatHashIndex::NO_ITEM;
}
