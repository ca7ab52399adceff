#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CReportSink;
class CResponseRecordIndex;

// One response table: what the service does with each result code.
class CResponseTable final
{
public:
    // Links the table to the application's built-in table of the same name, if any.
    explicit CResponseTable(std::string strName);
    ~CResponseTable();

    // A file may hold a hundred thousand tables: they come from a pool.
    static void* operator new(std::size_t nSize);
    static void operator delete(void* pTable) noexcept;

    std::string m_strName;                       // as it follows "ID=", trimmed
    std::vector<std::string> m_entries;          // own entries, whole records, in order of addition
    const std::vector<std::string>* m_pBuiltIn;  // the built-in table's entries; not owned
};

// An ordered list of tables that owns them.
class CResponseTableList
{
public:
    CResponseTableList() = default;
    CResponseTableList(const CResponseTableList&) = delete;
    CResponseTableList& operator=(const CResponseTableList&) = delete;

    std::size_t GetCount() const { return m_tables.size(); }
    bool IsEmpty() const { return m_tables.empty(); }
    CResponseTable* GetAt(std::size_t nIndex) const { return m_tables.at(nIndex).get(); }
    CResponseTable* AddTail(std::unique_ptr<CResponseTable> pTable);
    // Deletes the table at nIndex.
    void RemoveAt(std::size_t nIndex);
    // Takes the table at nIndex out of the list, whole, and hands it over.
    std::unique_ptr<CResponseTable> TakeAt(std::size_t nIndex);
    // Puts a table in at nIndex (GetCount(): at the end).
    CResponseTable* InsertAt(std::size_t nIndex, std::unique_ptr<CResponseTable> pTable);
    // Deletes every table.
    void RemoveAll() { m_tables.clear(); }

    auto begin() const { return m_tables.begin(); }
    auto end() const { return m_tables.end(); }

private:
    std::vector<std::unique_ptr<CResponseTable>> m_tables;
};

enum class EEntryList
{
    Own,
    BuiltIn,
};

constexpr std::size_t ENTRY_NOT_FOUND = std::string::npos;

// The first table whose name equals strName exactly, or nullptr.
CResponseTable* FindTable(const CResponseTableList& list, std::string_view strName);

// Adds a header or an entry. Returns false for a record without "ID=" and for a
// duplicate result, which is reported to sink (string 29, about line nLine of a
// file, 0 for none) and dropped. A run of additions, such as reading a file,
// passes one index for all of them.
bool AddResponseRecord(CResponseTableList& list, const std::string& strRecord, CReportSink& sink,
                       std::size_t nLine = 0, CResponseRecordIndex* pIndex = nullptr);
// The same, moving strRecord into its table when it is taken as an entry and
// holds little more room than its text (and leaving it as it was otherwise).
bool AddResponseRecord(CResponseTableList& list, std::string&& strRecord, CReportSink& sink,
                       std::size_t nLine = 0, CResponseRecordIndex* pIndex = nullptr);

// Index of the first entry of the chosen list that holds strText where one of
// its items begins (as FindKey finds it), or ENTRY_NOT_FOUND.
std::size_t FindEntry(const CResponseTable& table, std::string_view strText, EEntryList which);

// Adds the records of the default block that starts at string nFirstString,
// reporting duplicates to sink.
void LoadDefaultTable(CResponseTableList& list, unsigned nFirstString, CReportSink& sink);

// Puts strPrefix in front of every own entry of every table.
void PrefixAllEntries(CResponseTableList& list, std::string_view strPrefix);
