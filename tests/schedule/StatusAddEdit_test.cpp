// Add and Edit in the schedule window: the dialogs they run, what reaches the
// document, and which line is selected afterwards.
#include "ScheduleEventFixture.h"

#include "schedule/LocalRemoteDlg.h"
#include "schedule/Status.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Event text is a run of KEY=VALUE items, each closed by a semicolon. This is the result when the
// server default is confirmed untouched. TIME holds the minute without padding (12:0), while
// TIMEDESC spells the same time as 12:00.
constexpr const char* ADDED_SERVER_EVENT = "NOTIFYU=SUPERVISOR;TITLE=Server Event;COMMAND=NQUELLSC SYS:;TIME=12:0;"
                                           "TIMEDESC=Daily at 12:00.;RESPONSE=QSSTANDARD;";
// The workstation default differs from the server one in three items: GUARDMODE is present,
// USER=GUEST names an account, and the command is QUELLSCN /LOCAL.
constexpr const char* ADDED_WORKSTATION_EVENT =
    "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;NOTIFYU=SUPERVISOR;TITLE=User Event;USER=GUEST;"
    "COMMAND=QUELLSCN /LOCAL;TIME=12:0;TIMEDESC=Daily at 12:00.;RESPONSE=QSSTANDARD;";

class StatusAddEdit : public CScheduleEventTest
{
protected:
    // The Local/Remote choice is shared by all CStatus objects, so it has to be forgotten before
    // each test. Otherwise the preset a test sees would depend on the tests run before it. The
    // controls are created before OnInitialUpdate, which comes last.
    void SetUp() override
    {
        CStatus::ForgetLocalRemoteChoice();
        m_doc.AddView(&m_view);
        m_view.Create();
        m_view.OnInitialUpdate();
    }
    void TearDown() override
    {
        // A scripted dialog that never opens runs none of the checks in its callback, so without
        // this line such a test could pass unnoticed.
        EXPECT_THAT(m_dialogs.GetUnused(), IsEmpty()) << "a dialog the test expected did not open";
        // m_view is a member of this class and is destroyed before the inherited members, so it is
        // detached from the document here, while both still exist.
        m_doc.RemoveView(&m_view);
    }

    void SetEvents(const std::vector<std::string>& events)
    {
        m_doc.DeleteContents();
        for (const std::string& strEvent : events)
            m_doc.AppendEvent(strEvent);
        // Filling the list is not part of what is tested. With the flag cleared, a later
        // IsModified() tells only what the command under test did.
        m_doc.SetModifiedFlag(false);
    }

    CControl& List() { return m_view.GetControl(IDC_SCHEDULE_LIST); }

    // Local/Remote: checks the preset, then chooses nChoose and confirms (or cancels).
    void ExpectLocalRemote(unsigned nPreset, unsigned nChoose, int nButton = IDOK)
    {
        // The lambda runs later, when the dialog opens, and by then this helper has returned. It
        // therefore captures the button numbers by value.
        m_dialogs.Expect(IDD_LOCAL_REMOTE, [=](CDialog& dlg) {
            EXPECT_EQ(dlg.GetControl(nPreset).GetCheck(), 1) << "preset";
            dlg.Click(nChoose);
            dlg.Click(nButton);
        });
    }
    // Queues the user's part in the event dialog. It must be called before the command is sent,
    // because the dialog runs inside the command and the callback has to be there already.
    void ExpectEvent(std::function<void(CScheduleEventDlg&)> fnUser)
    {
        m_dialogs.Expect<CScheduleEventDlg>(IDD_SCHEDULE_EVENT, std::move(fnUser));
    }

    CStatus m_view;
};

TEST_F(StatusAddEdit, AddOnTheServerAppendsTheEventSelectedAndScrolledToTheTop)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // Forty lines make the new event index 40, far enough down that the list must scroll to bring
    // it to the top.
    SetEvents(std::vector<std::string>(40, "TITLE=E;TIME=1:0;"));
    // An earlier selection that Add has to drop: afterwards index 40 is the only line selected.
    List().SetSel(3, true);
    ExpectLocalRemote(IDC_LOCATION_SERVER, IDC_LOCATION_SERVER);
    ExpectEvent([](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_TITLE).GetText(), "Server Event");
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_COMMAND).GetText(), "NQUELLSC SYS:");
        dlg.Click(IDOK);
    });

    m_view.Click(ID_EVENT_ADD);

    ASSERT_EQ(m_doc.GetEventList().size(), 41u);
    EXPECT_EQ(m_doc.GetEventList().back(), ADDED_SERVER_EVENT);
    EXPECT_EQ(List().GetCount(), 41);
    // The line number shown is one more than the index and padded to three digits, so index 40
    // reads 041. Tabs set off the columns.
    EXPECT_EQ(List().GetItemText(40), "\t041 - Server Event\tDaily at 12:00.\t");
    EXPECT_THAT(List().GetSelItems(), ElementsAre(40));
    EXPECT_EQ(List().GetTopIndex(), 40);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(StatusAddEdit, AddOnAWorkstationStartsFromTheWorkstationDefault)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    ExpectLocalRemote(IDC_LOCATION_SERVER, IDC_LOCATION_WORKSTATION);
    ExpectEvent([](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_USER).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_USER_NAME).GetText(), "GUEST");
        dlg.Click(IDOK);
    });

    // Sends the command by the routing entry point instead of a click, so both ways into Add are
    // covered by this test and the one before.
    m_view.OnCmdMsg(ID_EVENT_ADD, ECommand::Run, nullptr);

    EXPECT_THAT(m_doc.GetEventList(), ElementsAre(ADDED_WORKSTATION_EVENT));
    EXPECT_THAT(List().GetSelItems(), ElementsAre(0));
}

// Three Add commands in a row trace the choice. The first confirms Workstation, the second picks
// Server but cancels, and the third must therefore still be preset to Workstation. Only its
// confirmation moves the choice to Server, which the second window then shows.
TEST_F(StatusAddEdit, AddRemembersTheLastConfirmedLocationForTheRestOfTheRun)
{
    // One box is enough for the three commands, since only the last one confirms an event.
    // Cancelling the event dialog with the lists unchanged asks nothing.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // Confirmed, though the event itself is cancelled: the choice stays.
    ExpectLocalRemote(IDC_LOCATION_SERVER, IDC_LOCATION_WORKSTATION);
    ExpectEvent([](CScheduleEventDlg& dlg) { dlg.Click(IDCANCEL); });
    m_view.Click(ID_EVENT_ADD);
    EXPECT_THAT(m_doc.GetEventList(), IsEmpty());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_THAT(m_boxes.m_boxes, IsEmpty()) << "the lists did not change";

    // Cancelled: nothing opens after it, and the choice stays.
    ExpectLocalRemote(IDC_LOCATION_WORKSTATION, IDC_LOCATION_SERVER, IDCANCEL);
    m_view.Click(ID_EVENT_ADD);

    // The Workstation preset here is the proof that the cancelled choice of Server was not stored.
    ExpectLocalRemote(IDC_LOCATION_WORKSTATION, IDC_LOCATION_SERVER);
    ExpectEvent([](CScheduleEventDlg& dlg) { dlg.Click(IDOK); });
    m_view.Click(ID_EVENT_ADD);
    EXPECT_THAT(m_doc.GetEventList(), ElementsAre(ADDED_SERVER_EVENT));

    // Every schedule window shares it.
    CStatus other;
    // A second view on the same document. It is a local object, so it must be removed from the
    // document before the test body ends and destroys it.
    m_doc.AddView(&other);
    other.Create();
    other.OnInitialUpdate();
    // Cancelled, so no event dialog has to be scripted; only the preset matters here.
    ExpectLocalRemote(IDC_LOCATION_SERVER, IDC_LOCATION_SERVER, IDCANCEL);
    other.Click(ID_EVENT_ADD);
    m_doc.RemoveView(&other);
}

TEST_F(StatusAddEdit, EditOpensTheFirstSelectedLineAndSelectsItAgain)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    SetEvents({"TITLE=A;TIME=1:0;", "TITLE=B;DAY=1;TIME=2:0;", "TITLE=C;TIME=3:0;"});
    // The lines are given as 2 and 1 to show that list order decides, not the order of selecting:
    // index 1, event B, is the one opened.
    m_view.SelectItems(IDC_SCHEDULE_LIST, {2, 1});
    ExpectEvent([](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_TITLE).GetText(), "B");
        dlg.ChooseItem(IDC_EVENT_TIMING, TIMING_MONTHLY);
        // The day list counts from zero, so item 14 is the 15th and is stored as DATE=15.
        dlg.ChooseItem(IDC_EVENT_DAY, 14);
        dlg.Click(IDOK);
    });

    m_view.Click(ID_EVENT_EDIT);

    // Switching from weekly to monthly puts DATE where DAY stood, leaving no DAY behind. A and C
    // keep their text exactly and gain no TIMEDESC, because only the edited event is written anew.
    EXPECT_THAT(m_doc.GetEventList(),
                ElementsAre("TITLE=A;TIME=1:0;", "TITLE=B;DATE=15;TIME=2:0;TIMEDESC=Monthly on the 15th at 02:00.;",
                            "TITLE=C;TIME=3:0;"));
    EXPECT_EQ(List().GetItemText(1), "\t002 - B\tMonthly on the 15th at 02:00.\t");
    EXPECT_THAT(List().GetSelItems(), ElementsAre(1));
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(StatusAddEdit, AValueHoldingAnotherKeysTextStaysWholeThroughAnEdit)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // The title contains "DAY=3". A plain text search for the key would find it there, take the
    // event for a weekly one and cut the title apart, so items must be matched by their key alone.
    SetEvents({"TITLE=run DAY=3 x;COMMAND=NQUELLSC SYS:;TIME=22:15;TIMEDESC=Daily at 22:15.;"});
    m_view.SelectItems(IDC_SCHEDULE_LIST, {0});
    ExpectEvent([](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_TIMING).GetCurSel(), TIMING_DAILY) << "DAY= inside the title";
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_TITLE).GetText(), "run DAY=3 x");
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_COMMAND).GetText(), "NQUELLSC SYS:");
        dlg.Click(IDOK);
    });

    m_view.Click(ID_EVENT_EDIT);

    // The stored TIMEDESC already matches the timing, so confirming without a change gives back
    // the same text.
    EXPECT_THAT(m_doc.GetEventList(),
                ElementsAre("TITLE=run DAY=3 x;COMMAND=NQUELLSC SYS:;TIME=22:15;TIMEDESC=Daily at 22:15.;"));
    EXPECT_EQ(List().GetItemText(0), "\t001 - run DAY=3 x\tDaily at 22:15.\t");
}

TEST_F(StatusAddEdit, DoubleClickEditsTheLineClicked)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    SetEvents({"TITLE=A;TIME=1:0;", "TITLE=B;TIME=2:0;"});
    ExpectEvent([](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_TITLE, "Renamed");
        dlg.Click(IDOK);
    });

    // No line is selected beforehand; the double click itself has to settle which event is edited.
    m_view.DoubleClick(IDC_SCHEDULE_LIST, 1);

    // The event had no TIMEDESC. Confirming the dialog adds one at the end, made from TIME, with
    // 2:0 written as 02:00.
    EXPECT_EQ(m_doc.GetEventList()[1], "TITLE=Renamed;TIME=2:0;TIMEDESC=Daily at 02:00.;");
    EXPECT_THAT(List().GetSelItems(), ElementsAre(1));
}

TEST_F(StatusAddEdit, EditWithoutASelectionOrCancelledChangesNothing)
{
    SetEvents({"TITLE=A;TIME=1:0;"});
    m_view.Click(ID_EVENT_EDIT); // no dialog may open
    EXPECT_THAT(m_dialogs.GetOpened(), IsEmpty());

    // The second half selects a line, so the dialog does open. The typed title must be lost on
    // Cancel, and no question may appear since neither list changed.
    List().SetSel(0, true);
    ExpectEvent([](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_TITLE, "Renamed");
        dlg.Click(IDCANCEL);
    });
    m_view.Click(ID_EVENT_EDIT);

    EXPECT_THAT(m_doc.GetEventList(), ElementsAre("TITLE=A;TIME=1:0;"));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_THAT(m_boxes.m_boxes, IsEmpty());
}

TEST_F(StatusAddEdit, ANewUserNameIsStoredUpperCaseAndJoinsTheDocumentsUserList)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    SetEvents({"USER=GUEST;TIME=1:0;"});
    // EditEvent works on the string handed to it and returns whether the edit was confirmed, so
    // the test passes a copy and checks that copy.
    std::string strEvent = m_doc.GetEventList()[0];
    ExpectEvent([](CScheduleEventDlg& dlg) {
        dlg.Type(IDC_EVENT_USER_NAME, "backup");
        dlg.Click(IDOK);
    });

    EXPECT_TRUE(m_view.EditEvent(strEvent));

    // An event without a title is given "Untitled Event", placed in front, and the typed "backup"
    // is stored as BACKUP.
    EXPECT_EQ(strEvent, "TITLE=Untitled Event;USER=BACKUP;TIME=1:0;TIMEDESC=Daily at 01:00.;");
    // The new name goes to the end of the list, behind the names already there. The volume list is
    // checked next to show that it is left alone.
    EXPECT_EQ(m_doc.GetUsers(), "ID=GUEST,SUPERVISOR,BACKUP;");
    EXPECT_EQ(m_doc.GetVolumes(), "VOLUMES=SYS:,VOL1:,VOL2:,VOL3:,VOL4:;");
}

// One answer to the question about the lists and the state it must leave. Keeping leaves the added
// name in the user list and marks the document modified; dropping brings back the old list and
// leaves the flag clear.
struct SKeepListsCase
{
    const char* pszName;
    int nAnswer;
    const char* pszUsers; // the document's user list afterwards
    bool bModified;
};

TEST_F(StatusAddEdit, CancelAfterTheUserListChangedAsksWhetherToKeepTheLists)
{
    const SKeepListsCase cases[] = {{"kept", IDOK, "ID=GUEST,SUPERVISOR,NIGHT;", true},
                                    {"dropped", IDCANCEL, "ID=GUEST,SUPERVISOR;", false}};
    for (const SKeepListsCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        SetEvents({"USER=GUEST;TIME=1:0;"});
        // The "kept" pass leaves NIGHT in the document, so each pass puts the list back before it
        // starts.
        m_doc.SetUserList("ID=GUEST,SUPERVISOR;");
        m_doc.SetModifiedFlag(false);
        // Empties the log of boxes, so that index 3 below is the fourth box of this pass.
        m_boxes.m_boxes.clear();
        std::string strEvent = m_doc.GetEventList()[0];
        ExpectEvent([](CScheduleEventDlg& dlg) {
            // A refused hour keeps the dialog open after the user list took the name.
            dlg.Type(IDC_EVENT_USER_NAME, "night");
            dlg.Type(IDC_EVENT_HOUR, "24");
            // Enter starts OK, which is refused because hour 24 is out of range. The dialog stays
            // open, and Escape then cancels it with NIGHT already in the user list.
            dlg.PressEnter();
            dlg.PressEscape();
        });
        // The answers are taken in the order the boxes appear. A change in the order of the
        // dialog's checks would hand the last answer to the wrong question.
        m_boxes.Answer(IDOK);      // the range message as the hour is left
        m_boxes.Answer(IDOK);      // keep any changes?
        m_boxes.Answer(IDOK);      // the range message of OK
        m_boxes.Answer(c.nAnswer); // keep the lists?

        EXPECT_FALSE(m_view.EditEvent(strEvent));

        ASSERT_EQ(m_boxes.m_boxes.size(), 4u);
        EXPECT_EQ(m_boxes.m_boxes[3].strText, "Keep changes to Volume or User lists?");
        EXPECT_EQ(m_boxes.m_boxes[3].nType, unsigned(MB_OKCANCEL | MB_ICONEXCLAMATION));
        // The event text stays as it was under both answers; the question concerns only the lists.
        EXPECT_EQ(strEvent, "USER=GUEST;TIME=1:0;");
        EXPECT_EQ(m_doc.GetUsers(), c.pszUsers);
        EXPECT_EQ(m_doc.IsModified(), c.bModified);
    }
}

TEST_F(StatusAddEdit, CancelAfterAConfirmedServerScannerChangedTheVolumeListAsksWhetherToKeepIt)
{
    struct SCase
    {
        const char* pszName;
        int nAnswer;
        const char* pszVolumes;
        bool bModified;
    };
    const SCase cases[] = {{"kept", IDOK, "VOLUMES=SYS:,VOL1:,VOL2:,VOL3:,VOL4:,VOL9:;", true},
                           {"dropped", IDCANCEL, "VOLUMES=SYS:,VOL1:,VOL2:,VOL3:,VOL4:;", false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        m_doc.SetVolumeList("VOLUMES=SYS:,VOL1:,VOL2:,VOL3:,VOL4:;");
        m_doc.SetModifiedFlag(false);
        m_boxes.m_boxes.clear();
        std::string strEvent = "COMMAND=NQUELLSC SYS:;TIME=1:0;";
        // The names dialog opens from within the scanner dialog, and that one from within the
        // event dialog. Both are scripted before the scanner button is clicked, since everything
        // else happens inside that click.
        ExpectEvent([this](CScheduleEventDlg& dlg) {
            m_dialogs.Expect(IDD_NEW_VOLUMES, [](CDialog& names) {
                names.Type(IDC_NEW_VOLUMES_TEXT, "VOL9");
                names.Click(IDOK);
            });
            m_dialogs.Expect(IDD_SERVER_SCAN, [](CDialog& scan) {
                scan.Click(IDC_NQS_ADD);
                scan.Click(IDOK);
            });
            // The scanner is confirmed and the event dialog then cancelled. The volume VOL9, typed
            // without a colon and listed as VOL9:, is thus all that is left to ask about.
            dlg.Click(IDC_EVENT_SCANNER);
            dlg.Click(IDCANCEL);
        });
        m_boxes.Answer(IDOK);      // the scanner's keep any changes?
        m_boxes.Answer(c.nAnswer); // keep the lists?

        EXPECT_FALSE(m_view.EditEvent(strEvent));

        EXPECT_THAT(BoxTexts(), ElementsAre("Are you sure you want to keep any changes?",
                                            "Keep changes to Volume or User lists?"));
        EXPECT_EQ(strEvent, "COMMAND=NQUELLSC SYS:;TIME=1:0;");
        EXPECT_EQ(m_doc.GetVolumes(), c.pszVolumes);
        EXPECT_EQ(m_doc.GetUsers(), "ID=GUEST,SUPERVISOR;");
        EXPECT_EQ(m_doc.IsModified(), c.bModified);
    }
}

// Escape is pressed with nothing typed, yet the question still comes, and answering OK stores
// "ID=;" and marks the document modified. The question is therefore no proof that the user changed
// a list.
TEST_F(StatusAddEdit, WithoutAUserListEntryEveryCancelAsks)
{
    m_doc.SetUserList("");
    m_doc.SetModifiedFlag(false);
    std::string strEvent = "TIME=1:0;";
    ExpectEvent([](CScheduleEventDlg& dlg) { dlg.PressEscape(); });
    m_boxes.Answer(IDOK);

    EXPECT_FALSE(m_view.EditEvent(strEvent));

    EXPECT_THAT(BoxTexts(), ElementsAre("Keep changes to Volume or User lists?"));
    EXPECT_EQ(m_doc.GetUsers(), "ID=;");
    EXPECT_TRUE(m_doc.IsModified());
}
} // namespace
