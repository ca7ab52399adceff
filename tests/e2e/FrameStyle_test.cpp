// The program's style draws the start-up pictures itself and leaves the rest to the system's.
#include "qt/FrameStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPixmap>
#include <gtest/gtest.h>

namespace
{
// Checks the style by what it puts on the screen: the pixels of its icons, the height of a
// drop-down list, and pictures of a menu bar item before and after key presses. Each test makes
// its own style object and asks it directly or sets it on one widget, so the application's style
// stays as it is. HasInk looks for one pixel that is not fully transparent, which tells a drawn
// icon from one that is not null but blank.
bool HasInk(const QIcon& icon)
{
    const QImage image = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

TEST(CQtFrameStyle, DrawsTheExtensionButtonsAndKeepsTheSystemsOtherPictures)
{
    CQtFrameStyle style;
    for (QStyle::StandardPixmap ePixmap : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
    {
        const QIcon icon = style.standardIcon(ePixmap);
        EXPECT_FALSE(icon.isNull());
        EXPECT_TRUE(HasInk(icon)) << ePixmap;
        EXPECT_TRUE(icon.availableSizes().isEmpty()) << "drawn at any size, not read from a file";
    }
    EXPECT_FALSE(style.standardIcon(QStyle::SP_MessageBoxWarning).availableSizes().isEmpty())
        << "the system's own picture";
}
} // namespace

namespace
{
TEST(CQtFrameStyle, ADropDownListShowsNoMoreLinesThanItIsGiven)
{
    QComboBox combo;
    combo.setStyle(new CQtFrameStyle);
    for (int i = 1; i <= 31; ++i)
        combo.addItem(QString::number(i));
    // Qt ignores this limit for a combo box without an edit part when the style asks for a
    // menu-like popup, so the height below shows which kind the style chose.
    combo.setMaxVisibleItems(5);
    combo.show();
    combo.showPopup();
    QApplication::processEvents();
    const int nRow = combo.view()->sizeHintForRow(0);
    // Three rows are left over for frame and margins. With rows of 20 pixels the limit is 160:
    // five lines take 100, all 31 would take 620.
    EXPECT_LT(combo.view()->window()->height(), 8 * nRow) << "a list of five lines, not a menu of all 31";
    combo.hidePopup();
}
} // namespace

namespace
{
// Pending events go first, so that the picture shows the current state. Only the item's own
// rectangle is taken, and changes elsewhere on the bar do not count.
QImage ItemPicture(QMenuBar& bar, QAction* pAction)
{
    QApplication::processEvents();
    return bar.grab(bar.actionGeometry(pAction)).toImage();
}

TEST(CQtFrameStyle, AMenuBarItemLeftOpenByEscapeIsDrawnAsTheOneTheKeysWork)
{
    // Escape closes the menu and leaves its title active: the arrow keys and
    // Enter work from it, so the user must see which title that is.
    CQtFrameStyle style;
    // Declared after the style and so destroyed before it: a widget does not own the style set on
    // it.
    QMainWindow window;
    window.menuBar()->setStyle(&style);
    QMenu* pFile = window.menuBar()->addMenu("&File");
    pFile->addAction("&New");
    QMenu* pSchedule = window.menuBar()->addMenu("&Schedule");
    pSchedule->addAction("&Add");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenuBar& bar = *window.menuBar();
    const QImage idle = ItemPicture(bar, pSchedule->menuAction());

    bar.setActiveAction(pSchedule->menuAction());
    QApplication::processEvents();
    ASSERT_TRUE(pSchedule->isVisible());
    QTest::keyClick(pSchedule, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(pSchedule->isVisible());
    ASSERT_EQ(bar.activeAction(), pSchedule->menuAction()) << "the title stays the active one";
    EXPECT_NE(ItemPicture(bar, pSchedule->menuAction()), idle) << "drawn apart from the other titles";

    QTest::keyClick(&bar, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(ItemPicture(bar, pSchedule->menuAction()), idle) << "a second Escape leaves the menu bar";
}
} // namespace
