/*
 * Checks the exchange of values between a dialog's members and its controls, in both directions.
 * Starting the dialog writes the members to the controls; OK reads them back, and ends the dialog
 * only if each value passes its check. A failed check shows a message through the scripted message
 * box, which has to be told beforehand which message to expect. The fixture starts the dialog
 * before each test, so a test that changes a member afterwards must call UpdateData(false) to show
 * it.
 */
#include "platform/DataExchange.h"

#include "platform/ControlModelTemplates.h"
#include "platform/Dialog.h"
#include "support/ScriptedMessageBox.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace test_templates;

namespace
{
// A dialog binding one field of every kind.
class CFieldsDlg : public CDialog
{
public:
    CFieldsDlg() : CDialog(s_main) {}

    // One list of bindings serves both directions: dx carries the direction, so UpdateData(true)
    // reads the controls into the members and UpdateData(false) writes them out.
    void DoDataExchange(CDataExchange& dx) override
    {
        ExchangeText(dx, ID_NAME, m_strName);
        ExchangeCheck(dx, ID_AUTO_CHECK, m_bFlag);
        // The group is named by its first button, and the member holds the checked button's
        // position counted from 0. The starting value 2 therefore means ID_RADIO_PLAIN.
        ExchangeRadio(dx, ID_RADIO_A, m_nLocation);
        ExchangeListIndex(dx, ID_TIMING, m_nTiming);
        ExchangeComboText(dx, ID_COMMAND, m_strCommand);
        // Both limits are allowed values: 23 is accepted and 24 is refused.
        ExchangeInt(dx, ID_HOUR, m_nHour, 0, 23);
        ExchangeUInt16(dx, ID_USER, m_nTimeout);
    }

    std::string m_strName = "Nightly scan";
    bool m_bFlag = true;
    int m_nLocation = 2;
    int m_nTiming = 1;
    std::string m_strCommand = "QUELLSCN /LOCAL";
    int m_nHour = 7;
    std::uint16_t m_nTimeout = 5;
};

class DataExchangeTest : public ::testing::Test
{
protected:
    // StartModal returns with the dialog still open, so the tests can type and click afterwards.
    DataExchangeTest() { m_dlg.StartModal(); }

    CControl& Control(unsigned nID) { return m_dlg.GetControl(nID); }

    // Declared before the dialog, so it is built first and destroyed last and exists for the
    // dialog's whole life.
    CScriptedMessageBox m_boxes;
    CFieldsDlg m_dlg;
};
} // namespace

TEST_F(DataExchangeTest, TheFieldsGoToTheControlsWhenTheDialogStarts)
{
    EXPECT_EQ(Control(ID_NAME).GetText(), "Nightly scan");
    EXPECT_EQ(Control(ID_AUTO_CHECK).GetCheck(), 1);
    EXPECT_EQ(Control(ID_RADIO_A).GetCheck(), 0);
    EXPECT_EQ(Control(ID_RADIO_PLAIN).GetCheck(), 1);
    EXPECT_EQ(Control(ID_TIMING).GetText(), "Monthly");
    // The combo box has no items at this point, so the text is shown without a selection.
    EXPECT_EQ(Control(ID_COMMAND).GetText(), "QUELLSCN /LOCAL");
    EXPECT_EQ(Control(ID_HOUR).GetText(), "7");
    EXPECT_EQ(Control(ID_USER).GetText(), "5");
}

TEST_F(DataExchangeTest, OkReadsTheControlsBackAndEndsTheDialog)
{
    m_dlg.Type(ID_NAME, "Weekly scan");
    m_dlg.Click(ID_AUTO_CHECK);
    m_dlg.Click(ID_RADIO_B);
    m_dlg.ChooseItem(ID_TIMING, 2);
    m_dlg.Type(ID_COMMAND, "NQUELLSC SYS:");
    // Blanks around a number are accepted, unlike the blank inside "1 2" among the failure cases.
    m_dlg.Type(ID_HOUR, " 23 ");
    // This is the largest value a 16-bit unsigned member can hold.
    m_dlg.Type(ID_USER, "65535");
    m_dlg.Click(IDOK);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_strName, "Weekly scan");
    EXPECT_FALSE(m_dlg.m_bFlag);
    EXPECT_EQ(m_dlg.m_nLocation, 1);
    EXPECT_EQ(m_dlg.m_nTiming, 2);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC SYS:");
    EXPECT_EQ(m_dlg.m_nHour, 23);
    EXPECT_EQ(m_dlg.m_nTimeout, 65535);
}

TEST_F(DataExchangeTest, NoRadioButtonCheckedReadsAsMinusOne)
{
    // No button has the id 0, so the call clears all three and checks none.
    m_dlg.CheckRadioButton(ID_RADIO_A, ID_RADIO_PLAIN, 0);
    ASSERT_TRUE(m_dlg.UpdateData(true));
    EXPECT_EQ(m_dlg.m_nLocation, -1);
}

// One input that must be refused: the field, the text typed into it, and the message and help
// context expected in return.
struct SFailureCase
{
    const char* pszName;
    unsigned nField;
    const char* pszTyped;
    const char* pszMessage;
    unsigned nHelpContext;
};

// Names the case in test listings.
static void PrintTo(const SFailureCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class DataExchangeFailureTest : public DataExchangeTest,
                                public ::testing::WithParamInterface<SFailureCase>
{
};

TEST_P(DataExchangeFailureTest, AFailedCheckShowsItsMessageMovesTheFocusAndKeepsTheDialogOpen)
{
    const SFailureCase& c = GetParam();
    m_dlg.Type(c.nField, c.pszTyped);
    // This valid change shows that a failed OK does not write the old member values back over what
    // the user typed.
    m_dlg.Type(ID_NAME, "changed");
    // The help context is the prompt base plus the message's string id, so subtracting the base
    // gives the id the box should expect.
    m_boxes.Expect(c.nHelpContext - HID_BASE_PROMPT);
    m_dlg.Click(IDOK);

    EXPECT_FALSE(m_dlg.IsEnded());
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, c.pszMessage);
    EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, c.nHelpContext);
    EXPECT_EQ(m_dlg.GetFocusID(), c.nField);
    EXPECT_EQ(Control(ID_NAME).GetText(), "changed");
}

// The message depends on where the check fails. "24" and "-1" are integers, so the hour field
// reports its range; a text that is no integer, or one too large for any, gets the general
// message. The timeout has no range of its own, so 65536 and -1, which do not fit 16 unsigned
// bits, get the general message too.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DataExchangeFailureTest,
    ::testing::Values(
        SFailureCase{"HourAboveRange", ID_HOUR, "24", "Please enter an integer between 0 and 23.", 0x30000 + 61713},
        SFailureCase{"HourBelowRange", ID_HOUR, "-1", "Please enter an integer between 0 and 23.", 0x30000 + 61713},
        SFailureCase{"HourEmpty", ID_HOUR, "", "Please enter an integer.", 0x30000 + 61712},
        SFailureCase{"HourWithLetters", ID_HOUR, "1a", "Please enter an integer.", 0x30000 + 61712},
        SFailureCase{"HourTwoNumbers", ID_HOUR, "1 2", "Please enter an integer.", 0x30000 + 61712},
        SFailureCase{"HourTooLargeForAnyInteger", ID_HOUR, "99999999999999999999", "Please enter an integer.", 0x30000 + 61712},
        SFailureCase{"TimeoutTooLarge", ID_USER, "65536", "Please enter an integer.", 0x30000 + 61712},
        SFailureCase{"TimeoutNegative", ID_USER, "-1", "Please enter an integer.", 0x30000 + 61712},
        SFailureCase{"TimeoutBlank", ID_USER, "  ", "Please enter an integer.", 0x30000 + 61712}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(DataExchangeTest, TheDialogClosesOnceTheFieldIsMended)
{
    m_dlg.Type(ID_HOUR, "24");
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_dlg.Click(IDOK);
    ASSERT_FALSE(m_dlg.IsEnded());
    m_dlg.Type(ID_HOUR, "12");
    m_dlg.Click(IDOK);
    EXPECT_TRUE(m_dlg.IsEnded());
    EXPECT_EQ(m_dlg.m_nHour, 12);
    // The count is still 1, so the second OK showed no further message.
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
}

// The text given to the member, and the text and selected line that the combo box must show for
// it.
struct SComboCase
{
    const char* pszName;
    const char* pszValue;
    const char* pszShown;
    int nSelected;
};

// Names the case in test listings.
static void PrintTo(const SComboCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ComboTextTest : public DataExchangeTest, public ::testing::WithParamInterface<SComboCase>
{
};

TEST_P(ComboTextTest, TheFirstItemBeginningWithTheTextIsSelectedElseTheTextIsShown)
{
    const SComboCase& c = GetParam();
    CControl& combo = Control(ID_COMMAND);
    combo.AddString("QUELLSCN /LOCAL /MUTANTS");
    combo.AddString("QUELLSCN /LOCAL");
    combo.AddString("NQUELLSC");
    // The dialog started before the items were added, so the member has to be written out again to
    // be matched against them.
    m_dlg.m_strCommand = c.pszValue;
    m_dlg.UpdateData(false);
    EXPECT_EQ(combo.GetText(), c.pszShown);
    EXPECT_EQ(combo.GetCurSel(), c.nSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComboTextTest,
    ::testing::Values(SComboCase{"PrefixSelectsTheFirstMatch", "quellscn /local", "QUELLSCN /LOCAL /MUTANTS", 0},
                      SComboCase{"WholeItem", "NQUELLSC", "NQUELLSC", 2},
                      SComboCase{"NoMatchShownAsItIs", "QUELLSCN C:", "QUELLSCN C:", -1},
                      SComboCase{"EmptySelectsNothing", "", "", -1}),
    [](const auto& info) { return std::string(info.param.pszName); });
