#include "platform/WindowModel.h"

#include "platform/DataExchange.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <stdexcept>

namespace
{
const SDialogTemplate& TemplateByNumber(unsigned nIDTemplate)
{
    const SDialogTemplate* pTemplate = FindDialogTemplate(nIDTemplate);
    if (!pTemplate)
        throw std::out_of_range("no dialog template " + std::to_string(nIDTemplate));
    return *pTemplate;
}
} // namespace

CWindowModel::CWindowModel(unsigned nIDTemplate) : m_tmpl(TemplateByNumber(nIDTemplate)) {}

CWindowModel::CWindowModel(const SDialogTemplate& tmpl) : m_tmpl(tmpl) {}

CWindowModel::~CWindowModel() = default;

std::string CWindowModel::Where(unsigned nID) const
{
    return ", control " + std::to_string(nID) + " of template " + std::to_string(m_tmpl.nID);
}

void CWindowModel::CreateControls()
{
    m_controls.clear();
    m_nFocusID = 0;
    m_bCreating = true;
    m_controls.reserve(m_tmpl.nControls);
    for (std::size_t n = 0; n < m_tmpl.nControls; ++n)
    {
        const SControlTemplate& tmpl = m_tmpl.pControls[n];
        if (tmpl.nID != IDC_STATIC && HasControl(tmpl.nID))
        {
            m_bCreating = false;
            throw std::logic_error("two controls with the same id" + Where(tmpl.nID));
        }
        m_controls.push_back(std::make_unique<CControl>(*this, tmpl));
    }
    m_bCreating = false;
}

bool CWindowModel::HasControl(unsigned nID) const
{
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [nID](const auto& pControl) { return pControl->GetID() == nID; });
}

CControl& CWindowModel::GetControl(unsigned nID)
{
    return const_cast<CControl&>(static_cast<const CWindowModel&>(*this).GetControl(nID));
}

const CControl& CWindowModel::GetControl(unsigned nID) const
{
    if (nID == IDC_STATIC)
        throw std::out_of_range("controls without an id cannot be looked up" + Where(nID));
    for (const auto& pControl : m_controls)
    {
        if (pControl->GetID() == nID)
            return *pControl;
    }
    if (m_controls.empty())
        throw std::out_of_range("the window has no controls yet" + Where(nID));
    throw std::out_of_range("no such control" + Where(nID));
}

std::vector<CControl*> CWindowModel::GetGroup(unsigned nID)
{
    CControl& control = GetControl(nID);
    std::size_t nAt = 0;
    while (m_controls[nAt].get() != &control)
        ++nAt;
    std::size_t nFirst = nAt;
    while (nFirst > 0 && (m_controls[nFirst]->GetStyle() & WS_GROUP) == 0)
        --nFirst;
    std::size_t nEnd = nFirst + 1;
    while (nEnd < m_controls.size() && (m_controls[nEnd]->GetStyle() & WS_GROUP) == 0)
        ++nEnd;
    std::vector<CControl*> group;
    for (std::size_t n = nFirst; n < nEnd; ++n)
        group.push_back(m_controls[n].get());
    return group;
}

void CWindowModel::CheckRadioButton(unsigned nFirstID, unsigned nLastID, unsigned nCheckID)
{
    bool bInside = false;
    GetControl(nFirstID);
    GetControl(nLastID);
    for (const auto& pControl : m_controls)
    {
        if (pControl->GetID() == nFirstID)
            bInside = true;
        if (bInside && pControl->IsRadioButton())
            pControl->SetCheck(pControl->GetID() == nCheckID ? 1 : 0);
        if (pControl->GetID() == nLastID)
            break;
    }
}

void CWindowModel::SetFocus(unsigned nID)
{
    if (nID != 0)
        GetControl(nID);
    ChangeFocus(nID);
}

void CWindowModel::ChangeFocus(unsigned nID)
{
    if (nID == m_nFocusID)
        return;
    unsigned nOld = m_nFocusID;
    m_nFocusID = nID;
    if (m_pListener)
        m_pListener->OnFocusChanged(nOld, nID);
}

bool CWindowModel::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(*this, bSaveAndValidate);
    try
    {
        DoDataExchange(dx);
    }
    catch (const CDataExchangeFailure&)
    {
        return false;
    }
    return true;
}

void CWindowModel::DoDataExchange(CDataExchange&) {}

bool CWindowModel::OnNotify(ENotify, unsigned)
{
    return false;
}

bool CWindowModel::OnCommand(unsigned)
{
    return false;
}

void CWindowModel::ControlChanged(CControl& control, bool bFirstChange)
{
    if (bFirstChange && m_pListener && !m_bCreating)
        m_pListener->OnControlChanged(control);
}

// --- the user's actions

CControl& CWindowModel::UserControl(unsigned nID, const char* pszAction)
{
    if (IsEnded())
        throw std::logic_error(std::string(pszAction) + " after the dialog ended" + Where(nID));
    CControl& control = GetControl(nID);
    if (!control.IsEnabled() || !control.IsVisible())
        throw std::logic_error(std::string(pszAction) + " on a control the user cannot reach (" +
                               (control.IsEnabled() ? "hidden" : "disabled") + ")" + Where(nID));
    return control;
}

void CWindowModel::Notify(ENotify eNotify, unsigned nID)
{
    OnNotify(eNotify, nID);
}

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
        throw std::logic_error("MoveFocus after the dialog ended" + Where(nID));
    }
    unsigned nOld = m_nFocusID;
    if (nID == nOld)
        return;
    ChangeFocus(nID);
    if (nOld != 0)
        Notify(ENotify::KillFocus, nOld);
    if (nID != 0 && m_nFocusID == nID && !IsEnded())
        Notify(ENotify::SetFocus, nID);
}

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
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return; // a lost-focus handler ended the dialog or kept the focus elsewhere
    if (control.GetKind() == EControlKind::AutoCheckBox)
        control.SetCheck(control.GetCheck() ? 0 : 1);
    else if (control.GetKind() == EControlKind::AutoRadioButton)
        ClickRadio(control);
    if (!OnNotify(ENotify::Clicked, nID))
        OnCommand(nID);
}

void CWindowModel::Type(unsigned nID, const std::string& strText)
{
    CControl& control = UserControl(nID, "Type");
    if (!control.HasEditPart() || (control.GetStyle() & ES_READONLY))
        throw std::logic_error("Type into a control without text to edit" + Where(nID));
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return;
    std::string strKept = control.FilterTyped(strText);
    if (control.IsComboBox() && control.GetCurSel() >= 0)
        control.SetCurSel(-1);
    control.SetText(strKept);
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
    if (control.IsDroppedDown())
        return;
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
    for (int nIndex : indexes)
    {
        if (nIndex < 0 || nIndex >= control.GetCount())
            throw std::out_of_range("SelectItems " + std::to_string(nIndex) + " of " +
                                    std::to_string(control.GetCount()) + Where(nID));
    }
    MoveFocus(nID);
    if (IsEnded() || m_nFocusID != nID)
        return;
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
    if (nIndex < 0 || nIndex >= control.GetCount())
        throw std::out_of_range("DoubleClick " + std::to_string(nIndex) + " of " +
                                std::to_string(control.GetCount()) + Where(nID));
    if (control.IsMultipleSel())
        SelectItems(nID, {nIndex});
    else
        ChooseItem(nID, nIndex);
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

void CWindowModel::PressEnter()
{
    if (IsEnded())
        throw std::logic_error("PressEnter after the dialog ended" + Where(0));
    unsigned nID = IDOK;
    const CControl* pFocus = m_nFocusID ? &GetControl(m_nFocusID) : nullptr;
    if (pFocus && pFocus->IsPushButton())
    {
        nID = pFocus->GetID();
    }
    else
    {
        for (const auto& pControl : m_controls)
        {
            if (pControl->GetKind() == EControlKind::DefPushButton)
            {
                nID = pControl->GetID();
                break;
            }
        }
    }
    if (HasControl(nID))
    {
        const CControl& button = GetControl(nID);
        if (!button.IsEnabled() || !button.IsVisible())
            return;
    }
    if (!OnNotify(ENotify::Clicked, nID))
        OnCommand(nID);
}

void CWindowModel::PressEscape()
{
    if (IsEnded())
        throw std::logic_error("PressEscape after the dialog ended" + Where(0));
    if (!OnNotify(ENotify::Clicked, IDCANCEL))
        OnCommand(IDCANCEL);
}
