/*
 * Keeps all changes in one flat list, cut into steps by the index of each step's first change.
 * Record appends to the open step, while Undo and Redo replay one step's range and move m_nDone
 * across it. Comparing m_nDone with m_nSaved tells whether the document matches its saved state.
 */
#include "config/UndoHistory.h"

#include <algorithm>
#include <stdexcept>

void SStepResult::Touch(std::size_t nPosition)
{
    events.push_back(nPosition);
    Place(nPosition);
}

void SStepResult::Place(std::size_t nPosition)
{
    nPlace = nPlace == std::string::npos ? nPosition : std::min(nPlace, nPosition);
}

// m_nDepth is kept, so a step open now stays open and its next change starts it afresh.
void CUndoHistory::Clear()
{
    m_changes.clear();
    m_steps.clear();
    m_nDone = 0;
    m_nSaved = 0;
    m_bOpenStarted = false;
}

void CUndoHistory::BeginStep(unsigned nName)
{
    if (m_nDepth++ == 0)
    {
        m_nOpenName = nName;
        m_bOpenStarted = false;
    }
}

void CUndoHistory::EndStep()
{
    if (m_nDepth == 0)
        return;
    if (--m_nDepth == 0)
        m_bOpenStarted = false;
}

std::size_t CUndoHistory::EndOf(std::size_t nStep) const
{
    // With steps starting at 0 and 3 and 5 changes in all, step 0 ends at 3 and step 1 at 5.
    return nStep + 1 < m_steps.size() ? m_steps[nStep + 1].nFirst : m_changes.size();
}

void CUndoHistory::StartStep(unsigned nName)
{
    // What was undone can no longer be made again.
    if (m_nDone < m_steps.size())
    {
        // The changes go first, because their start is read from a step erased next.
        m_changes.erase(m_changes.begin() + static_cast<std::ptrdiff_t>(m_steps[m_nDone].nFirst), m_changes.end());
        m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nDone), m_steps.end());
    }
    // Saved at 3 with 1 done, the saved state lay among the dropped steps.
    if (m_nSaved != NOT_REACHABLE && m_nSaved > m_nDone)
        m_nSaved = NOT_REACHABLE;
    m_steps.push_back({nName, m_changes.size()});
    ++m_nDone;
}

void CUndoHistory::Record(std::unique_ptr<CDocChange> pChange)
{
    if (!IsStepOpen())
        StartStep(0);
    else if (!m_bOpenStarted)
    {
        // Starting the step only here lets one without changes leave no trace and keep what can be
        // redone.
        StartStep(m_nOpenName);
        m_bOpenStarted = true;
    }
    m_changes.push_back(std::move(pChange));
}

SStepResult CUndoHistory::Undo(CZelDoc& doc)
{
    if (!CanUndo())
        throw std::logic_error("CUndoHistory: nothing to undo");
    return Apply(doc, m_nDone - 1, true);
}

SStepResult CUndoHistory::Redo(CZelDoc& doc)
{
    if (!CanRedo())
        throw std::logic_error("CUndoHistory: nothing to redo");
    return Apply(doc, m_nDone, false);
}

SStepResult CUndoHistory::Apply(CZelDoc& doc, std::size_t nStep, bool bUndo)
{
    const std::size_t nFirst = m_steps[nStep].nFirst;
    const std::size_t nEnd = EndOf(nStep);
    SStepResult result;
    try
    {
        // Taken back last change first; made again in the order they were made.
        for (std::size_t i = 0; i < nEnd - nFirst; ++i)
        {
            CDocChange& change = *m_changes[bUndo ? nEnd - 1 - i : nFirst + i];
            if (bUndo)
                change.Undo(doc);
            else
                change.Redo(doc);
            result.lHint |= change.Hint();
        }
    }
    catch (...)
    {
        Clear();
        // This must follow Clear, which sets both counters to 0 and would make the half-changed
        // document count as saved.
        m_nSaved = NOT_REACHABLE;
        throw;
    }
    m_nDone = bUndo ? nStep : nStep + 1;
    for (std::size_t n = nFirst; n < nEnd; ++n)
        m_changes[n]->Touched(bUndo, result);
    // unique removes only neighbouring duplicates, hence the sort.
    std::sort(result.events.begin(), result.events.end());
    result.events.erase(std::unique(result.events.begin(), result.events.end()), result.events.end());
    return result;
}
