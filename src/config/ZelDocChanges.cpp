/*
 * Takes edits of the document back and makes them again, with each change holding what its edit
 * displaced or removed. Texts and tables are moved, not copied, between document and change, so
 * Undo and Redo have to alternate. Positions are valid only for the state in which the change was
 * recorded, so changes must be undone in reverse order; most methods check the size first and
 * throw when it does not fit. Touched tells the step's result which events to point at.
 */
#include "config/ZelDocChanges.h"

#include <iterator>
#include <stdexcept>

// --- events

void CZelDoc::CEventsReplaced::Undo(CZelDoc& doc)
{
    // Backwards, because a position may occur twice. If A was replaced by B and then by C, the
    // pairs hold A and B; undoing the second pair first brings back B, then the first brings back
    // A. Redo goes forwards for the same reason.
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
        std::swap(doc.m_eventList.at(it->first), it->second);
}

void CZelDoc::CEventsReplaced::Redo(CZelDoc& doc)
{
    for (auto& [nIndex, strOther] : m_events)
        std::swap(doc.m_eventList.at(nIndex), strOther);
}

void CZelDoc::CEventsReplaced::Touched(bool, SStepResult& result) const
{
    for (const auto& event : m_events)
        result.Touch(event.first);
}

void CZelDoc::CEventsAppended::Undo(CZelDoc& doc)
{
    auto& events = doc.m_eventList;
    // The events must still be the tail of the list, or the cut below would take others. The check
    // comes before anything is moved.
    if (events.size() != m_nFirst + m_nCount)
        throw std::logic_error("CZelDoc: the appended events are not the last ones");
    m_held.assign(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(m_nFirst)),
                  std::make_move_iterator(events.end()));
    events.resize(m_nFirst);
}

void CZelDoc::CEventsAppended::Redo(CZelDoc& doc)
{
    auto& events = doc.m_eventList;
    if (events.size() != m_nFirst)
        throw std::logic_error("CZelDoc: the events to append do not follow the last one");
    events.insert(events.end(), std::make_move_iterator(m_held.begin()), std::make_move_iterator(m_held.end()));
    m_held.clear();
    // clear alone keeps the capacity; this asks for the memory back, as the texts are in the list
    // again.
    m_held.shrink_to_fit();
}

void CZelDoc::CEventsAppended::Touched(bool bUndone, SStepResult& result) const
{
    if (bUndone)
    {
        // Once undone, the events no longer exist, so the result gets the place where they began.
        // That can be one past the last event.
        result.Place(m_nFirst);
        return;
    }
    for (std::size_t i = 0; i < m_nCount; ++i)
        result.Touch(m_nFirst + i);
}

std::vector<std::string> CZelDoc::CEventsRemoved::RemoveAt(std::deque<std::string>& events,
                                                          const std::vector<std::size_t>& positions)
{
    std::vector<std::string> removed;
    removed.reserve(positions.size());
    if (positions.empty())
        return removed;
    // Only the events after the first removed one move, each once.
    auto itNext = positions.begin();
    // Positions must be ascending and free of duplicates. With A B C D E and {1, 3}, B is taken
    // out, C moves to 1, D is taken out, E moves to 2 and the list is cut to 3. A repeated
    // position would never match again, and those after it would be skipped.
    std::size_t nOut = positions.front();
    for (std::size_t i = positions.front(); i < events.size(); ++i)
    {
        if (itNext != positions.end() && *itNext == i)
        {
            removed.push_back(std::move(events[i]));
            ++itNext;
            continue;
        }
        if (nOut != i)
            events[nOut] = std::move(events[i]);
        ++nOut;
    }
    events.resize(nOut);
    return removed;
}

void CZelDoc::CEventsRemoved::Undo(CZelDoc& doc)
{
    auto& events = doc.m_eventList;
    const std::size_t nOld = events.size();
    const std::size_t nNew = nOld + m_held.size();
    // The positions ascend, so checking the last one covers them all.
    if (m_positions.empty() || m_positions.back() >= nNew)
        throw std::logic_error("CZelDoc: the removed events do not fit the list");
    if (m_positions.size() == 1)
    {
        // One event: the deque moves only the shorter side.
        events.insert(events.begin() + static_cast<std::ptrdiff_t>(m_positions.front()), std::move(m_held.front()));
    }
    else
    {
        // From the back, in one pass: each event after the first position moves once.
        events.resize(nNew);
        std::size_t nFrom = nOld;
        std::size_t nHeld = m_held.size();
        // With A C E in the list and B D held for {1, 3}, the list grows to 5: E goes to 4, D to
        // 3, C to 2 and B to 1. The loop then ends, as nothing is held any more, and A has not
        // moved.
        for (std::size_t nTo = nNew; nHeld > 0;)
        {
            --nTo;
            if (m_positions[nHeld - 1] == nTo)
                events[nTo] = std::move(m_held[--nHeld]);
            else
                events[nTo] = std::move(events[--nFrom]);
        }
    }
    m_held.clear();
    m_held.shrink_to_fit();
}

void CZelDoc::CEventsRemoved::Redo(CZelDoc& doc)
{
    if (!m_positions.empty() && m_positions.back() >= doc.m_eventList.size())
        throw std::logic_error("CZelDoc: the events to remove are not in the list");
    m_held = RemoveAt(doc.m_eventList, m_positions);
}

void CZelDoc::CEventsRemoved::Touched(bool bUndone, SStepResult& result) const
{
    // After a redo the events are gone, so the first gap is given as the place; after an undo each
    // restored event is touched.
    if (!bUndone)
    {
        if (!m_positions.empty())
            result.Place(m_positions.front());
        return;
    }
    for (std::size_t nPosition : m_positions)
        result.Touch(nPosition);
}

// --- tables

void CZelDoc::CTablesAppended::Undo(CZelDoc& doc)
{
    CResponseTableList& tables = doc.m_tableList;
    if (tables.GetCount() != m_nFirst + m_nCount)
        throw std::logic_error("CZelDoc: the appended tables are not the last ones");
    m_held.clear();
    // Each take moves the following tables down, so the same index yields the next one and m_held
    // keeps their order.
    for (std::size_t i = 0; i < m_nCount; ++i)
        m_held.push_back(tables.TakeAt(m_nFirst));
}

void CZelDoc::CTablesAppended::Redo(CZelDoc& doc)
{
    CResponseTableList& tables = doc.m_tableList;
    if (tables.GetCount() != m_nFirst)
        throw std::logic_error("CZelDoc: the tables to append do not follow the last one");
    // The same table objects return to the list, so changes that refer to them remain valid.
    for (auto& pTable : m_held)
        tables.AddTail(std::move(pTable));
    m_held.clear();
}

void CZelDoc::CTableRenamed::Swap()
{
    // An exchange is its own inverse: a second call restores what the first one replaced.
    std::swap(m_table.m_strName, m_strName);
    std::swap(m_table.m_pBuiltIn, m_pBuiltIn);
    m_table.m_entries.swap(m_entries);
}

void CZelDoc::CEntriesAppended::Undo(CZelDoc&)
{
    // The document is not needed, as the change refers to its table directly. That table object
    // must therefore still exist.
    auto& entries = m_table.m_entries;
    if (entries.size() != m_nFirst + m_nCount)
        throw std::logic_error("CZelDoc: the appended entries are not the table's last ones");
    m_held.assign(std::make_move_iterator(entries.begin() + static_cast<std::ptrdiff_t>(m_nFirst)),
                  std::make_move_iterator(entries.end()));
    entries.resize(m_nFirst);
}

void CZelDoc::CEntriesAppended::Redo(CZelDoc&)
{
    auto& entries = m_table.m_entries;
    if (entries.size() != m_nFirst)
        throw std::logic_error("CZelDoc: the entries to append do not follow the table's last one");
    entries.insert(entries.end(), std::make_move_iterator(m_held.begin()), std::make_move_iterator(m_held.end()));
    m_held.clear();
}

void CZelDoc::CEntryRemoved::Undo(CZelDoc&)
{
    auto& entries = m_table.m_entries;
    // An index equal to the size is allowed: the entry was the last one and goes back at the end.
    if (m_nIndex > entries.size())
        throw std::logic_error("CZelDoc: the removed entry does not fit the table");
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(m_nIndex), std::move(m_strHeld));
    m_strHeld.clear();
}

void CZelDoc::CEntryRemoved::Redo(CZelDoc&)
{
    auto& entries = m_table.m_entries;
    // at() throws for a bad index before the held text or the table changes.
    m_strHeld = std::move(entries.at(m_nIndex));
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(m_nIndex));
}
