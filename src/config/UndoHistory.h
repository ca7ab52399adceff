#pragma once
#include "config/DocChange.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The steps of one document that Undo takes back and Redo makes again: each
// step is one user action (a Delete, a Paste, one confirmed dialog) and holds
// the changes it made, in order.
//
// A change recorded while no step is open is a step of its own. Steps nest: the
// outermost one gathers everything and gives the name. A new step's first change
// drops every step that was undone before it.
class CUndoHistory
{
public:
    CUndoHistory() = default;
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;

    // Forgets every step; the document as it is now is the saved state.
    void Clear();

    // nName: the string that names the step in the menu, 0 for none.
    void BeginStep(unsigned nName);
    void EndStep();
    bool IsStepOpen() const { return m_nDepth > 0; }
    void Record(std::unique_ptr<CDocChange> pChange);

    bool CanUndo() const { return m_nDone > 0 && !IsStepOpen(); }
    bool CanRedo() const { return m_nDone < m_steps.size() && !IsStepOpen(); }
    // The name of the step Undo or Redo would take; 0 when it has none or there is none.
    unsigned GetUndoName() const { return m_nDone > 0 ? m_steps[m_nDone - 1].nName : 0; }
    unsigned GetRedoName() const { return m_nDone < m_steps.size() ? m_steps[m_nDone].nName : 0; }

    // Takes the last step back / makes the next one again (std::logic_error when
    // there is none, or while a step is open). A change that fails half way
    // leaves the document as it is and forgets every step, since they no longer
    // fit it; the failure goes on to the caller.
    SStepResult Undo(CZelDoc& doc);
    SStepResult Redo(CZelDoc& doc);

    // The document was saved as it is now.
    void MarkSaved() { m_nSaved = m_nDone; }
    // Whether the document is as it was last saved (or opened, or created).
    bool IsAtSaved() const { return m_nDone == m_nSaved; }

    std::size_t GetStepCount() const { return m_steps.size(); }

private:
    struct SStep
    {
        unsigned nName;
        std::size_t nFirst; // its first change in m_changes
    };
    static constexpr std::size_t NOT_REACHABLE = std::string::npos;

    std::size_t EndOf(std::size_t nStep) const;
    SStepResult Apply(CZelDoc& doc, std::size_t nStep, bool bUndo);
    void StartStep(unsigned nName);

    std::vector<std::unique_ptr<CDocChange>> m_changes;
    std::vector<SStep> m_steps;
    std::size_t m_nDone = 0;  // steps [0, m_nDone) are done, the rest undone
    std::size_t m_nSaved = 0; // m_nDone as last saved, or NOT_REACHABLE
    int m_nDepth = 0;
    unsigned m_nOpenName = 0;
    bool m_bOpenStarted = false; // the open step has recorded its first change
};
