#pragma once
// The changes CZelDoc keeps in its history, one class for each kind of edit.
// Each holds only what the edit changed: positions and the texts or tables
// that are not in the document at the moment. Only ZelDoc.cpp makes them.
#include "config/ZelDoc.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Nothing changed, but the edit counts as one (a confirmed dialog, a paste that
// added nothing): taking it back only brings back the modified mark.
class CZelDoc::CNoChange final : public CDocChange
{
public:
    explicit CNoChange(unsigned long lHint) : m_lHint(lHint) {}
    void Undo(CZelDoc&) override {}
    void Redo(CZelDoc&) override {}
    unsigned long Hint() const override { return m_lHint; }

private:
    unsigned long m_lHint;
};

// Events replaced where they stand: each holds the text that is not in the
// document now, so undoing and redoing both swap.
class CZelDoc::CEventsReplaced final : public CDocChange
{
public:
    explicit CEventsReplaced(std::vector<std::pair<std::size_t, std::string>> events) : m_events(std::move(events)) {}
    void Undo(CZelDoc& doc) override;
    void Redo(CZelDoc& doc) override;
    unsigned long Hint() const override { return HINT_EVENTS; }
    void Touched(bool bUndone, SStepResult& result) const override;

private:
    std::vector<std::pair<std::size_t, std::string>> m_events;
};

// Events appended after the last one; they are held here while undone.
class CZelDoc::CEventsAppended final : public CDocChange
{
public:
    CEventsAppended(std::size_t nFirst, std::size_t nCount) : m_nFirst(nFirst), m_nCount(nCount) {}
    void Undo(CZelDoc& doc) override;
    void Redo(CZelDoc& doc) override;
    unsigned long Hint() const override { return HINT_EVENTS; }
    void Touched(bool bUndone, SStepResult& result) const override;

private:
    std::size_t m_nFirst;
    std::size_t m_nCount;
    std::vector<std::string> m_held;
};

// Events removed from their positions (ascending, as they were before the
// removal); they are held here while removed.
class CZelDoc::CEventsRemoved final : public CDocChange
{
public:
    CEventsRemoved(std::vector<std::size_t> positions, std::vector<std::string> removed)
        : m_positions(std::move(positions)), m_held(std::move(removed))
    {
    }
    void Undo(CZelDoc& doc) override;
    void Redo(CZelDoc& doc) override;
    unsigned long Hint() const override { return HINT_EVENTS; }
    void Touched(bool bUndone, SStepResult& result) const override;

    // Removes the events at the ascending positions in one pass and hands them
    // back in order.
    static std::vector<std::string> RemoveAt(std::deque<std::string>& events, const std::vector<std::size_t>& positions);

private:
    std::vector<std::size_t> m_positions;
    std::vector<std::string> m_held;
};

// A whole record replaced: a monitor, a list or a global default.
class CZelDoc::CRecordSwapped final : public CDocChange
{
public:
    CRecordSwapped(std::string CZelDoc::*pMember, std::string strOther, unsigned long lHint)
        : m_pMember(pMember), m_strOther(std::move(strOther)), m_lHint(lHint)
    {
    }
    void Undo(CZelDoc& doc) override { std::swap(doc.*m_pMember, m_strOther); }
    void Redo(CZelDoc& doc) override { std::swap(doc.*m_pMember, m_strOther); }
    unsigned long Hint() const override { return m_lHint; }

private:
    std::string CZelDoc::*m_pMember;
    std::string m_strOther;
    unsigned long m_lHint;
};

// Tables appended at the end of the list; they are held here, whole, while undone.
class CZelDoc::CTablesAppended final : public CDocChange
{
public:
    CTablesAppended(std::size_t nFirst, std::size_t nCount) : m_nFirst(nFirst), m_nCount(nCount) {}
    void Undo(CZelDoc& doc) override;
    void Redo(CZelDoc& doc) override;
    unsigned long Hint() const override { return HINT_TABLES; }

private:
    std::size_t m_nFirst;
    std::size_t m_nCount;
    std::vector<std::unique_ptr<CResponseTable>> m_held;
};

// A table taken out of the list; it is held here, whole, while it is out.
class CZelDoc::CTableRemoved final : public CDocChange
{
public:
    CTableRemoved(std::size_t nIndex, std::unique_ptr<CResponseTable> pTable)
        : m_nIndex(nIndex), m_pHeld(std::move(pTable))
    {
    }
    void Undo(CZelDoc& doc) override { doc.m_tableList.InsertAt(m_nIndex, std::move(m_pHeld)); }
    void Redo(CZelDoc& doc) override { m_pHeld = doc.m_tableList.TakeAt(m_nIndex); }
    unsigned long Hint() const override { return HINT_TABLES; }

private:
    std::size_t m_nIndex;
    std::unique_ptr<CResponseTable> m_pHeld;
};

// A table's name with its link to the built-in table and its entries, whose ID=
// items follow the name.
class CZelDoc::CTableRenamed final : public CDocChange
{
public:
    CTableRenamed(CResponseTable& table, std::string strName, const std::vector<std::string>* pBuiltIn,
                  std::vector<std::string> entries)
        : m_table(table), m_strName(std::move(strName)), m_pBuiltIn(pBuiltIn), m_entries(std::move(entries))
    {
    }
    void Undo(CZelDoc&) override { Swap(); }
    void Redo(CZelDoc&) override { Swap(); }
    unsigned long Hint() const override { return HINT_TABLES; }

private:
    void Swap();

    CResponseTable& m_table;
    std::string m_strName;
    const std::vector<std::string>* m_pBuiltIn;
    std::vector<std::string> m_entries;
};

// All own entries of a table replaced at once (a reset).
class CZelDoc::CEntriesSwapped final : public CDocChange
{
public:
    CEntriesSwapped(CResponseTable& table, std::vector<std::string> entries) : m_table(table), m_entries(std::move(entries)) {}
    void Undo(CZelDoc&) override { m_table.m_entries.swap(m_entries); }
    void Redo(CZelDoc&) override { m_table.m_entries.swap(m_entries); }
    unsigned long Hint() const override { return HINT_TABLES; }

private:
    CResponseTable& m_table;
    std::vector<std::string> m_entries;
};

// One own entry replaced where it stands.
class CZelDoc::CEntryReplaced final : public CDocChange
{
public:
    CEntryReplaced(CResponseTable& table, std::size_t nIndex, std::string strOther)
        : m_table(table), m_nIndex(nIndex), m_strOther(std::move(strOther))
    {
    }
    void Undo(CZelDoc&) override { std::swap(m_table.m_entries.at(m_nIndex), m_strOther); }
    void Redo(CZelDoc&) override { std::swap(m_table.m_entries.at(m_nIndex), m_strOther); }
    unsigned long Hint() const override { return HINT_TABLES; }

private:
    CResponseTable& m_table;
    std::size_t m_nIndex;
    std::string m_strOther;
};

// Own entries appended to a table; they are held here while undone.
class CZelDoc::CEntriesAppended final : public CDocChange
{
public:
    CEntriesAppended(CResponseTable& table, std::size_t nFirst, std::size_t nCount)
        : m_table(table), m_nFirst(nFirst), m_nCount(nCount)
    {
    }
    void Undo(CZelDoc& doc) override;
    void Redo(CZelDoc& doc) override;
    unsigned long Hint() const override { return HINT_TABLES; }

private:
    CResponseTable& m_table;
    std::size_t m_nFirst;
    std::size_t m_nCount;
    std::vector<std::string> m_held;
};

// One own entry removed; it is held here while removed.
class CZelDoc::CEntryRemoved final : public CDocChange
{
public:
    CEntryRemoved(CResponseTable& table, std::size_t nIndex, std::string strEntry)
        : m_table(table), m_nIndex(nIndex), m_strHeld(std::move(strEntry))
    {
    }
    void Undo(CZelDoc& doc) override;
    void Redo(CZelDoc& doc) override;
    unsigned long Hint() const override { return HINT_TABLES; }

private:
    CResponseTable& m_table;
    std::size_t m_nIndex;
    std::string m_strHeld;
};
