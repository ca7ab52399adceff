// The schedule list as the keyboard and the mouse use it in the real window:
// it keeps its place when lines go, and the moving keys select.
#include "ShellWindowFixture.h"

#include <QItemSelectionModel>
#include <QScrollBar>

namespace
{
std::string ConfigWithEvents(int nEvents)
{
    std::string strText = "[CORVANE]\r\n";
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
        ListView()->setFocus(Qt::TabFocusReason);
        Settle();
    }

    void ClickRow(int nRow, Qt::KeyboardModifiers mods = {})
    {
        QListView* pList = ListView();
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, mods,
                          pList->visualRect(pList->model()->index(nRow, 0)).center());
        Settle();
    }

    int TopRow() { return ListView()->indexAt(QPoint(2, 2)).row(); }
    std::vector<int> SelectedRows()
    {
        std::vector<int> rows;
        for (const QModelIndex& index : ListView()->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(CShellScheduleListTest, DeleteInALongListKeepsTheFirstShownLineAndMovesTheKeyboardLine)
{
    StartWith(2000);
    ListView()->verticalScrollBar()->setValue(1000); // the user drags the scroll box
    Settle();
    ClickRow(1005);
    ClickRow(1006, Qt::ShiftModifier);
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
    EXPECT_EQ(SelectedRows(), std::vector<int>{1006});
    EXPECT_EQ(List().GetSelItems(), std::vector<int>{1006});
    EXPECT_EQ(TopRow(), 1000);
}

TEST_F(CShellScheduleListTest, ARefreshKeepsTheFirstShownLine)
{
    StartWith(2000);
    ListView()->verticalScrollBar()->setValue(1500);
    Settle();
    ActiveDoc().UpdateAllViews(0);
    Settle();
    EXPECT_EQ(TopRow(), 1500);
}

TEST_F(CShellScheduleListTest, HomeInAFreshlyOpenedDocumentSelectsTheFirstLineAndDeleteRemovesIt)
{
    StartWith(3);
    ASSERT_EQ(ListView()->currentIndex().row(), 0) << "the focus put the keyboard on line 001";
    ASSERT_TRUE(SelectedRows().empty());

    PressKey(Qt::Key_Home);
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
    EXPECT_EQ(List().GetSelItems(), std::vector<int>{0});

    m_boxes.Answer(IDOK);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Delete selected events from schedule?"});
    ASSERT_EQ(ActiveDoc().GetEventList().size(), 2u);
    EXPECT_EQ(ActiveDoc().GetEventList().front(), "TITLE=Event 2;TIMEDESC=Daily at 12:00.;");
}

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

class CShellScheduleListKeys : public CShellScheduleListTest, public ::testing::WithParamInterface<SMoveKeyCase>
{
};

TEST_P(CShellScheduleListKeys, KeyOnTheLineAlreadyCurrentSelectsItAlone)
{
    const SMoveKeyCase& c = GetParam();
    StartWith(3);
    ClickRow(1);
    ClickRow(1, Qt::ControlModifier); // nothing selected, the keyboard on line 002
    QListView* pList = ListView();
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
    ClickRow(0);
    PressKey(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(List().GetSelItems(), (std::vector<int>{0, 1, 2}));
}
} // namespace
