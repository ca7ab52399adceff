// The document windows of the real main window, as the Window menu and the
// frame's own keys reach them.
#include "ShellWindowFixture.h"

#include "res/ResourceIds.h"

#include <QMdiArea>

namespace
{
class CShellWindowKeysTest : public CShellWindowTest
{
protected:
    // Three documents, opened in this order; the last is active.
    void StartWithThree()
    {
        StartWindow({WriteConfig("ONE.CFG")});
        for (const char* pszName : {"TWO.CFG", "THREE.CFG"})
        {
            // The file dialog asks while the key is handled, so its answer is set first.
            m_fileDialog.Choose(WriteConfig(pszName));
            PressKey(Qt::Key_O, Qt::ControlModifier);
        }
        ASSERT_EQ(Frame().GetChildren().size(), 3u);
    }

    std::string ActiveTitle()
    {
        // The Qt area and the frame each have an active window. Comparing them here means that a
        // test which reads a title also notices when they are out of step. EXPECT_ is used because
        // ASSERT_ cannot leave a function that returns a value.
        QMdiSubWindow* pShown = Window().GetMdiArea()->activeSubWindow();
        EXPECT_EQ(pShown, ActiveSubWindow()) << "the area shows the frame's active window";
        return Active() ? Active()->GetTitle() : std::string("none");
    }

    QAction* WindowMenuItem(const QString& strTitle)
    {
        // Popup 4 is Window while a document is open. Its update runs first, so that the entries
        // are current when they are searched.
        QMenu* pWindowMenu = Window().GetPopups().at(4);
        Window().UpdateMenu(pWindowMenu);
        // The blank before the title keeps a longer file name with the same ending from matching:
        // "ONE.CFG" does not find "CLONE.CFG". No match gives a null pointer.
        for (QAction* pAction : pWindowMenu->actions())
            if (pAction->text().endsWith(QLatin1Char(' ') + strTitle))
                return pAction;
        return nullptr;
    }
};

TEST_F(CShellWindowKeysTest, CtrlF6AndCtrlShiftF6GoRoundTheDocumentWindows)
{
    StartWithThree();
    ASSERT_EQ(ActiveTitle(), "THREE.CFG");

    // The ring is the order of opening: from THREE it wraps to ONE, then goes on to TWO. With
    // Shift it runs backwards, from ONE round to THREE.
    PressKey(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(ActiveTitle(), "ONE.CFG");
    PressKey(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(ActiveTitle(), "TWO.CFG");
    PressKey(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ActiveTitle(), "ONE.CFG");
    PressKey(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ActiveTitle(), "THREE.CFG");
}

TEST_F(CShellWindowKeysTest, CtrlF4ClosesTheActiveWindowAfterTheSaveQuestion)
{
    StartWithThree();
    // The click changes THREE.CFG, so closing it brings the question: Cancel keeps the three
    // windows, No closes this one. TWO.CFG has no change and goes without a question, so the count
    // of boxes stays at 2.
    ActiveView().Click(IDC_ALERTS_ON);
    Settle();

    m_boxes.Answer(IDCANCEL);
    PressKey(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Save Changes to " + (m_dir / "THREE.CFG") + "?"});
    EXPECT_EQ(Window().GetMdiArea()->subWindowList().size(), 3);

    m_boxes.Answer(IDNO);
    PressKey(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(Window().GetMdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(Frame().GetChildren().size(), 2u);

    PressKey(Qt::Key_F4, Qt::ControlModifier); // unmodified: no question
    EXPECT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(ActiveTitle(), "ONE.CFG");

    // The key reaches a window that shows as an icon as well.
    ActiveSubWindow()->showMinimized();
    Settle();
    PressKey(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(Frame().GetChildren().empty());
    // Menu 2 is the one without documents, back after the last window has closed.
    EXPECT_EQ(Window().GetMenuID(), 2u);
}

TEST_F(CShellWindowKeysTest, ChoosingAMinimizedWindowInTheWindowMenuRestoresIt)
{
    StartWithThree();
    CQtMdiChild* pOne = Window().FindSubWindow(*Frame().GetChildren().front());
    // Taken before the window is minimized, to see that choosing it brings back the same size and
    // not just some open state.
    const QSize normalSize = pOne->size();
    pOne->showMinimized();
    Settle();
    ASSERT_TRUE(pOne->isMinimized());

    QAction* pItem = WindowMenuItem(QStringLiteral("ONE.CFG"));
    ASSERT_NE(pItem, nullptr);
    pItem->trigger();
    Settle();

    EXPECT_EQ(ActiveTitle(), "ONE.CFG");
    EXPECT_FALSE(pOne->isMinimized());
    EXPECT_EQ(pOne->size(), normalSize);
    EXPECT_TRUE(pOne->GetViewWidget()->isVisible());

    // The active window minimized and chosen again comes back too.
    pOne->showMinimized();
    Settle();
    WindowMenuItem(QStringLiteral("ONE.CFG"))->trigger();
    Settle();
    EXPECT_FALSE(pOne->isMinimized());
}
} // namespace
