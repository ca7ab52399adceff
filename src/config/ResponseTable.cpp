#include "config/ResponseTable.h"

#include "config/BlockPool.h"
#include "config/BuiltInTables.h"
#include "config/EntryRecord.h"
#include "config/ReportSink.h"
#include "config/ResponseRecordIndex.h"
#include "platform/AddressSanitizer.h"
#include "platform/ByteSearch.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

#include <cstdlib>
#include <stdexcept>

CResponseTable::CResponseTable(std::string strName)
    : m_strName(std::move(strName)), m_pBuiltIn(nullptr)
{
    // While the built-in list itself is being filled its tables link to nothing.
    CResponseTableList& builtIn = BuiltInTableList();
    if (CResponseTable* pTable = FindTable(builtIn, m_strName); pTable && pTable != this)
        m_pBuiltIn = &pTable->m_entries;
}

CResponseTable::~CResponseTable() = default;

namespace
{
// The address sanitizer sees a table used after it is deleted only when each
// table is a heap block of its own.
constexpr bool USE_POOL = !NCV_ADDRESS_SANITIZER;

constinit CBlockPool g_tablePool(sizeof(CResponseTable));
} // namespace

void* CResponseTable::operator new(std::size_t nSize)
{
    return USE_POOL ? g_tablePool.Allocate() : ::operator new(nSize);
}

void CResponseTable::operator delete(void* pTable) noexcept
{
    if (USE_POOL)
        g_tablePool.Free(pTable);
    else
        ::operator delete(pTable);
}

CResponseTable* CResponseTableList::AddTail(std::unique_ptr<CResponseTable> pTable)
{
    m_tables.push_back(std::move(pTable));
    return m_tables.back().get();
}

void CResponseTableList::RemoveAt(std::size_t nIndex)
{
    m_tables.erase(m_tables.begin() + static_cast<std::ptrdiff_t>(nIndex));
}

std::unique_ptr<CResponseTable> CResponseTableList::TakeAt(std::size_t nIndex)
{
    std::unique_ptr<CResponseTable> pTable = std::move(m_tables.at(nIndex));
    m_tables.erase(m_tables.begin() + static_cast<std::ptrdiff_t>(nIndex));
    return pTable;
}

CResponseTable* CResponseTableList::InsertAt(std::size_t nIndex, std::unique_ptr<CResponseTable> pTable)
{
    if (nIndex > m_tables.size())
        throw std::out_of_range("CResponseTableList: no place " + std::to_string(nIndex));
    return m_tables.insert(m_tables.begin() + static_cast<std::ptrdiff_t>(nIndex), std::move(pTable))->get();
}

CResponseTable* FindTable(const CResponseTableList& list, std::string_view strName)
{
    for (const auto& pTable : list)
        if (pTable->m_strName == strName)
            return pTable.get();
    return nullptr;
}

namespace
{
// Bytes of room an entry may bring with it into its table.
constexpr std::size_t SPARE_ROOM = 16;

// Where a record's first ID= and R= items begin (KEY_NOT_FOUND for none, as
// FindKey finds them) and where its first item ends, from one look at each
// item's start.
struct SRecordItems
{
    std::size_t nID = KEY_NOT_FOUND;
    std::size_t nResult = KEY_NOT_FOUND;
    std::size_t nFirstEnd = std::string_view::npos;
};

SRecordItems FindRecordItems(std::string_view strRecord)
{
    SRecordItems items;
    for (std::size_t nStart = 0;;)
    {
        const std::string_view strItem = strRecord.substr(nStart);
        if (items.nID == KEY_NOT_FOUND && strItem.starts_with("ID="))
            items.nID = nStart;
        if (items.nResult == KEY_NOT_FOUND && strItem.starts_with("R="))
            items.nResult = nStart;
        if (items.nFirstEnd != std::string_view::npos && items.nID != KEY_NOT_FOUND &&
            items.nResult != KEY_NOT_FOUND)
            break;
        const char* const pEnd = strRecord.data() + strRecord.size();
        const char* const pSemicolon = FindByte(strRecord.data() + nStart, pEnd, ';');
        if (pSemicolon == pEnd)
            break;
        const std::size_t nEnd = static_cast<std::size_t>(pSemicolon - strRecord.data());
        if (items.nFirstEnd == std::string_view::npos)
            items.nFirstEnd = nEnd;
        nStart = nEnd + 1;
    }
    return items;
}

// The one way of adding a record; fnStore puts an entry that is taken into its table.
template <typename Store>
bool AddRecord(CResponseTableList& list, std::string_view strRecord, CReportSink& sink, std::size_t nLine,
               CResponseRecordIndex* pIndex, Store&& fnStore)
{
    const SRecordItems items = FindRecordItems(strRecord);
    const std::size_t nID = items.nID;
    if (nID == KEY_NOT_FOUND)
        return false;
    // A view of the record, which is stored (if at all) only at the end.
    const std::string_view strName = TrimmedValue(strRecord.substr(nID + 3));

    CResponseTable* pTable = pIndex ? pIndex->FindTable(list, strName) : FindTable(list, strName);
    if (!pTable)
        pTable = list.AddTail(std::make_unique<CResponseTable>(std::string(strName)));

    // A header: no result, or the one ID= item the writer puts down for a table,
    // whose name may hold "R=" too.
    const std::size_t nResult = items.nResult;
    const std::size_t nFirstEnd = items.nFirstEnd;
    if (nResult == KEY_NOT_FOUND ||
        (nID == 0 && (nFirstEnd == std::string_view::npos || nFirstEnd + 1 == strRecord.size())))
    {
        // A header keeps only the name, so any other item goes: --check says which.
        const std::size_t nIDEnd = strRecord.find(';', nID);
        const std::string_view strAfter =
            nIDEnd == std::string_view::npos ? std::string_view() : strRecord.substr(nIDEnd + 1);
        if (strRecord.substr(0, nID).find('=') != std::string_view::npos ||
            strAfter.find('=') != std::string_view::npos)
        {
            std::string strOthers(strRecord.substr(0, nID));
            strOthers += strAfter;
            sink.Note(IDS_HEADER_ITEMS_DROPPED,
                      FormatString2(IDS_HEADER_ITEMS_DROPPED, strOthers, std::string(strName)), nLine);
        }
        return true;
    }

    const std::string_view strResult = ValueWithoutLeadingSpaces(strRecord.substr(nResult));
    const bool bDuplicate =
        pIndex ? pIndex->ContainsResult(*pTable, strResult)
               : FindEntry(*pTable, std::string(strResult) + ";", EEntryList::Own) != ENTRY_NOT_FOUND;
    if (bDuplicate)
    {
        sink.Report(IDS_DUPLICATE_ENTRY,
                    FormatString2(IDS_DUPLICATE_ENTRY, pTable->m_strName, std::string(strResult)), nLine,
                    MB_ICONEXCLAMATION);
        return false;
    }
    fnStore(*pTable);
    return true;
}
} // namespace

bool AddResponseRecord(CResponseTableList& list, const std::string& strRecord, CReportSink& sink,
                       std::size_t nLine, CResponseRecordIndex* pIndex)
{
    return AddRecord(list, strRecord, sink, nLine, pIndex,
                     [&](CResponseTable& table) { table.m_entries.push_back(strRecord); });
}

bool AddResponseRecord(CResponseTableList& list, std::string&& strRecord, CReportSink& sink, std::size_t nLine,
                       CResponseRecordIndex* pIndex)
{
    // The table keeps its entries for the document's life: a text with much
    // more room than it needs is copied at its size instead.
    return AddRecord(list, strRecord, sink, nLine, pIndex, [&](CResponseTable& table) {
        if (strRecord.capacity() - strRecord.size() > SPARE_ROOM)
            table.m_entries.push_back(strRecord);
        else
            table.m_entries.push_back(std::move(strRecord));
    });
}

std::size_t FindEntry(const CResponseTable& table, std::string_view strText, EEntryList which)
{
    const std::vector<std::string>* pList =
        which == EEntryList::Own ? &table.m_entries : table.m_pBuiltIn;
    if (!pList)
        return ENTRY_NOT_FOUND;
    for (std::size_t i = 0; i < pList->size(); ++i)
    {
        // A built-in entry's first item begins after its '!'.
        std::string_view strEntry = (*pList)[i];
        if (FindKey(strEntry, strText) != KEY_NOT_FOUND ||
            (which == EEntryList::BuiltIn && strEntry.starts_with('!') &&
             FindKey(strEntry.substr(1), strText) != KEY_NOT_FOUND))
            return i;
    }
    return ENTRY_NOT_FOUND;
}

void LoadDefaultTable(CResponseTableList& list, unsigned nFirstString, CReportSink& sink)
{
    std::string strCount;
    if (!LoadString(nFirstString, strCount))
        return;
    unsigned long nCount = std::strtoul(strCount.c_str(), nullptr, 0);
    for (unsigned long i = 1; i <= nCount; ++i)
    {
        std::string strRecord;
        if (LoadString(nFirstString + static_cast<unsigned>(i), strRecord))
            AddResponseRecord(list, strRecord, sink);
    }
}

void PrefixAllEntries(CResponseTableList& list, std::string_view strPrefix)
{
    for (const auto& pTable : list)
        for (std::string& strEntry : pTable->m_entries)
            strEntry.insert(0, strPrefix);
}
