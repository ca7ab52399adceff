/*
 * Exercises the remote command dialog through its public fields: a test sets them, runs the dialog
 * with a script and reads them back afterwards. OK checks the time-out, copies the controls to the
 * fields and saves the command in the QS-DOS pick list, without asking for confirmation. The
 * scanner button opens a second dialog from inside the first, so its script must be queued before
 * the outer dialog runs.
 */
#include "monitors/RemoteCommandDlg.h"

#include "monitors/MonitorDlgFixture.h"
#include "platform/Control.h"
#include "res/ResourceIds.h"
#include "scanners/DosScanDlg.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
class RemoteCommandDlgTest : public MonitorDlgTest
{
protected:
    // Runs the dialog on the given fields with the script; returns how it ended.
    int Run(std::function<void(CDialog&)> script)
    {
        // Must come before DoModal, which doesn't return until the script has ended the dialog.
        m_runner.Expect(IDD_REMOTE_COMMAND, std::move(script));
        return m_dlg.DoModal();
    }
    // A member, so its fields and controls can still be read after Run returns. The base fixture
    // is built first, so the profile path and the built-in tables are ready before this dialog is
    // constructed.
    CRemoteCommandDlg m_dlg;
};

struct STimeoutCase
{
    // Used as the suffix of the test name, so it has to be a unique, valid identifier part.
    const char* pszName;
    const char* pszTyped;
    const char* pszLeft;
};

void PrintTo(const STimeoutCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class RemoteTimeoutLeft : public RemoteCommandDlgTest, public ::testing::WithParamInterface<STimeoutCase>
{
};

// A zero is put in front of a short text until it has two characters: "7" becomes "07" and an
// empty field "00". The padding doesn't look at what was typed, so "x" becomes "0x".
TEST_P(RemoteTimeoutLeft, ShowsAtLeastTwoDigits)
{
    const STimeoutCase& c = GetParam();
    Run([&](CDialog& dlg) {
        dlg.Type(IDC_REMOTE_TIMEOUT, c.pszTyped);
        // The padding happens when the field loses the focus, so the text is read after this move.
        dlg.MoveFocus(IDC_REMOTE_WAIT);
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_TIMEOUT).GetText(), c.pszLeft);
        dlg.Click(IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(All, RemoteTimeoutLeft,
                         ::testing::Values(STimeoutCase{"EmptyIsZero", "", "00"},
                                           STimeoutCase{"OneDigit", "7", "07"},
                                           STimeoutCase{"TwoDigits", "42", "42"},
                                           // The field takes two characters.
                                           STimeoutCase{"ThirdDigitRefused", "123", "12"},
                                           // Not a number: padded all the same, refused by OK.
                                           STimeoutCase{"OneLetter", "x", "0x"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(RemoteCommandDlgTest, OpensWithTheFieldsAndATwoDigitTimeout)
{
    // The same dialog object is run four times, so the controls must be filled afresh from the
    // fields on each opening.
    for (std::uint16_t nTimeout : {0, 7, 99, 120})
    {
        m_dlg.m_nTimeout = nTimeout;
        m_dlg.m_strCommand = "QUELLSCN C: /M";
        // True for just one of the values, so both states of the box are seen.
        m_dlg.m_bWait = nTimeout == 7;
        Run([&](CDialog& dlg) {
            EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), "QUELLSCN C: /M");
            EXPECT_EQ(dlg.GetControl(IDC_REMOTE_WAIT).GetCheck(), nTimeout == 7 ? 1 : 0);
            dlg.Click(IDCANCEL);
        });
        // 120 has three digits and must not be cut, although typing into the field stops at two
        // characters.
        const std::string strShown = m_dlg.GetControl(IDC_REMOTE_TIMEOUT).GetText();
        // A longer time-out from the file shows whole.
        EXPECT_EQ(strShown, nTimeout == 0 ? "00" : nTimeout == 7 ? "07" : std::to_string(nTimeout));
    }
}

TEST_F(RemoteCommandDlgTest, OkTakesTheFieldsWithoutAskingAndStoresTheCommand)
{
    // An older entry, to show that the new command goes in front and pushes this one down to
    // COMMAND2.
    StorePickList("QS-DOS", {"QUELLSCN A:"});
    EXPECT_EQ(Run([](CDialog& dlg) {
                  dlg.Type(IDC_REMOTE_COMMAND, "quellscn c: /m");
                  dlg.Click(IDC_REMOTE_WAIT);
                  // The leading blank must not stop the number from being read as 9.
                  dlg.Type(IDC_REMOTE_TIMEOUT, " 9");
                  dlg.Click(IDOK);
              }),
              IDOK);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(m_dlg.m_strCommand, "quellscn c: /m");
    EXPECT_TRUE(m_dlg.m_bWait);
    EXPECT_EQ(m_dlg.m_nTimeout, 9);
    // The pick list gets the command in upper case, while m_strCommand above keeps it as typed.
    EXPECT_THAT(PickList("QS-DOS"), ElementsAre("QUELLSCN C: /M", "QUELLSCN A:", "", "", "", "", "", ""));
}

TEST_F(RemoteCommandDlgTest, TimeoutThatIsNoNumberKeepsTheDialogOpen)
{
    // One box is queued, for the first OK; the second OK has to pass without a message.
    m_boxes.Expect(IDS_PARSE_INT);
    m_dlg.m_strCommand = "QUELLSCN C:";
    m_dlg.m_nTimeout = 5;
    Run([this](CDialog& dlg) {
        dlg.Type(IDC_REMOTE_TIMEOUT, "ab");
        dlg.Click(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        // Stops the script here if no box was shown, since the next lines index the first one.
        ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes.m_boxes[0].strText, "Please enter an integer.");
        EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(dlg.GetFocusID(), static_cast<unsigned>(IDC_REMOTE_TIMEOUT));
        // Matches an empty list: the time-out is checked before anything is saved, so a refused OK
        // leaves the profile without sections.
        EXPECT_THAT(ProfileSections(), ElementsAre());
        dlg.Type(IDC_REMOTE_TIMEOUT, "3");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_nTimeout, 3);
    EXPECT_EQ(PickList("QS-DOS")[0], "QUELLSCN C:");
}

TEST_F(RemoteCommandDlgTest, CommandFieldTakesAtMost256CharactersButKeepsALongerOneWhole)
{
    // 9 characters of program word and blank plus 300 more make 309, which is over the typing
    // limit of 256.
    const std::string strLong = "QUELLSCN " + std::string(300, 'X');
    m_dlg.m_strCommand = strLong;
    Run([&](CDialog& dlg) {
        // The limit applies to typing and not to text set from the field, so a long command from a
        // record survives being opened and confirmed.
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), strLong);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_strCommand, strLong);

    // A separate dialog with an empty command, so the result comes from typing alone.
    CRemoteCommandDlg typed;
    m_runner.Expect(IDD_REMOTE_COMMAND, [&](CDialog& dlg) {
        dlg.Type(IDC_REMOTE_COMMAND, strLong);
        dlg.Click(IDOK);
    });
    typed.DoModal();
    EXPECT_EQ(typed.m_strCommand, strLong.substr(0, 256));
}

TEST_F(RemoteCommandDlgTest, ScannerButtonComposesTheCommandAndOnlyItsOkChangesTheField)
{
    // One confirmation is enough: the first scanner dialog ends with OK, the second with Cancel,
    // which asks nothing.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    std::string strComposed;
    // The two scanner scripts share a template and are used in the order queued, one for each
    // click on the scanner button below.
    m_runner.Expect<CDosScanDlg>(IDD_DOS_SCAN, [&](CDosScanDlg& dlg) {
        // An empty field goes in too: the scanner starts on its bare program word.
        EXPECT_EQ(dlg.GetControl(IDC_SCAN_PREVIEW).GetText(), "QUELLSCN");
        dlg.Click(IDC_DOS_MUTANTS);
        strComposed = dlg.GetControl(IDC_SCAN_PREVIEW).GetText();
        dlg.Click(IDOK);
    });
    m_runner.Expect<CDosScanDlg>(IDD_DOS_SCAN, [&](CDosScanDlg& dlg) {
        // The second scanner dialog must start from what the first one put in the field.
        EXPECT_EQ(dlg.m_strCommand, strComposed);
        dlg.Click(IDC_DOS_MUTANTS);
        dlg.Click(IDCANCEL);
    });
    Run([&](CDialog& dlg) {
        dlg.Click(IDC_REMOTE_SCANNER);
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), strComposed);
        dlg.Click(IDC_REMOTE_SCANNER);
        // The second dialog changed an option and was then cancelled, so the field must still hold
        // the first result.
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), strComposed);
        dlg.Click(IDOK);
    });
    // Guards the comparisons above, which would also hold if the composed text and the field were
    // both empty.
    EXPECT_NE(strComposed.find("QUELLSCN"), std::string::npos) << strComposed;
    EXPECT_EQ(m_dlg.m_strCommand, strComposed);
}

TEST_F(RemoteCommandDlgTest, HelpOpensTheTopicOfTemplateSeven)
{
    Run([](CDialog& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        dlg.Click(IDCANCEL);
    });
    // The context is 0x20000 plus the template number, here 7.
    EXPECT_THAT(m_help.m_requests, ElementsAre(CHelpRecorder::SRequest{CHelpRecorder::EKind::Context, 0x20007}));
}
} // namespace
