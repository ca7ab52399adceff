/*
 * Keeps named tables of text records and adds records to them, creating a table when its name is
 * first asked for. AddResponseRecord wraps the list, an optional index and a storing callback in
 * an adapter, and AddResponseRecordTo works on the tables through that adapter. With an index,
 * lookups go to it; without one, they scan the list and its entries. A table may also point into
 * the shared built-in list, whose tables must therefore outlive those linked to them.
 */
#include "config/ResponseTable.h"

#include "config/BlockPool.h"
#include "config/BuiltInTables.h"
#include "config/EntryRecord.h"
#include "config/ReportSink.h"
#include "config/ResponseRecordIndex.h"
#include "config/ResponseRecordRules.h"
#include "platform/AddressSanitizer.h"
#include "platform/StringTable.h"

#include <cstdlib>
#include <stdexcept>

CResponseTable::CResponseTable(std::string strName)
    : m_strName(std::move(strName)), m_pBuiltIn(nullptr)
{
    // While the built-in list itself is being filled its tables link to nothing.
    CResponseTableList& builtIn = BuiltInTableList();
    // The lookup uses m_strName because strName has already been moved from. The stored pointer
    // survives growth of the built-in list, since the list holds its tables by pointer.
    if (CResponseTable* pTable = FindTable(builtIn, m_strName); pTable && pTable != this)
        m_pBuiltIn = &pTable->m_entries;
}

CResponseTable::~CResponseTable() = default;

namespace
{
// The address sanitizer sees a table used after it is deleted only when each
// table is a heap block of its own.
constexpr bool USE_POOL = !NCV_ADDRESS_SANITIZER;

// constinit has the pool ready before any dynamic initializer could create a table. One block size
// is enough because CResponseTable is final.
constinit CBlockPool g_tablePool(sizeof(CResponseTable));
} // namespace

void* CResponseTable::operator new(std::size_t nSize)
{
    return USE_POOL ? g_tablePool.Allocate() : ::operator new(nSize);
}

void CResponseTable::operator delete(void* pTable) noexcept
{
    // This must make the same choice as operator new, or a block would go back to an allocator it
    // did not come from.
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
    // nIndex must be below GetCount(); erasing at the end position is undefined.
    m_tables.erase(m_tables.begin() + static_cast<std::ptrdiff_t>(nIndex));
}

std::unique_ptr<CResponseTable> CResponseTableList::TakeAt(std::size_t nIndex)
{
    // at() throws for a bad index before anything changes. The move leaves a null slot, which the
    // erase then closes.
    std::unique_ptr<CResponseTable> pTable = std::move(m_tables.at(nIndex));
    m_tables.erase(m_tables.begin() + static_cast<std::ptrdiff_t>(nIndex));
    return pTable;
}

CResponseTable* CResponseTableList::InsertAt(std::size_t nIndex, std::unique_ptr<CResponseTable> pTable)
{
    // An index equal to the size appends: with 3 tables, 3 is accepted and 4 throws.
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

// The document's tables, for AddResponseRecordTo; fnStore puts an entry that
// is taken into its table.
template <typename Storing>
class CKeptTables
{
public:
    CKeptTables(CResponseTableList& list, CResponseRecordIndex* pIndex, Storing&& fnStore)
        : m_list(list), m_pIndex(pIndex), m_fnStore(std::move(fnStore))
    {
    }

    CResponseTable* Find(std::string_view strName)
    {
        CResponseTable* pTable = m_pIndex ? m_pIndex->FindTable(m_list, strName) : FindTable(m_list, strName);
        // Find thus never returns null, and the new table's constructor links it to its built-in
        // namesake.
        if (!pTable)
            pTable = m_list.AddTail(std::make_unique<CResponseTable>(std::string(strName)));
        return pTable;
    }
    bool ContainsResult(const CResponseTable* pTable, std::string_view strResult)
    {
        // The added ';' makes the whole item match: "A=1" is searched as "A=1;", which "A=12;"
        // does not hold. Only own entries count, so a result may repeat a built-in one.
        return m_pIndex ? m_pIndex->ContainsResult(*pTable, strResult)
                        : FindEntry(*pTable, std::string(strResult) + ";", EEntryList::Own) != ENTRY_NOT_FOUND;
    }
    void Store(CResponseTable* pTable) { m_fnStore(*pTable); }

private:
    CResponseTableList& m_list;
    CResponseRecordIndex* m_pIndex;
    Storing m_fnStore;
};

template <typename Storing>
bool AddRecord(CResponseTableList& list, std::string_view strRecord, CReportSink& sink, std::size_t nLine,
               CResponseRecordIndex* pIndex, Storing&& fnStore)
{
    // The adapter refers to the list and to the caller's record, so it must not outlive this call.
    CKeptTables<Storing> tables(list, pIndex, std::forward<Storing>(fnStore));
    return AddResponseRecordTo(tables, strRecord, sink, nLine);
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
        // With 40 characters, a capacity of 56 is still moved and 57 is copied. The view given to
        // AddRecord looks at this same string, so it must not be read once the move is done.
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
        // The entry is tried as it stands first, then without its '!'. An own entry that starts
        // with '!' gets only the first test.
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
    // The first string holds the count and the records follow it: "3" at 100 loads 101 to 103.
    // Base 0 also accepts hexadecimal and octal, and text that is no number gives 0, so nothing is
    // loaded.
    unsigned long nCount = std::strtoul(strCount.c_str(), nullptr, 0);
    for (unsigned long i = 1; i <= nCount; ++i)
    {
        std::string strRecord;
        // A string that fails to load is skipped and the rest still follow.
        if (LoadString(nFirstString + static_cast<unsigned>(i), strRecord))
            AddResponseRecord(list, strRecord, sink);
    }
}

void PrefixAllEntries(CResponseTableList& list, std::string_view strPrefix)
{
    // Nothing checks for a prefix already there, so a second call adds it again. Built-in entries
    // reached through m_pBuiltIn stay unchanged.
    for (const auto& pTable : list)
        for (std::string& strEntry : pTable->m_entries)
            strEntry.insert(0, strPrefix);
}
