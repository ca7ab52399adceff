#include "app/EntryLines.h"

#include "config/EntryRecord.h"
#include "config/ZelDoc.h"

namespace
{
const SEntryLines s_none;
}

void CEntryLines::EntryRead(const std::string& strName, const std::string& strRecord, std::size_t nLine,
                            const std::vector<std::size_t>& itemLines)
{
    SEntryLines lines{nLine, itemLines};
    if (strName == "EVENT")
    {
        m_events.push_back(std::move(lines));
        return;
    }
    if (strName != "RESPONSE")
    {
        m_named[strName] = std::move(lines);
        return;
    }

    // The table list only grows at its end while a file is read.
    const CResponseTableList& tables = m_doc.GetTableList();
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
        table.entries.push_back(std::move(lines));
}

const SEntryLines& CEntryLines::Event(std::size_t nIndex) const
{
    return nIndex < m_events.size() ? m_events[nIndex] : s_none;
}

const SEntryLines& CEntryLines::Named(const std::string& strName) const
{
    auto it = m_named.find(strName);
    return it == m_named.end() ? s_none : it->second;
}

std::size_t CEntryLines::TableLine(const CResponseTable& table) const
{
    auto it = m_tables.find(&table);
    return it == m_tables.end() ? 0 : it->second.nLine;
}

const SEntryLines& CEntryLines::TableEntry(const CResponseTable& table, std::size_t nIndex) const
{
    auto it = m_tables.find(&table);
    if (it == m_tables.end() || nIndex >= it->second.entries.size())
        return s_none;
    return it->second.entries[nIndex];
}
