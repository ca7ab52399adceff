#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

class CControl;
class CWindowModel;

// One run of a window's data exchange (CWindowModel::UpdateData): fields to
// controls when the window opens, controls to fields with their checks when it
// is confirmed. The Exchange functions below are what DoDataExchange calls, one
// per bound control, in the order the checks are to run.
class CDataExchange
{
public:
    CDataExchange(CWindowModel& window, bool bSaveAndValidate)
        : m_window(window), m_bSaveAndValidate(bSaveAndValidate)
    {
    }

    // True: controls to fields (with checks); false: fields to controls.
    bool IsSaveAndValidate() const { return m_bSaveAndValidate; }
    CWindowModel& GetWindow() const { return m_window; }

    // The control of nID, remembered as the one a failed check points at.
    CControl& PrepareControl(unsigned nID);
    // Shows the text (string nIDPrompt's help) with an exclamation icon, gives the
    // focus to the last prepared control (an edit field with its text selected)
    // and ends the exchange as failed.
    [[noreturn]] void Fail(unsigned nIDPrompt, const std::string& strText);

private:
    CWindowModel& m_window;
    bool m_bSaveAndValidate;
    unsigned m_nLastID = 0;
};

// Thrown by CDataExchange::Fail; UpdateData catches it and returns false.
class CDataExchangeFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The text of an edit field or of a combo box's edit part.
void ExchangeText(CDataExchange& dx, unsigned nID, std::string& strValue);
// A whole decimal number, blanks around it allowed; anything else (empty, other
// characters, too large) fails with "Please enter an integer.".
void ExchangeInt(CDataExchange& dx, unsigned nID, int& nValue);
// The same, then a number outside nMin..nMax fails with
// "Please enter an integer between %1 and %2.".
void ExchangeInt(CDataExchange& dx, unsigned nID, int& nValue, int nMin, int nMax);
// A whole number from 0 to 65535, blanks around it allowed; anything else fails
// with "Please enter an integer.". Shown as an unsigned decimal number.
void ExchangeUInt16(CDataExchange& dx, unsigned nID, std::uint16_t& nValue);
// A check box: ticked or not.
void ExchangeCheck(CDataExchange& dx, unsigned nID, bool& bValue);
// The radio group that begins at nFirstID: the index of the checked button in it,
// -1 when none is checked (or, towards the controls, to check none).
void ExchangeRadio(CDataExchange& dx, unsigned nFirstID, int& nIndex);
// The selected item of a list box or drop-down list; -1 for none.
void ExchangeListIndex(CDataExchange& dx, unsigned nID, int& nIndex);
// A combo box's text. Towards the control: the first item that begins with the
// text, ignoring case, is selected; when none does (or the text is empty) the
// text is shown as it is. Back: the edit part's text (a drop-down list's
// selected item).
void ExchangeComboText(CDataExchange& dx, unsigned nID, std::string& strValue);
