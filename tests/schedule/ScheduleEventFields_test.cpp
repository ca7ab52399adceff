// The Schedule Event dialog's other fields: location and user, the pick lists,
// the response list, help, and OK with its question and checks.
#include "ScheduleEventFixture.h"

#include "platform/WinApp.h"
#include "scanners/DosScanDlg.h"
#include "scanners/ServerScanDlg.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
constexpr const char* SERVER_EVENT = "TITLE=Scan;COMMAND=NQUELLSC SYS:;TIME=12:0;";
constexpr const char* USER_EVENT = "TITLE=Scan;USER=GUEST;COMMAND=QUELLSCN /LOCAL;TIME=12:0;";

std::string Text(CScheduleEventDlg& dlg, unsigned nID)
{
    return dlg.GetControl(nID).GetText();
}

TEST_F(CScheduleEventTest, TheUserComboIsEnabledOnlyForAWorkstationEvent)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_SERVER).GetCheck(), 1);
        EXPECT_FALSE(dlg.GetControl(IDC_EVENT_USER_NAME).IsEnabled());
        dlg.Click(IDC_EVENT_USER);
        EXPECT_TRUE(dlg.GetControl(IDC_EVENT_USER_NAME).IsEnabled());
        dlg.Click(IDC_EVENT_SERVER);
        EXPECT_FALSE(dlg.GetControl(IDC_EVENT_USER_NAME).IsEnabled());
        dlg.Click(IDC_EVENT_USER);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_fields.m_nLocation, LOCATION_USER);

    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_USER).GetCheck(), 1);
        EXPECT_TRUE(dlg.GetControl(IDC_EVENT_USER_NAME).IsEnabled());
        EXPECT_EQ(Text(dlg, IDC_EVENT_USER_NAME), "GUEST");
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TheFirstUserDropDownFillsTheSortedListAndShowsItsFirstName)
{
    m_doc.SetUserList("ID=SUPERVISOR,GUEST,ADMIN;");
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        CControl& combo = dlg.GetControl(IDC_EVENT_USER_NAME);
        EXPECT_EQ(combo.GetCount(), 0);
        dlg.DropDown(IDC_EVENT_USER_NAME);
        EXPECT_THAT(Items(combo), ElementsAre("ADMIN", "GUEST", "SUPERVISOR"));
        EXPECT_EQ(combo.GetText(), "ADMIN") << "the shown GUEST is replaced";

        dlg.CloseUp(IDC_EVENT_USER_NAME);
        dlg.Type(IDC_EVENT_USER_NAME, "backup");
        dlg.DropDown(IDC_EVENT_USER_NAME);
        EXPECT_EQ(combo.GetCount(), 3) << "filled once";
        EXPECT_EQ(combo.GetText(), "backup");
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TheUserListKeepsAnEmptyNameBetweenCommasButNotATrailingOne)
{
    m_doc.SetUserList("ID=ZED,,ADMIN,;");
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.DropDown(IDC_EVENT_USER_NAME);
        EXPECT_THAT(Items(dlg.GetControl(IDC_EVENT_USER_NAME)), ElementsAre("", "ADMIN", "ZED"));
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TheCommandDropDownOffersThePickListOfTheLocation)
{
    WritePickList("QS-NetWare", {"NQUELLSC VOL1:", "NQUELLSC SYS:"});
    WritePickList("QS-DOS", {"QUELLSCN /LOCAL"});
    Run(SERVER_EVENT, [&](CScheduleEventDlg& dlg) {
        CControl& combo = dlg.GetControl(IDC_EVENT_COMMAND);
        dlg.Type(IDC_EVENT_COMMAND, "NQUELLSC VOL2:");
        dlg.DropDown(IDC_EVENT_COMMAND);
        EXPECT_THAT(Items(combo), ElementsAre("NQUELLSC VOL1:", "NQUELLSC SYS:"));
        EXPECT_EQ(combo.GetText(), "NQUELLSC VOL2:") << "the text being edited stays";
        dlg.CloseUp(IDC_EVENT_COMMAND);

        // The same location again: not read again.
        WritePickList("QS-NetWare", {"CHANGED"});
        dlg.DropDown(IDC_EVENT_COMMAND);
        EXPECT_THAT(Items(combo), ElementsAre("NQUELLSC VOL1:", "NQUELLSC SYS:"));
        dlg.CloseUp(IDC_EVENT_COMMAND);

        dlg.Click(IDC_EVENT_USER);
        dlg.DropDown(IDC_EVENT_COMMAND);
        EXPECT_THAT(Items(combo), ElementsAre("QUELLSCN /LOCAL"));
        dlg.CloseUp(IDC_EVENT_COMMAND);

        dlg.Click(IDC_EVENT_SERVER);
        dlg.DropDown(IDC_EVENT_COMMAND);
        EXPECT_THAT(Items(combo), ElementsAre("CHANGED", "NQUELLSC SYS:")) << "read again";
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, OkPushesTheCommandOntoThePickListOfTheLocation)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    WritePickList("QS-DOS", {"QUELLSCN /LOCAL"});
    WritePickList("QS-NetWare", {"NQUELLSC SYS:"});
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        // Never dropped down: the list is read before it is saved.
        dlg.Click(IDC_EVENT_USER);
        dlg.Type(IDC_EVENT_COMMAND, "quellscn c:");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(Profile().GetString("QS-DOS", "COMMAND1", ""), "QUELLSCN C:");
    EXPECT_EQ(Profile().GetString("QS-DOS", "COMMAND2", ""), "QUELLSCN /LOCAL");
    EXPECT_EQ(Profile().GetString("QS-NetWare", "COMMAND1", ""), "NQUELLSC SYS:");
    EXPECT_EQ(Profile().GetString("QS-NetWare", "COMMAND2", ""), "");
    EXPECT_EQ(m_dlg.m_fields.m_strCommand, "quellscn c:") << "the command is kept as typed";
}

TEST_F(CScheduleEventTest, TheNotifyListIsLoadedOnceUpperCasedWhenLeftAndSavedOnOk)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    WritePickList("NotifyLists", {"SUPERVISOR", "OPS"});
    Run(SERVER_EVENT, [&](CScheduleEventDlg& dlg) {
        CControl& combo = dlg.GetControl(IDC_NOTIFY);
        dlg.Type(IDC_NOTIFY, "admin, ops");
        dlg.DropDown(IDC_NOTIFY);
        EXPECT_THAT(Items(combo), ElementsAre("SUPERVISOR", "OPS"));
        EXPECT_EQ(combo.GetText(), "admin, ops");
        dlg.CloseUp(IDC_NOTIFY);
        WritePickList("NotifyLists", {"CHANGED"});
        dlg.DropDown(IDC_NOTIFY);
        EXPECT_EQ(combo.GetCount(), 2) << "loaded once";
        dlg.CloseUp(IDC_NOTIFY);

        dlg.MoveFocus(IDC_EVENT_TITLE);
        EXPECT_EQ(combo.GetText(), "ADMIN, OPS");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_fields.m_strNotify, "ADMIN, OPS");
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND1", ""), "ADMIN, OPS");
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND2", ""), "SUPERVISOR");
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND3", ""), "OPS");
}

TEST_F(CScheduleEventTest, EnterInAFieldGivesItsLostFocusStepBeforeTheQuestion)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_MINUTE, "5");
        dlg.PressEnter();
        EXPECT_TRUE(dlg.IsEnded());
    });
    EXPECT_EQ(m_dlg.GetControl(IDC_EVENT_MINUTE).GetText(), "05");
    EXPECT_EQ(m_dlg.m_strDescription, "Daily at 12:05.");

    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_NOTIFY, "ops");
        dlg.PressEnter();
    });
    EXPECT_EQ(m_dlg.m_fields.m_strNotify, "OPS");
}

TEST_F(CScheduleEventTest, OkWithANewUserUpperCasesItAndAddsItToTheUserList)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_USER_NAME, "backup");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_fields.m_strUser, "BACKUP");
    EXPECT_EQ(m_dlg.m_strUserList, "GUEST,SUPERVISOR,BACKUP");

    // A name the list already holds as text is not added again.
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_USER_NAME, "super");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_strUserList, "GUEST,SUPERVISOR");
}

TEST_F(CScheduleEventTest, OkAsksFirstAndCancellingTheQuestionKeepsEditing)
{
    m_boxes.Expect(IDS_KEEP_CHANGES, IDCANCEL);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(SERVER_EVENT, [&](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_TITLE, "Renamed");
        dlg.Click(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.m_fields.m_strTitle, "Scan") << "nothing read";
        dlg.Click(IDOK);
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("Are you sure you want to keep any changes?",
                                        "Are you sure you want to keep any changes?"));
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_fields.m_strTitle, "Renamed");
}

TEST_F(CScheduleEventTest, APeriodOfZeroIsRefusedUntilCorrected)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run("PERIOD=abc;", [&](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_PERIOD), "0000");
        dlg.Click(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_PERIOD));
        dlg.Type(IDC_EVENT_PERIOD, "30");
        dlg.Click(IDOK);
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("Are you sure you want to keep any changes?",
                                        "Please enter an integer between 1 and 1439.",
                                        "Are you sure you want to keep any changes?"));
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_fields.m_nPeriod, 30);
}

TEST_F(CScheduleEventTest, AHiddenPeriodOfZeroIsRefusedAndTheTimingListOffersTheWayToCorrectIt)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run("TIME=12:0;PERIOD=0;", [&](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_TIMING), "Daily");
        EXPECT_FALSE(dlg.GetControl(IDC_EVENT_PERIOD).IsVisible());
        dlg.Click(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_TIMING));
        // Every reading of the fields checks the period, this one too.
        dlg.ChooseItem(IDC_EVENT_TIMING, TIMING_CUSTOM);
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_PERIOD));
        dlg.Type(IDC_EVENT_PERIOD, "15");
        dlg.Click(IDOK);
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("Are you sure you want to keep any changes?",
                                        "Please enter an integer between 1 and 1439.",
                                        "Please enter an integer between 1 and 1439.",
                                        "Are you sure you want to keep any changes?"));
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_fields.m_nTiming, TIMING_CUSTOM);
    EXPECT_EQ(m_dlg.m_fields.m_nPeriod, 15);
}

TEST_F(CScheduleEventTest, LeavingARefusedHourShowsTheMessageOnceAndComesBackToIt)
{
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    Run("TIME=12:0;", [&](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_HOUR, "24");
        dlg.MoveFocus(IDC_EVENT_MINUTE);
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_HOUR));
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_HOUR).GetEditSel(), (SEditSel{0, 2}));
        dlg.Type(IDC_EVENT_HOUR, "9");
        dlg.MoveFocus(IDC_EVENT_MINUTE);
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_MINUTE));
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Daily at 09:00.");
        dlg.PressEscape();
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("Please enter an integer between 0 and 23."));
}

TEST_F(CScheduleEventTest, ARefusedHourStillLetsThePickListsAndTheUserListLearnTheRest)
{
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    Run(USER_EVENT, [&](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_USER_NAME, "night");
        dlg.Type(IDC_NOTIFY, "OPS");
        dlg.ChooseItem(IDC_EVENT_TIMING, TIMING_DAILY);
        dlg.Type(IDC_EVENT_HOUR, "24");
        // The hour is left for the question's box, and checked again by OK.
        dlg.PressEnter();
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.m_strUserList, "GUEST,SUPERVISOR,NIGHT");
        dlg.PressEscape();
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("Please enter an integer between 0 and 23.",
                                        "Are you sure you want to keep any changes?",
                                        "Please enter an integer between 0 and 23."));
    EXPECT_EQ(m_dlg.GetResult(), IDCANCEL);
    EXPECT_EQ(Profile().GetString("QS-DOS", "COMMAND1", ""), "QUELLSCN /LOCAL");
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND1", ""), "OPS");
}

TEST_F(CScheduleEventTest, FieldsThatBecomeRecordValuesRefuseSemicolons)
{
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        for (unsigned nID : {IDC_EVENT_TITLE, IDC_EVENT_COMMAND, IDC_EVENT_USER_NAME, IDC_NOTIFY, IDC_RESPONSE})
        {
            dlg.Type(nID, "A;B;");
            EXPECT_EQ(Text(dlg, nID), "AB") << nID;
        }
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TheResponseDropDownListsTheDocumentsTablesInItsOrder)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_doc.CreateTable("MINE");
    std::vector<std::string> names;
    for (const auto& pTable : m_doc.GetTableList())
        names.push_back(pTable->m_strName);
    ASSERT_EQ(names.back(), "MINE");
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
    EXPECT_THAT(m_dialogs.GetOpened(), ElementsAre(IDD_SCHEDULE_EVENT, IDD_SERVER_SCAN, IDD_DOS_SCAN, IDD_DOS_SCAN));
    const std::string strKeep = "Are you sure you want to keep any changes?";
    EXPECT_THAT(BoxTexts(), ElementsAre(strKeep, "Expecting to edit \"QUELLSCN\" command.", strKeep, strKeep));
    EXPECT_EQ(m_dlg.m_fields.m_strCommand, "QUELLSCN /LOCAL");
    EXPECT_EQ(m_dlg.m_fields.m_nLocation, LOCATION_USER);
}

TEST_F(CScheduleEventTest, TheServerScannerHandsBackTheVolumeListOnlyWhenConfirmed)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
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
        EXPECT_EQ(dlg.m_strVolumeList, "SYS:,VOL1:,VOL2:,VOL3:,VOL4:");
        EXPECT_EQ(Text(dlg, IDC_EVENT_COMMAND), "NQUELLSC SYS:");
        addVolume(IDOK);
        dlg.Click(IDC_EVENT_SCANNER);
        dlg.PressEscape();
    });
    EXPECT_EQ(m_dlg.m_strVolumeList, "SYS:,VOL1:,VOL2:,VOL3:,VOL4:,VOL9:");
    EXPECT_EQ(m_dlg.GetControl(IDC_EVENT_COMMAND).GetText(), "NQUELLSC SYS: VOL9:");
}

TEST_F(CScheduleEventTest, HelpOpensTheDialogsTopic)
{
    CWinApp app;
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        dlg.PressF1();
        EXPECT_FALSE(dlg.IsEnded());
        dlg.PressEscape();
    });
    const CHelpRecorder::SRequest topic{CHelpRecorder::EKind::Context, 0x20008};
    EXPECT_THAT(m_help.m_requests, ElementsAre(topic, topic));
}
} // namespace
