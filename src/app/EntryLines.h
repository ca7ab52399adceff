#pragma once
#include "config/ReadObserver.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class CResponseTable;
class CZelDoc;

// Where an entry of the file stands: the line it starts on and the line of each
// of its items. 0 for what the file does not hold (a default, an item reading
// added).
struct SEntryLines
{
    std::size_t nLine = 0;
    std::span<const std::size_t> itemLines;

    std::size_t ItemLine(std::size_t nItem) const
    {
        return nItem < itemLines.size() ? itemLines[nItem] : 0;
    }
};

// Keeps, while a document reads its file, the lines of every record it stores:
// events by position, monitors and global defaults by entry name (the last one
// read, which is the one kept), response tables by name with their own entries
// by position.
class CEntryLines : public CReadObserver
{
public:
    explicit CEntryLines(const CZelDoc& doc) : m_doc(doc) {}

    void EntryRead(const std::string& strName, const std::string& strRecord, std::size_t nLine,
                   const std::vector<std::size_t>& itemLines) override;

    // Valid once reading is done.
    SEntryLines Event(std::size_t nIndex) const;
    SEntryLines Named(const std::string& strName) const;
    // The line of the table's first record: its header, or the entry that made it.
    std::size_t TableLine(const CResponseTable& table) const;
    SEntryLines TableEntry(const CResponseTable& table, std::size_t nIndex) const;

private:
    // The item lines of every entry are kept one after the other in m_itemLines.
    struct SStored
    {
        std::size_t nLine = 0;
        std::size_t nFirst = 0;
        std::size_t nCount = 0;
    };
    struct STableLines
    {
        std::size_t nLine = 0;
        std::vector<SStored> entries;
    };

    SStored Store(std::size_t nLine, const std::vector<std::size_t>& itemLines);
    SEntryLines View(const SStored& stored) const;

    const CZelDoc& m_doc;
    std::vector<std::size_t> m_itemLines;
    std::vector<SStored> m_events;
    std::map<std::string, SStored> m_named;
    std::unordered_map<std::string, const CResponseTable*> m_tablesByName;
    std::size_t m_nTablesSeen = 0;
    std::unordered_map<const CResponseTable*, STableLines> m_tables;
};
