#pragma once
// The real program's window over the real application, driven through Qt
// events: the shell's fixture (scripted boxes, dialogs, file dialogs, help and
// its own profile) with the main window on top.
#include "app/ShellFixture.h"
#include "platform/Dialog.h"
#include "qt/MainWindow.h"
#include "qt/MdiChild.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWindowWidget.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

class CShellWindowTest : public CShellTest
{
protected:
    CShellWindowTest()
    {
        // A failed action (a broken script, a box no script expected) fails the
        // test and ends the dialogs left open, instead of showing the program's
        // own "Command failed." box from inside a dialog's loop, which would wait.
        CQtWindowWidget::SetActionFailureHandler([](const std::exception& e) {
            ADD_FAILURE() << "an action failed: " << e.what();
            for (QWidget* pWidget : QApplication::topLevelWidgets())
                if (auto* pWindow = qobject_cast<CQtDialogWindow*>(pWidget); pWindow && pWindow->isVisible())
                    if (auto* pDialog = dynamic_cast<CDialog*>(&pWindow->GetWidget()->GetModel()))
                        pDialog->EndDialog(IDCANCEL);
        });
    }
    ~CShellWindowTest() override
    {
        CQtWindowWidget::SetActionFailureHandler({});
        // The window before the application whose frame it shows.
        m_pWindow.reset();
        QApplication::processEvents();
    }

    void StartWindow(std::vector<std::string> args = {})
    {
        Start(std::move(args));
        m_pWindow = std::make_unique<CQtMainWindow>(App(), Frame());
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
        Settle();
    }

    // Lets posted work run: the idle step, copies into widgets, deferred closes.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    CQtMainWindow& Window() { return *m_pWindow; }
    CQtMdiChild* ActiveSubWindow() { return Active() ? Window().FindSubWindow(*Active()) : nullptr; }
    CQtWindowWidget& ViewWidget() { return *ActiveSubWindow()->GetViewWidget(); }
    QListView* ListView() { return qobject_cast<QListView*>(ViewWidget().GetControlWidget(1010)); }

    QStringList ListLines()
    {
        QStringList lines;
        QAbstractItemModel* pModel = ListView()->model();
        for (int i = 0; i < pModel->rowCount(); ++i)
            lines << pModel->index(i, 0).data().toString();
        return lines;
    }

    QStringList PopupTitles()
    {
        QStringList titles;
        for (QMenu* pMenu : Window().GetPopups())
            titles << pMenu->title();
        return titles;
    }

    // Clicks the rows in order, the first alone and the others with Ctrl.
    void SelectRows(std::initializer_list<int> rows)
    {
        QListView* pList = ListView();
        bool bFirst = true;
        for (int nRow : rows)
        {
            QRect rect = pList->visualRect(pList->model()->index(nRow, 0));
            QTest::mouseClick(pList->viewport(), Qt::LeftButton,
                              bFirst ? Qt::KeyboardModifiers() : Qt::ControlModifier, rect.center());
            bFirst = false;
        }
        Settle();
    }

    // The rows the view shows selected, in order.
    std::vector<int> SelectedRows()
    {
        std::vector<int> rows;
        for (const QModelIndex& index : ListView()->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Chooses a menu item as the user does: its popup opens (update handlers
    // run), then the item is triggered.
    void ChooseMenuItem(unsigned nID)
    {
        QAction* pAction = Window().FindMenuAction(nID);
        ASSERT_NE(pAction, nullptr) << "no menu item " << nID;
        for (QMenu* pMenu : Window().GetPopups())
            if (pMenu->actions().contains(pAction))
                Window().UpdateMenu(pMenu);
        ASSERT_TRUE(pAction->isEnabled()) << "menu item " << nID << " is disabled";
        pAction->trigger();
        Settle();
    }

    // A key as the window system delivers it, so accelerators see it.
    void PressKey(Qt::Key eKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(Window().windowHandle(), eKey, mods);
        Settle();
    }

    std::unique_ptr<CQtMainWindow> m_pWindow;
};
