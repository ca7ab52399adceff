#include "qt/MdiChild.h"

#include "platform/CreateStruct.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "qt/FrameIcons.h"
#include "qt/QtWindowWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace
{
Qt::WindowFlags FlagsOf(unsigned nStyle)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint;
    if (nStyle & FWS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (nStyle & FWS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (nStyle & FWS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (nStyle & FWS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Room around the view inside the window, so its last group box is not cut.
constexpr int VIEW_MARGIN = 4;
} // namespace

CQtMdiChild::CQtMdiChild(CMDIFrameWnd& frame, CMDIChildWnd& child, QWidget* pParent)
    : QMdiSubWindow(pParent), m_frame(frame), m_child(child)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(FlagsOf(child.GetCreateStruct().nStyle));
    // The frame's keys are the main window's, whichever window has the focus:
    // the system menu's Close only names Ctrl+F4, and no other key closes.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (QMenu* pMenu = systemMenu())
        for (QAction* pAction : pMenu->actions())
            if (!pAction->shortcuts().isEmpty())
            {
                pAction->setShortcuts({});
                pAction->setText(pAction->text() + QLatin1Char('\t') + closeKey.toString(QKeySequence::NativeText));
            }
    setWindowIcon(ApplicationIcon());
    if (CWindowModel* pView = child.GetViewWindow())
    {
        m_pView = new CQtWindowWidget(*pView);
        m_pView->setContentsMargins(0, 0, 0, 0);
        m_pView->setMinimumSize(m_pView->GetTemplateSize() + QSize(VIEW_MARGIN, VIEW_MARGIN));
        setWidget(m_pView);
    }
    UpdateTitle();
    const SCreateStruct& cs = child.GetCreateStruct();
    if (cs.cx > 0 && cs.cy > 0)
        resize(cs.cx, cs.cy);
    move(cs.x > 0 ? cs.x : 0, cs.y > 0 ? cs.y : 0);
}

CQtMdiChild::~CQtMdiChild()
{
    Detach();
}

void CQtMdiChild::Detach()
{
    // The view model dies with the child frame; its widget must go first.
    delete m_pView;
    m_pView = nullptr;
}

void CQtMdiChild::UpdateTitle()
{
    // A document's title is its file name: file-system bytes, UTF-8.
    setWindowTitle(QString::fromStdString(m_child.GetTitle()));
}

void CQtMdiChild::FitToContents()
{
    if (m_bFitted || !widget())
        return;
    m_bFitted = true;
    // The frame's size is the whole window; the view needs its template inside.
    const QSize frameExtra = size() - widget()->size();
    QSize outer = size().expandedTo(widget()->minimumSize() + frameExtra);
    const bool bResizable = (m_child.GetCreateStruct().nStyle & FWS_THICKFRAME) != 0;
    if (bResizable)
        resize(outer);
    else
        setFixedSize(outer);
}

void CQtMdiChild::closeEvent(QCloseEvent* pEvent)
{
    // The frame decides: it asks about a modified document and destroys this
    // window itself when the document really closes. Asked once the close
    // event is over, so the window is not destroyed inside its own event.
    pEvent->ignore();
    QPointer<CQtMdiChild> pSelf(this);
    QTimer::singleShot(0, this, [pSelf] {
        if (pSelf)
            pSelf->m_frame.CloseChild(pSelf->m_child);
    });
}
