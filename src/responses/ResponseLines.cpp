#include "responses/ResponseLines.h"

#include "config/ResponseTable.h"
#include "platform/Ansi.h"
#include "responses/ResponseEntryText.h"

#include <algorithm>
#include <unordered_set>

std::vector<SResponseLine> BuildResponseLines(const CResponseTable& table)
{
    struct SKeyed
    {
        std::string strKey; // the text upper-cased, as the sorted list compares it
        SResponseLine line;
    };
    std::vector<SKeyed> keyed;
    std::unordered_set<std::string> columns;
    auto add = [&](const std::string& strEntry, bool bBuiltIn, std::size_t nIndex) {
        // An entry without a result is always listed, but its empty column
        // still hides a later entry whose result is empty.
        const bool bNewColumn = columns.insert(ResultColumn(EntryValue(strEntry, "R="))).second;
        if (HasResult(strEntry) && !bNewColumn)
            return;
        std::string strLine = EntryLine(strEntry);
        std::string strKey = AnsiUpperCopy(strLine);
        keyed.push_back({std::move(strKey), {std::move(strLine), bBuiltIn, nIndex}});
    };
    for (std::size_t i = 0; i < table.m_entries.size(); ++i)
        add(table.m_entries[i], false, i);
    if (table.m_pBuiltIn)
        for (std::size_t i = 0; i < table.m_pBuiltIn->size(); ++i)
            add((*table.m_pBuiltIn)[i], true, i);

    // Sorted here once, a list filled in its own order only appends.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const SKeyed& a, const SKeyed& b) { return a.strKey < b.strKey; });
    std::vector<SResponseLine> lines;
    lines.reserve(keyed.size());
    for (SKeyed& k : keyed)
        lines.push_back(std::move(k.line));
    return lines;
}
