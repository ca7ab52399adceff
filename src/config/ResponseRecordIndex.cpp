#include "config/ResponseRecordIndex.h"

#include "config/ResponseTable.h"

namespace
{
constexpr std::string_view RESULT_KEY = "R=";

// The text from the last "R=" of strText to its end, or an empty view.
std::string_view FromLastResultKey(std::string_view strText)
{
    std::size_t nKey = strText.rfind(RESULT_KEY);
    return nKey == std::string_view::npos ? std::string_view() : strText.substr(nKey);
}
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
            std::string_view strLast = FromLastResultKey(strEntry.substr(nStart, nEnd - nStart));
            if (!strLast.empty())
                index.byLastResult[std::string(strLast)].push_back(index.nIndexed);
        }
    }
}

bool CResponseRecordIndex::ContainsResult(const CResponseTable& table, std::string_view strResult)
{
    STableIndex& index = m_tables[&table];
    CatchUp(table, index);

    // "R=<result>;" ends a piece exactly when the piece's text from its last "R="
    // equals the result's own text from its last "R=" and the piece ends with
    // the whole result.
    std::string_view strLast = FromLastResultKey(strResult);
    auto it = index.byLastResult.find(std::string(strLast));
    if (it == index.byLastResult.end())
        return false;
    if (strLast.size() == strResult.size())
        return true;
    const std::string strItem = std::string(strResult) + ";";
    for (std::size_t nEntry : it->second)
        if (table.m_entries[nEntry].find(strItem) != std::string::npos)
            return true;
    return false;
}
