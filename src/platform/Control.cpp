#include "platform/Control.h"

#include "platform/Ansi.h"
#include "platform/WindowModel.h"

#include <algorithm>
#include <stdexcept>

namespace
{
bool BeginsWithNoCase(const std::string& strText, const std::string& strPrefix)
{
    return strText.size() >= strPrefix.size() &&
           AnsiEqualNoCase(std::string_view(strText).substr(0, strPrefix.size()), strPrefix);
}

// Sorted lists order by upper-cased text.
bool SortsBefore(const std::string& str1, const std::string& str2)
{
    return AnsiUpperCopy(str1) < AnsiUpperCopy(str2);
}
} // namespace

CControl::CControl(CWindowModel& window, const SControlTemplate& tmpl)
    : m_window(window),
      m_tmpl(tmpl),
      m_kind(tmpl.kind),
      m_nID(tmpl.nID),
      m_nStyle(tmpl.nStyle),
      m_strText(tmpl.pszText && !HasItems() ? tmpl.pszText : ""),
      m_bEnabled((tmpl.nStyle & WS_DISABLED) == 0),
      m_bVisible((tmpl.nStyle & WS_HIDDEN) == 0)
{
    if (HasItems() && tmpl.ppszItems)
    {
        for (const char* const* ppszItem = tmpl.ppszItems; *ppszItem; ++ppszItem)
            AddString(*ppszItem);
    }
    m_nChanges = 0;
}

bool CControl::IsPushButton() const
{
    return m_kind == EControlKind::PushButton || m_kind == EControlKind::DefPushButton;
}

bool CControl::IsCheckBox() const
{
    return m_kind == EControlKind::CheckBox || m_kind == EControlKind::AutoCheckBox;
}

bool CControl::IsRadioButton() const
{
    return m_kind == EControlKind::RadioButton || m_kind == EControlKind::AutoRadioButton;
}

bool CControl::IsAutomatic() const
{
    return m_kind == EControlKind::AutoCheckBox || m_kind == EControlKind::AutoRadioButton;
}

bool CControl::HasEditPart() const
{
    return IsEdit() || (IsComboBox() && (m_nStyle & CBS_DROPDOWNLIST) == 0);
}

bool CControl::IsSorted() const
{
    return (IsComboBox() && (m_nStyle & CBS_SORT)) || (IsListBox() && (m_nStyle & LBS_SORT));
}

bool CControl::IsMultipleSel() const
{
    return IsListBox() && (m_nStyle & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
}

bool CControl::CanTakeFocus() const
{
    return m_kind != EControlKind::Static && m_kind != EControlKind::GroupBox && m_bEnabled &&
           m_bVisible;
}

std::string CControl::GetText() const
{
    if (IsComboBox() && !HasEditPart())
        return m_nCurSel >= 0 ? m_items[m_nCurSel].strText : std::string();
    return m_strText;
}

void CControl::SetText(const std::string& strText)
{
    if (IsComboBox() && !HasEditPart())
    {
        int nIndex = FindStringExact(-1, strText);
        if (nIndex != m_nCurSel)
        {
            m_nCurSel = nIndex;
            Changed(CHANGED_SELECTION | CHANGED_TEXT);
        }
        return;
    }
    if (strText == m_strText)
        return;
    m_strText = strText;
    Changed(CHANGED_TEXT);
}

void CControl::Enable(bool bEnable)
{
    if (bEnable == m_bEnabled)
        return;
    m_bEnabled = bEnable;
    Changed(CHANGED_ENABLED);
}

void CControl::Show(bool bShow)
{
    if (bShow == m_bVisible)
        return;
    m_bVisible = bShow;
    Changed(CHANGED_VISIBLE);
}

void CControl::SetCheck(int nCheck)
{
    if (!IsCheckBox() && !IsRadioButton())
        throw std::logic_error("SetCheck on a control that is no check box or radio button" +
                               m_window.Where(m_nID));
    if (nCheck == m_nCheck)
        return;
    m_nCheck = nCheck;
    Changed(CHANGED_CHECK);
}

void CControl::LimitText(std::size_t nMax)
{
    if (!HasEditPart())
        throw std::logic_error("LimitText on a control without text to edit" + m_window.Where(m_nID));
    m_nLimit = nMax;
    Changed(CHANGED_FORMAT);
}

void CControl::RefuseChars(const std::string& strChars)
{
    m_strRefused = strChars;
}

std::string CControl::FilterTyped(const std::string& strTyped) const
{
    std::string strText;
    strText.reserve(strTyped.size());
    for (char ch : strTyped)
    {
        if (m_strRefused.find(ch) == std::string::npos)
            strText += ch;
    }
    if (IsUpperCase())
        AnsiUpper(strText);
    if (m_nLimit != 0 && strText.size() > m_nLimit)
        strText.resize(m_nLimit);
    return strText;
}

void CControl::CheckItems(const char* pszWhat) const
{
    if (!HasItems())
        throw std::logic_error(std::string(pszWhat) + " on a control without items" +
                               m_window.Where(m_nID));
}

void CControl::CheckIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        throw std::out_of_range("item " + std::to_string(nIndex) + " of " +
                                std::to_string(GetCount()) + m_window.Where(m_nID));
}

int CControl::AddString(std::string strText)
{
    CheckItems("AddString");
    // Appending keeps a sorted list sorted when the text sorts last, which keeps
    // filling a list from sorted data linear.
    if (!IsSorted() || m_items.empty() || !SortsBefore(strText, m_items.back().strText))
    {
        m_items.push_back({std::move(strText), 0, false});
        Changed(CHANGED_ITEMS);
        return GetCount() - 1;
    }
    std::string strKey = AnsiUpperCopy(strText);
    auto it = std::upper_bound(m_items.begin(), m_items.end(), strKey,
                               [](const std::string& strKey, const SItem& item) {
                                   return strKey < AnsiUpperCopy(item.strText);
                               });
    int nIndex = static_cast<int>(it - m_items.begin());
    return InsertString(nIndex, strText);
}

int CControl::InsertString(int nIndex, const std::string& strText)
{
    CheckItems("InsertString");
    if (nIndex == -1)
        nIndex = GetCount();
    if (nIndex < 0 || nIndex > GetCount())
        throw std::out_of_range("insert at " + std::to_string(nIndex) + " of " +
                                std::to_string(GetCount()) + m_window.Where(m_nID));
    m_items.insert(m_items.begin() + nIndex, SItem{strText, 0, false});
    if (m_nCurSel >= nIndex)
        ++m_nCurSel;
    if (m_nCaretIndex >= nIndex)
        ++m_nCaretIndex;
    Changed(CHANGED_ITEMS);
    return nIndex;
}

int CControl::DeleteString(int nIndex)
{
    CheckItems("DeleteString");
    CheckIndex(nIndex);
    m_items.erase(m_items.begin() + nIndex);
    if (m_nCurSel == nIndex)
        m_nCurSel = -1;
    else if (m_nCurSel > nIndex)
        --m_nCurSel;
    if (m_nCaretIndex > nIndex)
        --m_nCaretIndex;
    if (m_nTopIndex > 0 && m_nTopIndex >= GetCount())
    {
        m_nTopIndex = std::max(0, GetCount() - 1);
        Changed(CHANGED_TOP_INDEX);
    }
    Changed(CHANGED_ITEMS | CHANGED_SELECTION);
    return GetCount();
}

void CControl::ResetContent()
{
    CheckItems("ResetContent");
    m_items.clear();
    m_nCurSel = -1;
    m_nTopIndex = 0;
    unsigned nWhat = CHANGED_ITEMS | CHANGED_SELECTION | CHANGED_TOP_INDEX;
    if (IsComboBox() && !m_strText.empty())
    {
        m_strText.clear();
        nWhat |= CHANGED_TEXT;
    }
    Changed(nWhat);
}

const std::string& CControl::GetItemText(int nIndex) const
{
    CheckItems("GetItemText");
    CheckIndex(nIndex);
    return m_items[nIndex].strText;
}

std::intptr_t CControl::GetItemData(int nIndex) const
{
    CheckItems("GetItemData");
    CheckIndex(nIndex);
    return m_items[nIndex].nData;
}

void CControl::SetItemData(int nIndex, std::intptr_t nData)
{
    CheckItems("SetItemData");
    CheckIndex(nIndex);
    m_items[nIndex].nData = nData;
    Changed(CHANGED_ITEMS);
}

int CControl::Find(int nStartAfter, const std::string& strText, bool bExact) const
{
    CheckItems("FindString");
    int nCount = GetCount();
    if (nCount == 0)
        return -1;
    int nStart = (nStartAfter < 0 || nStartAfter >= nCount) ? 0 : nStartAfter + 1;
    for (int n = 0; n < nCount; ++n)
    {
        int nIndex = (nStart + n) % nCount;
        const std::string& strItem = m_items[nIndex].strText;
        if (bExact ? AnsiEqualNoCase(strItem, strText) : BeginsWithNoCase(strItem, strText))
            return nIndex;
    }
    return -1;
}

int CControl::FindString(int nStartAfter, const std::string& strPrefix) const
{
    return Find(nStartAfter, strPrefix, false);
}

int CControl::FindStringExact(int nStartAfter, const std::string& strText) const
{
    return Find(nStartAfter, strText, true);
}

void CControl::ClearSelection()
{
    for (SItem& item : m_items)
        item.bSelected = false;
}

int CControl::GetCurSel() const
{
    CheckItems("GetCurSel");
    if (!IsMultipleSel())
        return m_nCurSel;
    for (int n = 0; n < GetCount(); ++n)
    {
        if (m_items[n].bSelected)
            return n;
    }
    return -1;
}

void CControl::SetCurSel(int nIndex)
{
    CheckItems("SetCurSel");
    if (nIndex != -1)
        CheckIndex(nIndex);
    if (IsMultipleSel())
    {
        ClearSelection();
        if (nIndex >= 0)
            m_items[nIndex].bSelected = true;
        Changed(CHANGED_SELECTION);
        return;
    }
    unsigned nWhat = 0;
    if (nIndex >= 0)
        m_nCaretIndex = nIndex; // the one selected line is the keyboard's too
    if (nIndex != m_nCurSel)
    {
        m_nCurSel = nIndex;
        nWhat |= CHANGED_SELECTION;
        if (IsComboBox() && !HasEditPart())
            nWhat |= CHANGED_TEXT;
    }
    if (HasEditPart())
    {
        std::string strText = nIndex >= 0 ? m_items[nIndex].strText : std::string();
        if (strText != m_strText)
        {
            m_strText = std::move(strText);
            nWhat |= CHANGED_TEXT;
        }
    }
    if (nWhat)
        Changed(nWhat);
}

int CControl::SelectString(int nStartAfter, const std::string& strPrefix)
{
    int nIndex = FindString(nStartAfter, strPrefix);
    if (nIndex >= 0)
        SetCurSel(nIndex);
    return nIndex;
}

void CControl::SetSel(int nIndex, bool bSelect)
{
    CheckItems("SetSel");
    if (!IsMultipleSel())
        throw std::logic_error("SetSel on a list without multiple selection" + m_window.Where(m_nID));
    if (nIndex == -1)
    {
        for (SItem& item : m_items)
            item.bSelected = bSelect;
    }
    else
    {
        CheckIndex(nIndex);
        m_items[nIndex].bSelected = bSelect;
    }
    Changed(CHANGED_SELECTION);
}

bool CControl::GetSel(int nIndex) const
{
    CheckItems("GetSel");
    CheckIndex(nIndex);
    return IsMultipleSel() ? m_items[nIndex].bSelected : nIndex == m_nCurSel;
}

int CControl::GetSelCount() const
{
    CheckItems("GetSelCount");
    if (!IsMultipleSel())
        return m_nCurSel >= 0 ? 1 : 0;
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(),
                                          [](const SItem& item) { return item.bSelected; }));
}

std::vector<int> CControl::GetSelItems() const
{
    CheckItems("GetSelItems");
    std::vector<int> selected;
    if (!IsMultipleSel())
    {
        if (m_nCurSel >= 0)
            selected.push_back(m_nCurSel);
        return selected;
    }
    for (int n = 0; n < GetCount(); ++n)
    {
        if (m_items[n].bSelected)
            selected.push_back(n);
    }
    return selected;
}

void CControl::SetTopIndex(int nIndex)
{
    CheckItems("SetTopIndex");
    if (GetCount() == 0 && nIndex == 0)
        return;
    CheckIndex(nIndex);
    if (nIndex == m_nTopIndex)
        return;
    m_nTopIndex = nIndex;
    Changed(CHANGED_TOP_INDEX);
}

void CControl::SetCaretIndex(int nIndex)
{
    CheckItems("SetCaretIndex");
    if (nIndex != -1)
        CheckIndex(nIndex);
    if (nIndex == m_nCaretIndex)
        return;
    m_nCaretIndex = nIndex;
    Changed(CHANGED_CARET);
}

void CControl::SetTabStops(const std::vector<int>& tabStops)
{
    CheckItems("SetTabStops");
    m_tabStops = tabStops;
    Changed(CHANGED_FORMAT);
}

void CControl::ShowDropDown(bool bShow)
{
    if (!IsComboBox())
        throw std::logic_error("ShowDropDown on a control that is no combo box" + m_window.Where(m_nID));
    if (bShow == m_bDroppedDown)
        return;
    m_bDroppedDown = bShow;
    Changed(CHANGED_DROPPED);
}

void CControl::Changed(unsigned nWhat)
{
    bool bFirst = m_nChanges == 0;
    m_nChanges |= nWhat;
    ++m_nRevision;
    m_window.ControlChanged(*this, bFirst);
}
