// The main window without and with documents: menus, accelerators, toolbar,
// status bar, command lines.
#include "ShellWindowFixture.h"

#include "qt/FrameIcons.h"
#include "qt/FrameStatusBar.h"
#include "res/Menus.h"

#include <QImage>
#include <QMdiArea>
#include <QToolBar>

namespace
{
using CShellWindowShellTest = CShellWindowTest;

// Popup titles in menu order. Tests that fetch a popup by index rely on it: index 1 is View
// without a document and Schedule with one, index 4 is Window.
const QStringList MENU_NO_DOCUMENT{"&File", "&View", "&Help"};
const QStringList MENU_DOCUMENT{"&File", "&Schedule", "&Monitors", "C&onfigure", "&Window", "&Help"};

TEST_F(CShellWindowShellTest, MenusSwapWhenTheFirstDocumentOpensAndTheLastCloses)
{
    StartWindow();
    EXPECT_EQ(PopupTitles(), MENU_NO_DOCUMENT);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("NetWare Corvane Configuration"));

    // The answer is set before the command that asks for it. 57601 opens a file; 57602 closes the
    // active one, which swaps the menu back because no document is left.
    m_fileDialog.Choose(WriteConfig("SAMPLE.CFG"));
    ChooseMenuItem(57601);
    EXPECT_EQ(PopupTitles(), MENU_DOCUMENT);
    ASSERT_EQ(m_fileDialog.m_asked.size(), 1u);
    EXPECT_EQ(m_fileDialog.m_asked[0].request.strFilter, "DIzavavi CFG files (*.CFG)");

    ChooseMenuItem(57602);
    EXPECT_EQ(PopupTitles(), MENU_NO_DOCUMENT);
    EXPECT_TRUE(Window().GetMdiArea()->subWindowList().isEmpty());
}

TEST_F(CShellWindowShellTest, AcceleratorsOfViewCommandsDoNothingWithoutADocument)
{
    StartWindow();
    struct SKey
    {
        const char* pszName;
        Qt::Key eKey;
        Qt::KeyboardModifiers mods;
    };
    const SKey keys[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier},   {"Alt+R", Qt::Key_R, Qt::AltModifier},
        {"Insert", Qt::Key_Insert, Qt::NoModifier},   {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},   {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},   {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
    };
    for (const SKey& key : keys)
    {
        PressKey(key.eKey, key.mods);
        // A command that ran could show as a box, a dialog, a file question or another menu. The
        // lists are not cleared between keys, so after a failure the first name reported is the
        // key to look at.
        EXPECT_TRUE(m_boxes.m_boxes.empty()) << key.pszName;
        EXPECT_TRUE(m_dialogs.GetOpened().empty()) << key.pszName;
        EXPECT_TRUE(m_fileDialog.m_asked.empty()) << key.pszName;
        EXPECT_EQ(Window().GetMenuID(), 2u) << key.pszName;
    }

    // The table itself works: Ctrl+O asks for a file, F1 shows the frame's help.
    m_fileDialog.Cancel();
    PressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_fileDialog.m_asked.size(), 1u);
    PressKey(Qt::Key_F1);
    ASSERT_EQ(m_help.m_requests.size(), 1u);
    EXPECT_EQ(m_help.m_requests[0].nContext, 0x20002u);
}

TEST_F(CShellWindowShellTest, CommandLineStartingWithAnOptionOpensNothing)
{
    WriteConfig("-x");
    StartWindow({"-x"});
    EXPECT_TRUE(Window().GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(PopupTitles(), MENU_NO_DOCUMENT);
    // Not even a complaint: a leading option is passed over, while a missing file named on the
    // command line brings a box.
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(CShellWindowShellTest, PathWithBlanksGivenAsSeveralArgumentsOpens)
{
    const std::string strPath = WriteConfig("my server config.CFG");
    // Cuts the 20 characters of the file name off the path and keeps the separator at the end of
    // the directory.
    const std::string strDir = strPath.substr(0, strPath.size() - std::string("my server config.CFG").size());
    // The three arguments are one path split at its blanks. The start has to join them with blanks
    // again to reach "my server config.CFG"; one window, not three, shows that it did.
    StartWindow({strDir + "my", "server", "config.CFG"});

    ASSERT_EQ(Window().GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("my server config.CFG"));
    EXPECT_EQ(ListLines().size(), 2);
}

TEST_F(CShellWindowShellTest, FileThatCannotBeOpenedIsReportedAndTheWindowStartsEmpty)
{
    // The box comes up inside StartWindow, so it has to be expected before that call.
    m_boxes.Expect(IDS_COMMAND_LINE_FILE_FAILED);
    StartWindow({m_dir / "MISSING.CFG"});
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_NE(m_boxes.m_boxes[0].strText.find("MISSING.CFG"), std::string::npos) << m_boxes.m_boxes[0].strText;
    EXPECT_TRUE(Window().GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(PopupTitles(), MENU_NO_DOCUMENT);
}

TEST_F(CShellWindowShellTest, ToolbarHasTheEightButtonsInOrderEachWithAPicture)
{
    StartWindow();
    QList<unsigned> ids;
    int nGaps = 0;
    for (QAction* pAction : Window().GetToolBar()->actions())
    {
        if (pAction->isSeparator())
        {
            ++nGaps;
            continue;
        }
        ids << pAction->data().toUInt();
        // Never blank: the picture has pixels of more than one colour.
        QImage image = pAction->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(image.isNull()) << pAction->data().toUInt();
        // Counts distinct pixel values, with transparent as one of them. The limit asks for at
        // least three: a flat shape of one colour on a plain ground has two and fails.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 2) << "button " << pAction->data().toUInt() << " looks blank";
        EXPECT_FALSE(pAction->toolTip().isEmpty());
    }
    // Compares the list as a whole, so a button that is missing, added or moved fails the test.
    EXPECT_EQ(ids, (QList<unsigned>{57600, 57601, 57603, 32782, 32781, 32780, 57664, 57668}));
    EXPECT_EQ(nGaps, 2);

    // Without a document Save and the clipboard buttons are disabled, New and About are not.
    EXPECT_TRUE(Window().FindToolbarAction(57600)->isEnabled());
    EXPECT_FALSE(Window().FindToolbarAction(57603)->isEnabled());
    EXPECT_FALSE(Window().FindToolbarAction(32781)->isEnabled());
    EXPECT_TRUE(Window().FindToolbarAction(57664)->isEnabled());
}

TEST_F(CShellWindowShellTest, DrawnIconsStandInForEveryButtonName)
{
    std::size_t nCount = 0;
    const SToolbarButton* pButtons = ToolbarButtons(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
    {
        // Entries without an icon name are passed over, since ToolbarIcon finds its picture by
        // name.
        if (pButtons[i].pszIconName)
        {
            EXPECT_FALSE(ToolbarIcon(pButtons[i].pszIconName).pixmap(16, 16).isNull())
                << pButtons[i].pszIconName;
        }
    }
    EXPECT_FALSE(ApplicationIcon().pixmap(32, 32).isNull());
}

TEST_F(CShellWindowShellTest, StatusBarShowsThePromptWhileAnItemIsHighlighted)
{
    StartWindow();
    CQtFrameStatusBar* pStatus = Window().GetFrameStatusBar();
    EXPECT_EQ(pStatus->GetMessage(), QStringLiteral("For Help, press F1"));

    QAction* pOpen = Window().FindMenuAction(57601);
    ASSERT_NE(pOpen, nullptr);
    QMenu* pFile = Window().GetPopups().front();
    // The signals are sent directly, without opening the popup: hovered brings the item's prompt,
    // aboutToHide puts the idle text back. The toolbar button below goes a similar way through
    // hover(), which makes the action send its own hovered signal.
    emit pFile->hovered(pOpen);
    EXPECT_EQ(pStatus->GetMessage(), QStringLiteral("Open an existing Schedule Configuration file"));
    emit pFile->aboutToHide();
    EXPECT_EQ(pStatus->GetMessage(), QStringLiteral("For Help, press F1"));

    Window().FindToolbarAction(57600)->hover();
    EXPECT_EQ(pStatus->GetMessage(), QStringLiteral("Create a new Scheduler Configuration file"));
}

TEST_F(CShellWindowShellTest, LockKeysLightTheirIndicators)
{
    StartWindow();
    CQtFrameStatusBar* pStatus = Window().GetFrameStatusBar();
    EXPECT_FALSE(pStatus->IsIndicatorOn(59137));
    // A press flips the indicator: 59137 goes on with the first Caps Lock and off with the second.
    // 59138 is checked in between to see that the key lights its own indicator and not its
    // neighbour.
    PressKey(Qt::Key_CapsLock);
    EXPECT_TRUE(pStatus->IsIndicatorOn(59137));
    EXPECT_FALSE(pStatus->IsIndicatorOn(59138));
    PressKey(Qt::Key_CapsLock);
    EXPECT_FALSE(pStatus->IsIndicatorOn(59137));
    PressKey(Qt::Key_ScrollLock);
    EXPECT_TRUE(pStatus->IsIndicatorOn(59139));
}

TEST_F(CShellWindowShellTest, ToolbarAndStatusBarHideThroughTheViewMenu)
{
    StartWindow();
    ChooseMenuItem(59392);
    EXPECT_FALSE(Window().GetToolBar()->isVisible());
    ChooseMenuItem(59393);
    EXPECT_FALSE(Window().GetFrameStatusBar()->isVisible());

    // Popup 1 is View here, as no document is open. The update handlers set the check mark, so the
    // menu is updated before the mark is read.
    Window().UpdateMenu(Window().GetPopups().at(1));
    EXPECT_FALSE(Window().FindMenuAction(59392)->isChecked());
    ChooseMenuItem(59392);
    EXPECT_TRUE(Window().GetToolBar()->isVisible());
    Window().UpdateMenu(Window().GetPopups().at(1));
    EXPECT_TRUE(Window().FindMenuAction(59392)->isChecked());
}

TEST_F(CShellWindowShellTest, ContextHelpModeShowsTheHelpOfTheClickedWindow)
{
    StartWindow({WriteConfig("SAMPLE.CFG")});
    PressKey(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(Frame().IsHelpMode());
    // overrideCursor() is null when no cursor is set. The arrow then stands in, so a failure shows
    // as a wrong shape and not as a crash.
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::WhatsThisCursor);

    // The mode takes this click: it asks for the help of the window under the pointer, ends the
    // mode, removes the cursor and leaves the list's selection alone.
    QTest::mouseClick(ListView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_FALSE(Frame().IsHelpMode());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(m_help.m_requests.size(), 1u);
    EXPECT_EQ(m_help.m_requests[0].nContext, 0x20003u);
    EXPECT_TRUE(ListView()->selectionModel()->selectedRows().isEmpty()) << "the click selected nothing";

    // A menu item in the mode shows the command's help.
    PressKey(Qt::Key_F1, Qt::ShiftModifier);
    // Outside the mode 57602 closes the document. Here it asks for help with context 0x10000 +
    // 57602 = 0x1E102 and the close is not carried out, so one child remains.
    ChooseMenuItem(57602);
    ASSERT_EQ(m_help.m_requests.size(), 2u);
    EXPECT_EQ(m_help.m_requests[1].nContext, 0x10000u + 57602);
    EXPECT_EQ(Frame().GetChildren().size(), 1u) << "the document stayed open";
}

TEST_F(CShellWindowShellTest, AboutOpensTheAboutBox)
{
    StartWindow();
    // The script runs inside the modal dialog that the menu item opens, and ends it, so it has to
    // be registered first.
    m_dialogs.Expect(100, [](CDialog& dlg) { dlg.EndDialog(IDOK); });
    ChooseMenuItem(57664);
    EXPECT_EQ(m_dialogs.GetOpened(), std::vector<unsigned>{100});
}
} // namespace
