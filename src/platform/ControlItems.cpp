/*
 * Keeps the item list of list boxes and combo boxes together with the positions that refer to it:
 * the selected item, the keyboard's line, the top line and the line to scroll into view. A call on
 * a control without items, or with an index out of range, throws before anything is changed. The
 * setters then edit the list, move the positions along with it and report the result to Changed as
 * CHANGED_ bits. A single selection lives in m_nCurSel, a multiple one in the items' bSelected
 * flags, and IsMultipleSel decides which of the two is read.
 */
#include "platform/Control.h"

#include "platform/Ansi.h"
#include "platform/WindowModel.h"

#include <algorithm>
#include <stdexcept>

// The items of list boxes and combo boxes, and their selection.

namespace
{
bool BeginsWithNoCase(const std::string& strText, const std::string& strPrefix)
{
    // A text shorter than the prefix is ruled out first; of a longer one only the first
    // strPrefix.size() characters are compared, so "Northern" begins with "NORTH".
    return strText.size() >= strPrefix.size() &&
           AnsiEqualNoCase(std::string_view(strText).substr(0, strPrefix.size()), strPrefix);
}

// Sorted lists order by upper-cased text.
bool SortsBefore(const std::string& str1, const std::string& str2)
{
    // The comparison is strict: of two texts that differ only in case, neither sorts before the
    // other.
    return AnsiUpperCopy(str1) < AnsiUpperCopy(str2);
}
} // namespace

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
    // The binary search relies on the items being in order already. It finds the first item that
    // sorts after the new text, so an equal text goes behind those already there: adding "b" to A,
    // B, C gives index 2.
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
    // An index equal to the count is valid here, unlike in CheckIndex: it appends.
    if (nIndex < 0 || nIndex > GetCount())
        throw std::out_of_range("insert at " + std::to_string(nIndex) + " of " +
                                std::to_string(GetCount()) + m_window.Where(m_nID));
    m_items.insert(m_items.begin() + nIndex, SItem{strText, 0, false});
    // The selection and the keyboard's line stay with their items, not their numbers: inserting at
    // 1 while item 2 is selected makes that 3. A value of -1 is below any valid index and so stays
    // -1.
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
    // Deleting the selected item leaves none selected; deleting one above it moves the index down
    // with its item, from 3 to 2.
    if (m_nCurSel == nIndex)
        m_nCurSel = -1;
    else if (m_nCurSel > nIndex)
        --m_nCurSel;
    // When the keyboard's own line is deleted its number stays, so it now means the item that
    // followed; if there was none, GetCaretIndex answers -1.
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
    // The keyboard's line is deliberately not reset with the others: GetCaretIndex hides it while
    // the list is too short, and it counts again once a refill reaches that line.
    m_nCurSel = -1;
    m_nTopIndex = 0;
    m_nLineToShow = -1;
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

bool CControl::IsItemDimmed(int nIndex) const
{
    CheckItems("IsItemDimmed");
    CheckIndex(nIndex);
    return m_items[nIndex].bDimmed;
}

void CControl::SetItemDimmed(int nIndex, bool bDimmed)
{
    CheckItems("SetItemDimmed");
    CheckIndex(nIndex);
    // Setting the state an item already has reports no change.
    if (m_items[nIndex].bDimmed == bDimmed)
        return;
    m_items[nIndex].bDimmed = bDimmed;
    Changed(CHANGED_ITEMS);
}

int CControl::Find(int nStartAfter, const std::string& strText, bool bExact) const
{
    CheckItems("FindString");
    int nCount = GetCount();
    if (nCount == 0)
        return -1;
    // The search starts after the given item and comes to that item last: with four items and
    // nStartAfter 2 the order is 3, 0, 1, 2. An index out of range starts from the top instead of
    // throwing.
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
        unsigned nWhat = CHANGED_SELECTION;
        if (nIndex >= 0)
        {
            m_items[nIndex].bSelected = true;
            nWhat |= ShowLine(nIndex);
        }
        Changed(nWhat);
        return;
    }
    unsigned nWhat = 0;
    if (nIndex >= 0)
    {
        m_nCaretIndex = nIndex; // the one selected line is the keyboard's too
        // ShowLine always yields a change bit, so selecting the line that is already selected
        // still scrolls a list box back to it.
        if (!IsComboBox())
            nWhat |= ShowLine(nIndex);
    }
    if (nIndex != m_nCurSel)
    {
        m_nCurSel = nIndex;
        nWhat |= CHANGED_SELECTION;
        // The text of a combo box without an edit part is its selected item's, so a new selection
        // is a new text as well.
        if (IsComboBox() && !HasEditPart())
            nWhat |= CHANGED_TEXT;
    }
    // This is checked even when the index is unchanged: the edit part may hold other text by now,
    // and selecting the same item again puts the item's text back.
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
    // The argument is evaluated before the call, so m_nLineToShow is already set when Changed
    // runs. Deselecting a line, or setting all lines at once, leaves it as it was.
    Changed(CHANGED_SELECTION | (nIndex >= 0 && bSelect ? ShowLine(nIndex) : 0u));
}

bool CControl::GetSel(int nIndex) const
{
    CheckItems("GetSel");
    CheckIndex(nIndex);
    // CheckIndex has ruled out -1, so a single selection of none matches no item.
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
    // An empty list accepts 0, where CheckIndex would throw.
    if (GetCount() == 0 && nIndex == 0)
        return;
    CheckIndex(nIndex);
    // Cleared before the test for an unchanged index, so that setting the same top line again also
    // cancels a line waiting to be shown.
    m_nLineToShow = -1; // the top line set last is the one shown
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
    Changed(CHANGED_CARET | (nIndex >= 0 ? ShowLine(nIndex) : 0u));
}

unsigned CControl::ShowLine(int nIndex)
{
    m_nLineToShow = nIndex;
    return CHANGED_LINE_SHOWN;
}

void CControl::SetTabStops(const std::vector<int>& tabStops)
{
    CheckItems("SetTabStops");
    m_tabStops = tabStops;
    Changed(CHANGED_FORMAT);
}
