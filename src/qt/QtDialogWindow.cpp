#include "qt/QtDialogWindow.h"

#include "platform/WindowModel.h"
#include "qt/DialogColours.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>

CQtDialogWindow::CQtDialogWindow(CWindowModel& wnd, QWidget* pParent)
    : QDialog(pParent), m_pWidget(new CQtWindowWidget(wnd, this))
{
    // A dialog window to the window manager: a caption with a close button only,
    // kept above the window it belongs to.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(ToQString(wnd.GetTemplate().pszCaption));
    ApplyDialogColours(this);
    m_pWidget->move(0, 0);
    setFixedSize(m_pWidget->GetTemplateSize());
}

void CQtDialogWindow::reject()
{
    m_pWidget->PressEscape();
}

void CQtDialogWindow::closeEvent(QCloseEvent* pEvent)
{
    // The close button is Escape; the dialog goes when the model ends it.
    pEvent->ignore();
    if (isVisible())
        m_pWidget->PressEscape();
}

void CQtDialogWindow::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_pWidget->PressEnter();
        break;
    case Qt::Key_Escape:
        m_pWidget->PressEscape();
        break;
    default:
        QDialog::keyPressEvent(pEvent);
    }
}
