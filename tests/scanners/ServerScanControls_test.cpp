/*
 * Drives the server scan dialog with clicks, typing and focus changes and checks the command it
 * builds. A test gives Run a starting command, a volume list and a function that plays the user;
 * Run then presses OK and confirms, unless the dialog has ended. Checks inside that function see
 * the open dialog, those after Run see what it handed back. Typed text is taken into the command
 * when its field is left, so many tests move the focus before they look at the preview. Answers to
 * message boxes are queued in m_boxes before the action that raises the box.
 */
#include "scanners/ServerScanDlg.h"

#include "ServerScanDlgFixture.h"
#include "support/HelpRecorder.h"
#include "platform/WinApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using namespace server_scan_test;

namespace
{
// --- what to check and how to repair

struct SRepairCase
{
    const char* pszName;
    const char* pszCommand;
    unsigned nClick;
    // Expected twice: in the preview right after the click, and in the command handed back by OK.
    const char* pszResult;
    // In the order of the ids given to Checked, because the vectors are compared element by
    // element.
    std::vector<unsigned> checked;
    bool bMoveDirectory; // 1066 and 1057 enabled, 1057 focused
};

class ServerScanRepairTest : public ServerScanDlgTest, public ::testing::WithParamInterface<SRepairCase>
{
};

TEST_P(ServerScanRepairTest, ChoosesOneModeAndItsSwitches)
{
    const SRepairCase& row = GetParam();
    ASSERT_EQ(Run(row.pszCommand, "", [&](CServerScanDlg& dlg) {
                  dlg.Click(row.nClick);
                  EXPECT_EQ(Preview(dlg), row.pszResult);
                  EXPECT_EQ(dlg.GetControl(MOVEGROUP).IsEnabled(), row.bMoveDirectory);
                  EXPECT_EQ(dlg.GetControl(MOVEDIR).IsEnabled(), row.bMoveDirectory);
                  // Compares two bools, so a row with false also fails if the focus lands in the
                  // directory field.
                  EXPECT_EQ(dlg.GetFocusID() == MOVEDIR, row.bMoveDirectory);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, row.pszResult);
    EXPECT_EQ(Checked(m_dlg, {DATA, MUT, NOREPAIR, REPAIR, BACKUPS, MOVE}), row.checked);
}

// Each row is one click on a dialog opened with the given command. /REPAIR is read as data files
// plus disinfect, so switching data files off in "NQUELLSC /REPAIR" leaves /DISINFECT. Choosing
// repair with backups on "/MOVE=sys:\\bad" keeps the directory in upper case and puts /DISINFECT
// in front. An empty starting command is taken as NQUELLSC without switches.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ServerScanRepairTest,
    ::testing::Values(
        SRepairCase{"Repair", "", REPAIR, "NQUELLSC /DISINFECT", {REPAIR}, false},
        SRepairCase{"BackupsTakeTheDirectoryStillTyped", "NQUELLSC /MOVE=sys:\\bad", BACKUPS,
                    "NQUELLSC /DISINFECT /MOVE=SYS:\\BAD", {BACKUPS}, true},
        SRepairCase{"MoveWithoutDirectory", "NQUELLSC /DISINFECT", MOVE, "NQUELLSC /MOVE", {MOVE}, true},
        SRepairCase{"RepairDropsTheDirectory", "NQUELLSC /DISINFECT /MOVE=X", REPAIR, "NQUELLSC /DISINFECT",
                    {REPAIR}, false},
        SRepairCase{"NoRepairDropsEverySwitch", "NQUELLSC /DISINFECT /MOVE=X", NOREPAIR, "NQUELLSC", {NOREPAIR},
                    false},
        SRepairCase{"DataFiles", "NQUELLSC", DATA, "NQUELLSC /DOALLFILES", {DATA, NOREPAIR}, false},
        SRepairCase{"DataFilesOff", "NQUELLSC /REPAIR", DATA, "NQUELLSC /DISINFECT", {REPAIR}, false},
        SRepairCase{"Mutants", "NQUELLSC", MUT, "NQUELLSC /MUTANTS", {MUT, NOREPAIR}, false}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ServerScanDlgTest, MoveDirectoryIsNormalisedWhenLeftAndKeptInTheField)
{
    ASSERT_EQ(Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(MOVE);
                  dlg.Type(MOVEDIR, "sys:\\bad files");
                  // Leaving the field is what normalises it: letters go to upper case and the
                  // blank becomes '_'.
                  dlg.MoveFocus(OPTIONS);
                  EXPECT_EQ(dlg.GetControl(MOVEDIR).GetText(), "SYS:\\BAD_FILES");
                  EXPECT_EQ(Preview(dlg), "NQUELLSC /MOVE=SYS:\\BAD_FILES");
                  // With no repair the directory leaves the command but stays in its field, which
                  // is why the next click on BACKUPS can bring SYS:\BAD_FILES back without typing.
                  dlg.Click(NOREPAIR);
                  EXPECT_EQ(Preview(dlg), "NQUELLSC");
                  dlg.Click(BACKUPS);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC /DISINFECT /MOVE=SYS:\\BAD_FILES");
}

// --- output

TEST_F(ServerScanDlgTest, ReportFileIsNormalisedWhenLeft)
{
    ASSERT_EQ(Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(REPORT);
                  EXPECT_EQ(dlg.GetFocusID(), REPORTFILE);
                  dlg.Type(REPORTFILE, "scan report.rpt");
                  // The name is normalised on leaving, as the move directory is: "scan report.rpt"
                  // becomes SCAN_REPORT.RPT. Without this step the preview would not have the name
                  // yet.
                  dlg.MoveFocus(OPTIONS);
                  EXPECT_EQ(Preview(dlg), "NQUELLSC /REPORT=SCAN_REPORT.RPT");
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC /REPORT=SCAN_REPORT.RPT");
}

TEST_F(ServerScanDlgTest, ReportOffDropsSwitchAndName)
{
    // The command holds both a bare /REPORT and one with a name. One tick box stands for the two,
    // so a single click must remove both.
    ASSERT_EQ(Run("NQUELLSC /REPORT /REPORT=R", "", [&](CServerScanDlg& dlg) { dlg.Click(REPORT); }), IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC");
    EXPECT_FALSE(m_dlg.GetControl(REPORTFILE).IsEnabled());
    // The disabled field still shows the old name; the command is built from the tick box and not
    // from the text alone.
    EXPECT_EQ(m_dlg.GetControl(REPORTFILE).GetText(), "R");
}

TEST_F(ServerScanDlgTest, PrintQueueTakesTheNormalisedName)
{
    ASSERT_EQ(Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(QUEUE);
                  EXPECT_TRUE(dlg.GetControl(QUEUENAME).IsEnabled());
                  EXPECT_EQ(dlg.GetFocusID(), QUEUENAME);
                  // Ticking shows at once, as a bare /QUEUE, although no name has been given. The
                  // name joins it when the field is left.
                  EXPECT_EQ(Preview(dlg), "NQUELLSC /QUEUE");
                  dlg.Type(QUEUENAME, "pq 1");
                  dlg.MoveFocus(OPTIONS);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC /QUEUE=PQ_1");
}

TEST_F(ServerScanDlgTest, PrintQueueLeftEmptyTurnsPrintingOffWithMessage11)
{
    ASSERT_EQ(Run("NQUELLSC /MUTANTS", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(QUEUE);
                  // Queued ahead, because the next focus change raises the message while MoveFocus
                  // is still running.
                  m_boxes.Answer(IDOK);
                  dlg.MoveFocus(OPTIONS);
                  EXPECT_EQ(dlg.GetControl(QUEUE).GetCheck(), 0);
                  EXPECT_FALSE(dlg.GetControl(QUEUENAME).IsEnabled());
                  // The bare /QUEUE is gone again and the other switch is untouched.
                  EXPECT_EQ(Preview(dlg), "NQUELLSC /MUTANTS");
              }),
              IDOK);
    // The second box is the question that Run's own OK raises; the first is the one under test.
    ASSERT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Must specify a Print Queue when you turn on printing,");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OK | MB_ICONEXCLAMATION);
    // The help context of a message is 0x30000 plus its number, which is how the tests tell the
    // messages apart.
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 11);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC /MUTANTS");
}

TEST_F(ServerScanDlgTest, UntickingPrintingWhileTheEmptyQueueHasTheFocusAsksOnceAndLeavesItOff)
{
    ASSERT_EQ(Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(QUEUE); // the empty queue field takes the focus
                  m_boxes.Answer(IDOK);
                  dlg.Click(QUEUE); // message 11 as the field is left; the box swallows the click
                  // Leaving the field has already turned printing off. If the click went through
                  // as well, it would toggle the box back on.
                  EXPECT_EQ(dlg.GetControl(QUEUE).GetCheck(), 0);
                  EXPECT_FALSE(dlg.GetControl(QUEUENAME).IsEnabled());
                  // The focus still ends on the tick box that was clicked, not back in the queue
                  // field, which is disabled by now.
                  EXPECT_EQ(dlg.GetFocusID(), QUEUE);
                  EXPECT_EQ(Preview(dlg), "NQUELLSC");
              }),
              IDOK);
    ASSERT_EQ(m_boxes.m_boxes.size(), 2u); // message 11, then the keep-changes question
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 11);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC");
}

TEST_F(ServerScanDlgTest, PrintingOffDropsSwitchAndName)
{
    // As with the report, one click takes away the switch together with its name.
    ASSERT_EQ(Run("NQUELLSC /QUEUE=PQ1", "", [&](CServerScanDlg& dlg) { dlg.Click(QUEUE); }), IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC");
}

TEST_F(ServerScanDlgTest, AdditionalOptionsFollowTheFieldWhenItIsLeft)
{
    ASSERT_EQ(Run("NQUELLSC /OLD", "", [&](CServerScanDlg& dlg) {
                  dlg.Type(OPTIONS, "/new;er /x");
                  // Typing alone changes nothing: until the field is left, the command keeps the
                  // options it was opened with.
                  EXPECT_EQ(Preview(dlg), "NQUELLSC /OLD");
                  dlg.MoveFocus(MUT);
              }),
              IDOK);
    // The ';' is dropped without splitting the word, so "/new;er /x" gives /NEWER and /X, and the
    // new text replaces /OLD instead of being added to it.
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC /NEWER /X");
}

TEST_F(ServerScanDlgTest, EnterInAFieldTakesWhatWasTyped)
{
    ASSERT_EQ(Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(QUEUE);
                  dlg.Type(QUEUENAME, "pq1");
                  // For the keep-changes question that Enter raises. Enter ends the dialog here,
                  // so Run sees it ended and neither queues an answer nor presses OK.
                  m_boxes.Answer(IDOK);
                  dlg.PressEnter();
              }),
              IDOK);
    // The focus never left the queue field before Enter, so Enter itself has to take the text
    // over, normalised like any other.
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC /QUEUE=PQ1");
}

TEST_F(ServerScanDlgTest, EnterInAnEmptyQueueFieldAsksForItOnce)
{
    ASSERT_EQ(Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(QUEUE);
                  m_boxes.Answer(IDOK);     // message 11
                  // The order matters: Enter first takes the empty field over, which raises
                  // message 11, and then goes on to the keep-changes question. Refusing that one
                  // keeps the dialog open.
                  m_boxes.Answer(IDCANCEL); // message 26
                  dlg.PressEnter();
                  EXPECT_FALSE(dlg.IsEnded());
                  // Must raise no further box, because message 11 has already turned printing off.
                  // A second message 11 would make the count below wrong.
                  dlg.MoveFocus(MUT);
              }),
              IDOK);
    // Message 11 once, then message 26 twice: refused after Enter and confirmed after Run's OK.
    ASSERT_EQ(m_boxes.m_boxes.size(), 3u);
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 11);
    EXPECT_EQ(m_boxes.m_boxes[1].nHelpContext, 0x30000u + 26);
    EXPECT_EQ(m_boxes.m_boxes[2].nHelpContext, 0x30000u + 26);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC");
}

// --- accepting

TEST_F(ServerScanDlgTest, RefusingMessage26KeepsTheDialogAndTheVolumeList)
{
    // Has to be set up before the click on ADD, which opens the New Volumes dialog.
    ExpectNewVolumes("VOL2");
    ASSERT_EQ(Run("NQUELLSC", "SYS:", [&](CServerScanDlg& dlg) {
                  dlg.Click(ADD);
                  m_boxes.Answer(IDCANCEL);
                  dlg.Click(IDOK);
                  EXPECT_FALSE(dlg.IsEnded());
                  // The added volume is already in the list box and the preview, but
                  // m_strVolumeList changes only when the OK is confirmed. Writing it before the
                  // question would leak a refused change to the caller.
                  EXPECT_EQ(dlg.m_strVolumeList, "SYS:");
                  EXPECT_EQ(Preview(dlg), "NQUELLSC VOL2:");
              }),
              IDOK);
    // The second OK, pressed by Run and confirmed, hands back the list with VOL2: in it.
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,VOL2:");
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Are you sure you want to keep any changes?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OKCANCEL | MB_ICONEXCLAMATION);
}

TEST_F(ServerScanDlgTest, HelpButtonAndF1OpenTheDialogsTopic)
{
    CWinApp app;
    CHelpRecorder help;
    ASSERT_EQ(Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
                  dlg.Click(IDC_HELP_BUTTON);
                  dlg.PressF1();
              }),
              IDOK);
    const CHelpRecorder::SRequest topic{CHelpRecorder::EKind::Context, 0x20000u + 107};
    // Two equal requests, one from the button and one from F1.
    EXPECT_THAT(help.m_requests, ElementsAre(topic, topic));
}

// --- pick lists

TEST_F(ServerScanDlgTest, EachPickListIsLoadedOnceWhenItsComboFirstDropsDown)
{
    StorePickList("NQSReportNames", {"R1"});
    StorePickList("NQSBackupDirNames", {"D1", "D2"});
    StorePickList("NQSPrintQueueNames", {"Q1"});
    ASSERT_EQ(Run("NQUELLSC /MOVE /REPORT /QUEUE=Q", "", [&](CServerScanDlg& dlg) {
                  // None of the combos has items before it drops down, even though the profile
                  // already holds lists for them.
                  for (unsigned nID : {REPORTFILE, MOVEDIR, QUEUENAME})
                      EXPECT_EQ(dlg.GetControl(nID).GetCount(), 0) << nID;
                  dlg.DropDown(MOVEDIR);
                  dlg.CloseUp(MOVEDIR);
                  dlg.DropDown(REPORTFILE);
                  dlg.CloseUp(REPORTFILE);
                  dlg.DropDown(QUEUENAME);
                  dlg.CloseUp(QUEUENAME);
                  // Changes the stored list after the combo was loaded. The second drop-down must
                  // still show D1 and D2, which proves that the list is not read again.
                  StorePickList("NQSBackupDirNames", {"OTHER"});
                  dlg.DropDown(MOVEDIR);
                  EXPECT_THAT(Items(dlg.GetControl(MOVEDIR)), ElementsAre("D1", "D2"));
                  EXPECT_THAT(Items(dlg.GetControl(REPORTFILE)), ElementsAre("R1"));
                  EXPECT_THAT(Items(dlg.GetControl(QUEUENAME)), ElementsAre("Q1"));
                  // Index 1 is D2, the second of the two items loaded.
                  dlg.ChooseItem(MOVEDIR, 1);
                  dlg.MoveFocus(OPTIONS);
              }),
              IDOK);
    EXPECT_EQ(m_dlg.m_strCommand, "NQUELLSC /MOVE=D2 /REPORT /QUEUE=Q");
    // The chosen name moves to the front and is not entered twice. OTHER is gone, because OK
    // builds on the list that the combo had loaded.
    EXPECT_THAT(StoredPickList("NQSBackupDirNames"), ElementsAre("D2", "D1"));
    EXPECT_THAT(StoredPickList("NQSReportNames"), ElementsAre("R1")); // no report file typed
    // Q was never picked from the list; it came with the command and is recorded in front of Q1.
    EXPECT_THAT(StoredPickList("NQSPrintQueueNames"), ElementsAre("Q", "Q1"));
}

TEST_F(ServerScanDlgTest, OkRecordsEveryNamedComboInItsPickList)
{
    StorePickList("NQSReportNames", {"OLD.RPT"});
    // The user does nothing, so the names recorded are those of the command, in upper case. No
    // combo drops down, and OLD.RPT must still survive behind the new name.
    ASSERT_EQ(Run("NQUELLSC /DISINFECT /MOVE=sys:\\bad /REPORT=r.rpt /QUEUE=pq1", "", [](CServerScanDlg&) {}),
              IDOK);
    EXPECT_THAT(StoredPickList("NQSReportNames"), ElementsAre("R.RPT", "OLD.RPT"));
    EXPECT_THAT(StoredPickList("NQSBackupDirNames"), ElementsAre("SYS:\\BAD"));
    EXPECT_THAT(StoredPickList("NQSPrintQueueNames"), ElementsAre("PQ1"));
}
} // namespace
