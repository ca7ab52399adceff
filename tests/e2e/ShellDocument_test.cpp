// A document in the real window: what opens shows, and what the user does to
// it through the widgets reaches the file.
#include "ShellWindowFixture.h"

#include "config/ZelDoc.h"

#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

namespace
{
// Keeps the path of the opened file, so that tests can compare what the widgets show with what is
// on disk before and after a save.
class CShellDocumentTest : public CShellWindowTest
{
protected:
    void StartWithSample()
    {
        m_strPath = WriteConfig("SAMPLE.CFG");
        StartWindow({m_strPath});
        // Leaves only this helper when it fails; the test that called it goes on to its next line.
        ASSERT_NE(ActiveSubWindow(), nullptr);
    }

    // Gives null both for an unknown widget and for a control that is not a radio button, which is
    // why ClickRadio checks before it clicks.
    QRadioButton* Radio(unsigned nID) { return qobject_cast<QRadioButton*>(ViewWidget().GetControlWidget(nID)); }

    void ClickRadio(unsigned nID)
    {
        QRadioButton* pRadio = Radio(nID);
        ASSERT_NE(pRadio, nullptr);
        // Aims at the round mark near the left edge. A radio button reacts only within the area
        // its style sets, and the middle of a wide one with a short label may lie outside it.
        QTest::mouseClick(pRadio, Qt::LeftButton, {}, QPoint(4, pRadio->height() / 2));
        Settle();
    }

    std::string m_strPath;
};

TEST_F(CShellDocumentTest, OpenedFileShowsItsNumberedLinesAndMonitorSwitches)
{
    StartWithSample();

    EXPECT_EQ(ListLines(), (QStringList{QStringLiteral("\t001 - Nightly scan\tDaily at 02:30.\t"),
                                        QStringLiteral("<w>\t002 - User Event\tDaily at 12:00.\t")}));
    EXPECT_TRUE(Radio(1011)->isChecked()) << "connections on";
    EXPECT_FALSE(Radio(1012)->isChecked());
    EXPECT_FALSE(Radio(1013)->isChecked()) << "alerts off";
    EXPECT_TRUE(Radio(1014)->isChecked());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("NetWare Corvane Configuration - SAMPLE.CFG"));
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("SAMPLE.CFG"));
    // The menu is number 3 while a document window is open; the closing test sees it go to 2 once
    // the last one is gone.
    EXPECT_EQ(Window().GetMenuID(), 3u);
}

TEST_F(CShellDocumentTest, DeleteWithSeveralLinesSelectedAsksOnceAndRemovesThemAll)
{
    StartWithSample();
    SelectRows({0, 1});
    ASSERT_EQ(ListView()->selectionModel()->selectedRows().size(), 2);
    // The answer is set before the key press, because the question comes up while the key is still
    // being handled.
    m_boxes.Answer(IDOK);

    ListView()->setFocus();
    PressKey(Qt::Key_Delete);

    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Delete selected events from schedule?"});
    // The box type combines icon, buttons and other flags in one number, so the mask picks out the
    // icon before comparing.
    EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_ICONMASK, unsigned(MB_ICONQUESTION));
    EXPECT_TRUE(ListLines().isEmpty());
    EXPECT_TRUE(ActiveDoc().GetEventList().empty());
    EXPECT_TRUE(ActiveSubWindow()->windowTitle().endsWith(QLatin1Char('*')));

    // An empty list: Delete asks nothing more.
    PressKey(Qt::Key_Delete);
    // The count stays at the one box from before, so the second Delete brought up no question.
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
}

TEST_F(CShellDocumentTest, CancelledDeleteKeepsTheLines)
{
    StartWithSample();
    SelectRows({1});
    m_boxes.Answer(IDCANCEL);

    // Goes through the menu item, while the test before uses the Delete key; both must ask first.
    ChooseMenuItem(32776);

    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(ListLines().size(), 2);
    EXPECT_FALSE(ActiveDoc().IsModified());
}

TEST_F(CShellDocumentTest, SwitchClickRewritesTheRecordAndMarksTheDocumentModified)
{
    StartWithSample();

    ClickRadio(1013); // alerts on

    // Looks at the text of the document's record and not just at the button, which would change on
    // a click even if nothing were passed on.
    EXPECT_NE(ActiveDoc().GetMonitor(MONITOR_ALERT).find("STATUS=ON"), std::string::npos) << ActiveDoc().GetMonitor(MONITOR_ALERT);
    EXPECT_TRUE(Radio(1013)->isChecked());
    EXPECT_FALSE(Radio(1014)->isChecked());
    // The star must show in both captions, the main window's and the document window's.
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("NetWare Corvane Configuration - SAMPLE.CFG*"));
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("SAMPLE.CFG*"));
}

TEST_F(CShellDocumentTest, SaveWritesTheFileAndKeepsTheOldOneAsItsBackup)
{
    StartWithSample();
    ClickRadio(1013);

    PressKey(Qt::Key_S, Qt::ControlModifier);

    const std::string strSaved = ReadTextFile(m_strPath);
    // The line break in front makes the search find ALERT only at the start of a line, not as the
    // end of a longer name.
    const std::size_t nAlert = strSaved.find("\nALERT(");
    ASSERT_NE(nAlert, std::string::npos) << strSaved;
    // Cuts out the entry without the line break before it or the bracket that closes it. With the
    // break at 100 and the bracket at 140 it takes 39 characters, 101 to 139.
    const std::string strAlert = strSaved.substr(nAlert + 1, strSaved.find(')', nAlert) - nAlert - 1);
    // Searched in this entry alone, since the connection monitor is switched on too and its entry
    // could match in a search of the whole file.
    EXPECT_NE(strAlert.find("STATUS=ON"), std::string::npos) << strAlert;
    EXPECT_NE(strSaved.find("[AFTER]\r\nX=1\r\n"), std::string::npos) << "lines after the section kept";
    // The backup lies in the same folder, with 001 in place of the extension.
    const std::string strBackup = (std::filesystem::path(m_strPath).parent_path() / "SAMPLE.001").string();
    EXPECT_EQ(ReadTextFile(strBackup), SAMPLE_CONFIG);
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("SAMPLE.CFG"));
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(CShellDocumentTest, ClosingAModifiedDocumentAsksAndCancelKeepsItOpen)
{
    StartWithSample();
    ClickRadio(1013);
    // The same window is closed twice. The pointer stays good after the first attempt because
    // Cancel keeps the window open.
    CQtMdiChild* pSubWindow = ActiveSubWindow();

    m_boxes.Answer(IDCANCEL);
    pSubWindow->close();
    Settle();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Save Changes to " + m_strPath + "?"});
    EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    EXPECT_EQ(Window().GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(Window().GetMenuID(), 3u);

    m_boxes.Answer(IDNO);
    pSubWindow->close();
    Settle();
    // The boxes add up over the test: one from the cancelled attempt and one from this.
    EXPECT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_TRUE(Window().GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(Window().GetMenuID(), 2u);
    EXPECT_EQ(ReadTextFile(m_strPath), SAMPLE_CONFIG) << "No leaves the file as it was";
}

TEST_F(CShellDocumentTest, ClosingTheMainWindowAsksForAModifiedDocumentAndMayBeCancelled)
{
    StartWithSample();
    ClickRadio(1013);

    m_boxes.Answer(IDCANCEL);
    // close() returns false when the window turns the request down, which is how Cancel in the
    // question reaches the caller.
    EXPECT_FALSE(Window().close());
    Settle();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save Changes to " + m_strPath + "?"});
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(Window().IsFrameClosed());

    m_boxes.Answer(IDYES);
    EXPECT_TRUE(Window().close());
    Settle();
    EXPECT_TRUE(Window().IsFrameClosed());
    EXPECT_FALSE(Window().isVisible());
    // The file is read after the frame has closed, so the save must have been finished by then.
    EXPECT_NE(ReadTextFile(m_strPath).find("STATUS=ON"), std::string::npos) << "Yes saved it";
}

TEST_F(CShellDocumentTest, DocumentWindowHasNoMaximizeBoxAndKeepsItsSize)
{
    StartWithSample();
    CQtMdiChild* pSubWindow = ActiveSubWindow();

    const Qt::WindowFlags flags = pSubWindow->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    // Qt has no single flag for a fixed size; equal minimum and maximum sizes are what keep the
    // user from resizing the window.
    EXPECT_EQ(pSubWindow->minimumSize(), pSubWindow->maximumSize()) << "not resizable";
    const QSize viewSize = ViewWidget().GetTemplateSize();
    // The view may be larger than its template but never smaller, or controls at the right or
    // bottom edge would be cut off.
    EXPECT_GE(ViewWidget().width(), viewSize.width());
    EXPECT_GE(ViewWidget().height(), viewSize.height()) << "the whole schedule window shows";
}

TEST_F(CShellDocumentTest, EveryDocumentWindowOpensAtTheTopLeftOfTheFrame)
{
    StartWithSample();
    for (const char* pszName : {"SECOND.CFG", "THIRD.CFG"})
    {
        // The file dialog needs its choice before Ctrl+O opens it.
        m_fileDialog.Choose(WriteConfig(pszName));
        PressKey(Qt::Key_O, Qt::ControlModifier);
    }
    // Creation order is independent of which window is active. The three are the sample and the
    // two opened here.
    QList<QMdiSubWindow*> windows = Window().GetMdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 3);
    for (QMdiSubWindow* pSubWindow : windows)
        EXPECT_EQ(pSubWindow->pos(), QPoint(0, 0)) << pSubWindow->windowTitle().toStdString();
}

TEST_F(CShellDocumentTest, WindowMenuListsTheOpenWindowsAndActivatesTheChosenOne)
{
    StartWithSample();
    const std::string strOther = WriteConfig("OTHER.CFG");
    m_fileDialog.Choose(strOther);
    PressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Frame().GetChildren().size(), 2u);
    EXPECT_EQ(ActiveSubWindow()->windowTitle(), QStringLiteral("OTHER.CFG"));

    QMenu* pWindowMenu = Window().GetPopups().at(4);
    // Makes sure that the popup at index 4 is the Window menu, so a change in the menu bar fails
    // here and not in the checks below.
    ASSERT_EQ(pWindowMenu->title(), QStringLiteral("&Window"));
    // The list of windows is brought up to date when the menu is about to open; without this call
    // it could miss the file just opened.
    Window().UpdateMenu(pWindowMenu);
    QStringList items;
    QAction* pFirst = nullptr;
    for (QAction* pAction : pWindowMenu->actions())
        if (pAction->text().startsWith(QLatin1Char('&')) && pAction->text().at(1).isDigit())
        {
            // Only items whose text starts with "&" and a digit, such as "&1 SAMPLE.CFG", are
            // window entries. Commands with a letter behind the "&" are passed over.
            items << pAction->text() + (pAction->isChecked() ? QStringLiteral(" (checked)") : QString());
            if (!pFirst)
                pFirst = pAction;
        }
    EXPECT_EQ(items, (QStringList{QStringLiteral("&1 SAMPLE.CFG"), QStringLiteral("&2 OTHER.CFG (checked)")}));

    ASSERT_NE(pFirst, nullptr);
    pFirst->trigger();
    Settle();
    EXPECT_EQ(Active()->GetTitle(), "SAMPLE.CFG");
    // The program's own idea of the active window and Qt's must agree after the switch.
    EXPECT_EQ(Window().GetMdiArea()->activeSubWindow(), Window().FindSubWindow(*Active()));

    // Cascade puts the windows one below the other.
    ChooseMenuItem(57650);
    QList<QMdiSubWindow*> windows = Window().GetMdiArea()->subWindowList(QMdiArea::CreationOrder);
    // Windows open at the same place, so different positions show that Cascade has moved at least
    // one of them.
    EXPECT_NE(windows[0]->pos(), windows[1]->pos());
}

TEST_F(CShellDocumentTest, OpenedFileJoinsTheRecentFilesOfTheFileMenu)
{
    StartWithSample();

    QAction* pRecent = Window().FindMenuAction(57616);
    ASSERT_NE(pRecent, nullptr);
    EXPECT_EQ(pRecent->text(), QStringLiteral("&1 ") + QString::fromStdString(m_strPath));
    // With the document closed first, the active window found below can only come from the recent
    // file entry.
    ChooseMenuItem(57602); // Close
    ChooseMenuItem(57616);
    ASSERT_NE(Active(), nullptr) << "the recent file opened again";
    EXPECT_EQ(Active()->GetTitle(), "SAMPLE.CFG");
}
TEST_F(CShellDocumentTest, ARecentFileWhoseNameIsNotPlainAsciiReadsAsItsPathWhenTheMenuOpens)
{
    // Paths are the file system's UTF-8, not the files' character set; the File
    // menu brings its recent files up to date each time it opens.
    const std::string strPath = WriteConfig("Z\xc3\xbcrich & \xc3\x84rzte \xe2\x82\xac.CFG");
    StartWindow({strPath});
    ASSERT_NE(Active(), nullptr);

    QAction* pRecent = Window().FindMenuAction(57616);
    ASSERT_NE(pRecent, nullptr);
    for (QMenu* pMenu : Window().GetPopups())
        if (pMenu->actions().contains(pRecent))
            Window().UpdateMenu(pMenu);
    QString strExpected = QString::fromStdString(strPath);
    // A single "&" in a menu text marks the shortcut letter and is not shown, so the one in the
    // name must be doubled. The "&1" in front is a real shortcut and stays single.
    strExpected.replace(QLatin1Char('&'), QStringLiteral("&&"));
    EXPECT_EQ(pRecent->text().toStdString(), (QStringLiteral("&1 ") + strExpected).toStdString());
}

TEST_F(CShellDocumentTest, CascadeKeepsEveryCaptionAndCloseButtonInsideTheFrameWithTheActiveWindowOnTop)
{
    StartWindow();
    for (int n = 0; n < 7; ++n)
    {
        // Seven files with different names, so there are enough windows for a cascade to run out
        // of room in the smaller frames.
        m_fileDialog.Choose(WriteConfig("DOC" + std::to_string(n) + ".CFG"));
        ChooseMenuItem(57601);
    }
    QMdiArea* pArea = Window().GetMdiArea();
    // Frames wider than a document window and a scroll bar: at the start-up
    // size the two are wider than the frame, whatever goes where.
    for (const QSize size : {QSize(900, 560), QSize(620, 420), QSize(700, 700)})
    {
        // The same seven windows are cascaded anew at each size, so positions left from a larger
        // frame must not carry over into a smaller one.
        Window().resize(size);
        Settle();
        ChooseMenuItem(57650);
        // Window positions are relative to this viewport, whose rectangle starts at 0,0. That is
        // why left and top are compared with zero below.
        const QRect area = pArea->viewport()->rect();
        const QList<QMdiSubWindow*> windows = pArea->subWindowList(QMdiArea::CreationOrder);
        ASSERT_EQ(windows.size(), 7);
        for (QMdiSubWindow* pWindow : windows)
        {
            const std::string strWhere = pWindow->windowTitle().toStdString() + " in " +
                                         std::to_string(size.width()) + "x" + std::to_string(size.height());
            const int nCaption = pWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pWindow);
            const QRect frame = pWindow->geometry();
            EXPECT_GE(frame.left(), 0) << strWhere;
            EXPECT_GE(frame.top(), 0) << strWhere;
            // The close button sits at the right end of the caption, so the whole width of the
            // window has to fit.
            EXPECT_LE(frame.right(), area.right()) << strWhere << ": its close button";
            // Downwards only the caption has to fit; the rest may hang below the edge. With the
            // bottom at 500 and a caption of 25, the top may be at 475 at the lowest.
            EXPECT_LE(frame.top() + nCaption, area.bottom()) << strWhere << ": its caption";
        }
        EXPECT_NE(windows[0]->pos(), windows[1]->pos()) << "one below the other where there is room";
        // Stacking order runs from the bottom window to the top one, so the last entry is the one
        // that covers the others.
        EXPECT_EQ(pArea->subWindowList(QMdiArea::StackingOrder).last(), pArea->activeSubWindow());
    }
}
} // namespace
