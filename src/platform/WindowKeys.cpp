/*
 * Turns keys into clicks and focus moves. Enter and Escape send Clicked straight through
 * NotifyClicked and leave the focus where it is, while Tab and mnemonics search the controls in
 * template order, starting beside the focus and going round once. FocusIndex gives both searches
 * their starting point, and FocusByKey makes the move. Each key throws once the dialog has ended.
 */
#include "platform/WindowModel.h"

#include "platform/Ansi.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <stdexcept>

// The keys a window handles itself: Enter, Escape, Tab, mnemonics and F1.

namespace
{
bool IsLabelOrFrame(const CControl& control)
{
    return control.GetKind() == EControlKind::Static || control.GetKind() == EControlKind::GroupBox;
}
} // namespace

// A focused push button wins over the default one, so Enter on a focused Help button means Help.
// Without such a focus the first DefPushButton in template order counts.
unsigned CWindowModel::GetEnterButtonID() const
{
    if (m_nFocusID && GetControl(m_nFocusID).IsPushButton())
        return m_nFocusID;
    for (const auto& pControl : m_controls)
        if (pControl->GetKind() == EControlKind::DefPushButton)
            return pControl->GetID();
    return IDOK;
}

void CWindowModel::PressEnter()
{
    if (IsEnded())
        throw std::logic_error("PressEnter after the dialog ended" + Where(0));
    const unsigned nID = GetEnterButtonID();
    // IDOK may have no control behind it; the click is then sent anyway, so that OnCommand can
    // take it. A button that does exist must be enabled and shown, or Enter does nothing instead
    // of throwing as Click would.
    if (HasControl(nID))
    {
        const CControl& button = GetControl(nID);
        if (!button.IsEnabled() || !button.IsVisible())
            return;
    }
    NotifyClicked(nID);
}

void CWindowModel::PressEscape()
{
    if (IsEnded())
        throw std::logic_error("PressEscape after the dialog ended" + Where(0));
    // No control is looked up, so this also works in a window without a Cancel button.
    NotifyClicked(IDCANCEL);
}

// The text is selected between the move and its notification, so a SetFocus handler finds the
// selection made and can still change it.
void CWindowModel::FocusByKey(CControl& control)
{
    ChangeFocus(control.GetID());
    if (control.HasEditPart())
        control.SetEditSel(0, -1);
    NotifyFocus();
}

// The callers step at least one place from this index. With 5 controls and no focus, forwards
// starts at 4 and (4 + 1) % 5 is 0; backwards starts at 0 and (0 + 5 - 1) % 5 is 4. There must be
// at least one control, or size() - 1 wraps round.
std::size_t CWindowModel::FocusIndex(bool bBackward) const
{
    for (std::size_t n = 0; n < m_controls.size() && m_nFocusID != 0; ++n)
    {
        if (m_controls[n]->GetID() == m_nFocusID)
            return n;
    }
    // No focus: the search begins at the first control (or, backwards, the last).
    return bBackward ? 0 : m_controls.size() - 1;
}

void CWindowModel::PressTab(bool bBackward)
{
    if (IsEnded())
        throw std::logic_error("PressTab after the dialog ended" + Where(m_nFocusID));
    const std::size_t nCount = m_controls.size();
    if (nCount == 0)
        return;
    const std::size_t nAt = FocusIndex(bBackward);
    // The last step comes back to the starting control, so a lone tab stop with the focus gets it
    // again and has its text selected anew.
    for (std::size_t nStep = 1; nStep <= nCount; ++nStep)
    {
        // nCount is added before subtracting because the indexes are unsigned: from 1 of 4, three
        // steps back is (1 + 4 - 3) % 4 = 2.
        CControl& control = *m_controls[bBackward ? (nAt + nCount - nStep) % nCount : (nAt + nStep) % nCount];
        if (!(control.GetStyle() & WS_TABSTOP) || !control.CanTakeFocus())
            continue;
        if (!control.IsRadioButton())
        {
            FocusByKey(control);
            return;
        }
        // Tab goes from group to group: into radio buttons it lands on the
        // checked one, and from one of them on past the others.
        const std::vector<CControl*> group = GetGroup(control.GetID());
        const bool bInGroup = std::any_of(group.begin(), group.end(), [this](const CControl* p) {
            return p->GetID() == m_nFocusID && p->IsRadioButton();
        });
        if (bInGroup)
            continue;
        auto itChecked = std::find_if(group.begin(), group.end(), [](const CControl* p) {
            return p->IsRadioButton() && p->GetCheck() != 0 && p->CanTakeFocus();
        });
        // With no checked button that can take the focus, the tab stop itself gets it. Only the
        // focus moves; no button is checked by this.
        FocusByKey(itChecked != group.end() ? **itChecked : control);
        return;
    }
}

bool CWindowModel::PressMnemonic(char chKey)
{
    if (IsEnded())
        throw std::logic_error("PressMnemonic after the dialog ended" + Where(m_nFocusID));
    const char chMnemonic = AnsiToUpper(chKey);
    const std::size_t nCount = m_controls.size();
    if (chMnemonic == 0 || nCount == 0)
        return false;
    // The matching controls from the one after the focus on, and round; each with
    // the control its mnemonic gives the focus to.
    struct SMatch
    {
        CControl* pControl;
        CControl* pTarget;
    };
    std::vector<SMatch> matches;
    const std::size_t nAt = FocusIndex(false);
    for (std::size_t nStep = 1; nStep <= nCount; ++nStep)
    {
        const std::size_t n = (nAt + nStep) % nCount;
        CControl& control = *m_controls[n];
        if (control.GetMnemonic() != chMnemonic || !control.IsEnabled() || !control.IsVisible())
            continue;
        CControl* pTarget = &control;
        if (IsLabelOrFrame(control))
        {
            // This search does not go round: a label with nothing but labels and frames after it
            // has no target and is no match.
            std::size_t nNext = n + 1;
            while (nNext < nCount && IsLabelOrFrame(*m_controls[nNext]))
                ++nNext;
            pTarget = nNext < nCount ? m_controls[nNext].get() : nullptr;
        }
        if (pTarget && pTarget->CanTakeFocus())
            matches.push_back({&control, pTarget});
    }
    if (matches.empty())
        return false;
    // The nearest match after the focus. With buttons 0, 1 and 3 of 4 sharing a letter and the
    // focus on 1, the order is 3, 0, 1, so repeated presses visit them all.
    const SMatch& match = matches.front();
    if (matches.size() == 1 && !IsLabelOrFrame(*match.pControl))
        Click(match.pControl->GetID());
    else
        FocusByKey(*match.pTarget);
    return true;
}

void CWindowModel::PressF1()
{
    if (IsEnded())
        throw std::logic_error("PressF1 after the dialog ended" + Where(m_nFocusID));
    // Run as a handler, so that a focus change made by OnHelp is notified after it returns.
    RunHandler([this] { OnHelp(); });
}
