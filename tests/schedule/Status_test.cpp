/*
 * Checks the schedule window against a real document: how records become list lines, how the
 * monitor switches show and rewrite their records, what a delete does to selection and scrolling,
 * and which commands the window answers. Tests put records into the document, act on the view
 * through clicks, selections or commands, and read the outcome from both sides. Changes normally
 * reach the controls through the document's updates, so a test that needs an outdated view
 * detaches it first. Box answers are queued before the click that opens the box. The last fixture
 * attaches a second view to the same document to show that a change in either window reaches the
 * other.
 */
#include "schedule/Status.h"

#include "config/BuiltInTables.h"
#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "support/HelpRecorder.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// A new document shown in its schedule window, as the shell creates it.
class StatusTest : public ::testing::Test
{
protected:
    // The order matters: the document is set up and the view attached to it, then the controls are
    // created, and only then does the initial update fill them.
    void SetUp() override
    {
        m_doc.OnNewDocument();
        m_doc.AddView(&m_view);
        m_view.Create();
        m_view.OnInitialUpdate();
    }

    // Replaces all the events and leaves the document unmodified, so a later IsModified() reports
    // only what the test itself did. The vector is taken by value so that its strings can be moved
    // into the document.
    void SetEvents(std::vector<std::string> events)
    {
        // Filled with the view away, so the list is built once.
        m_doc.RemoveView(&m_view);
        m_doc.DeleteContents();
        for (std::string& strEvent : events)
            m_doc.AppendEvent(std::move(strEvent));
        m_doc.AddView(&m_view);
        // Hint 0 refreshes the whole window. It is needed here because the view was away while the
        // events were added.
        m_doc.UpdateAllViews(0);
        m_doc.SetModifiedFlag(false);
    }

    CControl& List() { return m_view.GetControl(IDC_SCHEDULE_LIST); }

    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (const auto& item : List().GetItems())
            lines.push_back(item.strText);
        return lines;
    }

    // Reads the number each line carries beside its text, which is the event's position in the
    // document.
    std::vector<std::intptr_t> ItemData()
    {
        std::vector<std::intptr_t> data;
        for (const auto& item : List().GetItems())
            data.push_back(item.nData);
        return data;
    }

    CScriptedMessageBox m_boxes;
    // Declared before the view, so the document is destroyed after it.
    CZelDoc m_doc;
    CStatus m_view;
};

TEST_F(StatusTest, InitialUpdateSetsTabStopsAndShowsTheDocument)
{
    // Each line has one tab before its number and title and another before its timing, so the
    // first starts at stop 20 and the second at 120.
    EXPECT_THAT(List().GetTabStops(), ElementsAre(20, 120));
    EXPECT_EQ(List().GetCount(), 0);
    // A new document's monitors are all off.
    for (unsigned nOff : {IDC_CONNECTIONS_OFF, IDC_ALERTS_OFF, IDC_VOLUMES_OFF, IDC_FILEACCESS_OFF})
        EXPECT_EQ(m_view.GetControl(nOff).GetCheck(), 1) << nOff;
    // On and Off are separate buttons, so both are checked: exactly one of each pair may be set.
    for (unsigned nOn : {IDC_CONNECTIONS_ON, IDC_ALERTS_ON, IDC_VOLUMES_ON, IDC_FILEACCESS_ON})
        EXPECT_EQ(m_view.GetControl(nOn).GetCheck(), 0) << nOn;
}

TEST_F(StatusTest, ListsEveryEventWithItsPositionAsItemData)
{
    // The records cover a plain event, one with a USER, one with neither title nor timing, and one
    // switched off. The USER one gets the <w> mark in front of the first tab.
    SetEvents({"TITLE=Nightly scan;TIMEDESC=Daily at 02:30.;",
               "TITLE=User Event;USER=ADMIN;TIMEDESC=Daily at 12:00.;",
               "COMMAND=NQUELLSC;",
               "TITLE=Off one;STATUS=OFF;TIMEDESC=Weekly.;"});
    EXPECT_THAT(Lines(), ElementsAre("\t001 - Nightly scan\tDaily at 02:30.\t",
                                     "<w>\t002 - User Event\tDaily at 12:00.\t",
                                     // No TITLE and no TIMEDESC: the tabs keep the columns.
                                     "\t003 - \t\t",
                                     // A disabled event looks like any other.
                                     "\t004 - Off one\tWeekly.\t"));
    // Item data counts from zero, one less than the number shown.
    EXPECT_THAT(ItemData(), ElementsAre(0, 1, 2, 3));
}

// A tab in a title is the record's own: the list shows a space, so that the
// timing stays in its column.
TEST_F(StatusTest, ATabInATitleShowsAsASpaceAndStaysInTheRecord)
{
    SetEvents({"TITLE=Nightly\tscan;TIMEDESC=Daily at 02:30.;"});
    EXPECT_THAT(Lines(), ElementsAre("\t001 - Nightly scan\tDaily at 02:30.\t"));
    // The replacement is made for display only; the document's record keeps its tab.
    EXPECT_EQ(m_doc.GetEventList()[0], "TITLE=Nightly\tscan;TIMEDESC=Daily at 02:30.;");
}

TEST_F(StatusTest, NumbersWrapAtAThousand)
{
    // The number shown is the position plus one, cut to three digits: position 999 gives 1000 and
    // shows as 000, and position 1000 shows as 001 again. The item data does not wrap, so it still
    // tells the two 001 lines apart.
    std::vector<std::string> events(1001, "TITLE=E;");
    SetEvents(events);
    ASSERT_EQ(List().GetCount(), 1001);
    EXPECT_EQ(List().GetItemText(998), "\t999 - E\t\t");
    EXPECT_EQ(List().GetItemText(999), "\t000 - E\t\t");
    EXPECT_EQ(List().GetItemText(1000), "\t001 - E\t\t");
    EXPECT_EQ(List().GetItemData(1000), 1000);
}

// A monitor record and whether the window should show it as on.
struct SSwitchShowCase
{
    const char* pszName;
    const char* pszRecord;
    bool bOn;
};

// Names the case in test listings.
static void PrintTo(const SSwitchShowCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class StatusSwitchShow : public StatusTest, public ::testing::WithParamInterface<SSwitchShowCase>
{
};

// STATUS is found anywhere in the record, with or without a semicolon after it. A missing item, an
// empty record or a value other than ON shows as off, so YES does not count.
TEST_P(StatusSwitchShow, OnOnlyForStatusOn)
{
    m_doc.SetMonitor(MONITOR_ALERT, GetParam().pszRecord);
    m_view.OnUpdate(nullptr, HINT_ALERT);
    EXPECT_EQ(m_view.GetControl(IDC_ALERTS_ON).GetCheck(), GetParam().bOn ? 1 : 0);
    EXPECT_EQ(m_view.GetControl(IDC_ALERTS_OFF).GetCheck(), GetParam().bOn ? 0 : 1);
}

// The last argument turns each case name into part of the test name, so the names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Records, StatusSwitchShow,
                         ::testing::Values(SSwitchShowCase{"on", "RESPONSE=INTERNAL;STATUS=ON;", true},
                                           SSwitchShowCase{"off", "STATUS=OFF;NOTIFY=SUPERVISOR;", false},
                                           SSwitchShowCase{"empty", "", false},
                                           SSwitchShowCase{"yes", "STATUS=YES;", false},
                                           SSwitchShowCase{"anywhere", "NOTIFY=X;STATUS=ON", true}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(StatusTest, HintRefreshesOnlyWhatItNames)
{
    SetEvents({"TITLE=A;"});
    // The revision tells a list that was rebuilt from one left alone, even if both would show the
    // same lines.
    const unsigned long nListRevision = List().GetRevision();
    // Changed behind the view's back, so that only the hints below refresh it.
    m_doc.RemoveView(&m_view);
    m_doc.AppendEvent("TITLE=B;");
    m_doc.SetMonitor(MONITOR_CONNECTION, "STATUS=ON;");
    m_doc.SetMonitor(MONITOR_MOUNT, "STATUS=ON;");
    m_doc.AddView(&m_view);

    // Only the volumes switch is refreshed. The list still has one line although the document now
    // has two events, and Connections still shows off although its record says on.
    m_view.OnUpdate(nullptr, HINT_MOUNT);
    EXPECT_EQ(List().GetRevision(), nListRevision);
    EXPECT_EQ(List().GetCount(), 1);
    EXPECT_EQ(m_view.GetControl(IDC_VOLUMES_ON).GetCheck(), 1);
    EXPECT_EQ(m_view.GetControl(IDC_CONNECTIONS_ON).GetCheck(), 0);

    // Hint 0 then brings in everything the narrower hint left out.
    m_view.OnUpdate(nullptr, 0);
    EXPECT_EQ(List().GetCount(), 2);
    EXPECT_EQ(m_view.GetControl(IDC_CONNECTIONS_ON).GetCheck(), 1);
}

TEST_F(StatusTest, DeleteRemovesEverySelectedEventAfterOneQuestion)
{
    SetEvents({"TITLE=A;", "TITLE=B;", "TITLE=C;", "TITLE=D;", "TITLE=E;"});
    // Positions 0, 2 and 3 are A, C and D. Removing one shifts those after it, so the right events
    // go only if the shift is allowed for; B and E must remain.
    m_view.SelectItems(IDC_SCHEDULE_LIST, {0, 2, 3});
    m_boxes.Answer(IDOK);
    m_view.Click(ID_EVENT_DELETE);

    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Delete selected events from schedule?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 20);
    EXPECT_THAT(m_doc.GetEventList(), ElementsAre("TITLE=B;", "TITLE=E;"));
    // The remaining lines are numbered afresh and their item data starts again at 0, so no line
    // keeps a position from before the delete.
    EXPECT_THAT(Lines(), ElementsAre("\t001 - B\t\t", "\t002 - E\t\t"));
    EXPECT_THAT(ItemData(), ElementsAre(0, 1));
    EXPECT_EQ(List().GetSelCount(), 0);
    EXPECT_TRUE(m_doc.IsModified());
}

// The first shown line and the selection before a delete, with the first shown line and the
// keyboard line expected after it.
struct SKeepPlaceCase
{
    const char* pszName;
    int nTop;
    std::vector<int> selected;
    int nExpectedTop;
    int nExpectedCaret;
};

void PrintTo(const SKeepPlaceCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class StatusDeleteKeepsItsPlace : public StatusTest, public ::testing::WithParamInterface<SKeepPlaceCase>
{
};

// The first shown line moves up by the number of lines removed above it: with 10 and 11 gone, 1000
// becomes 998. The keyboard line is the last selected one less those removed before it, so 3 and 7
// give 7 - 1 = 6. Both stop at the new last line: deleting 1995 to 1999 gives 1999 - 4 = 1995,
// which is held at 1994.
TEST_P(StatusDeleteKeepsItsPlace, FirstShownLineAndKeyboardLine)
{
    const SKeepPlaceCase& c = GetParam();
    std::vector<std::string> events;
    for (int n = 0; n < 2000; ++n)
        events.push_back("TITLE=E" + std::to_string(n) + ";");
    SetEvents(std::move(events));
    m_view.Scroll(IDC_SCHEDULE_LIST, c.nTop);
    m_view.SelectItems(IDC_SCHEDULE_LIST, c.selected);
    m_boxes.Answer(IDOK);
    m_view.Click(ID_EVENT_DELETE);

    // Stops the test if the delete went wrong, since the positions below make sense only for this
    // number of lines.
    ASSERT_EQ(List().GetCount(), 2000 - static_cast<int>(c.selected.size()));
    EXPECT_EQ(List().GetTopIndex(), c.nExpectedTop);
    EXPECT_EQ(List().GetCaretIndex(), c.nExpectedCaret);
    EXPECT_EQ(List().GetSelCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    All, StatusDeleteKeepsItsPlace,
    ::testing::Values(SKeepPlaceCase{"lines_shown_below_the_top", 1000, {1005, 1006}, 1000, 1005},
                      SKeepPlaceCase{"lines_above_the_top", 1000, {10, 11}, 998, 10},
                      SKeepPlaceCase{"the_top_line_itself", 1000, {1000, 1001}, 1000, 1000},
                      SKeepPlaceCase{"lines_apart", 0, {3, 7}, 0, 6},
                      SKeepPlaceCase{"the_last_lines", 1990, {1995, 1996, 1997, 1998, 1999}, 1990, 1994},
                      SKeepPlaceCase{"from_the_top_to_the_end", 1998, {1998, 1999}, 1997, 1997}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(StatusTest, RefreshKeepsTheFirstShownLine)
{
    SetEvents({"TITLE=A;", "TITLE=B;", "TITLE=C;", "TITLE=D;"});
    m_view.Scroll(IDC_SCHEDULE_LIST, 2);
    m_doc.UpdateAllViews(0);
    EXPECT_EQ(List().GetTopIndex(), 2);

    // With the view detached, the list still shows four lines from position 2 while the document
    // is down to one event. The update then has to bring the first shown line back to 0.
    m_doc.RemoveView(&m_view);
    m_doc.RemoveEvents({1, 2, 3});
    m_doc.AddView(&m_view);
    m_doc.UpdateAllViews(HINT_EVENTS);
    EXPECT_EQ(List().GetTopIndex(), 0) << "as far as the list still reaches";
}

TEST_F(StatusTest, DeleteCancelledChangesNothing)
{
    SetEvents({"TITLE=A;", "TITLE=B;"});
    m_view.SelectItems(IDC_SCHEDULE_LIST, {1});
    // The question still appears once; the answer alone decides that nothing is removed and the
    // document stays unmodified.
    m_boxes.Answer(IDCANCEL);
    m_view.Click(ID_EVENT_DELETE);

    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_doc.GetEventList().size(), 2u);
    EXPECT_EQ(List().GetCount(), 2);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(StatusTest, DeleteWithoutSelectionAsksNothing)
{
    // An empty list and a list with nothing selected are tried separately. No answer is queued,
    // because no question should come up.
    m_view.Click(ID_EVENT_DELETE); // empty list
    SetEvents({"TITLE=A;"});
    m_view.Click(ID_EVENT_DELETE); // nothing selected
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(m_doc.GetEventList().size(), 1u);
    EXPECT_FALSE(m_doc.IsModified());
}

// The button clicked, the monitor it belongs to, that monitor's pair of buttons, and the state the
// click should leave.
struct SSwitchCase
{
    const char* pszName;
    unsigned nButton;
    EMonitor eMonitor;
    unsigned nOn;
    unsigned nOff;
    bool bOn;
};

// Names the case in test listings.
static void PrintTo(const SSwitchCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Lets the click test collect the records of the monitors that were not clicked.
constexpr EMonitor kMonitors[] = {MONITOR_CONNECTION, MONITOR_ALERT, MONITOR_MOUNT, MONITOR_FILEACCESS};

class StatusSwitchClick : public StatusTest, public ::testing::WithParamInterface<SSwitchCase>
{
};

// The STATUS item is removed and added again at the end: STATUS=ON;NOTIFY=SUPERVISOR; becomes
// NOTIFY=SUPERVISOR;STATUS=ON;. The document counts as modified even though the state is the same.
TEST_P(StatusSwitchClick, RewritesTheSwitchAtTheEndAndMarksModified)
{
    const SSwitchCase& c = GetParam();
    // Already in the state clicked: the item is still rewritten at the end.
    m_doc.SetMonitor(c.eMonitor, c.bOn ? "STATUS=ON;NOTIFY=SUPERVISOR;" : "STATUS=OFF;NOTIFY=SUPERVISOR;");
    // Cleared after the record is set up, so that the flag seen below comes from the click.
    m_doc.SetModifiedFlag(false);
    // The other three records are copied before the click and compared afterwards, which catches a
    // button wired to the wrong monitor.
    std::vector<std::string> others;
    for (EMonitor eOther : kMonitors)
        if (eOther != c.eMonitor)
            others.push_back(m_doc.GetMonitor(eOther));

    m_view.Click(c.nButton);

    EXPECT_EQ(m_doc.GetMonitor(c.eMonitor), std::string("NOTIFY=SUPERVISOR;") + (c.bOn ? "STATUS=ON;" : "STATUS=OFF;"));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_view.GetControl(c.nOn).GetCheck(), c.bOn ? 1 : 0);
    EXPECT_EQ(m_view.GetControl(c.nOff).GetCheck(), c.bOn ? 0 : 1);
    std::vector<std::string> othersAfter;
    for (EMonitor eOther : kMonitors)
        if (eOther != c.eMonitor)
            othersAfter.push_back(m_doc.GetMonitor(eOther));
    EXPECT_EQ(othersAfter, others);
}

// Here the state really changes. The old STATUS value must be replaced, not joined by a second
// one, and both buttons must follow.
TEST_P(StatusSwitchClick, SwitchesFromTheOtherState)
{
    const SSwitchCase& c = GetParam();
    m_doc.SetMonitor(c.eMonitor, c.bOn ? "RESPONSE=INTERNAL;STATUS=OFF;" : "RESPONSE=INTERNAL;STATUS=ON;");

    m_view.Click(c.nButton);

    EXPECT_EQ(m_doc.GetMonitor(c.eMonitor), std::string("RESPONSE=INTERNAL;") + (c.bOn ? "STATUS=ON;" : "STATUS=OFF;"));
    EXPECT_EQ(m_view.GetControl(c.nOn).GetCheck(), c.bOn ? 1 : 0);
    EXPECT_EQ(m_view.GetControl(c.nOff).GetCheck(), c.bOn ? 0 : 1);
}

// Four monitors with two buttons each give eight cases. The Volumes buttons belong to
// MONITOR_MOUNT; the other names match more directly.
INSTANTIATE_TEST_SUITE_P(
    Buttons, StatusSwitchClick,
    ::testing::Values(
        SSwitchCase{"ConnectionsOn", IDC_CONNECTIONS_ON, MONITOR_CONNECTION, IDC_CONNECTIONS_ON, IDC_CONNECTIONS_OFF, true},
        SSwitchCase{"ConnectionsOff", IDC_CONNECTIONS_OFF, MONITOR_CONNECTION, IDC_CONNECTIONS_ON, IDC_CONNECTIONS_OFF, false},
        SSwitchCase{"AlertsOn", IDC_ALERTS_ON, MONITOR_ALERT, IDC_ALERTS_ON, IDC_ALERTS_OFF, true},
        SSwitchCase{"AlertsOff", IDC_ALERTS_OFF, MONITOR_ALERT, IDC_ALERTS_ON, IDC_ALERTS_OFF, false},
        SSwitchCase{"VolumesOn", IDC_VOLUMES_ON, MONITOR_MOUNT, IDC_VOLUMES_ON, IDC_VOLUMES_OFF, true},
        SSwitchCase{"VolumesOff", IDC_VOLUMES_OFF, MONITOR_MOUNT, IDC_VOLUMES_ON, IDC_VOLUMES_OFF, false},
        SSwitchCase{"FileAccessOn", IDC_FILEACCESS_ON, MONITOR_FILEACCESS, IDC_FILEACCESS_ON, IDC_FILEACCESS_OFF, true},
        SSwitchCase{"FileAccessOff", IDC_FILEACCESS_OFF, MONITOR_FILEACCESS, IDC_FILEACCESS_ON, IDC_FILEACCESS_OFF, false}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(StatusTest, HelpCommandOpensTheScheduleWindowTopic)
{
    // The application object and the recorder are set up before the command runs, so the help
    // request is captured instead of opening a help window.
    CWinApp app;
    CHelpRecorder help;
    EXPECT_TRUE(m_view.OnCmdMsg(IDC_HELP_BUTTON, ECommand::Run, nullptr));
    EXPECT_THAT(help.m_requests, ElementsAre(CHelpRecorder::SRequest{CHelpRecorder::EKind::Context, 0x20003}));
}

TEST_F(StatusTest, F1InTheWindowIsLeftToTheFrame)
{
    CWinApp app;
    CHelpRecorder help;
    // The recorder is the same kind as in the test above, so an empty list means the view itself
    // asked for no help.
    m_view.PressF1();
    EXPECT_THAT(help.m_requests, IsEmpty()) << "the frame's Help command shows the active view's topic";
}

TEST_F(StatusTest, EveryCommandOfTheWindowIsHandledHere)
{
    // Probe asks only whether a handler exists, so no dialog has to be scripted for the commands
    // that would open one.
    for (unsigned nID : {ID_EVENT_ADD, ID_EVENT_EDIT, ID_EVENT_DELETE, ID_MONITOR_CONNECTION, ID_MONITOR_ALERT, ID_MONITOR_MOUNT,
                         ID_MONITOR_FILEACCESS, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_SELECT_ALL})
        EXPECT_TRUE(m_view.OnCmdMsg(nID, ECommand::Probe, nullptr)) << nID;
}

TEST_F(StatusTest, ResponseTablesCommandOpensTheEditorWithNoTableNamed)
{
    // Supplies the three tables the dialog is expected to list.
    LoadBuiltInTables();
    CTestModalRunner runner;
    // These checks run while the modal dialog is open. With no table named, nothing is selected
    // (-1), and so the entries list is empty.
    runner.Expect(IDD_RESPONSE_TABLES, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_TABLES_LIST).GetCurSel(), -1);
        EXPECT_EQ(dlg.GetControl(IDC_TABLES_LIST).GetCount(), 3);
        EXPECT_EQ(dlg.GetControl(IDC_ENTRIES_LIST).GetCount(), 0);
        dlg.ChooseItem(IDC_TABLES_LIST, 1); // QSEXTENDED
        dlg.Click(IDC_TABLES_CLOSE);
    });
    EXPECT_TRUE(m_view.OnCmdMsg(ID_RESPONSE_TABLES, ECommand::Run, nullptr));
    EXPECT_THAT(runner.GetOpened(), ElementsAre(IDD_RESPONSE_TABLES));
    // Choosing a table and closing the dialog is only looking, so the document must stay
    // unmodified.
    EXPECT_FALSE(m_doc.IsModified());
}
} // namespace

namespace
{
// Two windows onto one document, as Window New would give.
class StatusTwoViews : public StatusTest
{
protected:
    // The base set-up runs first because it prepares the document and attaches the first view; the
    // second then goes through the same steps.
    void SetUp() override
    {
        StatusTest::SetUp();
        m_doc.AddView(&m_other);
        m_other.Create();
        m_other.OnInitialUpdate();
    }

    // A member of the derived class, so it is destroyed before the document in the base class.
    CStatus m_other;
};

TEST_F(StatusTwoViews, AChangeMadeInOneWindowShowsInTheOther)
{
    // SetEvents detaches only m_view, so this second window stays attached while the events are
    // replaced.
    SetEvents({"TITLE=A;", "TITLE=B;"});

    m_view.SelectItems(IDC_SCHEDULE_LIST, {0});
    m_boxes.Answer(IDOK);
    m_view.Click(ID_EVENT_DELETE);
    // The second window was not touched, yet its list has lost A and numbers B as 001.
    EXPECT_EQ(m_other.GetControl(IDC_SCHEDULE_LIST).GetCount(), 1);
    EXPECT_EQ(m_other.GetControl(IDC_SCHEDULE_LIST).GetItemText(0), "\t001 - B\t\t");

    // The same in the other direction, this time with a switch instead of the list.
    m_other.Click(IDC_ALERTS_ON);
    EXPECT_EQ(m_view.GetControl(IDC_ALERTS_ON).GetCheck(), 1);
    EXPECT_EQ(m_view.GetControl(IDC_ALERTS_OFF).GetCheck(), 0);
    EXPECT_TRUE(m_doc.IsModified());
}
} // namespace
