// Undo, Redo and Disable in the real window: the keys and menu items, what the
// list shows, and the file that a save writes afterwards.
#include "ShellWindowFixture.h"

#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <QBrush>
#include <QRadioButton>

namespace
{
// Rows in the tests count from 0 in this order, so row 1 is Two and row 3 is Four. The events
// differ in their parts (a user, a day, a period), so a step that put one back inexactly shows in
// the saved bytes.
const char* const FIVE_EVENTS =
    "; kept as it is\r\n"
    "[CORVANE]\r\n"
    "RESPONSE(ID=INTERNAL)\r\n"
    "CONNECTION(RESPONSE=INTERNAL;STATUS=ON;WHEN=NEWUSER;NOTIFY=SUPERVISOR;RTIMEOUT=5)\r\n"
    "EVENT(TITLE=One;COMMAND=NQUELLSC SYS:;TIME=1:0;TIMEDESC=Daily at 01:00.)\r\n"
    "EVENT(TITLE=Two;USER=ADMIN;COMMAND=QUELLSCN /LOCAL;TIME=2:0;TIMEDESC=Daily at 02:00.)\r\n"
    "EVENT(TITLE=Three;COMMAND=NQUELLSC VOL1:;TIME=3:0;TIMEDESC=Daily at 03:00.)\r\n"
    "EVENT(TITLE=Four;COMMAND=NQUELLSC VOL2:;DAY=4;TIME=4:0;TIMEDESC=Weekly on Thu at 04:00.)\r\n"
    "EVENT(TITLE=Five;COMMAND=NQUELLSC VOL3:;PERIOD=45;TIMEDESC=Every 45 minutes.)\r\n"
    "[AFTER]\r\n"
    "X=1\r\n";

class CShellUndoTest : public CShellWindowTest
{
protected:
    // The file as the editor writes it, so that a save of the same document
    // gives the same bytes.
    void StartWithFiveEvents()
    {
        m_strPath = WriteConfig("FIVE.CFG", FIVE_EVENTS);
        {
            // The reports are declared before the document that points at them, so the document
            // goes first when the block ends. The block also ends before the window opens the same
            // file.
            CReportList reports;
            CZelDoc doc;
            doc.SetReportSink(&reports);
            ASSERT_TRUE(doc.OnOpenDocument(m_strPath));
            ASSERT_TRUE(WriteConfigFile(doc, m_strPath, reports));
        }
        // Read back after the rewrite and not taken from FIVE_EVENTS, because the writer may lay
        // the text out differently. Later comparisons are against these bytes.
        m_strOriginal = ReadTextFile(m_strPath);
        StartWindow({m_strPath});
        ASSERT_NE(ActiveSubWindow(), nullptr);
    }

    // The menu item's text as the menu shows it when it opens.
    QString MenuText(unsigned nID)
    {
        QAction* pAction = Window().FindMenuAction(nID);
        if (!pAction)
            return QString();
        // The update handlers set the text and the enabled state, so they have to run before
        // either is read; otherwise the answer could belong to an earlier step. A disabled Undo
        // comes back as "(grey) &Undo\tCtrl+Z", an unknown ID as an empty string.
        for (QMenu* pMenu : Window().GetPopups())
            if (pMenu->actions().contains(pAction))
                Window().UpdateMenu(pMenu);
        return pAction->isEnabled() ? pAction->text() : QStringLiteral("(grey) ") + pAction->text();
    }

    std::string SaveWithCtrlS()
    {
        PressKey(Qt::Key_S, Qt::ControlModifier);
        return ReadTextFile(m_strPath);
    }

    // A row that is on gives no foreground value, and an empty QVariant does not convert to a
    // brush. Whatever brush is there counts as grey; its colour is not looked at.
    bool IsRowGreyed(int nRow) { return ListView()->model()->index(nRow, 0).data(Qt::ForegroundRole).canConvert<QBrush>(); }
    QString ToolTip(int nRow) { return ListView()->model()->index(nRow, 0).data(Qt::ToolTipRole).toString(); }

    std::string m_strPath;
    std::string m_strOriginal;
};

TEST_F(CShellUndoTest, UndoAndRedoSitAtTheTopOfTheScheduleMenuGreyUntilThereIsAStep)
{
    StartWithFiveEvents();
    QMenu* pSchedule = Window().GetPopups().at(1);
    ASSERT_GE(pSchedule->actions().size(), 3);
    // The action's data holds its command ID, so the order is checked by command and not by text,
    // which changes with the step to undo.
    EXPECT_EQ(pSchedule->actions()[0]->data().toUInt(), unsigned(ID_EDIT_UNDO));
    EXPECT_EQ(pSchedule->actions()[1]->data().toUInt(), unsigned(ID_EDIT_REDO));
    EXPECT_TRUE(pSchedule->actions()[2]->isSeparator());
    EXPECT_EQ(MenuText(ID_EDIT_UNDO), QStringLiteral("(grey) &Undo\tCtrl+Z"));
    EXPECT_EQ(MenuText(ID_EDIT_REDO), QStringLiteral("(grey) &Redo\tCtrl+Y"));
}

TEST_F(CShellUndoTest, DeleteOfThreeEventsThenCtrlZSavesTheOriginalFile)
{
    StartWithFiveEvents();
    // Rows that do not touch: undo has to put the events back at three separate places, not as one
    // block. Two and Four stay behind.
    SelectRows({0, 2, 4});
    m_boxes.Expect(IDS_DELETE_EVENTS);
    ListView()->setFocus();
    PressKey(Qt::Key_Delete);
    ASSERT_EQ(ListLines().size(), 2);
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("FIVE.CFG*"));
    EXPECT_EQ(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo Delete\tCtrl+Z"));

    // Undo returns the document to its last saved state, so the star leaves the title as well. The
    // equal bytes after the save show that the order and the text of the events came back too.
    PressKey(Qt::Key_Z, Qt::ControlModifier);

    EXPECT_EQ(ListLines().size(), 5);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 2, 4})) << "the events it put back";
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("FIVE.CFG")) << "back as saved";
    EXPECT_EQ(MenuText(ID_EDIT_REDO), QStringLiteral("&Redo Delete\tCtrl+Y"));
    EXPECT_EQ(SaveWithCtrlS(), m_strOriginal);
}

TEST_F(CShellUndoTest, RedoAndUndoByTheirOtherKeys)
{
    StartWithFiveEvents();
    SelectRows({1});
    m_boxes.Expect(IDS_DELETE_EVENTS);
    PressKey(Qt::Key_Delete);
    // The row count follows the steps: 5 at the start, 4 after the delete, 5 with Alt+Backspace, 4
    // with Ctrl+Shift+Z, 5 with Ctrl+Z and 4 with Ctrl+Y.
    PressKey(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(ListLines().size(), 5);
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ListLines().size(), 4);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ListLines().size(), 4);
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("FIVE.CFG*"));
}

TEST_F(CShellUndoTest, AMonitorDialogsOkIsUndoneFromTheMenu)
{
    StartWithFiveEvents();
    const std::string strConnection = ActiveDoc().GetMonitor(MONITOR_CONNECTION);
    // ChooseMenuItem runs the dialog to its end, so the box and the dialog's script both have to
    // be in place before it is called.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_dialogs.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_CONNECTION_STARTUP);
        dlg.Type(IDC_CONNECTION_NOTIFY, "operators");
        dlg.Click(IDOK);
    });
    ChooseMenuItem(ID_MONITOR_CONNECTION);
    // Without a real change here, the comparison after the undo would pass with nothing undone.
    ASSERT_NE(ActiveDoc().GetMonitor(MONITOR_CONNECTION), strConnection);
    EXPECT_EQ(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo Connections\tCtrl+Z"));

    ChooseMenuItem(ID_EDIT_UNDO);

    EXPECT_EQ(ActiveDoc().GetMonitor(MONITOR_CONNECTION), strConnection);
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("FIVE.CFG"));
    EXPECT_EQ(SaveWithCtrlS(), m_strOriginal);
}

TEST_F(CShellUndoTest, DisableOfTwoEventsIsSavedAsSwitchedOffAndEnableSwitchesThemOnAgain)
{
    StartWithFiveEvents();
    // Two and Four, which are both on. The item's text follows the selection: Disable now, Enable
    // once both are off.
    SelectRows({1, 3});
    const QStringList lines = ListLines();
    EXPECT_EQ(MenuText(ID_EVENT_DISABLE), QStringLiteral("Disa&ble Selection\tCtrl+D"));

    PressKey(Qt::Key_D, Qt::ControlModifier);

    EXPECT_EQ(ListLines(), lines) << "the lines read as before";
    EXPECT_TRUE(IsRowGreyed(1));
    EXPECT_TRUE(IsRowGreyed(3));
    EXPECT_FALSE(IsRowGreyed(0));
    EXPECT_TRUE(ToolTip(1).endsWith(QStringLiteral("(off)"))) << ToolTip(1).toStdString();
    EXPECT_FALSE(ToolTip(0).contains(QStringLiteral("(off)")));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(MenuText(ID_EVENT_DISABLE), QStringLiteral("Ena&ble Selection\tCtrl+D"));
    EXPECT_EQ(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo Disable\tCtrl+Z"));
    const std::string strSaved = SaveWithCtrlS();
    // A switched-off event is written under the name _EVENT, here with a line break after its
    // title. The line break that leads the search text ties the match to the start of a line.
    EXPECT_NE(strSaved.find("\r\n_EVENT(TITLE=Two;\r\n"), std::string::npos) << strSaved;
    EXPECT_NE(strSaved.find("\r\n_EVENT(TITLE=Four;\r\n"), std::string::npos);
    EXPECT_NE(strSaved.find("Every 45 minutes.)\r\n"), std::string::npos) << "the others as they were";
    EXPECT_EQ(strSaved.find("\r\n_EVENT(TITLE=One;"), std::string::npos);

    CZelDoc reread;
    CReportList reports;
    reread.SetReportSink(&reports);
    ASSERT_TRUE(reread.OnOpenDocument(m_strPath));
    // ";STATUS=OFF;" has 12 characters, so finding it last at size - 12 means that the event's
    // text ends with it.
    EXPECT_EQ(reread.GetEventList()[1].rfind(";STATUS=OFF;"), reread.GetEventList()[1].size() - 12);

    // The selection is still rows 1 and 3, so the same key now switches them on. The final bytes
    // match the original: neither the _EVENT name nor a status is left behind.
    PressKey(Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(IsRowGreyed(1));
    EXPECT_FALSE(IsRowGreyed(3));
    EXPECT_EQ(SaveWithCtrlS(), m_strOriginal);
}
} // namespace
