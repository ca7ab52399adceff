// Undo, Redo and Disable in the schedule window: one user action is one step,
// the menu names it, and the list shows what the step touched.
#include "schedule/Status.h"

#include "config/BuiltInTables.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "support/MemoryClipboard.h"
#include "platform/Control.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "schedule/EventLine.h"
#include "schedule/EventSwitch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Six events at positions 0 to 5, each with TITLE as its first item, which Titles() relies on. Two
// carries a USER and Three an explicit STATUS=ON, so undo has to restore more than a bare title
// and time. The comment above the header and the section after it give a save something outside
// the events to carry along.
const std::string SAMPLE = WithCrLf("; kept\n"
                                    "[CORVANE]\n"
                                    "RESPONSE(ID=NIGHTLY)\n"
                                    "CONNECTION(RESPONSE=INTERNAL;STATUS=ON;WHEN=NEWUSER)\n"
                                    "EVENT(TITLE=One;TIME=1:0;TIMEDESC=Daily at 01:00.)\n"
                                    "EVENT(TITLE=Two;USER=ADMIN;TIME=2:0;TIMEDESC=Daily at 02:00.)\n"
                                    "EVENT(TITLE=Three;STATUS=ON;TIME=3:0;TIMEDESC=Daily at 03:00.)\n"
                                    "EVENT(TITLE=Four;TIME=4:0;TIMEDESC=Daily at 04:00.)\n"
                                    "EVENT(TITLE=Five;TIME=5:0;TIMEDESC=Daily at 05:00.)\n"
                                    "EVENT(TITLE=Six;TIME=6:0;TIMEDESC=Daily at 06:00.)\n"
                                    "USERLIST(ID=GUEST,SUPERVISOR)\n"
                                    "VOLUMELIST(VOLUMES=SYS:)\n"
                                    "RESPONSE(ID=NIGHTLY;R=0;A=;M=Nothing.)\n"
                                    "[OTHER]\n");

// Works on a real file, because the tests compare what a save writes and reopen it. Boxes and
// dialogs are scripted: a test queues its expectations before the command that triggers them, and
// each must be used up by the end.
class StatusUndo : public ::testing::Test
{
protected:
    // The profile variable is set before anything else runs, and the last argument makes it
    // replace a value inherited from the environment, so the test works with a profile in its own
    // directory.
    void SetUp() override
    {
        ::setenv("NCVEDIT_PROFILE", (m_dir / "ncvedit.ini").c_str(), 1);
        LoadBuiltInTables();
        WriteFileBytes(Path(), SAMPLE);
        ASSERT_TRUE(m_doc.OnOpenDocument(Path()));
        // The view is attached to the document before it is created, so its first update has
        // records to show.
        m_doc.AddView(&m_view);
        m_view.Create();
        m_view.OnInitialUpdate();
    }
    void TearDown() override
    {
        // A leftover expectation means that a dialog or box never appeared, which the test body
        // alone might not notice.
        EXPECT_THAT(m_runner.GetUnused(), IsEmpty()) << "a dialog the test expected did not open";
        EXPECT_THAT(m_boxes.GetUnused(), IsEmpty()) << "a box the test expected did not show";
        m_doc.RemoveView(&m_view);
    }

    std::string Path() const { return m_dir / "SERVER1.CFG"; }
    CControl& List() { return m_view.GetControl(IDC_SCHEDULE_LIST); }
    void Select(const std::vector<int>& lines) { m_view.SelectItems(IDC_SCHEDULE_LIST, lines); }
    // Checks that the view handles the command, not that the command is enabled: Undo with an
    // empty history still counts as handled.
    void Run(unsigned nID) { EXPECT_TRUE(m_view.OnCmdMsg(nID, ECommand::Run, nullptr)) << nID; }
    CCmdUI Update(unsigned nID)
    {
        // Asks for the state of the menu item, its text and whether it is enabled, without running
        // the command.
        CCmdUI cmdUI(nID);
        EXPECT_TRUE(m_view.OnCmdMsg(nID, ECommand::Update, &cmdUI)) << "no update handler for " << nID;
        return cmdUI;
    }
    std::string UndoText() { return Update(ID_EDIT_UNDO).GetText(); }
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        // Skips the six characters of TITLE= and stops at the first semicolon. In
        // TITLE=One;TIME=1:0; the semicolon is at 9, so 9 - 6 = 3 characters give One.
        for (const std::string& strEvent : m_doc.GetEventList())
            titles.push_back(strEvent.substr(6, strEvent.find(';') - 6));
        return titles;
    }
    // The file a save writes now.
    std::string Saved()
    {
        // This overwrites the sample file. The undo steps survive a save, so a test may save
        // halfway and go on undoing.
        EXPECT_TRUE(m_doc.OnSaveDocument(Path()));
        return ReadFileBytes(Path());
    }

    // Members are destroyed in reverse order: the view goes before the document it shows, and the
    // directory goes last.
    CTestDirectory m_dir;
    CScriptedMessageBox m_boxes;
    CTestModalRunner m_runner;
    CMemoryClipboard m_clipboard;
    CZelDoc m_doc;
    CStatus m_view;
};

TEST_F(StatusUndo, NothingToUndoOrRedoGreysBothItemsWithTheirPlainTexts)
{
    CCmdUI undo = Update(ID_EDIT_UNDO);
    EXPECT_FALSE(undo.IsEnabled());
    // The part after the tab is the shortcut; with no step to name, the text has no action in it.
    EXPECT_EQ(undo.GetText(), "&Undo\tCtrl+Z");
    CCmdUI redo = Update(ID_EDIT_REDO);
    EXPECT_FALSE(redo.IsEnabled());
    EXPECT_EQ(redo.GetText(), "&Redo\tCtrl+Y");
    Run(ID_EDIT_UNDO); // does nothing
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(StatusUndo, UndoOfADeleteOfThreeEventsPutsThemBackSelectedAndTheFileAsItWas)
{
    // Later output is compared with a save of the untouched document rather than with SAMPLE, so
    // differences in layout between the sample and a save do not matter.
    const std::string strOriginal = Saved();
    // Two, Four and Five are not adjacent, so undo has to put each back at its own position rather
    // than insert one block.
    Select({1, 3, 4});
    m_boxes.Expect(IDS_DELETE_EVENTS);
    Run(ID_EVENT_DELETE);
    EXPECT_THAT(Titles(), ElementsAre("One", "Three", "Six"));
    EXPECT_EQ(UndoText(), "&Undo Delete\tCtrl+Z");

    Run(ID_EDIT_UNDO);
    EXPECT_THAT(Titles(), ElementsAre("One", "Two", "Three", "Four", "Five", "Six"));
    EXPECT_THAT(List().GetSelItems(), ElementsAre(1, 3, 4));
    EXPECT_EQ(List().GetCaretIndex(), 1);
    // The document was last saved in this state, so undoing back to it clears the modified flag.
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(Update(ID_EDIT_REDO).GetText(), "&Redo Delete\tCtrl+Y");
    EXPECT_EQ(Saved(), strOriginal);

    Run(ID_EDIT_REDO);
    EXPECT_THAT(Titles(), ElementsAre("One", "Three", "Six"));
    EXPECT_THAT(List().GetSelItems(), IsEmpty());
    // Position 1 held Two and now holds Three.
    EXPECT_EQ(List().GetCaretIndex(), 1) << "where the first of them was";
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(StatusUndo, CutIsOneStepAndACancelledDeleteIsNone)
{
    Select({0, 5});
    // Cut asks the same question as Delete, and a cancelled answer must leave no step behind.
    m_boxes.Expect(IDS_DELETE_EVENTS, IDCANCEL);
    Run(ID_EDIT_CUT);
    EXPECT_FALSE(Update(ID_EDIT_UNDO).IsEnabled());

    Select({0, 5});
    m_boxes.Expect(IDS_DELETE_EVENTS);
    Run(ID_EDIT_CUT);
    // The step takes its name from the command, even though the question was the one for deleting.
    EXPECT_EQ(UndoText(), "&Undo Cut\tCtrl+Z");
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_doc.GetEventList().size(), 6u);
    // One undo brought back both events and used up the history.
    EXPECT_FALSE(Update(ID_EDIT_UNDO).IsEnabled());
}

TEST_F(StatusUndo, APasteIsOneStepEvenWhenItAddsNothing)
{
    // Copies two events, so the paste gives 6 + 2 = 8 and the new ones sit at positions 6 and 7.
    Select({0, 1});
    Run(ID_EDIT_COPY);
    Run(ID_EDIT_PASTE);
    EXPECT_EQ(m_doc.GetEventList().size(), 8u);
    EXPECT_EQ(UndoText(), "&Undo Paste\tCtrl+Z");
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_doc.GetEventList().size(), 6u);
    EXPECT_FALSE(m_doc.IsModified());
    Run(ID_EDIT_REDO);
    // Redo selects the events it brings back, whereas the paste itself leaves them unselected.
    EXPECT_THAT(List().GetSelItems(), ElementsAre(6, 7)) << "the pasted events";

    // Text without a section header adds no events but still records a step. The history then
    // holds two steps of the same name, and undoing the empty one uncovers the first.
    m_clipboard.SetString("no section");
    m_boxes.Expect(IDS_NO_SECTION_HEADER);
    Run(ID_EDIT_PASTE);
    EXPECT_EQ(UndoText(), "&Undo Paste\tCtrl+Z");
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(UndoText(), "&Undo Paste\tCtrl+Z") << "the first paste";
}

TEST_F(StatusUndo, TheSchedulEventDialogsOkIsOneStepWithTheListsItChanged)
{
    // Two is the event with a USER, so the dialog replaces a name as well as a title.
    Select({1});
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // The function plays the user: it runs while the modal dialog is open, inside the Run call
    // below.
    m_runner.Expect(IDD_SCHEDULE_EVENT, [](CDialog& dlg) {
        dlg.Type(IDC_EVENT_TITLE, "Renamed");
        dlg.Type(IDC_EVENT_USER_NAME, "OPERATOR");
        dlg.Click(IDOK);
    });
    Run(ID_EVENT_EDIT);
    // Makes sure that OK added the new user to the document's list; otherwise the check after the
    // undo would pass without proving anything.
    ASSERT_NE(m_doc.GetUsers().find("OPERATOR"), std::string::npos);
    EXPECT_EQ(UndoText(), "&Undo Schedule Event\tCtrl+Z");

    Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_doc.GetEventList()[1], "TITLE=Two;USER=ADMIN;TIME=2:0;TIMEDESC=Daily at 02:00.;");
    // The same undo that restores the event also takes OPERATOR out of the user list.
    EXPECT_EQ(m_doc.GetUsers(), "ID=GUEST,SUPERVISOR;");
    EXPECT_FALSE(Update(ID_EDIT_UNDO).IsEnabled()) << "one step";
    EXPECT_THAT(List().GetSelItems(), ElementsAre(1));
}

TEST_F(StatusUndo, AVisitToTheResponseTablesFromInsideADialogIsAStepOfItsOwn)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        // This click opens the tables dialog, whose own script runs to its end before the next
        // click here.
        dlg.Click(IDC_RESPONSE_EDITOR);
        dlg.Click(IDC_CONNECTION_NEWUSER);
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_RESPONSE_TABLES, [](CDialog& dlg) {
        // Each click on Create opens the name dialog, so two of those are queued below and
        // answered in order, WEEKLY first.
        dlg.Click(IDC_TABLE_CREATE);
        dlg.Click(IDC_TABLE_CREATE);
        dlg.Click(IDC_TABLES_CLOSE);
    });
    m_runner.Expect(IDD_TABLE_NAME, [](CDialog& dlg) {
        dlg.Type(IDC_TABLE_NAME, "WEEKLY");
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_TABLE_NAME, [](CDialog& dlg) {
        dlg.Type(IDC_TABLE_NAME, "MONTHLY");
        dlg.Click(IDOK);
    });
    const std::string strConnection = m_doc.GetMonitor(MONITOR_CONNECTION);
    m_view.Click(ID_MONITOR_CONNECTION);
    // Confirms that the nested visit really created the tables before any of it is undone.
    ASSERT_NE(FindTable(m_doc.GetTableList(), "MONTHLY"), nullptr);

    // The Connections step is on top because its OK came after the tables dialog had closed.
    EXPECT_EQ(UndoText(), "&Undo Connections\tCtrl+Z");
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_CONNECTION), strConnection);
    ASSERT_NE(FindTable(m_doc.GetTableList(), "MONTHLY"), nullptr) << "the tables are the step before";
    EXPECT_EQ(UndoText(), "&Undo Response Tables\tCtrl+Z");
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(FindTable(m_doc.GetTableList(), "MONTHLY"), nullptr) << "both tables go together";
    EXPECT_EQ(FindTable(m_doc.GetTableList(), "WEEKLY"), nullptr);
    // Two undos are enough to reach the opened state, so the whole visit left just these two
    // steps.
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(StatusUndo, EachSwitchClickIsAStepNamedAfterItsMonitorAndState)
{
    // The whole record is kept, since a click moves STATUS to the end: undo must bring back the
    // original order of the items, not just the ON state.
    const std::string strOpened = m_doc.GetMonitor(MONITOR_CONNECTION);
    m_view.Click(IDC_CONNECTIONS_OFF);
    EXPECT_EQ(UndoText(), "&Undo Connections Off\tCtrl+Z");
    m_view.Click(IDC_VOLUMES_ON);
    EXPECT_EQ(UndoText(), "&Undo Volumes On\tCtrl+Z");
    Run(ID_EDIT_UNDO);
    // The latest click is undone first, and Connections stays off until the second undo.
    EXPECT_EQ(m_view.GetControl(IDC_VOLUMES_OFF).GetCheck(), 1);
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_CONNECTION), strOpened);
    EXPECT_EQ(m_view.GetControl(IDC_CONNECTIONS_ON).GetCheck(), 1);
}

TEST_F(StatusUndo, DisableSwitchesTheSelectedEventsOffAsOneStepAndEnableBackOn)
{
    const std::string strOriginal = Saved();
    // One has no STATUS item and Three has STATUS=ON, so both ways of being on are covered.
    Select({0, 2});
    CCmdUI disable = Update(ID_EVENT_DISABLE);
    EXPECT_TRUE(disable.IsEnabled());
    EXPECT_EQ(disable.GetText(), "Disa&ble Selection\tCtrl+D");
    const std::string strLine = List().GetItemText(0);

    Run(ID_EVENT_DISABLE);
    EXPECT_EQ(m_doc.GetEventList()[0], "TITLE=One;TIME=1:0;TIMEDESC=Daily at 01:00.;STATUS=OFF;");
    // The old STATUS=ON is taken out and STATUS=OFF goes to the end, so the record never holds two
    // of them.
    EXPECT_EQ(m_doc.GetEventList()[2], "TITLE=Three;TIME=3:0;TIMEDESC=Daily at 03:00.;STATUS=OFF;");
    EXPECT_TRUE(List().IsItemDimmed(0));
    EXPECT_FALSE(List().IsItemDimmed(1));
    EXPECT_TRUE(List().IsItemDimmed(2));
    EXPECT_EQ(List().GetItemText(0), strLine) << "the line's text stays";
    EXPECT_EQ(List().GetDimmedTip(), "(off)");
    EXPECT_THAT(List().GetSelItems(), ElementsAre(0, 2));
    EXPECT_EQ(UndoText(), "&Undo Disable\tCtrl+Z");
    // With all the selected events off, the same command offers to enable them.
    EXPECT_EQ(Update(ID_EVENT_DISABLE).GetText(), "Ena&ble Selection\tCtrl+D");
    const std::string strSaved = Saved();
    // An event that is off is saved under _EVENT and keeps its STATUS=OFF item as well.
    EXPECT_NE(strSaved.find("\r\n_EVENT(TITLE=One;\r\n"), std::string::npos) << strSaved;
    EXPECT_NE(strSaved.find("      STATUS=OFF)\r\n"), std::string::npos);

    Run(ID_EVENT_DISABLE);
    EXPECT_EQ(UndoText(), "&Undo Enable\tCtrl+Z");
    EXPECT_FALSE(List().IsItemDimmed(0));
    // Enabling removes the STATUS item instead of writing STATUS=ON, which leaves this record as
    // it was opened.
    EXPECT_EQ(m_doc.GetEventList()[0], "TITLE=One;TIME=1:0;TIMEDESC=Daily at 01:00.;");
    // The first undo takes back Enable and the second Disable. The saved file then matches again,
    // including the STATUS=ON that Three had in the middle of its record.
    Run(ID_EDIT_UNDO);
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(Saved(), strOriginal);
}

TEST_F(StatusUndo, DisableOfAMixedSelectionSwitchesOffOnlyThoseThatAreOn)
{
    // Two is switched off first, so the next selection holds one event that is on and one that is
    // off.
    Select({1});
    Run(ID_EVENT_DISABLE);
    Select({0, 1});
    // One event that is on is enough for the item to read Disable.
    EXPECT_EQ(Update(ID_EVENT_DISABLE).GetText(), "Disa&ble Selection\tCtrl+D");
    Run(ID_EVENT_DISABLE);
    EXPECT_TRUE(IsEventOff(m_doc.GetEventList()[0]));
    // An event already off keeps its single STATUS=OFF.
    EXPECT_EQ(m_doc.GetEventList()[1], "TITLE=Two;USER=ADMIN;TIME=2:0;TIMEDESC=Daily at 02:00.;STATUS=OFF;");

    Select({});
    EXPECT_FALSE(Update(ID_EVENT_DISABLE).IsEnabled());
    Run(ID_EVENT_DISABLE); // nothing selected: nothing happens
    // The two disables that changed something are the steps; the run with nothing selected added
    // none.
    EXPECT_EQ(m_doc.GetHistory().GetStepCount(), 2u);
}

TEST_F(StatusUndo, UndoBringsALineFarBelowIntoView)
{
    // Brings the list to 66 lines, so that position 50 is well below the first lines.
    for (int n = 0; n < 60; ++n)
        m_doc.AppendEvent("TITLE=More;TIME=1:0;");
    Select({50});
    m_boxes.Expect(IDS_DELETE_EVENTS);
    Run(ID_EVENT_DELETE);
    // Back to the top after the delete, so the undo has to scroll by itself to show the restored
    // line.
    m_view.Scroll(IDC_SCHEDULE_LIST, 0);
    Run(ID_EDIT_UNDO);
    EXPECT_EQ(List().GetTopIndex(), 50);
    EXPECT_THAT(List().GetSelItems(), ElementsAre(50));
}

TEST_F(StatusUndo, ReopeningTheFileStartsANewHistory)
{
    Select({0});
    m_boxes.Expect(IDS_DELETE_EVENTS);
    Run(ID_EVENT_DELETE);
    // The delete was never saved, so the file still has its six events. A step kept from before
    // would refer to contents that opening has replaced.
    ASSERT_TRUE(m_doc.OnOpenDocument(Path()));
    EXPECT_FALSE(Update(ID_EDIT_UNDO).IsEnabled());
}
} // namespace
