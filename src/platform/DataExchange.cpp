/*
 * Moves values between a window's controls and the caller's variables, in the direction
 * IsSaveAndValidate gives: into the variables when true, into the controls when false. An exchange
 * first gets its control through PrepareControl, which also remembers the ID, so that Fail can
 * return the user to the field that was wrong. Fail leaves by throwing CDataExchangeFailure, which
 * ends the caller's sequence of exchanges; values read before it stay stored.
 */
#include "platform/DataExchange.h"

#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/WindowModel.h"
#include "res/StringIds.h"

#include <limits>
#include <stdexcept>

CControl& CDataExchange::PrepareControl(unsigned nID)
{
    CControl& control = m_window.GetControl(nID);
    m_nLastID = nID;
    return control;
}

void CDataExchange::Fail(unsigned nIDPrompt, const std::string& strText)
{
    ShowMessageBox(nIDPrompt, strText, MB_OK | MB_ICONEXCLAMATION);
    // With no control remembered there is no field to go back to, but the exception is thrown all
    // the same.
    if (m_nLastID != 0)
    {
        // The field comes back with its text selected, ready to be typed over.
        CControl& control = m_window.GetControl(m_nLastID);
        if (control.HasEditPart())
            control.SetEditSel(0, -1);
        m_window.SetFocus(m_nLastID);
    }
    throw CDataExchangeFailure(strText);
}

namespace
{
bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// A whole decimal number with blanks around it; false for anything else,
// including a number that does not fit. Not LeadingInteger: a field must hold
// the number and nothing else, where a record's value is read up to its first
// other character.
bool ParseWhole(const std::string& strText, long long nMin, long long nMax, long long& nValue)
{
    std::size_t n = 0;
    while (n < strText.size() && IsBlank(strText[n]))
        ++n;
    bool bNegative = false;
    // One sign at most, directly before the digits: " -12 " is read as -12, while "- 5" fails
    // because a blank follows the sign.
    if (n < strText.size() && (strText[n] == '-' || strText[n] == '+'))
        bNegative = strText[n++] == '-';
    std::size_t nDigits = n;
    long long nNumber = 0;
    while (n < strText.size() && strText[n] >= '0' && strText[n] <= '9')
    {
        nNumber = nNumber * 10 + (strText[n] - '0');
        if (nNumber > 10'000'000'000LL)
            return false; // far past any range asked for; stops the sum from overflowing
        ++n;
    }
    // Empty text, blanks alone or a sign alone end here.
    if (n == nDigits)
        return false;
    while (n < strText.size() && IsBlank(strText[n]))
        ++n;
    if (n != strText.size())
        return false;
    if (bNegative)
        nNumber = -nNumber;
    if (nNumber < nMin || nNumber > nMax)
        return false;
    // Written only on success, so a failed parse leaves the caller's variable untouched.
    nValue = nNumber;
    return true;
}

void FailNotInteger(CDataExchange& dx)
{
    dx.Fail(IDS_PARSE_INT, LoadString(IDS_PARSE_INT));
}
} // namespace

void ExchangeText(CDataExchange& dx, unsigned nID, std::string& strValue)
{
    CControl& control = dx.PrepareControl(nID);
    if (dx.IsSaveAndValidate())
        strValue = control.GetText();
    else
        control.SetText(strValue);
}

void ExchangeInt(CDataExchange& dx, unsigned nID, int& nValue)
{
    CControl& control = dx.PrepareControl(nID);
    if (!dx.IsSaveAndValidate())
    {
        control.SetText(std::to_string(nValue));
        return;
    }
    long long nRead = 0;
    // FailNotInteger does not return, since Fail throws; the assignment below runs only with a
    // number that fits.
    if (!ParseWhole(control.GetText(), std::numeric_limits<int>::min(),
                    std::numeric_limits<int>::max(), nRead))
        FailNotInteger(dx);
    nValue = static_cast<int>(nRead);
}

void ExchangeInt(CDataExchange& dx, unsigned nID, int& nValue, int nMin, int nMax)
{
    // Reading comes first, so text that is no number gets the integer message, and the range is
    // tested only on a number.
    ExchangeInt(dx, nID, nValue);
    if (dx.IsSaveAndValidate() && (nValue < nMin || nValue > nMax))
        dx.Fail(IDS_PARSE_INT_RANGE, FormatString2(IDS_PARSE_INT_RANGE, std::to_string(nMin),
                                                   std::to_string(nMax)));
}

void ExchangeUInt16(CDataExchange& dx, unsigned nID, std::uint16_t& nValue)
{
    CControl& control = dx.PrepareControl(nID);
    if (!dx.IsSaveAndValidate())
    {
        control.SetText(std::to_string(nValue));
        return;
    }
    long long nRead = 0;
    if (!ParseWhole(control.GetText(), 0, 65535, nRead))
        FailNotInteger(dx);
    nValue = static_cast<std::uint16_t>(nRead);
}

void ExchangeCheck(CDataExchange& dx, unsigned nID, bool& bValue)
{
    CControl& control = dx.PrepareControl(nID);
    if (dx.IsSaveAndValidate())
        bValue = control.GetCheck() != 0;
    else
        control.SetCheck(bValue ? 1 : 0);
}

void ExchangeRadio(CDataExchange& dx, unsigned nFirstID, int& nIndex)
{
    dx.PrepareControl(nFirstID);
    CWindowModel& window = dx.GetWindow();
    std::vector<CControl*> group = window.GetGroup(nFirstID);
    if (group.empty() || group.front()->GetID() != nFirstID)
        throw std::logic_error("a radio group must begin at its first control" +
                               window.Where(nFirstID));
    int nButton = 0;
    if (dx.IsSaveAndValidate())
        nIndex = -1;
    // The index counts radio buttons only, skipping other controls in the group. Reading takes the
    // first one checked: with the second of three checked, nIndex becomes 1; with none checked it
    // stays -1.
    for (CControl* pControl : group)
    {
        if (!pControl->IsRadioButton())
            continue;
        if (dx.IsSaveAndValidate())
        {
            if (pControl->GetCheck() && nIndex == -1)
                nIndex = nButton;
        }
        else
        {
            pControl->SetCheck(nButton == nIndex ? 1 : 0);
        }
        ++nButton;
    }
}

void ExchangeListIndex(CDataExchange& dx, unsigned nID, int& nIndex)
{
    CControl& control = dx.PrepareControl(nID);
    // An index the list does not have clears the selection; passed on as it is, SetCurSel would
    // throw for it.
    if (dx.IsSaveAndValidate())
        nIndex = control.GetCurSel();
    else
        control.SetCurSel(nIndex >= 0 && nIndex < control.GetCount() ? nIndex : -1);
}

void ExchangeComboText(CDataExchange& dx, unsigned nID, std::string& strValue)
{
    CControl& control = dx.PrepareControl(nID);
    if (dx.IsSaveAndValidate())
    {
        strValue = control.GetText();
        return;
    }
    // An empty value is kept from the search because every item begins with an empty prefix, so
    // the first one would be selected.
    if (strValue.empty() || control.SelectString(-1, strValue) < 0)
    {
        if (control.HasEditPart())
        {
            // The order matters: SetCurSel(-1) empties the edit part, so the text has to be set
            // after it.
            control.SetCurSel(-1);
            control.SetText(strValue);
        }
        else
        {
            control.SetCurSel(-1);
        }
    }
}
