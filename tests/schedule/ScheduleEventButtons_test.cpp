// The Schedule Event dialog's buttons and lists that open or read other parts
// of the program: the scanner options, the response tables, help.
#include "ScheduleEventFixture.h"

#include "platform/WinApp.h"
#include "scanners/DosScanDlg.h"
#include "scanners/ServerScanDlg.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
// Without a USER item this is a server event, so the scanner button opens the server scanner
// first.
constexpr const char* SERVER_EVENT = "TITLE=Scan;COMMAND=NQUELLSC SYS:;TIME=12:0;";

std::string Text(CScheduleEventDlg& dlg, unsigned nID)
{
    return dlg.GetControl(nID).GetText();
}

TEST_F(CScheduleEventTest, TheResponseDropDownListsTheDocumentsTablesInItsOrder)
{
    // Expected message boxes are named before the dialog runs; this one belongs to the OK click at
    // the end.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_doc.CreateTable("MINE");
    std::vector<std::string> names;
    for (const auto& pTable : m_doc.GetTableList())
        names.push_back(pTable->m_strName);
    ASSERT_EQ(names.back(), "MINE");
    // GONE is not among the document's tables. The field must keep such a name, both on opening
    // and when the list is filled, until the user picks another.
    Run("RESPONSE=GONE;TIME=1:0;", [&](CScheduleEventDlg& dlg) {
        CControl& combo = dlg.GetControl(IDC_RESPONSE);
        EXPECT_EQ(combo.GetText(), "GONE");
        dlg.DropDown(IDC_RESPONSE);
        EXPECT_EQ(Items(combo), names);
        EXPECT_EQ(combo.GetText(), "GONE") << "the text being edited stays";
        dlg.ChooseItem(IDC_RESPONSE, static_cast<int>(names.size()) - 1);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_fields.m_strResponse, "MINE");
}

TEST_F(CScheduleEventTest, TheResponseButtonRunsTheEditorOnTheFieldsTableAndTakesBackItsChoice)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run("RESPONSE=QSSTANDARD;TIME=1:0;", [this](CScheduleEventDlg& dlg) {
        // The editor's script has to be set before the button is clicked, because the click runs
        // the editor to its end: the very next line already sees the table chosen there.
        m_dialogs.Expect(IDD_RESPONSE_TABLES, [](CDialog& editor) {
            CControl& tables = editor.GetControl(IDC_TABLES_LIST);
            ASSERT_GE(tables.GetCurSel(), 0);
            EXPECT_EQ(tables.GetItemText(tables.GetCurSel()), "QSSTANDARD");
            editor.ChooseItem(IDC_TABLES_LIST, tables.FindStringExact(-1, "QSEXTENDED"));
            editor.Click(IDC_TABLES_CLOSE);
        });
        dlg.Click(IDC_RESPONSE_EDITOR);
        EXPECT_EQ(Text(dlg, IDC_RESPONSE), "QSEXTENDED");
        dlg.Click(IDOK);
    });
    EXPECT_THAT(m_dialogs.GetOpened(), ElementsAre(IDD_SCHEDULE_EVENT, IDD_RESPONSE_TABLES));
    EXPECT_EQ(m_dlg.m_fields.m_strResponse, "QSEXTENDED");
}

TEST_F(CScheduleEventTest, TheScannerButtonOpensTheOptionsOfTheLocationsScanner)
{
    // The boxes in order of appearance: OK in the server scanner, the refusal by the workstation
    // scanner, OK in the workstation scanner, and OK in the event dialog itself.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_EXPECTING_COMMAND);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(SERVER_EVENT, [this](CScheduleEventDlg& dlg) {
        m_dialogs.Expect<CServerScanDlg>(IDD_SERVER_SCAN, [](CServerScanDlg& scan) {
            EXPECT_EQ(scan.m_strCommand, "NQUELLSC SYS:");
            EXPECT_EQ(scan.m_strVolumeList, "SYS:,VOL1:,VOL2:,VOL3:,VOL4:");
            scan.Click(IDC_NQS_MUTANTS);
            scan.Click(IDOK);
        });
        dlg.Click(IDC_EVENT_SCANNER);
        EXPECT_EQ(Text(dlg, IDC_EVENT_COMMAND), "NQUELLSC SYS: /MUTANTS");

        // Switched to the user's workstation: the workstation scanner, which
        // refuses the server's command and closes as cancelled.
        dlg.Click(IDC_EVENT_USER);
        dlg.Click(IDC_EVENT_SCANNER);
        EXPECT_EQ(Text(dlg, IDC_EVENT_COMMAND), "NQUELLSC SYS: /MUTANTS");

        // With the command emptied the workstation scanner has nothing to refuse and starts from a
        // bare QUELLSCN.
        dlg.Type(IDC_EVENT_COMMAND, "");
        m_dialogs.Expect<CDosScanDlg>(IDD_DOS_SCAN, [](CDosScanDlg& scan) {
            EXPECT_EQ(scan.GetControl(IDC_SCAN_PREVIEW).GetText(), "QUELLSCN");
            scan.Click(IDC_DOS_LOCAL);
            scan.Click(IDOK);
        });
        dlg.Click(IDC_EVENT_SCANNER);
        EXPECT_EQ(Text(dlg, IDC_EVENT_COMMAND), "QUELLSCN /LOCAL");
        dlg.Click(IDOK);
    });
    // IDD_DOS_SCAN stands here twice because the refused attempt counts as opened, although it
    // needed no script.
    EXPECT_THAT(m_dialogs.GetOpened(), ElementsAre(IDD_SCHEDULE_EVENT, IDD_SERVER_SCAN, IDD_DOS_SCAN, IDD_DOS_SCAN));
    const std::string strKeep = "Are you sure you want to keep any changes?";
    EXPECT_THAT(BoxTexts(), ElementsAre(strKeep, "Expecting to edit \"QUELLSCN\" command.", strKeep, strKeep));
    EXPECT_EQ(m_dlg.m_fields.m_strCommand, "QUELLSCN /LOCAL");
    EXPECT_EQ(m_dlg.m_fields.m_nLocation, LOCATION_USER);
}

TEST_F(CScheduleEventTest, TheServerScannerHandsBackTheVolumeListOnlyWhenConfirmed)
{
    // A single box is enough for the whole test: the confirmed scanner asks, while the cancelled
    // one and Escape in the event dialog do not.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // The names dialog opens from within the scanner's script, through IDC_NQS_ADD, so both
    // scripts must be in place before the scanner button is clicked. The button that closes the
    // scanner is the only difference between the two rounds.
    auto addVolume = [this](int nButton) {
        m_dialogs.Expect(IDD_NEW_VOLUMES, [](CDialog& names) {
            names.Type(IDC_NEW_VOLUMES_TEXT, "VOL9");
            names.Click(IDOK);
        });
        m_dialogs.Expect(IDD_SERVER_SCAN, [nButton](CDialog& scan) {
            scan.Click(IDC_NQS_ADD);
            scan.Click(nButton);
        });
    };
    Run(SERVER_EVENT, [&](CScheduleEventDlg& dlg) {
        addVolume(IDCANCEL);
        dlg.Click(IDC_EVENT_SCANNER);
        // The volume was added inside the scanner, but cancelling drops it from the list and from
        // the command alike.
        EXPECT_EQ(dlg.m_strVolumeList, "SYS:,VOL1:,VOL2:,VOL3:,VOL4:");
        EXPECT_EQ(Text(dlg, IDC_EVENT_COMMAND), "NQUELLSC SYS:");
        addVolume(IDOK);
        dlg.Click(IDC_EVENT_SCANNER);
        dlg.PressEscape();
    });
    // Escape ended the event dialog, yet the longer list is still there: it was taken over when
    // the scanner was confirmed, not when the event is. The typed VOL9 has gained its colon on the
    // way.
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,VOL1:,VOL2:,VOL3:,VOL4:,VOL9:");
    EXPECT_EQ(m_dlg.GetControl(IDC_EVENT_COMMAND).GetText(), "NQUELLSC SYS: VOL9:");
}

TEST_F(CScheduleEventTest, HelpOpensTheDialogsTopic)
{
    CWinApp app;
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        dlg.PressF1();
        // Asking for help must leave the dialog open, whether by button or by F1, and both ways
        // request the same topic.
        EXPECT_FALSE(dlg.IsEnded());
        dlg.PressEscape();
    });
    const CHelpRecorder::SRequest topic{CHelpRecorder::EKind::Context, 0x20008};
    EXPECT_THAT(m_help.m_requests, ElementsAre(topic, topic));
}
} // namespace
