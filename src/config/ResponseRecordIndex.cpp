#include "config/ResponseRecordIndex.h"

#include "config/ResponseTable.h"

namespace
{
constexpr std::string_view RESULT_KEY = "R=";
} // namespace

CResponseTable* CResponseRecordIndex::FindTable(const CResponseTableList& list, std::string_view strName)
{
    if (m_pList != &list)
    {
        m_pList = &list;
        m_byName.clear();
        m_nTablesIndexed = 0;
    }
    for (; m_nTablesIndexed < list.GetCount(); ++m_nTablesIndexed)
    {
        CResponseTable* pTable = list.GetAt(m_nTablesIndexed);
        m_byName.emplace(pTable->m_strName, pTable); // a later namesake never wins
    }
    auto it = m_byName.find(std::string(strName));
    return it == m_byName.end() ? nullptr : it->second;
}

void CResponseRecordIndex::CatchUp(const CResponseTable& table, STableIndex& index)
{
    for (; index.nIndexed < table.m_entries.size(); ++index.nIndexed)
    {
        std::string_view strEntry = table.m_entries[index.nIndexed];
        std::size_t nStart = 0;
        for (std::size_t nEnd; (nEnd = strEntry.find(';', nStart)) != std::string_view::npos; nStart = nEnd + 1)
        {
            std::string_view strItem = strEntry.substr(nStart, nEnd - nStart);
            if (strItem.starts_with(RESULT_KEY))
                index.results.emplace(strItem);
        }
    }
}

bool CResponseRecordIndex::ContainsResult(const CResponseTable& table, std::string_view strResult)
{
    STableIndex& index = m_tables[&table];
    CatchUp(table, index);
    return index.results.contains(std::string(strResult));
}
