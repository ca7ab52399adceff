/*
 * Carries out what a user does to a window's controls with the mouse and by typing. Actions that
 * take the focus follow one path: UserControl throws for a control out of reach, the kind of
 * control and the arguments are checked, MoveFocus runs the focus handlers, and only then are the
 * control changed and its own handler notified. Focus handlers can end the dialog or send the
 * focus elsewhere, so IsEnded and m_nFocusID are looked at again after MoveFocus. SelectText,
 * CloseUp, Scroll and MoveCaret leave the focus alone and notify nobody.
 */
#include "platform/WindowModel.h"

#include "platform/MessageBox.h"

#include <stdexcept>

// The mouse and typing actions of the user.


void CWindowModel::MoveFocus(unsigned nID)
{
    if (nID != 0)
    {
        CControl& control = UserControl(nID, "MoveFocus");
        if (!control.CanTakeFocus())
            throw std::logic_error("MoveFocus to a label or frame" + Where(nID));
    }
    else if (IsEnded())
    {
        // UserControl makes this check for a real id; with 0 there is no control to look up, so it
        // is made here.
        throw std::logic_error("MoveFocus after the dialog ended" + Where(nID));
    }
    // ChangeFocus only records the move; the handlers run in NotifyFocus, so by the time they do
    // GetFocusID already gives the new control.
    ChangeFocus(nID);
    NotifyFocus();
}

void CWindowModel::SelectText(unsigned nID, int nStart, int nEnd)
{
    CControl& control = UserControl(nID, "SelectText");
    if (!control.HasEditPart())
        throw std::logic_error("SelectText in a control without text to edit" + Where(nID));
    control.TrackEditSel(nStart, nEnd);
}

// Goes through the whole group, which may also hold labels or other buttons; these are skipped and
// keep their state.
void CWindowModel::ClickRadio(CControl& control)
{
    for (CControl* pOther : GetGroup(control.GetID()))
    {
        if (pOther->IsRadioButton())
            pOther->SetCheck(pOther == &control ? 1 : 0);
    }
}

void CWindowModel::Click(unsigned nID)
{
    CControl& control = UserControl(nID, "Click");
    if (!control.IsPushButton() && !control.IsCheckBox() && !control.IsRadioButton())
        throw std::logic_error("Click on a control that is no button" + Where(nID));
    // Counted before the focus moves, because a KillFocus or SetFocus handler may show a box; a
    // different count afterwards means that one did.
    const unsigned long nBoxes = CountMessageBoxesShown();
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return; // a lost-focus handler ended the dialog or kept the focus elsewhere
    if (CountMessageBoxesShown() != nBoxes)
        return; // a box shown as the focus moved took the mouse: the button never saw it let go
    // The state changes before Clicked goes out, so a handler reads the new value. Kinds other
    // than the two automatic ones keep their state here and leave it to the handler.
    if (control.GetKind() == EControlKind::AutoCheckBox)
        control.SetCheck(control.GetCheck() ? 0 : 1);
    else if (control.GetKind() == EControlKind::AutoRadioButton)
        ClickRadio(control);
    NotifyClicked(nID);
}

void CWindowModel::Type(unsigned nID, const std::string& strText)
{
    CControl& control = UserControl(nID, "Type");
    // A read-only field has an edit part too, so its style is tested separately.
    if (!control.HasEditPart() || (control.GetStyle() & ES_READONLY))
        throw std::logic_error("Type into a control without text to edit" + Where(nID));
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return;
    std::size_t nCaret = 0;
    std::string strKept = control.FilterTyped(strText, &nCaret);
    // The typed text no longer stands for the chosen item. SetText comes after this, so whatever
    // clearing the selection does to the edit part, the typed text is what stays.
    if (control.IsComboBox() && control.GetCurSel() >= 0)
        control.SetCurSel(-1);
    control.SetText(strKept);
    control.TrackEditSel(static_cast<int>(nCaret), static_cast<int>(nCaret));
    Notify(ENotify::EditChange, nID);
}

void CWindowModel::DropDown(unsigned nID)
{
    CControl& control = UserControl(nID, "DropDown");
    if (!control.IsComboBox())
        throw std::logic_error("DropDown on a control that is no combo box" + Where(nID));
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return;
    // The list is already open: the focus has moved, but no second DropDown is sent.
    if (control.IsDroppedDown())
        return;
    // Sent before the list opens, so a handler can still fill in the items. It may also end the
    // dialog, and then nothing opens.
    Notify(ENotify::DropDown, nID);
    if (!IsEnded())
        control.ShowDropDown(true);
}

void CWindowModel::CloseUp(unsigned nID)
{
    CControl& control = UserControl(nID, "CloseUp");
    if (!control.IsComboBox())
        throw std::logic_error("CloseUp on a control that is no combo box" + Where(nID));
    control.ShowDropDown(false);
}

void CWindowModel::ChooseItem(unsigned nID, int nIndex)
{
    CControl& control = UserControl(nID, "ChooseItem");
    if (!control.HasItems())
        throw std::logic_error("ChooseItem on a control without items" + Where(nID));
    // With 3 items, 0 to 2 are valid; -1 is accepted for a list box only.
    if (nIndex < -1 || nIndex >= control.GetCount() || (nIndex == -1 && control.IsComboBox()))
        throw std::out_of_range("ChooseItem " + std::to_string(nIndex) + " of " +
                                std::to_string(control.GetCount()) + Where(nID));
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return;
    control.SetCurSel(nIndex);
    if (control.IsComboBox())
        control.ShowDropDown(false);
    Notify(ENotify::SelChange, nID);
}

void CWindowModel::SelectItems(unsigned nID, const std::vector<int>& indexes)
{
    CControl& control = UserControl(nID, "SelectItems");
    if (!control.IsMultipleSel())
        throw std::logic_error("SelectItems on a list without multiple selection" + Where(nID));
    // All indexes are checked before anything changes, so a bad one leaves the focus and the
    // selection as they were.
    for (int nIndex : indexes)
    {
        if (nIndex < 0 || nIndex >= control.GetCount())
            throw std::out_of_range("SelectItems " + std::to_string(nIndex) + " of " +
                                    std::to_string(control.GetCount()) + Where(nID));
    }
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return;
    // Clearing first makes the result exactly the given lines: {1, 3} over an old selection of {0,
    // 1} leaves 1 and 3. An empty vector just clears, and SelChange is sent all the same.
    control.SetSel(-1, false);
    for (int nIndex : indexes)
        control.SetSel(nIndex, true);
    Notify(ENotify::SelChange, nID);
}

void CWindowModel::DoubleClick(unsigned nID, int nIndex)
{
    CControl& control = UserControl(nID, "DoubleClick");
    if (!control.IsListBox())
        throw std::logic_error("DoubleClick on a control that is no list box" + Where(nID));
    // Stricter than ChooseItem, which would take -1 in a list box.
    if (nIndex < 0 || nIndex >= control.GetCount())
        throw std::out_of_range("DoubleClick " + std::to_string(nIndex) + " of " +
                                std::to_string(control.GetCount()) + Where(nID));
    if (control.IsMultipleSel())
        SelectItems(nID, {nIndex});
    else
        ChooseItem(nID, nIndex);
    // The selection step may have stopped early, or its SelChange handler may have ended the
    // dialog or moved the focus; the second click then reaches nothing.
    if (IsEnded() || m_nFocusID != nID)
        return;
    Notify(ENotify::DoubleClicked, nID);
}

void CWindowModel::Scroll(unsigned nID, int nTopIndex)
{
    CControl& control = UserControl(nID, "Scroll");
    control.SetTopIndex(nTopIndex);
}

void CWindowModel::MoveCaret(unsigned nID, int nIndex)
{
    CControl& control = UserControl(nID, "MoveCaret");
    if (!control.IsListBox())
        throw std::logic_error("MoveCaret on a control that is no list box" + Where(nID));
    control.SetCaretIndex(nIndex);
}
