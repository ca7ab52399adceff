// The Schedule Event dialog's other fields: location and user, the pick lists,
// and OK with its question and checks.
#include "ScheduleEventFixture.h"


#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
// A body with no USER key opens with the server button checked, one with USER=GUEST opens on the
// user side. TIME=12:0 makes both of them daily events at 12:00.
constexpr const char* SERVER_EVENT = "TITLE=Scan;COMMAND=NQUELLSC SYS:;TIME=12:0;";
constexpr const char* USER_EVENT = "TITLE=Scan;USER=GUEST;COMMAND=QUELLSCN /LOCAL;TIME=12:0;";

std::string Text(CScheduleEventDlg& dlg, unsigned nID)
{
    return dlg.GetControl(nID).GetText();
}

TEST_F(CScheduleEventTest, TheUserComboIsEnabledOnlyForAWorkstationEvent)
{
    // Boxes are queued before Run, because the script raises them from inside it. Only the first
    // run here needs one: it ends with OK, the second with Escape.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_SERVER).GetCheck(), 1);
        EXPECT_FALSE(dlg.GetControl(IDC_EVENT_USER_NAME).IsEnabled());
        dlg.Click(IDC_EVENT_USER);
        EXPECT_TRUE(dlg.GetControl(IDC_EVENT_USER_NAME).IsEnabled());
        dlg.Click(IDC_EVENT_SERVER);
        EXPECT_FALSE(dlg.GetControl(IDC_EVENT_USER_NAME).IsEnabled());
        // The script leaves the user button checked, so the location saved by OK differs from the
        // one the event opened with.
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
    // The names are given out of order, so the expected ADMIN, GUEST, SUPERVISOR can only come
    // from sorting.
    m_doc.SetUserList("ID=SUPERVISOR,GUEST,ADMIN;");
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        CControl& combo = dlg.GetControl(IDC_EVENT_USER_NAME);
        // Until the first drop-down GUEST is just the text of the combo, and the list behind it
        // holds nothing.
        EXPECT_EQ(combo.GetCount(), 0);
        dlg.DropDown(IDC_EVENT_USER_NAME);
        EXPECT_THAT(Items(combo), ElementsAre("ADMIN", "GUEST", "SUPERVISOR"));
        EXPECT_EQ(combo.GetText(), "ADMIN") << "the shown GUEST is replaced";

        dlg.CloseUp(IDC_EVENT_USER_NAME);
        // A second fill would put ADMIN back into the field, as the first one did. Typing a name
        // that is not in the list makes such a refill show up in the text as well as in the count.
        dlg.Type(IDC_EVENT_USER_NAME, "backup");
        dlg.DropDown(IDC_EVENT_USER_NAME);
        EXPECT_EQ(combo.GetCount(), 3) << "filled once";
        EXPECT_EQ(combo.GetText(), "backup");
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TheUserListKeepsAnEmptyNameBetweenCommasButNotATrailingOne)
{
    // Split at the commas this gives ZED, an empty name and ADMIN. The comma at the end adds no
    // fourth name, and the empty name sorts to the front.
    m_doc.SetUserList("ID=ZED,,ADMIN,;");
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.DropDown(IDC_EVENT_USER_NAME);
        EXPECT_THAT(Items(dlg.GetControl(IDC_EVENT_USER_NAME)), ElementsAre("", "ADMIN", "ZED"));
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TheCommandDropDownOffersThePickListOfTheLocation)
{
    // VOL1 stands before SYS on purpose: a pick list keeps the order of the profile, unlike the
    // user list, which is sorted.
    WritePickList("QS-NetWare", {"NQUELLSC VOL1:", "NQUELLSC SYS:"});
    WritePickList("QS-DOS", {"QUELLSCN /LOCAL"});
    Run(SERVER_EVENT, [&](CScheduleEventDlg& dlg) {
        CControl& combo = dlg.GetControl(IDC_EVENT_COMMAND);
        // This command is in neither pick list, so filling the list must leave the edit text alone
        // for the check below to pass.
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

        // A change of location makes the next drop-down read the other section, QS-DOS in place of
        // QS-NetWare.
        dlg.Click(IDC_EVENT_USER);
        dlg.DropDown(IDC_EVENT_COMMAND);
        EXPECT_THAT(Items(combo), ElementsAre("QUELLSCN /LOCAL"));
        dlg.CloseUp(IDC_EVENT_COMMAND);

        dlg.Click(IDC_EVENT_SERVER);
        dlg.DropDown(IDC_EVENT_COMMAND);
        // The script's second write replaced COMMAND1 only, so COMMAND2 still holds the SYS: entry
        // of the first write. Going to the user side and back is what makes the dialog read the
        // section anew.
        EXPECT_THAT(Items(combo), ElementsAre("CHANGED", "NQUELLSC SYS:")) << "read again";
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, OkPushesTheCommandOntoThePickListOfTheLocation)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // Each section starts with one entry, so the checks after the run can tell which of the two
    // was pushed onto.
    WritePickList("QS-DOS", {"QUELLSCN /LOCAL"});
    WritePickList("QS-NetWare", {"NQUELLSC SYS:"});
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        // Never dropped down: the list is read before it is saved.
        dlg.Click(IDC_EVENT_USER);
        // Lower case is typed to separate the two results: the pick list entry is upper-cased, the
        // event's own command is not.
        dlg.Type(IDC_EVENT_COMMAND, "quellscn c:");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    // The new command takes COMMAND1 and the old first entry moves down to COMMAND2. If the list
    // were saved without being read first, QUELLSCN /LOCAL would be lost here.
    EXPECT_EQ(Profile().GetString("QS-DOS", "COMMAND1", ""), "QUELLSCN C:");
    EXPECT_EQ(Profile().GetString("QS-DOS", "COMMAND2", ""), "QUELLSCN /LOCAL");
    // The event opened on the server side, yet its section stays as it was: the location at the
    // time of OK decides where the command goes.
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
        // The profile changes behind the open dialog. The entries loaded by the first drop-down
        // are the ones that count from here on, both in the list and when OK saves it.
        WritePickList("NotifyLists", {"CHANGED"});
        dlg.DropDown(IDC_NOTIFY);
        EXPECT_EQ(combo.GetCount(), 2) << "loaded once";
        dlg.CloseUp(IDC_NOTIFY);

        // Neither typing nor dropping the list down changes the case. That happens when the focus
        // leaves the field, so the text is still in lower case up to this line.
        dlg.MoveFocus(IDC_EVENT_TITLE);
        EXPECT_EQ(combo.GetText(), "ADMIN, OPS");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_fields.m_strNotify, "ADMIN, OPS");
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND1", ""), "ADMIN, OPS");
    // SUPERVISOR comes from the list in the dialog, moved down by one. The CHANGED entry written
    // during the run is overwritten, since saving does not read the section again.
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND2", ""), "SUPERVISOR");
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND3", ""), "OPS");
}

TEST_F(CScheduleEventTest, EnterInAFieldGivesItsLostFocusStepBeforeTheQuestion)
{
    // One question for each of the two runs below. Both are queued here and used up in turn.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(SERVER_EVENT, [](CScheduleEventDlg& dlg) {
        // The focus never leaves the minute field before Enter, so the padding to 05 and the new
        // description can only come from the step that Enter sets off.
        dlg.Type(IDC_EVENT_MINUTE, "5");
        dlg.PressEnter();
        EXPECT_TRUE(dlg.IsEnded());
    });
    // The controls can still be read after the dialog has ended, because the dialog object belongs
    // to the fixture.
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
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_USER_NAME, "backup");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_fields.m_strUser, "BACKUP");
    // The new document supplies GUEST and SUPERVISOR. The new name goes to the end of the list and
    // is not sorted in.
    EXPECT_EQ(m_dlg.m_strUserList, "GUEST,SUPERVISOR,BACKUP");

    // A name the list already holds is not added again; a part of one is a user of its own.
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        // Run builds the user list from the document again, so BACKUP from the first run is gone.
        // The comparison is made on the upper-cased name: supervisor matches SUPERVISOR.
        dlg.Type(IDC_EVENT_USER_NAME, "supervisor");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_strUserList, "GUEST,SUPERVISOR");
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        // SUPER is the beginning of SUPERVISOR. Whole names have to be compared, as a plain search
        // for the text would find it and leave the new user out.
        dlg.Type(IDC_EVENT_USER_NAME, "super");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_strUserList, "GUEST,SUPERVISOR,SUPER");
}

// The user name goes into the document's ',' list of users too: a comma there
// would make it two users when the list is read back, so the field refuses it.
TEST_F(CScheduleEventTest, TheUserNameRefusesACommaThatWouldSplitItInTheUserList)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        // Both separators are tried at once: the comma that parts users and the semicolon that
        // ends a record value. Only these two characters are dropped, and the letters around them
        // close up to backup.
        dlg.Type(IDC_EVENT_USER_NAME, "back,up;");
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_USER_NAME).GetText(), "backup");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(m_dlg.m_fields.m_strUser, "BACKUP");
    // Reading the list back is the real test of the rule: it must give three names, with BACKUP in
    // one piece.
    EXPECT_EQ(SplitUserList(m_dlg.m_strUserList), (std::vector<std::string>{"GUEST", "SUPERVISOR", "BACKUP"}));
}

TEST_F(CScheduleEventTest, OkAsksFirstAndCancellingTheQuestionKeepsEditing)
{
    // The first question is answered with Cancel and the second is accepted, so the same dialog
    // goes through OK twice.
    m_boxes.Expect(IDS_KEEP_CHANGES, IDCANCEL);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(SERVER_EVENT, [&](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_TITLE, "Renamed");
        dlg.Click(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        // The controls already show Renamed, but the fields still hold what Run put there. They
        // are read only after the question has been accepted.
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
    // The order matters: the question comes first, then the range check that refuses the period,
    // and the next OK asks the question again.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // A period that is no number decodes to 0, which the field shows as 0000. With no TIME or DATE
    // in the body the period field is on view, so the refusal can put the focus on it.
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
    // The range message comes twice: once from OK and once from choosing a kind in the timing
    // list, which reads the fields too.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // TIME makes this a daily event, while the period of 0 is still decoded and kept in a field
    // that is not shown.
    Run("TIME=12:0;PERIOD=0;", [&](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_TIMING), "Daily");
        EXPECT_FALSE(dlg.GetControl(IDC_EVENT_PERIOD).IsVisible());
        dlg.Click(IDOK);
        EXPECT_FALSE(dlg.IsEnded());
        // A hidden field cannot be typed into, so the focus goes to the timing list instead.
        // Choosing Custom there brings the period into view.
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
    // One box is queued although the focus moves twice, away from the hour and back to it. Coming
    // back must not set off a second check.
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    Run("TIME=12:0;", [&](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_HOUR, "24");
        dlg.MoveFocus(IDC_EVENT_MINUTE);
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_HOUR));
        // The selection runs from 0 to 2, both digits of 24, so the next typing replaces the
        // refused value.
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_HOUR).GetEditSel(), (SEditSel{0, 2}));
        dlg.Type(IDC_EVENT_HOUR, "9");
        dlg.MoveFocus(IDC_EVENT_MINUTE);
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_MINUTE));
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Daily at 09:00.");
        dlg.PressEscape();
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("Please enter an integer between 0 and 23."));
}

TEST_F(CScheduleEventTest, CancelClosesOverARefusedHourWithoutItsMessage)
{
    // No box is queued at all. The click on Cancel takes the focus from the hour while it holds
    // 25, and that must not lead to the range check.
    const int nResult = Run("TIME=12:0;", [&](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_HOUR, "25");
        dlg.Click(IDCANCEL);
        EXPECT_TRUE(dlg.IsEnded());
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(CScheduleEventTest, ARefusedHourLeftForCancelIsCheckedWhenTheFocusMovesOnFromThere)
{
    m_boxes.Expect(IDS_PARSE_INT_RANGE);
    Run("TIME=12:0;", [&](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_HOUR, "25");
        // Moving to Cancel only puts the check off. The hour stays unchecked until the focus goes
        // on to some other field.
        dlg.MoveFocus(IDCANCEL);
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << "no check on the way to Cancel";
        dlg.MoveFocus(IDC_EVENT_HOUR);
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << "back where it was: nothing to check yet";
        dlg.MoveFocus(IDCANCEL);
        // The minute is asked for, but the check put off earlier now runs for the hour. It shows
        // the message and pulls the focus back there.
        dlg.MoveFocus(IDC_EVENT_MINUTE);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Please enter an integer between 0 and 23."});
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_HOUR));
        dlg.Type(IDC_EVENT_HOUR, "9");
        dlg.MoveFocus(IDCANCEL);
        // Enter presses the button that has the focus and does not stand for OK here. So no
        // question appears and the result is IDCANCEL.
        dlg.PressEnter(); // the focused Cancel button
        EXPECT_TRUE(dlg.IsEnded());
    });
    EXPECT_EQ(m_dlg.GetResult(), IDCANCEL);
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
}

TEST_F(CScheduleEventTest, ARefusedHourStillLetsThePickListsAndTheUserListLearnTheRest)
{
    // Enter first moves the question's box in front, and losing the focus checks the hour. Then
    // comes the question itself, and after it OK reads the fields and refuses the hour again.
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
        // NIGHT is in the list although OK was refused: the lists are brought up to date before
        // the range check can stop the reading.
        EXPECT_EQ(dlg.m_strUserList, "GUEST,SUPERVISOR,NIGHT");
        dlg.PressEscape();
    });
    EXPECT_THAT(BoxTexts(), ElementsAre("Please enter an integer between 0 and 23.",
                                        "Are you sure you want to keep any changes?",
                                        "Please enter an integer between 0 and 23."));
    EXPECT_EQ(m_dlg.GetResult(), IDCANCEL);
    // The entries are in the profile even though the dialog ended with IDCANCEL. The command was
    // never touched in this run, it is the one from the event.
    EXPECT_EQ(Profile().GetString("QS-DOS", "COMMAND1", ""), "QUELLSCN /LOCAL");
    EXPECT_EQ(Profile().GetString("NotifyLists", "COMMAND1", ""), "OPS");
}

TEST_F(CScheduleEventTest, FieldsThatBecomeRecordValuesRefuseSemicolons)
{
    Run(USER_EVENT, [](CScheduleEventDlg& dlg) {
        // A semicolon ends a value in the event record, so one inside a title or command would cut
        // the value short there. Both the inner and the last semicolon of A;B; have to go, which
        // leaves AB.
        for (unsigned nID : {IDC_EVENT_TITLE, IDC_EVENT_COMMAND, IDC_EVENT_USER_NAME, IDC_NOTIFY, IDC_RESPONSE})
        {
            dlg.Type(nID, "A;B;");
            EXPECT_EQ(Text(dlg, nID), "AB") << nID;
        }
        dlg.PressEscape();
    });
}

} // namespace
