// Events through the system clipboard: the real menus, accelerators and
// toolbar, the Qt clipboard and its conversion to and from Unicode.
#include "ShellWindowFixture.h"

#include "config/ZelDoc.h"
#include "qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QToolBar>

namespace
{
// What copying both sample events must give, byte for byte: the section heading, CRLF line ends, a
// blank line after each entry, and further fields indented by six spaces, the width of "EVENT(".
const QString SAMPLE_EVENTS_TEXT = QStringLiteral("[CORVANE]\r\n"
                                                  "\r\n"
                                                  "EVENT(TITLE=Nightly scan;\r\n"
                                                  "      COMMAND=NQUELLSC /ALLVOLUMES;\r\n"
                                                  "      TIME=2:30;\r\n"
                                                  "      TIMEDESC=Daily at 02:30.)\r\n"
                                                  "\r\n"
                                                  "EVENT(TITLE=User Event;\r\n"
                                                  "      USER=ADMIN;\r\n"
                                                  "      COMMAND=QUELLSCN /LOCAL;\r\n"
                                                  "      TIME=12:00;\r\n"
                                                  "      TIMEDESC=Daily at 12:00.)\r\n"
                                                  "\r\n");

// Puts its own Qt clipboard service in place of the current one for the length of a test.
class CShellClipboardTest : public CShellWindowTest
{
protected:
    // m_clipboard is declared before m_pPrevious and is therefore constructed first. With the two
    // fields the other way round, the service would be set to an object that does not exist yet.
    CShellClipboardTest() : m_pPrevious(SetClipboardService(&m_clipboard))
    {
        // The system clipboard outlives a single test, so text left by an earlier one would enable
        // Paste or satisfy a check by chance.
        QGuiApplication::clipboard()->clear();
    }
    // The body of a destructor runs before the members are destroyed, so the old service is back
    // in place while m_clipboard still exists.
    ~CShellClipboardTest() override { SetClipboardService(m_pPrevious); }

    // The window as the program starts it: the clipboard's changes reach the toolbar.
    void StartWithSample()
    {
        StartWindow({WriteConfig("SAMPLE.CFG")});
        ASSERT_NE(ActiveSubWindow(), nullptr);
        // The connection is queued: the toolbar changes only when the event loop runs, so tests
        // call Settle between changing the clipboard and looking at a button.
        QObject::connect(&m_clipboard, &CQtClipboard::changed, &Window(), &CQtMainWindow::UpdateToolBar,
                         Qt::QueuedConnection);
    }

    int SelectedCount() { return static_cast<int>(SelectedRows().size()); }
    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

    bool MenuItemEnabled(unsigned nID)
    {
        // The popup holding the item is updated first, as its state may be out of date until then.
        // An unknown ID gives a null action, which is found in no popup and counts as disabled.
        QAction* pAction = Window().FindMenuAction(nID);
        for (QMenu* pMenu : Window().GetPopups())
            if (pMenu->actions().contains(pAction))
                Window().UpdateMenu(pMenu);
        return pAction && pAction->isEnabled();
    }

    CQtClipboard m_clipboard;

private:
    CClipboardService* m_pPrevious;
};

TEST_F(CShellClipboardTest, TwoEventsCopiedInOneWindowArePastedIntoAnother)
{
    StartWithSample();
    // Remembered now because New makes another window the active one, and the source document is
    // checked at the end.
    CMDIChildWnd* pSource = Active();
    SelectRows({0, 1});

    ChooseMenuItem(32781); // Copy
    EXPECT_EQ(ClipboardText(), SAMPLE_EVENTS_TEXT);

    ChooseMenuItem(57600); // New: a second window, active
    ASSERT_NE(Active(), pSource);
    ASSERT_TRUE(ListLines().isEmpty());
    ChooseMenuItem(32780); // Paste

    EXPECT_EQ(ListLines(), (QStringList{QStringLiteral("\t001 - Nightly scan\tDaily at 02:30.\t"),
                                        QStringLiteral("<w>\t002 - User Event\tDaily at 12:00.\t")}));
    EXPECT_EQ(SelectedCount(), 0);
    EXPECT_EQ(ActiveDoc().GetEventList().size(), 2u);
    // The document holds an event as one line without the clipboard's line breaks and indents, and
    // with a semicolon after the last field too.
    EXPECT_EQ(ActiveDoc().GetEventList()[1],
              "TITLE=User Event;USER=ADMIN;COMMAND=QUELLSCN /LOCAL;TIME=12:00;TIMEDESC=Daily at 12:00.;");
    EXPECT_TRUE(ActiveSubWindow()->windowTitle().endsWith(QLatin1Char('*')));
    // Copying must not mark the source as modified. The cast to a reference throws if the document
    // is of another type, so it cannot pass unnoticed.
    EXPECT_FALSE(dynamic_cast<CZelDoc&>(*pSource->GetDocument()).IsModified());
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(CShellClipboardTest, TheAcceleratorsSelectCopyCutAndPaste)
{
    StartWithSample();
    ListView()->setFocus();

    PressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedCount(), 2);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), SAMPLE_EVENTS_TEXT) << "the list's own copy of one line must not win";
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ListLines().size(), 4);
    EXPECT_EQ(ListLines()[3], QStringLiteral("<w>\t004 - User Event\tDaily at 12:00.\t"));

    SelectRows({3});
    // Emptied so that the text found next can only come from Ctrl+Insert and not from the earlier
    // Ctrl+C.
    QGuiApplication::clipboard()->clear();
    PressKey(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(ClipboardText().contains(QStringLiteral("TITLE=User Event;")));
    PressKey(Qt::Key_Insert, Qt::ShiftModifier);
    // One event was copied this time, so four lines become five.
    EXPECT_EQ(ListLines().size(), 5);

    // Cut: the delete question first.
    SelectRows({0});
    m_boxes.Answer(IDOK);
    PressKey(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Delete selected events from schedule?"});
    EXPECT_EQ(ListLines().size(), 4);
    EXPECT_TRUE(ClipboardText().contains(QStringLiteral("TITLE=Nightly scan;")));

    // The cut took the Nightly scan line, so row 0 is now a User Event. That lets the last check
    // tell this copy from the one before it.
    SelectRows({0});
    m_boxes.Answer(IDCANCEL);
    PressKey(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(ListLines().size(), 4) << "Cancel keeps the events";
    EXPECT_TRUE(ClipboardText().contains(QStringLiteral("TITLE=User Event;"))) << "and they are on the clipboard";
}

TEST_F(CShellClipboardTest, PasteFollowsTheClipboardWhoeverChangesIt)
{
    StartWithSample();
    QAction* pPasteButton = Window().FindToolbarAction(32780);
    ASSERT_NE(pPasteButton, nullptr);
    EXPECT_FALSE(pPasteButton->isEnabled());
    EXPECT_FALSE(MenuItemEnabled(32780));

    // As another program would, with no action in the editor.
    QGuiApplication::clipboard()->setText(QStringLiteral("some text"));
    Settle();
    // Any text enables Paste; it need not hold events.
    EXPECT_TRUE(pPasteButton->isEnabled());
    EXPECT_TRUE(MenuItemEnabled(32780));

    QGuiApplication::clipboard()->clear();
    Settle();
    EXPECT_FALSE(pPasteButton->isEnabled());
}

TEST_F(CShellClipboardTest, CutAndCopyFollowTheSelectionOnTheToolbar)
{
    StartWithSample();
    EXPECT_FALSE(Window().FindToolbarAction(32781)->isEnabled());
    EXPECT_FALSE(Window().FindToolbarAction(32782)->isEnabled());
    EXPECT_TRUE(MenuItemEnabled(32777)) << "Select All: the list has lines";

    SelectRows({1});
    EXPECT_TRUE(Window().FindToolbarAction(32781)->isEnabled());
    EXPECT_TRUE(Window().FindToolbarAction(32782)->isEnabled());

    // Triggers the toolbar's own action, so the copy does not go through the menu or the
    // accelerator.
    Window().FindToolbarAction(32781)->trigger();
    Settle();
    EXPECT_TRUE(ClipboardText().contains(QStringLiteral("TITLE=User Event;")));
    EXPECT_TRUE(Window().FindToolbarAction(32780)->isEnabled());
}

TEST_F(CShellClipboardTest, TextCrossesInUnicodeAndWhatWindows1252CannotHoldBecomesAQuestionMark)
{
    StartWithSample();
    // The lines end in a plain LF here, which Paste must accept although copying writes CRLF.
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8("[CORVANE]\nEVENT(TITLE=Caf\u00e9 \u20ac \u4e2d\u6587;\n      TIME=1:0)\n"));
    ChooseMenuItem(32780);

    ASSERT_EQ(ActiveDoc().GetEventList().size(), 3u);
    // In Windows-1252 the e with its accent is the byte E9 and the euro sign 80. The two Chinese
    // characters have no place there and become one question mark each.
    EXPECT_EQ(ActiveDoc().GetEventList()[2], "TITLE=Caf\xe9 \x80 ??;TIME=1:0;");
    // The pasted event has no TIMEDESC, so the timing column stays empty and is not worked out
    // from TIME.
    EXPECT_EQ(ListLines()[2], QString::fromUtf8("\t003 - Caf\u00e9 \u20ac ??\t\t"));

    SelectRows({2});
    ChooseMenuItem(32781);
    // The accent and the euro sign survive the way back to Unicode. The question marks stay, since
    // the document no longer knows what they replaced.
    EXPECT_EQ(ClipboardText(),
              QString::fromUtf8("[CORVANE]\r\n\r\nEVENT(TITLE=Caf\u00e9 \u20ac ??;\r\n      TIME=1:0)\r\n\r\n"));
}
} // namespace
