#include "app/EntryLines.h"

#include "config/EntryNames.h"
#include "config/EntryRecord.h"
#include "config/ZelDoc.h"

CEntryLines::SStored CEntryLines::Store(std::size_t nLine, const std::vector<std::size_t>& itemLines)
{
    // The size before the insert is where this entry begins: with 5 numbers held and 3 coming,
    // nFirst is 5 and nCount 3.
    SStored stored{nLine, m_itemLines.size(), itemLines.size()};
    m_itemLines.insert(m_itemLines.end(), itemLines.begin(), itemLines.end());
    return stored;
}

// The span points into m_itemLines, so a later Store, which may move that storage, would leave it
// dangling.
SEntryLines CEntryLines::View(const SStored& stored) const
{
    return {stored.nLine, std::span<const std::size_t>(m_itemLines).subspan(stored.nFirst, stored.nCount)};
}

void CEntryLines::EntryRead(const std::string& strName, const std::string& strRecord, std::size_t nLine,
                            const std::vector<std::size_t>& itemLines)
{
    if (strName == ENTRY_EVENT)
    {
        m_events.push_back(Store(nLine, itemLines));
        return;
    }
    if (strName != ENTRY_RESPONSE)
    {
        m_named[strName] = Store(nLine, itemLines);
        return;
    }

    // The table list only grows at its end while a file is read.
    const CResponseTableList& tables = m_doc.GetTableList();
    // m_nTablesSeen carries over between calls, so a table is indexed once; emplace keeps the
    // first of two tables with the same name.
    for (; m_nTablesSeen < tables.GetCount(); ++m_nTablesSeen)
    {
        const CResponseTable* pTable = tables.GetAt(m_nTablesSeen);
        m_tablesByName.emplace(pTable->m_strName, pTable);
    }
    if (FindKey(strRecord, "ID=") == KEY_NOT_FOUND)
        return;
    auto it = m_tablesByName.find(GetTrimmedValue(strRecord, "ID="));
    if (it == m_tablesByName.end())
        return;
    STableLines& table = m_tables[it->second];
    if (table.nLine == 0)
        table.nLine = nLine;
    // Kept as an own entry exactly when the table has one more than it had.
    if (it->second->m_entries.size() > table.entries.size())
        table.entries.push_back(Store(nLine, itemLines));
}

SEntryLines CEntryLines::Event(std::size_t nIndex) const
{
    return nIndex < m_events.size() ? View(m_events[nIndex]) : SEntryLines{};
}

SEntryLines CEntryLines::Named(const std::string& strName) const
{
    auto it = m_named.find(strName);
    return it == m_named.end() ? SEntryLines{} : View(it->second);
}

std::size_t CEntryLines::TableLine(const CResponseTable& table) const
{
    auto it = m_tables.find(&table);
    return it == m_tables.end() ? 0 : it->second.nLine;
}

SEntryLines CEntryLines::TableEntry(const CResponseTable& table, std::size_t nIndex) const
{
    auto it = m_tables.find(&table);
    if (it == m_tables.end() || nIndex >= it->second.entries.size())
        return {};
    return View(it->second.entries[nIndex]);
}
