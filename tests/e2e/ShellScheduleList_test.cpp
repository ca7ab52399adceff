// The schedule list as the keyboard and the mouse use it in the real window:
// it keeps its place when lines go, and the moving keys select.
#include "ShellWindowFixture.h"

#include <QItemSelectionModel>
#include <QPaintEngine>
#include <QScrollBar>
#include <QTextItem>
#include <QToolTip>

#include <memory>

namespace
{
// Plays keys, clicks and scrolling on the schedule list in the real window, then compares Qt's
// list view with the List() model behind it and with the document's events. A test writes a
// configuration of numbered or over-long events, opens it through StartWindow and lets the event
// loop settle before it checks. What a cut line shows is read in two ways: from the texts painted
// on a recording device and from the tooltip that gives the line whole.
std::string ConfigWithEvents(int nEvents)
{
    std::string strText = "[CORVANE]\r\n";
    // Titles count from 1 and rows from 0, so row 1005 holds "Event 1006". With nEvents 0 only the
    // section line is written, which gives an empty list.
    for (int n = 1; n <= nEvents; ++n)
        strText += "EVENT(TITLE=Event " + std::to_string(n) + ";TIMEDESC=Daily at 12:00.)\r\n";
    return strText;
}

class CShellScheduleListTest : public CShellWindowTest
{
protected:
    void StartWith(int nEvents)
    {
        StartWindow({WriteConfig("LIST.CFG", ConfigWithEvents(nEvents))});
        ASSERT_NE(ActiveSubWindow(), nullptr);
        // Keys go to the widget with the focus. Gaining it also makes row 0 the current line of a
        // filled list, without selecting it.
        ListView()->setFocus(Qt::TabFocusReason);
        Settle();
    }

    // The row must be scrolled into view: visualRect gives viewport coordinates, and those of a
    // row out of sight lie outside the area that is clicked.
    void ClickRow(int nRow, Qt::KeyboardModifiers mods = {})
    {
        QListView* pList = ListView();
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, mods,
                          pList->visualRect(pList->model()->index(nRow, 0)).center());
        Settle();
    }

    // Looks just inside the top left corner of the list; an empty list gives -1.
    int TopRow() { return ListView()->indexAt(QPoint(2, 2)).row(); }
};

// Rows 1005 and 1006 hold Events 1006 and 1007. With them gone 1998 rows are left, and Event 1008
// moves up from row 1007 to row 1005, where the keyboard's line must now be. The first shown row
// stays 1000, as nothing above it went.
TEST_F(CShellScheduleListTest, DeleteInALongListKeepsTheFirstShownLineAndMovesTheKeyboardLine)
{
    StartWith(2000);
    ListView()->verticalScrollBar()->setValue(1000); // the user drags the scroll box
    Settle();
    ClickRow(1005);
    ClickRow(1006, Qt::ShiftModifier);
    // Makes sure the Shift click extended the selection, as the row numbers below depend on
    // exactly two deleted lines.
    ASSERT_EQ(List().GetSelItems(), (std::vector<int>{1005, 1006}));
    m_boxes.Answer(IDOK);

    PressKey(Qt::Key_Delete);

    ASSERT_EQ(ListView()->model()->rowCount(), 1998);
    EXPECT_EQ(TopRow(), 1000) << "the list is not back at its first line";
    EXPECT_EQ(List().GetTopIndex(), 1000);
    EXPECT_EQ(ListView()->currentIndex().row(), 1005) << "on the line after the deleted ones";
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_TRUE(ListView()->currentIndex().data().toString().contains(QStringLiteral("006 - Event 1008")));

    // The keys go on from there.
    PressKey(Qt::Key_Down);
    // Down moves from 1005 to 1006 and selects that row; it is already in view, so the list does
    // not scroll.
    EXPECT_EQ(SelectedRows(), std::vector<int>{1006});
    EXPECT_EQ(List().GetSelItems(), std::vector<int>{1006});
    EXPECT_EQ(TopRow(), 1000);
}

TEST_F(CShellScheduleListTest, AnEmptyListShowsThatItHasTheFocus)
{
    StartWith(0);
    ASSERT_TRUE(ListView()->hasFocus());
    // There are no lines to draw, so a difference between the two pictures comes from the focus.
    const QImage focused = ListView()->viewport()->grab().toImage();
    ListView()->clearFocus();
    Settle();
    ASSERT_FALSE(ListView()->hasFocus());
    EXPECT_NE(ListView()->viewport()->grab().toImage(), focused) << "the focus is drawn where the first line would be";
}

TEST_F(CShellScheduleListTest, ARefreshKeepsTheFirstShownLine)
{
    StartWith(2000);
    ListView()->verticalScrollBar()->setValue(1500);
    Settle();
    // Nothing in the document has changed; the views only reload it, and a reload that refilled
    // the list without restoring its position would show row 0 first.
    ActiveDoc().UpdateAllViews(0);
    Settle();
    EXPECT_EQ(TopRow(), 1500);
}

TEST_F(CShellScheduleListTest, HomeInAFreshlyOpenedDocumentSelectsTheFirstLineAndDeleteRemovesIt)
{
    StartWith(3);
    // Row 0 is current but not selected, so Home has no line to move to and must still select the
    // one it is on.
    ASSERT_EQ(ListView()->currentIndex().row(), 0) << "the focus put the keyboard on line 001";
    ASSERT_TRUE(SelectedRows().empty());

    PressKey(Qt::Key_Home);
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
    EXPECT_EQ(List().GetSelItems(), std::vector<int>{0});

    m_boxes.Answer(IDOK);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Delete selected events from schedule?"});
    ASSERT_EQ(ActiveDoc().GetEventList().size(), 2u);
    // Event 1 is gone and Event 2 leads. The stored text ends in a semicolon that the line in the
    // file does not have.
    EXPECT_EQ(ActiveDoc().GetEventList().front(), "TITLE=Event 2;TIMEDESC=Daily at 12:00.;");
}

// One row serves for before and after, because the key cannot move further: row 0 for the upward
// keys, row 2 for the downward ones in a list of three.
struct SMoveKeyCase
{
    const char* pszName;
    Qt::Key eKey;
    int nRow; // the keyboard's line before and after the key
};

void PrintTo(const SMoveKeyCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Takes the parameter through WithParamInterface, since the fixture it derives from already brings
// gtest's Test base class.
class CShellScheduleListKeys : public CShellScheduleListTest, public ::testing::WithParamInterface<SMoveKeyCase>
{
};

TEST_P(CShellScheduleListKeys, KeyOnTheLineAlreadyCurrentSelectsItAlone)
{
    const SMoveKeyCase& c = GetParam();
    StartWith(3);
    ClickRow(1);
    // A Control click on a selected row deselects it but leaves it current.
    ClickRow(1, Qt::ControlModifier); // nothing selected, the keyboard on line 002
    QListView* pList = ListView();
    // NoUpdate moves the current line without touching the selection, so anything selected
    // afterwards is the work of the key.
    pList->selectionModel()->setCurrentIndex(pList->model()->index(c.nRow, 0), QItemSelectionModel::NoUpdate);
    Settle();
    ASSERT_TRUE(SelectedRows().empty());

    PressKey(c.eKey);

    EXPECT_EQ(SelectedRows(), std::vector<int>{c.nRow});
    EXPECT_EQ(List().GetSelItems(), std::vector<int>{c.nRow});
}

INSTANTIATE_TEST_SUITE_P(All, CShellScheduleListKeys,
                         ::testing::Values(SMoveKeyCase{"Home", Qt::Key_Home, 0}, SMoveKeyCase{"Up", Qt::Key_Up, 0},
                                           SMoveKeyCase{"PageUp", Qt::Key_PageUp, 0},
                                           SMoveKeyCase{"End", Qt::Key_End, 2}, SMoveKeyCase{"Down", Qt::Key_Down, 2},
                                           SMoveKeyCase{"PageDown", Qt::Key_PageDown, 2}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(CShellScheduleListTest, MovingKeysWithShiftStillExtendTheSelection)
{
    StartWith(3);
    // The click sets row 0 as the anchor; Shift+End then selects from there to the last row, 0 to
    // 2.
    ClickRow(0);
    PressKey(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(List().GetSelItems(), (std::vector<int>{0, 1, 2}));
}

// A device that keeps the texts painted on it, with where they start.
class CTextRecordingDevice : public QPaintDevice
{
public:
    explicit CTextRecordingDevice(QSize size) : m_size(size) {}

    struct SText
    {
        QPointF pos;
        QString strText;
    };
    std::vector<SText> Texts() const { return m_engine.m_texts; }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // QPaintDevice answers width(), height() and its resolution from here, so painting sees the
    // size given to the constructor, at 96 dpi and without scaling. Kinds not listed report 0.
    int metric(PaintDeviceMetric eMetric) const override
    {
        switch (eMetric)
        {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        // Qt asks for the ratio as a whole number multiplied by this factor; the ratio is 1, so
        // the factor itself is the answer.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Claims every feature so that QPainter passes its calls on instead of emulating them. Only
    // the text is kept; state changes and pixmaps are accepted and ignored.
    class CEngine : public QPaintEngine
    {
    public:
        CEngine() : QPaintEngine(AllFeatures) {}
        // Must be true, or QPainter would not start on the device and no text would arrive.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The position is the start of the text's baseline, not its top left corner; the column
        // test relies on this when it matches texts to a row.
        void drawTextItem(const QPointF& pos, const QTextItem& item) override
        {
            m_texts.push_back({pos, item.text()});
        }
        Type type() const override { return User; }
        std::vector<SText> m_texts;
    };

    QSize m_size;
    // Mutable because paintEngine() is const but has to hand out a pointer through which the
    // engine is changed.
    mutable CEngine m_engine;
};

// A line whose title and timing are both longer than their columns.
const char* const LONG_LINES =
    "[CORVANE]\r\n"
    "EVENT(TITLE=Short;TIMEDESC=Daily.)\r\n"
    "EVENT(TITLE=Lab workstations full scan with every option;USER=ADMIN;"
    "TIMEDESC=Monthly on the 15th at 04:00.)\r\n"
    "EVENT(TITLE=Short;TIMEDESC=Monthly on the 15th at 04:00.)\r\n";

TEST_F(CShellScheduleListTest, EveryColumnThatDoesNotFitIsCutWithAnEllipsis)
{
    StartWindow({WriteConfig("LONG.CFG", LONG_LINES)});
    QListView* pList = ListView();
    // As large as the viewport, so the columns are cut at the same places as on the screen.
    CTextRecordingDevice device(pList->viewport()->size());
    pList->viewport()->render(&device);

    const QRect longRow = pList->visualRect(pList->model()->index(1, 0));
    const QFontMetrics metrics(pList->font());
    QStringList shown;
    // A baseline may fall on the row's lower edge, so a text belongs to the row if its start, or
    // the point 2 pixels above it, lies inside.
    for (const auto& text : device.Texts())
        if (longRow.contains(text.pos.toPoint() - QPoint(0, 2)) || longRow.contains(text.pos.toPoint()))
        {
            shown << text.strText;
            EXPECT_LE(text.pos.x() + metrics.horizontalAdvance(text.strText), pList->viewport()->width())
                << "runs past the list's edge: " << text.strText.toStdString();
        }
    // Three texts in the order painted: the "<w>" mark, the numbered title and the timing. Another
    // count would mean that a column is missing or drawn in pieces.
    ASSERT_EQ(shown.size(), 3) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("<w>"));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("002 - Lab")) && shown[1].endsWith(QChar(0x2026)))
        << shown[1].toStdString();
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("Monthly on")) && shown[2].endsWith(QChar(0x2026)))
        << "the timing column is cut at the list's edge with an ellipsis: " << shown[2].toStdString();
}

TEST_F(CShellScheduleListTest, ACutLineShowsWholeAsTheKeyboardReachesIt)
{
    StartWindow({WriteConfig("LONG.CFG", LONG_LINES)});
    ListView()->setFocus(Qt::TabFocusReason);
    Settle();
    // Row 0 has a short title and a short timing, so nothing is cut and no tip may appear.
    PressKey(Qt::Key_Home);
    EXPECT_FALSE(QToolTip::isVisible()) << "line 001 shows whole";

    PressKey(Qt::Key_Down);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("<w>  002 - Lab workstations full scan with every option  "
                                               "Monthly on the 15th at 04:00."));
    // Row 2 has a short title but the long timing, so one cut column is enough for a tip, and the
    // tip gives the whole line.
    PressKey(Qt::Key_Down);
    ASSERT_TRUE(QToolTip::isVisible()) << "only the timing is cut, at the list's edge";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("003 - Short  Monthly on the 15th at 04:00."));

    PressKey(Qt::Key_Home);
    // Qt hides a tip with a delay, so this waits for up to 50 times 20 ms, one second, instead of
    // checking at once.
    for (int nTry = 0; nTry < 50 && QToolTip::isVisible(); ++nTry)
        QTest::qWait(20); // a tip goes after a moment
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(CShellScheduleListTest, TheKeyboardLinesTipFollowsAChangeOfThatLine)
{
    StartWindow({WriteConfig("LONG.CFG", LONG_LINES)});
    ListView()->setFocus(Qt::TabFocusReason);
    Settle();
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Down);
    const std::string strWhole = "<w>  002 - Lab workstations full scan with every option  Monthly on the 15th at 04:00.";
    ASSERT_TRUE(QToolTip::isVisible());
    ASSERT_EQ(QToolTip::text().toStdString(), strWhole);

    // Neither the current line nor the pointer moves here, so the tip has to follow the change of
    // the line's text; undoing it must bring back the first wording.
    PressKey(Qt::Key_D, Qt::ControlModifier); // switched off: the tip says so at once
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), strWhole + "  (off)");
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), strWhole);
}

TEST_F(CShellScheduleListTest, ACutLineShowsWholeUnderThePointerWhileTheWindowIsInactive)
{
    StartWindow({WriteConfig("LONG.CFG", LONG_LINES)});
    // A second window takes the activation away, which is the state this test needs and checks
    // before going on.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(Window().isActiveWindow());
    // The application asks an inactive window for tips only when it says so.
    EXPECT_TRUE(Window().testAttribute(Qt::WA_AlwaysShowToolTips));

    // What the application sends once the pointer rests on the line.
    QListView* pList = ListView();
    const QPoint at = pList->visualRect(pList->model()->index(1, 0)).center();
    // Carries the same point twice, in the viewport's coordinates to find the line and in the
    // screen's to place the tip.
    QHelpEvent help(QEvent::ToolTip, at, pList->viewport()->mapToGlobal(at));
    // sendEvent delivers the event before it returns, so the tip can be checked on the next line
    // without waiting.
    QApplication::sendEvent(pList->viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("<w>  002 - Lab workstations full scan")));
}
} // namespace
