/*
 * Sends command numbers to the main window and checks what came of them. A command goes through
 * the frame to the active child window, its view and its document, and the same route answers
 * whether it is enabled or checked. The fixture's recorders stand in for message boxes, file
 * dialogs, modal dialogs, the help viewer and the window adapter, so the tests compare lists of
 * recorded requests and events. Scripted dialogs and message-box answers have to be set up before
 * the command that needs them.
 */
#include "ShellFixture.h"

#include "res/ResourceIds.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
class FrameCommands : public CShellTest
{
protected:
    // Each test begins with a started application that has no document open.
    void SetUp() override { Start(); }

    // Gives the state of a command at the moment of the call, with its check mark as well as
    // whether it is enabled. A change made afterwards does not show in the returned object, so the
    // tests ask again after each click.
    CCmdUI Update(unsigned nID)
    {
        CCmdUI cmdUI(nID);
        Frame().UpdateCommand(cmdUI);
        return cmdUI;
    }
};

// The commands of the schedule window and of the windows that later work brings.
const unsigned kViewCommands[] = {ID_EVENT_ADD,  ID_EVENT_EDIT, ID_EVENT_DELETE,      ID_EDIT_CUT,
                                  ID_EDIT_COPY,  ID_EDIT_PASTE, ID_EDIT_SELECT_ALL,   ID_RESPONSE_TABLES,
                                  ID_FILE_CLOSE, ID_FILE_SAVE,  ID_FILE_SAVE_AS,      ID_MONITOR_CONNECTION,
                                  ID_MONITOR_ALERT, ID_MONITOR_MOUNT, ID_MONITOR_FILEACCESS,
                                  ID_EDIT_UNDO,  ID_EDIT_REDO,  ID_EVENT_DISABLE};

TEST_F(FrameCommands, WithoutADocumentViewCommandsAreDisabledAndDoNothing)
{
    for (unsigned nID : kViewCommands)
    {
        EXPECT_FALSE(IsEnabled(nID)) << nID;
        // A disabled command must also be refused when it is sent directly, as a shortcut key
        // could do.
        EXPECT_FALSE(Frame().OnCommand(nID)) << nID;
    }
    // No message box, no file dialog and no window: together they show that the refused commands
    // had no effect along the way.
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_TRUE(m_fileDialog.m_asked.empty());
    EXPECT_TRUE(Frame().GetChildren().empty());
}

TEST_F(FrameCommands, FrameAndApplicationCommandsAreEnabledWithoutADocument)
{
    for (unsigned nID : {ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT, ID_APP_ABOUT, ID_HELP_INDEX, ID_HELP_USING,
                         ID_HELP, ID_CONTEXT_HELP, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        EXPECT_TRUE(IsEnabled(nID)) << nID;
}

TEST_F(FrameCommands, MenusSwapAsTheFirstDocumentOpensAndTheLastCloses)
{
    // Menu 2 belongs to the empty frame and menu 3 to a frame with a document.
    EXPECT_EQ(Frame().GetMenuID(), 2u);
    OpenThroughMenu(WriteConfig("A.CFG"));
    EXPECT_EQ(Frame().GetMenuID(), 3u);
    OpenThroughMenu(WriteConfig("B.CFG"));
    // Closes B, the window opened last. A is still open, so the menu must stay.
    Frame().CloseChild(*Active());
    EXPECT_EQ(Frame().GetMenuID(), 3u);
    EXPECT_EQ(Active()->GetTitle(), "A.CFG");
    Frame().CloseChild(*Active());
    EXPECT_EQ(Frame().GetMenuID(), 2u);

    std::vector<std::string> menus;
    // Opening and closing record other events too, so the menu changes are picked out by their
    // prefix.
    for (const std::string& strEvent : m_listener.m_events)
        if (strEvent.rfind("menu ", 0) == 0)
            menus.push_back(strEvent);
    // Two documents were opened and two closed, yet just two changes are announced: the second
    // opening and the first closing must not set the menu again.
    EXPECT_THAT(menus, ElementsAre("menu 3", "menu 2"));
}

TEST_F(FrameCommands, WithADocumentTheWindowsCommandsFollowTheirState)
{
    OpenThroughMenu(WriteConfig("A.CFG"));
    // Edit and delete are enabled although no line is selected, unlike cut and copy below.
    for (unsigned nID : {ID_EVENT_ADD, ID_EVENT_EDIT, ID_EVENT_DELETE, ID_FILE_CLOSE, ID_FILE_SAVE,
                         ID_FILE_SAVE_AS, ID_RESPONSE_TABLES})
        EXPECT_TRUE(IsEnabled(nID)) << nID;
    // The clipboard commands follow the list and the clipboard: lines, none
    // selected, nothing to paste.
    EXPECT_TRUE(IsEnabled(ID_EDIT_SELECT_ALL));
    for (unsigned nID : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
    {
        EXPECT_FALSE(IsEnabled(nID)) << nID;
        EXPECT_FALSE(Frame().OnCommand(nID)) << nID;
    }
    // The view's buttons follow their commands.
    EXPECT_TRUE(ActiveView().GetControl(ID_EVENT_ADD).IsEnabled());
    // Checked on the controls themselves, since a button keeps an enabled state of its own beside
    // that of its command.
    EXPECT_TRUE(ActiveView().GetControl(ID_EVENT_EDIT).IsEnabled());
    EXPECT_TRUE(ActiveView().GetControl(ID_EVENT_DELETE).IsEnabled());
}

TEST_F(FrameCommands, ConfigureResponseTablesOpensTheEditorOnTheActiveDocument)
{
    OpenThroughMenu(WriteConfig("A.CFG"));
    // Registered first, because the dialog runs inside OnCommand and the script has to close it
    // before that call can return.
    m_dialogs.Expect(IDD_RESPONSE_TABLES, [](CDialog& dlg) {
        // The editor must open with no table selected.
        EXPECT_EQ(dlg.GetControl(IDC_TABLES_LIST).GetCurSel(), -1);
        dlg.PressEscape();
    });
    EXPECT_TRUE(Frame().OnCommand(ID_RESPONSE_TABLES));
    EXPECT_THAT(m_dialogs.GetOpened(), ElementsAre(IDD_RESPONSE_TABLES));
}

TEST_F(FrameCommands, MonitorsMenuIsCheckedByTheDocument)
{
    OpenThroughMenu(WriteConfig("A.CFG")); // connection on, the others off
    struct SRow
    {
        unsigned nID;
        int nCheck;
    };
    for (SRow row : {SRow{ID_MONITOR_CONNECTION, 1}, SRow{ID_MONITOR_ALERT, 0}, SRow{ID_MONITOR_MOUNT, 0},
                     SRow{ID_MONITOR_FILEACCESS, 0}})
    {
        CCmdUI cmdUI = Update(row.nID);
        // The schedule window runs the dialog; the document only checks the item.
        EXPECT_TRUE(cmdUI.IsEnabled()) << row.nID;
        // Three rows expect an unchecked item, so this also asks that a handler really set the
        // check and did not just leave it alone.
        EXPECT_TRUE(cmdUI.IsCheckSet()) << row.nID;
        EXPECT_EQ(cmdUI.GetCheck(), row.nCheck) << row.nID;
    }
    // The click on the view changes the document, and the menu must follow at the next update
    // without any further step.
    ActiveView().Click(IDC_ALERTS_ON);
    EXPECT_EQ(Update(ID_MONITOR_ALERT).GetCheck(), 1);
    ActiveView().Click(IDC_CONNECTIONS_OFF);
    EXPECT_EQ(Update(ID_MONITOR_CONNECTION).GetCheck(), 0);
}

TEST_F(FrameCommands, MonitorsMenuItemsOpenTheirDialogs)
{
    OpenThroughMenu(WriteConfig("A.CFG"));
    // Registered in the order in which the commands below open them.
    for (unsigned nTemplate : {IDD_CONNECTION_MONITOR, IDD_ALERT_MONITOR, IDD_FILE_ACCESS, IDD_VOLUME_MOUNT})
        m_dialogs.Expect(nTemplate, [](CDialog& dlg) { dlg.Click(IDCANCEL); });
    for (unsigned nID : {ID_MONITOR_CONNECTION, ID_MONITOR_ALERT, ID_MONITOR_FILEACCESS, ID_MONITOR_MOUNT})
        EXPECT_TRUE(Frame().OnCommand(nID)) << nID;
    EXPECT_THAT(m_dialogs.GetOpened(),
                ElementsAre(IDD_CONNECTION_MONITOR, IDD_ALERT_MONITOR, IDD_FILE_ACCESS, IDD_VOLUME_MOUNT));
    // All four dialogs were cancelled, so opening them alone must not mark the document as
    // changed.
    EXPECT_FALSE(Active()->GetDocument()->IsModified());
    for (unsigned nID : {ID_MONITOR_CONNECTION, ID_MONITOR_ALERT, ID_MONITOR_FILEACCESS, ID_MONITOR_MOUNT})
        EXPECT_TRUE(ActiveView().GetControl(nID).IsEnabled()) << nID;
}

TEST_F(FrameCommands, AlertWithoutSwitchInTheFileIsCheckedAsOn)
{
    // The entry has neither a STATUS item nor a leading underscore, and that counts as on. The
    // menu and the view's button both have to show it.
    OpenThroughMenu(WriteConfig("A.CFG", "[CORVANE]\r\nALERT(RESPONSE=INTERNAL;NOTIFY=SUPERVISOR)\r\n"));
    EXPECT_EQ(Update(ID_MONITOR_ALERT).GetCheck(), 1);
    EXPECT_EQ(ActiveView().GetControl(IDC_ALERTS_ON).GetCheck(), 1);
}

TEST_F(FrameCommands, ToolbarAndStatusBarToggleWithCheckMarks)
{
    // The same number names the command and the bar it toggles, so it serves for both lookups.
    for (unsigned nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
    {
        EXPECT_EQ(Update(nID).GetCheck(), 1) << nID;
        EXPECT_TRUE(Frame().OnCommand(nID));
        EXPECT_FALSE(Frame().GetControlBar(nID)->IsVisible()) << nID;
        EXPECT_EQ(Update(nID).GetCheck(), 0) << nID;
        EXPECT_TRUE(Frame().OnCommand(nID));
        EXPECT_TRUE(Frame().GetControlBar(nID)->IsVisible()) << nID;
    }
    // Two bars, each hidden and shown again, make four layout events.
    EXPECT_THAT(m_listener.m_events, ElementsAre("bars", "bars", "bars", "bars"));
}

TEST_F(FrameCommands, StatusBarShowsPromptsWhileHighlighted)
{
    Frame().MenuSelect(ID_FILE_NEW);
    EXPECT_EQ(Frame().GetMessageText(), "Create a new Scheduler Configuration file");
    Frame().MenuSelect(ID_MONITOR_FILEACCESS);
    EXPECT_EQ(Frame().GetMessageText(), "Scan files as they are accessed on the server.");
    // The text must become empty here and not keep the prompt of the item highlighted before.
    Frame().MenuSelect(ID_EDIT_SELECT_ALL); // no prompt
    EXPECT_EQ(Frame().GetMessageText(), "");
    // Zero stands for nothing highlighted and brings back the idle text.
    Frame().MenuSelect(0);
    EXPECT_EQ(Frame().GetMessageText(), "For Help, press F1");
    // Each change is announced, the one to an empty text included.
    EXPECT_THAT(m_listener.m_events,
                ElementsAre("message Create a new Scheduler Configuration file",
                            "message Scan files as they are accessed on the server.", "message ",
                            "message For Help, press F1"));
}

TEST_F(FrameCommands, ContextHelpModeShowsTheHelpOfWhatIsClickedNext)
{
    EXPECT_TRUE(Frame().OnCommand(ID_CONTEXT_HELP));
    EXPECT_TRUE(Frame().IsHelpMode());
    EXPECT_EQ(Frame().GetMessageText(), "Select an object on which to get Help");

    // A menu item chosen in help mode shows its help instead of running.
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    // No window was created, so the command was used up by help mode and did not run.
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_FALSE(Frame().IsHelpMode());
    EXPECT_EQ(Frame().GetMessageText(), "For Help, press F1");

    // A single request ends help mode, so it has to be switched on again for each of the next two
    // cases.
    Frame().OnCommand(ID_CONTEXT_HELP);
    Frame().HelpModeClick(0x20003);
    Frame().OnCommand(ID_CONTEXT_HELP);
    // Leaves the mode without asking for help, which is why just two requests are expected below.
    Frame().CancelHelpMode();
    EXPECT_FALSE(Frame().IsHelpMode());

    using K = CHelpRecorder::EKind;
    // A command's help topic is 0x10000 plus its number, while a click passes its topic number on
    // unchanged.
    EXPECT_THAT(m_help.m_requests, ElementsAre(CHelpRecorder::SRequest{K::Context, 0x10000 + ID_FILE_NEW},
                                               CHelpRecorder::SRequest{K::Context, 0x20003}));
    // The mode was entered three times. Each time gives the same four events, on and off with a
    // message after each, so twelve in all.
    EXPECT_THAT(m_listener.m_events,
                ElementsAre("help mode on", "message Select an object on which to get Help", "help mode off",
                            "message For Help, press F1", "help mode on",
                            "message Select an object on which to get Help", "help mode off",
                            "message For Help, press F1", "help mode on",
                            "message Select an object on which to get Help", "help mode off",
                            "message For Help, press F1"));
}

TEST_F(FrameCommands, HelpCommandsReachTheHelpViewer)
{
    using K = CHelpRecorder::EKind;
    Frame().OnCommand(ID_HELP_INDEX);
    Frame().OnCommand(ID_HELP_USING);
    Frame().OnCommand(ID_HELP); // F1 without a document: the main window's topic
    OpenThroughMenu(WriteConfig("A.CFG"));
    Frame().OnCommand(ID_HELP); // F1 in the schedule window
    // Sent through the active window and not the frame; it must ask for the same topic as F1 in
    // that window.
    Active()->RouteCommand(IDC_HELP_BUTTON);
    EXPECT_THAT(m_help.m_requests,
                ElementsAre(CHelpRecorder::SRequest{K::Index, 0}, CHelpRecorder::SRequest{K::HelpOnHelp, 0},
                            CHelpRecorder::SRequest{K::Context, 0x20002},
                            CHelpRecorder::SRequest{K::Context, 0x20003},
                            CHelpRecorder::SRequest{K::Context, 0x20003}));
}

TEST_F(FrameCommands, F1OnAHighlightedMenuItemOrButtonShowsThatCommandsHelp)
{
    using K = CHelpRecorder::EKind;
    OpenThroughMenu(WriteConfig("A.CFG"));
    // The highlight lasts until the next MenuSelect, so the F1 that follows still knows which item
    // is meant.
    Frame().MenuSelect(ID_EDIT_UNDO);
    Frame().OnCommand(ID_HELP);
    Frame().MenuSelect(ID_EDIT_SELECT_ALL); // one without a prompt has its help all the same
    Frame().OnCommand(ID_HELP);
    Frame().MenuSelect(0); // nothing highlighted any more: the window's help again
    Frame().OnCommand(ID_HELP);
    // The two commands have topics of their own, and the last request falls back to the topic of
    // the schedule window.
    EXPECT_THAT(m_help.m_requests, ElementsAre(CHelpRecorder::SRequest{K::Context, 0x10000 + ID_EDIT_UNDO},
                                               CHelpRecorder::SRequest{K::Context, 0x10000 + ID_EDIT_SELECT_ALL},
                                               CHelpRecorder::SRequest{K::Context, 0x20003}));
}

TEST_F(FrameCommands, WindowCommandsGoToTheAdapterAndPanesCycleTheWindows)
{
    OpenThroughMenu(WriteConfig("A.CFG"));
    OpenThroughMenu(WriteConfig("B.CFG"));
    OpenThroughMenu(WriteConfig("C.CFG"));
    // Opening the three windows recorded events of its own, which would get into the comparison
    // below.
    m_listener.m_events.clear();
    Frame().OnCommand(ID_WINDOW_CASCADE);
    Frame().OnCommand(ID_WINDOW_ARRANGE);
    // The frame hands the command number to the adapter and does not arrange anything itself.
    EXPECT_THAT(m_listener.m_events, ElementsAre("window 57650", "window 57649"));

    EXPECT_EQ(Active()->GetTitle(), "C.CFG");
    // C is the last of three windows, so the next one wraps round to A. The two steps back then go
    // from A to C and from C to B.
    Frame().OnCommand(ID_NEXT_PANE);
    EXPECT_EQ(Active()->GetTitle(), "A.CFG");
    Frame().OnCommand(ID_PREV_PANE);
    Frame().OnCommand(ID_PREV_PANE);
    EXPECT_EQ(Active()->GetTitle(), "B.CFG");
    EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration - B.CFG");

    // Makes A active while B was active before it, although C was opened last. Closing A must
    // therefore bring back B: the order of activation counts, not the order of opening.
    Frame().ActivateChild(*Frame().GetChildren()[0]);
    EXPECT_EQ(Active()->GetTitle(), "A.CFG");
    // Closing the active window activates the one active before it.
    Frame().CloseChild(*Active());
    EXPECT_EQ(Active()->GetTitle(), "B.CFG");
}

TEST_F(FrameCommands, CommandsRunInTheActiveDocument)
{
    OpenThroughMenu(WriteConfig("A.CFG"));
    // Taken while A is active, since ActiveDoc() gives B's document once B is open. The reference
    // stays good because A is not closed in this test.
    CZelDoc& first = ActiveDoc();
    OpenThroughMenu(WriteConfig("B.CFG"));
    ActiveView().SelectItems(IDC_SCHEDULE_LIST, {0});
    // Deleting asks for confirmation, so the answer has to be waiting before the command is sent.
    m_boxes.Answer(IDOK);
    Frame().OnCommand(ID_EVENT_DELETE);
    // Both files start with two events, so one is left in B while A keeps its two and stays
    // unmodified.
    EXPECT_EQ(ActiveDoc().GetEventList().size(), 1u);
    EXPECT_EQ(first.GetEventList().size(), 2u);
    EXPECT_FALSE(first.IsModified());
}
} // namespace
