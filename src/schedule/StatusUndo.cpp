// The schedule window's Undo and Redo, and switching the selected events off and on.
#include "schedule/Status.h"

#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"
#include "schedule/EventSwitch.h"

#include <algorithm>
#include <utility>

namespace
{
// The list shows more lines than this: a touched line this close below the top
// is in view already.
constexpr int LINES_SURELY_SHOWN = 4;

std::string StepMenuText(unsigned nPlain, unsigned nNamed, unsigned nStep)
{
    return nStep ? FormatString1(nNamed, LoadString(nStep)) : LoadString(nPlain);
}
} // namespace

void CStatus::OnEditUndo()
{
    if (GetDocument()->CanUndo())
        ShowStep(GetDocument()->Undo());
}

void CStatus::OnEditRedo()
{
    if (GetDocument()->CanRedo())
        ShowStep(GetDocument()->Redo());
}

void CStatus::OnUpdateEditUndo(CCmdUI& cmdUI)
{
    const CZelDoc* pDoc = GetDocument();
    cmdUI.Enable(pDoc && pDoc->CanUndo());
    cmdUI.SetText(StepMenuText(IDS_UNDO_MENU, IDS_UNDO_STEP_MENU, pDoc && pDoc->CanUndo() ? pDoc->GetUndoName() : 0));
}

void CStatus::OnUpdateEditRedo(CCmdUI& cmdUI)
{
    const CZelDoc* pDoc = GetDocument();
    cmdUI.Enable(pDoc && pDoc->CanRedo());
    cmdUI.SetText(StepMenuText(IDS_REDO_MENU, IDS_REDO_STEP_MENU, pDoc && pDoc->CanRedo() ? pDoc->GetRedoName() : 0));
}

void CStatus::ShowStep(const SStepResult& result)
{
    // The update has rebuilt the list: line n shows event n.
    const int nCount = m_pScheduleList->GetCount();
    if (result.nPlace == std::string::npos || nCount == 0)
        return;
    m_pScheduleList->SetSel(-1, false);
    for (std::size_t nEvent : result.events)
        if (nEvent < static_cast<std::size_t>(nCount))
            m_pScheduleList->SetSel(static_cast<int>(nEvent), true);
    const int nFirst = static_cast<int>(std::min(result.nPlace, static_cast<std::size_t>(nCount - 1)));
    m_pScheduleList->SetCaretIndex(nFirst);
    const int nTop = m_pScheduleList->GetTopIndex();
    if (nFirst < nTop || nFirst >= nTop + LINES_SURELY_SHOWN)
        m_pScheduleList->SetTopIndex(nFirst);
}

bool CStatus::AreSelectedEventsOff() const
{
    if (!m_pScheduleList)
        return false;
    const std::vector<int> lines = m_pScheduleList->GetSelItems();
    const auto& events = GetDocument()->GetEventList();
    return !lines.empty() && std::all_of(lines.begin(), lines.end(), [&](int nLine) {
        return IsEventOff(events.at(static_cast<std::size_t>(m_pScheduleList->GetItemData(nLine))));
    });
}

void CStatus::OnDisableEvents()
{
    const std::vector<int> lines = m_pScheduleList->GetSelItems();
    if (lines.empty())
        return;
    // Every selected event off; when all of them are off already, every one on.
    const bool bOn = AreSelectedEventsOff();
    CZelDoc* pDoc = GetDocument();
    std::vector<std::pair<std::size_t, std::string>> changed;
    for (int nLine : lines)
    {
        const auto nEvent = static_cast<std::size_t>(m_pScheduleList->GetItemData(nLine));
        std::string strEvent = pDoc->GetEventList().at(nEvent);
        if (IsEventOff(strEvent) == !bOn)
            continue;
        SetEventSwitch(strEvent, bOn);
        changed.emplace_back(nEvent, std::move(strEvent));
    }
    {
        CZelDoc::CUserStep step(*pDoc, bOn ? IDS_STEP_ENABLE : IDS_STEP_DISABLE);
        pDoc->ReplaceEvents(std::move(changed));
    }
    // The same lines stay selected, the keyboard where it was.
    const int nCaret = m_pScheduleList->GetCaretIndex();
    for (int nLine : lines)
        m_pScheduleList->SetSel(nLine, true);
    if (nCaret >= 0)
        m_pScheduleList->SetCaretIndex(nCaret);
}

void CStatus::OnUpdateDisableEvents(CCmdUI& cmdUI)
{
    cmdUI.Enable(m_pScheduleList && m_pScheduleList->GetCurSel() >= 0);
    cmdUI.SetText(LoadString(AreSelectedEventsOff() ? IDS_ENABLE_MENU : IDS_DISABLE_MENU));
}
