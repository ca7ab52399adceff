// List lines show the part of their text that can fit; the tooltip has the whole.
#include "platform/WindowModel.h"
#include "qt/QtListModel.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace
{
constexpr unsigned IDC_LINES = 801;
const SControlTemplate s_controls[] = {
    {EControlKind::ListBox, IDC_LINES, "", 4, 4, 200, 60, WS_TABSTOP | WS_VSCROLL | LBS_USETABSTOPS},
};
const SDialogTemplate s_template = {9801, nullptr, 210, 70, "MS Sans Serif", 8, s_controls, std::size(s_controls)};

// The window with its controls made before the model that reads them.
struct SWindow
{
    // The member is initialised before the constructor's body runs, so wnd is complete here even
    // though it is declared below.
    SWindow() { wnd.CreateControls(); }
    CWindowModel wnd{s_template};
};

class CQtListModelTest : public ::testing::Test
{
protected:
    CControl& Lines() { return m_window.wnd.GetControl(IDC_LINES); }
    QString Shown(int nRow) { return m_model.data(m_model.index(nRow, 0)).toString(); }

    // Has to stay above m_model, whose initialiser asks this window for the list control. Members
    // are initialised in the order of their declaration.
    SWindow m_window;
    CQtListModel m_model{m_window.wnd.GetControl(IDC_LINES)};
};

TEST_F(CQtListModelTest, AHugeColumnIsCutAndTheColumnsAfterItStillShow)
{
    const std::string strTitle(5'000'000, 'T');
    // Tabs at both ends and one in the middle make four columns: an empty one, the number with its
    // title, the time, and another empty one.
    Lines().AddString("\t001 - " + strTitle + "\tDaily at 12:00.\t");
    Lines().AddString("\t002 - Short\tDaily at 13:00.\t");
    m_model.Reset();

    const QStringList columns = Shown(0).split(QLatin1Char('\t'));
    ASSERT_EQ(columns.size(), 4);
    // The limit holds for each column by itself. Were it for the whole line, the huge title would
    // leave no room for the time.
    EXPECT_EQ(columns[1].size(), static_cast<qsizetype>(CQtListModel::SHOWN_CHARS));
    EXPECT_TRUE(columns[1].startsWith(QStringLiteral("001 - TTT")));
    EXPECT_EQ(columns[2], QStringLiteral("Daily at 12:00."));
    EXPECT_EQ(Shown(1), QStringLiteral("\t002 - Short\tDaily at 13:00.\t")) << "a short line shows whole";

    const QString strTip = m_model.data(m_model.index(0, 0), Qt::ToolTipRole).toString();
    // 6 is the length of "001 - " and 15 that of "Daily at 12:00.". The line's three tabs come to
    // 2 characters in the tooltip, which makes 5,000,023 in all.
    EXPECT_EQ(strTip.size(), static_cast<qsizetype>(6 + strTitle.size() + 2 + 15)) << "the tooltip has all of it";
}

TEST_F(CQtListModelTest, ACutLineFollowsTheControlsChanges)
{
    Lines().AddString(std::string(3000, 'A'));
    m_model.Reset();
    // Reads the line once before the change, so that a cut text kept from this reading would be
    // caught below.
    EXPECT_TRUE(Shown(0).startsWith(QLatin1Char('A')));
    // The views hear of this only later; the line read meanwhile is already the new one.
    Lines().DeleteString(0);
    // No Reset follows here on purpose. There is one line before and after, so row 0 stays valid
    // while its text is a different one.
    Lines().AddString(std::string(3000, 'B'));
    EXPECT_TRUE(Shown(0).startsWith(QLatin1Char('B')));
    EXPECT_EQ(Shown(0).size(), static_cast<qsizetype>(CQtListModel::SHOWN_CHARS));
}

TEST_F(CQtListModelTest, ALineOfManyColumnsShowsTheFirstOnes)
{
    std::string strLine;
    for (int n = 0; n < 1000; ++n)
        strLine += "col\t";
    // Each "col" with its tab is 4 characters, so the expected size is that of the first
    // SHOWN_COLUMNS columns with their tabs.
    EXPECT_EQ(CQtListModel::ShownPart(strLine).size(), CQtListModel::SHOWN_COLUMNS * 4);
}
} // namespace
