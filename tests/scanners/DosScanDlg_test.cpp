/*
 * Runs the DOS scan dialog through scripted users and checks how a QUELLSCN command line turns
 * into controls and back into text. A test sets the dialog's command, queues a callback that plays
 * the user and, where a message box is due, its answer, then calls DoModal and inspects the dialog
 * object that is left. Callbacks and answers have to be queued before the step that uses them,
 * because the dialog and its boxes open inside DoModal and Click. The table-driven suites cover
 * parsing, refused commands, linked check boxes and typed options. The single tests cover the
 * report field, confirming, cancelling, help and the stored pick list, which lives in a profile
 * private to the fixture.
 */
#include "scanners/DosScanDlg.h"

#include "ScannerDlgFixture.h"
#include "support/HelpRecorder.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace
{
// Short names keep the case tables below readable, since their rows list the boxes expected to be
// checked.
constexpr unsigned C = IDC_DOS_DRIVE_C, LOCAL = IDC_DOS_LOCAL, ALL = IDC_DOS_ALLDRIVES,
                   EXE = IDC_DOS_EXECUTABLES, DATA = IDC_DOS_DATAFILES, BOOT = IDC_DOS_BOOT,
                   PART = IDC_DOS_PARTITIONS, MUT = IDC_DOS_MUTANTS, REPORT = IDC_SCAN_REPORT,
                   REPORTFILE = IDC_SCAN_REPORT_FILE, OPTIONS = IDC_SCAN_OPTIONS, PREVIEW = IDC_SCAN_PREVIEW;

class DosScanDlgTest : public ScannerDlgTest
{
protected:
    // The ids come back in the order of this list, and the vectors are compared element by
    // element, so a table row must name its boxes in the same order: {EXE, BOOT, PART, MUT}
    // passes, {MUT, EXE, BOOT, PART} does not.
    static std::vector<unsigned> Checks(CDialog& dlg)
    {
        return Checked(dlg, {C, LOCAL, ALL, EXE, DATA, BOOT, PART, MUT, REPORT});
    }

    // Opens the dialog on strCommand, lets fnUser act, then presses OK and
    // confirms; returns the dialog's result.
    int Run(const std::string& strCommand, const std::function<void(CDosScanDlg&)>& fnUser = {})
    {
        m_dlg.m_strCommand = strCommand;
        // Capturing by reference is fine because the callback runs inside the DoModal call below,
        // while fnUser and the caller's locals are still alive.
        m_runner.Expect<CDosScanDlg>(IDD_DOS_SCAN, [&](CDosScanDlg& dlg) {
            // The default argument is an empty std::function, and calling that would throw.
            if (fnUser)
                fnUser(dlg);
            // A callback may close the dialog itself, as the Enter test does. Going on would queue
            // an answer that no box takes and click in a dialog that has ended.
            if (dlg.IsEnded())
                return;
            // Queued first, because the confirmation box opens and is answered during the click on
            // OK.
            m_boxes.Answer(IDOK);
            dlg.Click(IDOK);
        });
        return m_dlg.DoModal();
    }

    // A member rather than a local of Run, so that the command and the controls can still be read
    // after DoModal has returned.
    CDosScanDlg m_dlg;
};

// --- opening: a command read into the controls, and what OK then returns

struct SOpenCase
{
    const char* pszName;
    // The command given to the dialog, then the text expected both in the preview and as the final
    // command.
    const char* pszCommand;
    const char* pszResult;
    std::vector<unsigned> checked;
    // Both texts default to empty, so rows without a report name or extra options can leave them
    // out. The options text includes its leading separator, as in " /X".
    const char* pszReportFile = "";
    const char* pszOptions = "";
};

class DosScanOpenTest : public DosScanDlgTest, public ::testing::WithParamInterface<SOpenCase>
{
};

TEST_P(DosScanOpenTest, ShowsTheOptionsAndReturnsTheCommandInItsFixedOrder)
{
    const SOpenCase& row = GetParam();
    std::string strShown;
    // The preview is copied before OK is pressed, so it shows what opening alone produced, apart
    // from anything OK does.
    ASSERT_EQ(Run(row.pszCommand, [&](CDosScanDlg& dlg) { strShown = dlg.GetControl(PREVIEW).GetText(); }), IDOK);
    EXPECT_EQ(strShown, row.pszResult);
    EXPECT_EQ(m_dlg.m_strCommand, row.pszResult);
    EXPECT_EQ(Checks(m_dlg), row.checked);
    // The file name field is usable exactly when the report box is checked.
    EXPECT_EQ(m_dlg.GetControl(REPORTFILE).IsEnabled(), m_dlg.GetControl(REPORT).GetCheck() == 1);
    EXPECT_EQ(m_dlg.GetControl(REPORTFILE).GetText(), row.pszReportFile);
    EXPECT_EQ(m_dlg.GetControl(OPTIONS).GetText(), row.pszOptions);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u); // message 26 only
}

// Recognised words are written in a fixed order and unknown ones go last: "/MUTANTS /LOCAL /X C:"
// gives "C: /MUTANTS /X", where C: replaces /LOCAL because it comes later. The same last-word rule
// holds for the files words. /NOBOOT clears both the boot and partition boxes; a following /NOPART
// leaves both clear but changes the text to /NOPART, so the same boxes can stand for two different
// commands. A slash ends a word even inside a report name, which is why "/REPORT=A:/SCAN.RPT"
// splits in two.
INSTANTIATE_TEST_SUITE_P(
    Commands, DosScanOpenTest,
    ::testing::Values(
        SOpenCase{"Empty", "", "QUELLSCN", {EXE, BOOT, PART}},
        SOpenCase{"LowerCaseLocal", "quellscn /local", "QUELLSCN /LOCAL", {LOCAL, EXE, BOOT, PART}},
        SOpenCase{"SlashesSeparateWords", "QUELLSCN/LOCAL/MUTANTS", "QUELLSCN /LOCAL /MUTANTS",
                  {LOCAL, EXE, BOOT, PART, MUT}},
        SOpenCase{"LastDriveWordDecidesAndSwitchesComeInOrder", "QUELLSCN /MUTANTS /LOCAL /X C:",
                  "QUELLSCN C: /MUTANTS /X", {C, EXE, BOOT, PART, MUT}, "", " /X"},
        SOpenCase{"AllDrives", "QUELLSCN /ALLDRIVES", "QUELLSCN /ALLDRIVES", {ALL, EXE, BOOT, PART}},
        SOpenCase{"NoBootThenNoPartShowsWhatEachWordDid", "QUELLSCN /NOBOOT /NOPART", "QUELLSCN /NOPART",
                  {EXE}},
        SOpenCase{"NoPartThenNoBoot", "QUELLSCN /NOPART /NOBOOT", "QUELLSCN /NOBOOT", {EXE}},
        SOpenCase{"NoFiles", "QUELLSCN /NOFILES", "QUELLSCN /NOFILES", {BOOT, PART}},
        SOpenCase{"DoAllFilesTurnsBothOn", "QUELLSCN /DOALLFILES", "QUELLSCN /DOALLFILES",
                  {EXE, DATA, BOOT, PART}},
        SOpenCase{"LastFilesWordDecides", "QUELLSCN /DOALLFILES /NOFILES", "QUELLSCN /NOFILES", {BOOT, PART}},
        SOpenCase{"DriveWithBackslashIsAnOption", "QUELLSCN C:\\ /MUTANTS", "QUELLSCN /MUTANTS C:\\",
                  {EXE, BOOT, PART, MUT}, "", " C:\\"},
        SOpenCase{"ReportWordsAreAppended", "QUELLSCN /REPORT /REPORT=R.TXT",
                  "QUELLSCN /REPORT /REPORT=R.TXT", {EXE, BOOT, PART, REPORT}, "R.TXT"},
        SOpenCase{"ReportWithEmptyName", "QUELLSCN /REPORT=", "QUELLSCN /REPORT=", {EXE, BOOT, PART, REPORT}},
        SOpenCase{"AnyWordBeginningWithReport", "QUELLSCN /REPORTS", "QUELLSCN /REPORT",
                  {EXE, BOOT, PART, REPORT}},
        SOpenCase{"ReportNameIsCutAtASlash", "QUELLSCN /REPORT=A:/SCAN.RPT", "QUELLSCN /REPORT=A: /SCAN.RPT",
                  {EXE, BOOT, PART, REPORT}, "A:", " /SCAN.RPT"},
        SOpenCase{"UnknownWordsKeepTheirSeparator", "QUELLSCN /FOO BAR", "QUELLSCN /FOO BAR",
                  {EXE, BOOT, PART}, "", " /FOO BAR"},
        SOpenCase{"NamesComeBackUpperCase", "quellscn /report=a:\\scan.rpt /xyz",
                  "QUELLSCN /REPORT=A:\\SCAN.RPT /XYZ", {EXE, BOOT, PART, REPORT}, "A:\\SCAN.RPT", " /XYZ"},
        SOpenCase{"OnlyAToZAreUpperCased", "quellscn /\xE9t\xE9", "QUELLSCN /\xE9T\xE9", {EXE, BOOT, PART}, "",
                  " /\xE9T\xE9"},
        SOpenCase{"EveryOption", "QUELLSCN /LOCAL /DOALLFILES /NOPART /MUTANTS /REPORT=A:\\SCAN.RPT /X",
                  "QUELLSCN /LOCAL /DOALLFILES /NOPART /MUTANTS /REPORT=A:\\SCAN.RPT /X",
                  {LOCAL, EXE, DATA, BOOT, MUT, REPORT}, "A:\\SCAN.RPT", " /X"},
        SOpenCase{"SeparatorsBeforeTheProgramWord", "  /QUELLSCN  //LOCAL", "QUELLSCN /LOCAL",
                  {LOCAL, EXE, BOOT, PART}}),
    [](const auto& info) { return std::string(info.param.pszName); });

// --- a command of another program

class DosScanWrongProgramTest : public DosScanDlgTest, public ::testing::WithParamInterface<const char*>
{
};

// No dialog callback is queued here: the one message box is answered and DoModal returns IDCANCEL.
TEST_P(DosScanWrongProgramTest, IsRefusedWithMessage27AndCancel)
{
    m_dlg.m_strCommand = GetParam();
    m_boxes.Answer(IDOK);
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Expecting to edit \"QUELLSCN\" command.");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OK | MB_ICONEXCLAMATION);
    // The help context is the message number added to 0x30000; the confirmation, message 26,
    // follows the same scheme.
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 27);
}

// The first word must be the bare program name, so a path, an extension or an extra letter is
// refused. Text made up only of separators is refused too, although a completely empty command is
// accepted and opens as plain QUELLSCN.
INSTANTIATE_TEST_SUITE_P(Commands, DosScanWrongProgramTest,
                         ::testing::Values("F:\\TOOLS\\QUELLSCN /LOCAL", "QUELLSCN.EXE /LOCAL", "NQUELLSC", "   ",
                                           "/ /", "XQUELLSCN"));

// --- the controls

struct SClickCase
{
    const char* pszName;
    const char* pszCommand;
    std::vector<unsigned> clicks;
    const char* pszResult;
    std::vector<unsigned> checked;
};

class DosScanClickTest : public DosScanDlgTest, public ::testing::WithParamInterface<SClickCase>
{
};

TEST_P(DosScanClickTest, KeepsTheImplicationsAndRebuildsThePreview)
{
    const SClickCase& row = GetParam();
    std::string strShown;
    ASSERT_EQ(Run(row.pszCommand, [&](CDosScanDlg& dlg) {
                  // Clicks are made in order and an id may repeat: three clicks on MUT switch it
                  // on, off and on again, so it ends checked.
                  for (unsigned nID : row.clicks)
                      dlg.Click(nID);
                  strShown = dlg.GetControl(PREVIEW).GetText();
              }),
              IDOK);
    EXPECT_EQ(strShown, row.pszResult);
    EXPECT_EQ(m_dlg.m_strCommand, row.pszResult);
    EXPECT_EQ(Checks(m_dlg), row.checked);
}

// Checking data files also checks executables, and clearing executables clears data files.
// Partitions depend on boot sectors in the same way: clearing boot clears both and gives /NOBOOT,
// and checking partitions brings boot back. Checking boot alone does not restore partitions, so
// from /NOBOOT it gives /NOPART. The three drive boxes replace one another.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DosScanClickTest,
    ::testing::Values(
        SClickCase{"DriveC", "", {C}, "QUELLSCN C:", {C, EXE, BOOT, PART}},
        SClickCase{"LocalReplacesC", "QUELLSCN C:", {LOCAL}, "QUELLSCN /LOCAL", {LOCAL, EXE, BOOT, PART}},
        SClickCase{"AllDrivesReplacesLocal", "QUELLSCN /LOCAL", {ALL}, "QUELLSCN /ALLDRIVES", {ALL, EXE, BOOT, PART}},
        SClickCase{"MutantsOnAndOff", "", {MUT, MUT, MUT}, "QUELLSCN /MUTANTS", {EXE, BOOT, PART, MUT}},
        SClickCase{"DataFilesTurnExecutablesOn", "QUELLSCN /NOFILES", {DATA}, "QUELLSCN /DOALLFILES",
                   {EXE, DATA, BOOT, PART}},
        SClickCase{"DataFilesOffLeavesExecutables", "QUELLSCN /DOALLFILES", {DATA}, "QUELLSCN", {EXE, BOOT, PART}},
        SClickCase{"ExecutablesOffTurnDataFilesOff", "QUELLSCN /DOALLFILES", {EXE}, "QUELLSCN /NOFILES", {BOOT, PART}},
        SClickCase{"ExecutablesOnAgain", "QUELLSCN /NOFILES", {EXE}, "QUELLSCN", {EXE, BOOT, PART}},
        SClickCase{"BootSectorsOffTurnPartitionsOff", "", {BOOT}, "QUELLSCN /NOBOOT", {EXE}},
        SClickCase{"BootSectorsOnWithPartitionsOff", "QUELLSCN /NOBOOT", {BOOT}, "QUELLSCN /NOPART", {EXE, BOOT}},
        SClickCase{"PartitionsOnTurnBootSectorsOn", "QUELLSCN /NOBOOT", {PART}, "QUELLSCN", {EXE, BOOT, PART}},
        SClickCase{"PartitionsOff", "", {PART}, "QUELLSCN /NOPART", {EXE, BOOT}},
        SClickCase{"BootSectorsOnAfterNoBootNoPart", "QUELLSCN /NOBOOT /NOPART", {BOOT}, "QUELLSCN /NOPART",
                   {EXE, BOOT}},
        SClickCase{"ReportOnAndOff", "QUELLSCN /REPORT=R.TXT", {REPORT}, "QUELLSCN", {EXE, BOOT, PART}}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(DosScanDlgTest, ReportFileIsNormalisedWhenLeft)
{
    ASSERT_EQ(Run("quellscn", [&](CDosScanDlg& dlg) {
                  dlg.Click(REPORT);
                  EXPECT_TRUE(dlg.GetControl(REPORTFILE).IsEnabled());
                  // Switching the report on also moves the focus to the file name, ready for
                  // typing.
                  EXPECT_EQ(dlg.GetFocusID(), REPORTFILE);
                  EXPECT_EQ(dlg.GetControl(PREVIEW).GetText(), "QUELLSCN /REPORT");
                  dlg.Type(REPORTFILE, "my report.txt");
                  EXPECT_EQ(dlg.GetControl(PREVIEW).GetText(), "QUELLSCN /REPORT"); // until it is left
                  // Leaving the field is what commits the name: letters become upper case, the
                  // blank becomes an underscore, and only then does the preview pick it up.
                  dlg.MoveFocus(OPTIONS);
                  EXPECT_EQ(dlg.GetControl(REPORTFILE).GetText(), "MY_REPORT.TXT");
                  EXPECT_EQ(dlg.GetControl(PREVIEW).GetText(), "QUELLSCN /REPORT=MY_REPORT.TXT");
                  // Turning the report off keeps the name in the field but not in the command.
                  dlg.Click(REPORT);
                  EXPECT_FALSE(dlg.GetControl(REPORTFILE).IsEnabled());
                  EXPECT_EQ(dlg.GetControl(REPORTFILE).GetText(), "MY_REPORT.TXT");
                  EXPECT_EQ(dlg.GetControl(PREVIEW).GetText(), "QUELLSCN");
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "QUELLSCN");
}

// An emptied name drops the equals sign as well, unlike opening on "/REPORT=", which keeps it.
TEST_F(DosScanDlgTest, EmptyingTheReportFileLeavesTheBareSwitch)
{
    ASSERT_EQ(Run("QUELLSCN /REPORT=R.TXT", [&](CDosScanDlg& dlg) {
                  dlg.Type(REPORTFILE, "");
                  dlg.MoveFocus(OPTIONS);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "QUELLSCN /REPORT");
}

struct SOptionsCase
{
    const char* pszName;
    const char* pszTyped;
    const char* pszResult;
};

class DosScanOptionsTest : public DosScanDlgTest, public ::testing::WithParamInterface<SOptionsCase>
{
};

TEST_P(DosScanOptionsTest, AdditionalOptionsFollowTheFieldWhenItIsLeft)
{
    const SOptionsCase& row = GetParam();
    // Starting with /OLD shows that the typed text replaces the former options instead of being
    // added to them, while /LOCAL, which has its own box, stays.
    ASSERT_EQ(Run("QUELLSCN /LOCAL /OLD", [&](CDosScanDlg& dlg) {
                  dlg.Type(OPTIONS, row.pszTyped);
                  dlg.MoveFocus(EXE);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, row.pszResult);
}

// A blank is put in front only when the text lacks one, and a semicolon is dropped while the
// characters around it stay, so "/A;B" ends as "/AB".
INSTANTIATE_TEST_SUITE_P(
    Typed, DosScanOptionsTest,
    ::testing::Values(SOptionsCase{"GetsALeadingBlank", "/x", "QUELLSCN /LOCAL /X"},
                      SOptionsCase{"KeepsItsLeadingBlank", " /Y Z", "QUELLSCN /LOCAL /Y Z"},
                      SOptionsCase{"EmptyRemovesThem", "", "QUELLSCN /LOCAL"},
                      SOptionsCase{"SemicolonIsRefused", "/A;B", "QUELLSCN /LOCAL /AB"}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(DosScanDlgTest, EnterInTheOptionsFieldTakesWhatWasTyped)
{
    ASSERT_EQ(Run("QUELLSCN", [&](CDosScanDlg& dlg) {
                  dlg.Type(OPTIONS, "/X");
                  // The answer is queued here because Enter closes the dialog within this
                  // callback, and Run then returns before queuing its own. The focus is not moved
                  // first, so accepting must itself take over the typed text.
                  m_boxes.Answer(IDOK);
                  dlg.PressEnter();
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "QUELLSCN /X");
}

// The report name drops semicolons just as the options field does: "A;B" becomes "AB".
TEST_F(DosScanDlgTest, SemicolonIsRefusedInTheReportFile)
{
    ASSERT_EQ(Run("QUELLSCN /REPORT", [&](CDosScanDlg& dlg) {
                  dlg.Type(REPORTFILE, "A;B");
                  dlg.MoveFocus(EXE);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "QUELLSCN /REPORT=AB");
}

// --- accepting

TEST_F(DosScanDlgTest, RefusingMessage26KeepsTheDialogOpen)
{
    m_dlg.m_strCommand = "QUELLSCN";
    // Run is not used because it would confirm straight away, whereas here the first confirmation
    // has to be refused.
    m_runner.Expect<CDosScanDlg>(IDD_DOS_SCAN, [&](CDosScanDlg& dlg) {
        dlg.Click(LOCAL);
        m_boxes.Answer(IDCANCEL);
        dlg.Click(IDOK);
        // After the refusal the dialog is still open with its changes intact, so the later click
        // on MUT adds to /LOCAL in the final command.
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetControl(LOCAL).GetCheck(), 1);
        dlg.Click(MUT);
        m_boxes.Answer(IDOK);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "QUELLSCN /LOCAL /MUTANTS");
    // Each press of OK asks again, hence two boxes.
    ASSERT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Are you sure you want to keep any changes?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 26);
}

TEST_F(DosScanDlgTest, CancelAsksNothing)
{
    m_dlg.m_strCommand = "QUELLSCN";
    m_runner.Expect<CDosScanDlg>(IDD_DOS_SCAN, [&](CDosScanDlg& dlg) {
        dlg.Click(LOCAL);
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    // Even with a changed box, cancelling shows no confirmation, so no answer is queued.
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(DosScanDlgTest, HelpButtonAndF1OpenTheDialogsTopic)
{
    CWinApp app;
    CHelpRecorder help;
    m_dlg.m_strCommand = "QUELLSCN";
    m_runner.Expect<CDosScanDlg>(IDD_DOS_SCAN, [&](CDosScanDlg& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        dlg.PressF1();
        dlg.Click(IDCANCEL);
    });
    m_dlg.DoModal();
    const CHelpRecorder::SRequest topic{CHelpRecorder::EKind::Context, 0x20000u + 15};
    // The button and F1 ask for the same topic, so two equal requests are expected.
    EXPECT_THAT(help.m_requests, ElementsAre(topic, topic));
}

// --- the report pick list

TEST_F(DosScanDlgTest, ReportPickListIsLoadedOnceWhenFirstDroppedDown)
{
    StorePickList("NQSReportNames", {"A.RPT", "B.RPT"});
    ASSERT_EQ(Run("QUELLSCN /REPORT", [&](CDosScanDlg& dlg) {
                  // The list is still empty after opening; the profile is read at the first
                  // drop-down.
                  EXPECT_EQ(dlg.GetControl(REPORTFILE).GetCount(), 0);
                  dlg.DropDown(REPORTFILE);
                  EXPECT_THAT(Items(dlg.GetControl(REPORTFILE)), ElementsAre("A.RPT", "B.RPT"));
                  dlg.CloseUp(REPORTFILE);
                  // This overwrites the first stored entry while the dialog is open. Reading the
                  // profile again would show C.RPT first, so the unchanged items below prove that
                  // the second drop-down keeps the loaded list.
                  StorePickList("NQSReportNames", {"C.RPT"});
                  dlg.MoveFocus(EXE);
                  dlg.DropDown(REPORTFILE);
                  EXPECT_THAT(Items(dlg.GetControl(REPORTFILE)), ElementsAre("A.RPT", "B.RPT"));
                  dlg.ChooseItem(REPORTFILE, 1);
                  dlg.MoveFocus(EXE);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "QUELLSCN /REPORT=B.RPT");
    // The chosen name moves to the front without being duplicated. The save starts from the list
    // held by the dialog, so C.RPT, written in the meantime, is replaced.
    EXPECT_THAT(StoredPickList("NQSReportNames"), ElementsAre("B.RPT", "A.RPT"));
}

TEST_F(DosScanDlgTest, OkLoadsTheReportPickListBeforeSavingIt)
{
    StorePickList("NQSReportNames", {"A.RPT", "B.RPT"});
    // The list is never dropped down here, so A.RPT and B.RPT can move down one place behind the
    // new name only if OK reads them first.
    ASSERT_EQ(Run("QUELLSCN /REPORT=new.rpt"), IDOK);
    EXPECT_THAT(StoredPickList("NQSReportNames"), ElementsAre("NEW.RPT", "A.RPT", "B.RPT"));
}

TEST_F(DosScanDlgTest, OkWithAnEmptyReportFileLeavesThePickList)
{
    StorePickList("NQSReportNames", {"A.RPT"});
    // A bare /REPORT has no name to remember, so accepting it adds no blank entry and keeps the
    // stored one.
    ASSERT_EQ(Run("QUELLSCN /REPORT"), IDOK);
    EXPECT_THAT(StoredPickList("NQSReportNames"), ElementsAre("A.RPT"));
}
} // namespace
