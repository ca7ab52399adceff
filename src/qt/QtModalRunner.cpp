#include "qt/QtModalRunner.h"

#include "platform/Dialog.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWindowWidget.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>

QWidget* CQtModalRunner::OwnerWindow(QWidget* pFallback)
{
    if (QWidget* pModal = QApplication::activeModalWidget())
        return pModal;
    if (QWidget* pActive = QApplication::activeWindow())
        return pActive;
    if (pFallback)
        return pFallback;
    // No window of the program is active (the desktop has another in front):
    // over the main window all the same, not in the middle of the screen.
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(pWidget) && pWidget->isVisible())
            return pWidget;
    return nullptr;
}

void CQtModalRunner::RunModal(CDialog& dialog)
{
    dialog.StartModal();
    if (dialog.IsEnded())
        return;
    QWidget* pOwner = OwnerWindow(m_pParent);
    CQtDialogWindow window(dialog, pOwner);
    // Modal to its owner only, so that a help window opened meanwhile still takes input.
    window.setWindowModality(pOwner ? Qt::WindowModal : Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(window.GetWidget(), &CQtWindowWidget::windowEnded, &loop, &QEventLoop::quit);
    window.show();
    window.GetWidget()->FocusFromModel();
    if (!dialog.IsEnded())
        loop.exec(QEventLoop::DialogExec);
    window.hide();
}
