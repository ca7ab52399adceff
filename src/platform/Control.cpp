/*
 * Keeps the state of one dialog control, built from its template. Setters store the new value and
 * pass a CHANGED_ bit to Changed, which gathers the bits and tells the window; several return
 * early when the value is the same. FilterTyped stands apart: it works out which text an edit
 * accepts and returns it without storing anything.
 */
#include "platform/Control.h"

#include "platform/Ansi.h"
#include "platform/WindowModel.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

// Members are initialized in the order of their declaration, so whatever HasItems reads must be
// declared ahead of m_strText.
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
        // The item array ends with a null pointer.
        for (const char* const* ppszItem = tmpl.ppszItems; *ppszItem; ++ppszItem)
            AddString(*ppszItem);
    }
    // Bits left by filling the list are dropped, so that the first later change counts as the
    // first in Changed.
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

// The letter after the first single '&', upper-cased, or 0: "A && &b" skips the pair and gives
// 'B'. An '&' that ends the text marks nothing.
char CControl::GetMnemonic() const
{
    if (IsEdit() || HasItems() || (m_nStyle & SS_NOPREFIX))
        return 0;
    for (std::size_t n = 0; n + 1 < m_strText.size(); ++n)
    {
        if (m_strText[n] != '&')
            continue;
        if (m_strText[n + 1] != '&')
            return AnsiToUpper(m_strText[n + 1]);
        ++n; // "&&" is a plain '&'
    }
    return 0;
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
        // Such a combo box keeps an index, not a string; GetText reads the text back from the
        // item.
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

// FilterTyped applies the limit, and 0 means none. Text already in the control is not cut here.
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

// Takes what the old and the typed text share at both ends as kept and the middle as inserted;
// only the insertion is filtered, upper-cased and cut. With "ABCD" typed into as "ABxyCD", 'x'
// refused and upper case on, "xy" becomes "Y", the result is "ABYCD" and the caret 3.
std::string CControl::FilterTyped(const std::string& strTyped, std::size_t* pnCaret) const
{
    const std::string& strOld = m_strText;
    const std::size_t nCommon = std::min(strOld.size(), strTyped.size());
    std::size_t nStart = 0;
    while (nStart < nCommon && strOld[nStart] == strTyped[nStart])
        ++nStart;
    std::size_t nEnd = 0; // characters kept at the end
    // Bounded by what the common start left over, so that no character is kept twice: "AA" typed
    // on to "AAA" has nStart 2 and nEnd 0. Otherwise the length of the middle would wrap below
    // zero.
    while (nEnd < nCommon - nStart &&
           strOld[strOld.size() - 1 - nEnd] == strTyped[strTyped.size() - 1 - nEnd])
        ++nEnd;

    std::string strInserted;
    strInserted.reserve(strTyped.size() - nStart - nEnd);
    for (char ch : std::string_view(strTyped).substr(nStart, strTyped.size() - nStart - nEnd))
    {
        if (m_strRefused.find(ch) == std::string::npos)
            strInserted += ch;
    }
    // Comes after the refusal, which therefore compares characters as they were typed.
    if (IsUpperCase())
        AnsiUpper(strInserted);

    // What the edit keeps of the old text; the limits apply to what it adds to that.
    const std::size_t nKept = nStart + nEnd;
    // Kept text at or over the limit stays whole and admits nothing more; testing that first keeps
    // the unsigned subtraction from wrapping.
    if (m_nLimit != 0)
        strInserted.resize(nKept >= m_nLimit ? 0 : std::min(strInserted.size(), m_nLimit - nKept));

    auto Join = [&](std::size_t nInserted) {
        std::string strText;
        strText.reserve(nKept + nInserted);
        strText.append(strTyped, 0, nStart);
        strText.append(strInserted, 0, nInserted);
        strText.append(strTyped, strTyped.size() - nEnd, nEnd);
        return strText;
    };
    if (!ScrollsText() && !strInserted.empty())
    {
        // The most of the insertion with which the whole text still shows.
        auto Fits = [&](std::size_t nInserted) {
            const std::string strText = Join(nInserted);
            return m_window.FitLength(*this, strText) >= strText.size();
        };
        // Binary search, which relies on a shorter insertion fitting wherever a longer one does.
        // If the kept text alone is too wide, nothing is inserted.
        std::size_t nLow = 0;
        std::size_t nHigh = strInserted.size();
        if (!Fits(0))
            nHigh = 0;
        while (nLow < nHigh)
        {
            // Rounded up so that the range shrinks each time: with 3 and 4 the middle is 4, while
            // 3 would leave nLow where it was and loop forever.
            const std::size_t nMid = (nLow + nHigh + 1) / 2;
            if (Fits(nMid))
                nLow = nMid;
            else
                nHigh = nMid - 1;
        }
        strInserted.resize(nLow);
    }
    if (pnCaret)
        *pnCaret = nStart + strInserted.size();
    return Join(strInserted.size());
}

void CControl::SetEditSel(int nStart, int nEnd)
{
    if (!HasEditPart())
        throw std::logic_error("SetEditSel on a control without text to edit" + m_window.Where(m_nID));
    m_editSel = {nStart, nEnd};
    Changed(CHANGED_EDIT_SEL);
}

// The selection is stored as it was given and fitted to the current text here. A negative or too
// large position means the end: in a text of 5, (0, -1) gives 0 to 5, and (-1, 2) is swapped to 2
// to 5.
SEditSel CControl::GetEditSel() const
{
    const int nLength = static_cast<int>(m_strText.size());
    auto Clamp = [nLength](int nAt) { return nAt < 0 || nAt > nLength ? nLength : nAt; };
    SEditSel sel{Clamp(m_editSel.nStart), Clamp(m_editSel.nEnd)};
    if (sel.nStart > sel.nEnd)
        std::swap(sel.nStart, sel.nEnd);
    return sel;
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
    // Read before the new bits go in: true only if no change was pending.
    bool bFirst = m_nChanges == 0;
    m_nChanges |= nWhat;
    ++m_nRevision;
    m_window.ControlChanged(*this, bFirst);
}
