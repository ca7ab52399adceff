/*
 * Keeps a Qt main window and a frame model in step, in both directions. Menu, key, click and close
 * input goes to the frame, and the frame answers through the listener calls, which change the
 * widgets. While such a call changes the document area, m_bSyncing is set, so that the area's
 * activation signal is not sent back as a user action. User actions end in ScheduleIdle, which
 * posts a single RunIdle for the frame's idle work and the toolbar. Once m_bFrameClosed is set,
 * the window closes without asking and no idle step runs.
 */
#include "qt/MainWindow.h"

#include "platform/MDIChildWnd.h"
#include "platform/MessageBox.h"
#include "platform/WinApp.h"
#include "platform/WindowModel.h"
#include "qt/FrameKeys.h"
#include "qt/FrameStatusBar.h"
#include "qt/MdiChild.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

CQtMainWindow::CQtMainWindow(CWinApp& app, CMDIFrameWnd& frame, QWidget* pParent)
    : QMainWindow(pParent), m_app(app), m_frame(frame)
{
    setContextMenuPolicy(Qt::NoContextMenu); // the bars are shown and hidden through the model
    // A cut list line shows in full under the pointer before the window was clicked, too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CQtMainWindow::OnSubWindowActivated);

    // A size is used only when both sides are positive, but a position of 0 counts as given: only
    // a negative x or y leaves the placing to the desktop.
    const SCreateStruct& cs = frame.GetCreateStruct();
    if (cs.cx > 0 && cs.cy > 0)
        resize(cs.cx, cs.cy);
    if (cs.x >= 0 && cs.y >= 0)
        move(cs.x, cs.y);

    // The bars come before OnControlBarsChanged below, which skips a bar that has no widget yet.
    CreateToolBar();
    CreateStatusBar();
    m_pKeys = new CQtFrameKeys(*this, [this](unsigned nID) { RunCommand(nID); }, [this] { return ActiveView(); });
    CreateDocumentWindowKeys();
    BuildMenuBar(frame.GetMenuID());
    OnTitleChanged();
    OnControlBarsChanged();

    // Children opened before this point were never announced here, so their creation is replayed.
    // Activation follows creation, because OnChildActivated ignores a child without a window.
    frame.SetListener(this);
    for (CMDIChildWnd* pChild : frame.GetChildren())
        OnChildCreated(*pChild);
    OnChildActivated(frame.GetActiveChild());
    if (frame.IsHelpMode())
        OnHelpModeChanged(true);
    // Installed on the application, so the filter sees the events of other windows as well; its
    // branches check which object an event belongs to where that matters.
    qApp->installEventFilter(this);
    UpdateToolBar();
}

// The keys every multiple-document frame has besides its accelerator table.
void CQtMainWindow::CreateDocumentWindowKeys()
{
    const std::pair<QKeyCombination, void (CMDIFrameWnd::*)()> keys[] = {
        {QKeyCombination(Qt::ControlModifier, Qt::Key_F6), &CMDIFrameWnd::MDINext},
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F6), &CMDIFrameWnd::MDIPrev},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_F4), &CMDIFrameWnd::CloseActiveChild},
    };
    for (const auto& [key, pfnKey] : keys)
    {
        auto* pShortcut = new QShortcut(QKeySequence(key), this);
        pShortcut->setContext(Qt::WindowShortcut);
        // Holding Ctrl+F4 closes one document, not one after another.
        pShortcut->setAutoRepeat(false);
        connect(pShortcut, &QShortcut::activated, this, [this, pfnKey] {
            (m_frame.*pfnKey)();
            ScheduleIdle();
        });
    }
}

CQtMainWindow::~CQtMainWindow()
{
    qApp->removeEventFilter(this);
    // Override cursors form a stack shared by the whole application, so one is popped only if this
    // window pushed it.
    if (m_bHelpCursor)
        QApplication::restoreOverrideCursor();
    if (m_frame.GetListener() == this)
        m_frame.SetListener(nullptr);
    // Deletes the view widgets while their models still exist. The document windows go later with
    // the area, and their own Detach then finds nothing to delete.
    for (auto& [pChild, pSubWindow] : m_subWindows)
        pSubWindow->Detach();
}


CQtMdiChild* CQtMainWindow::FindSubWindow(const CMDIChildWnd& child) const
{
    auto it = m_subWindows.find(&child);
    return it == m_subWindows.end() ? nullptr : it->second;
}

CQtWindowWidget* CQtMainWindow::ActiveView() const
{
    // Asks the model, not the area, which window is active, so the answer is right even while the
    // area is still catching up.
    CMDIChildWnd* pChild = m_frame.GetActiveChild();
    CQtMdiChild* pSubWindow = pChild ? FindSubWindow(*pChild) : nullptr;
    return pSubWindow ? pSubWindow->GetViewWidget() : nullptr;
}

// --- actions

void CQtMainWindow::RunCommand(unsigned nID)
{
    // The frame checks the command's state itself: a disabled one does nothing.
    m_frame.OnCommand(nID);
    ScheduleIdle();
}

void CQtMainWindow::OnSubWindowActivated(QMdiSubWindow* pSubWindow)
{
    // Qt passes null when no document window is active any more; the frame keeps its active child
    // then.
    if (m_bSyncing || !pSubWindow)
        return;
    auto* pChild = qobject_cast<CQtMdiChild*>(pSubWindow);
    if (!pChild || &pChild->GetChild() == m_frame.GetActiveChild())
        return;
    m_frame.ActivateChild(pChild->GetChild());
    ScheduleIdle();
}

void CQtMainWindow::closeEvent(QCloseEvent* pEvent)
{
    if (m_bFrameClosed)
    {
        pEvent->accept();
        return;
    }
    // Like File Exit: the frame asks about modified documents and may refuse.
    pEvent->ignore();
    // The flag is read again after OnClose, since OnFrameClosed may have set it during the call.
    if (m_frame.OnClose() || m_bFrameClosed)
        pEvent->accept();
    ScheduleIdle();
}

void CQtMainWindow::ScheduleIdle()
{
    // Several requests share one step. A toolbar click asks twice, once when the filter sees the
    // button release and again in RunCommand, and RunIdle still runs once.
    if (m_bIdlePosted || m_bFrameClosed)
        return;
    m_bIdlePosted = true;
    QTimer::singleShot(0, this, [this] { RunIdle(); });
}

void CQtMainWindow::RunIdle()
{
    // Cleared before the work, so that a request made during OnIdle posts a new step.
    m_bIdlePosted = false;
    if (m_bFrameClosed)
        return;
    m_frame.OnIdle();
    UpdateToolBar();
}

bool CQtMainWindow::eventFilter(QObject* pObject, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::Leave:
        if (m_pToolBar && pObject->parent() == m_pToolBar)
            m_frame.MenuSelect(0);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A second quick press arrives as a double click, so both types are caught. Returning true
        // keeps the click from the control under the pointer.
        if (m_frame.IsHelpMode() && HelpModeClick(pObject))
            return true;
        break;
    case QEvent::KeyPress:
        // Escape leaves help mode only in this window. A dialog gets its own Escape, and an open
        // menu closes first while the mode stays on.
        if (m_frame.IsHelpMode() && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape &&
            pObject->isWidgetType() && static_cast<QWidget*>(pObject)->window() == this &&
            !QApplication::activePopupWidget())
        {
            m_frame.CancelHelpMode();
            return true;
        }
        ScheduleIdle();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        // The user acted, perhaps on a document window's controls.
        ScheduleIdle();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(pObject, pEvent);
}

bool CQtMainWindow::HelpModeClick(QObject* pObject)
{
    // The application filter also sees the native window object's copy of a click; that one passes
    // on and is handled when it reaches the widget.
    if (!pObject->isWidgetType())
        return false;
    auto* pWidget = static_cast<QWidget*>(pObject);
    if (pWidget->window() != this)
        return false;
    // Menus and toolbar buttons run their command, which in this mode shows its help.
    for (QWidget* p = pWidget; p; p = p->parentWidget())
        if (qobject_cast<QMenuBar*>(p) || qobject_cast<QMenu*>(p) || p == m_pToolBar)
            return false;
    // The frame's own help is the default. A click on a field in a document window climbs the
    // parents to its CQtMdiChild and takes the view's template ID instead; a child without a view
    // keeps the default.
    unsigned nContext = HID_BASE_RESOURCE + m_frame.GetResourceID();
    for (QWidget* p = pWidget; p; p = p->parentWidget())
        if (auto* pChild = qobject_cast<CQtMdiChild*>(p))
        {
            if (CWindowModel* pView = pChild->GetChild().GetViewWindow())
                nContext = HID_BASE_RESOURCE + pView->GetTemplateID();
            break;
        }
    m_frame.HelpModeClick(nContext);
    ScheduleIdle();
    return true;
}

// --- the frame's listener

void CQtMainWindow::OnChildCreated(CMDIChildWnd& child)
{
    auto* pSubWindow = new CQtMdiChild(m_frame, child);
    m_subWindows[&child] = pSubWindow;
    // Adding and showing a window can activate it, which must not reach the frame as the user's
    // choice.
    m_bSyncing = true;
    m_pMdiArea->addSubWindow(pSubWindow);
    pSubWindow->show();
    pSubWindow->FitToContents();
    // The area places a new window beside the others when shown; the frame says where.
    const SCreateStruct& cs = child.GetCreateStruct();
    pSubWindow->move(std::max(cs.x, 0), std::max(cs.y, 0));
    m_bSyncing = false;
}

void CQtMainWindow::OnChildActivated(CMDIChildWnd* pChild)
{
    if (!pChild)
        return;
    CQtMdiChild* pSubWindow = FindSubWindow(*pChild);
    if (!pSubWindow)
        return;
    m_bSyncing = true;
    m_pMdiArea->setActiveSubWindow(pSubWindow);
    m_bSyncing = false;
    if (CQtWindowWidget* pView = pSubWindow->GetViewWidget())
        pView->FocusFromModel();
}

void CQtMainWindow::OnChildDestroying(CMDIChildWnd& child)
{
    auto it = m_subWindows.find(&child);
    if (it == m_subWindows.end())
        return;
    CQtMdiChild* pSubWindow = it->second;
    // Taken out of the map first, so that lookups during the removal no longer find the dying
    // child.
    m_subWindows.erase(it);
    pSubWindow->Detach();
    // Hiding the window can make the area activate another one; the frame chooses the next active
    // child itself.
    m_bSyncing = true;
    pSubWindow->hide();
    m_pMdiArea->removeSubWindow(pSubWindow);
    m_bSyncing = false;
    // The area no longer owns the window after removeSubWindow. Deletion waits for the event loop,
    // as this call may come from one of the window's own events.
    pSubWindow->deleteLater();
}

void CQtMainWindow::OnMenuChanged(unsigned nIDMenu)
{
    BuildMenuBar(nIDMenu);
}

void CQtMainWindow::OnTitleChanged()
{
    // The title holds a file name: UTF-8 like every path.
    setWindowTitle(QString::fromStdString(m_frame.GetTitle()));
}

void CQtMainWindow::OnChildTitleChanged(CMDIChildWnd& child)
{
    if (CQtMdiChild* pSubWindow = FindSubWindow(child))
        pSubWindow->UpdateTitle();
}

void CQtMainWindow::OnMessageTextChanged(const std::string& strText)
{
    if (m_pStatusBar)
        m_pStatusBar->SetMessage(ToQString(strText));
}

void CQtMainWindow::OnControlBarsChanged()
{
    if (CControlBar* pBar = m_frame.GetControlBar(ID_VIEW_TOOLBAR); pBar && m_pToolBar)
        m_pToolBar->setVisible(pBar->IsVisible());
    if (CControlBar* pBar = m_frame.GetControlBar(ID_VIEW_STATUS_BAR); pBar && m_pStatusBar)
        m_pStatusBar->setVisible(pBar->IsVisible());
}

void CQtMainWindow::OnHelpModeChanged(bool bHelpMode)
{
    // A repeated state is ignored, so each cursor set is matched by one restore.
    if (bHelpMode == m_bHelpCursor)
        return;
    m_bHelpCursor = bHelpMode;
    if (bHelpMode)
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CQtMainWindow::OnRecentFilesChanged()
{
    // The file names are written into the menu while it is built, so the same menu is built again.
    BuildMenuBar(m_nMenuID);
}

void CQtMainWindow::OnWindowCommand(unsigned nID)
{
    if (nID == ID_WINDOW_CASCADE)
        CascadeWindows();
    else if (nID == ID_WINDOW_ARRANGE)
        ArrangeIcons();
}

void CQtMainWindow::CascadeWindows()
{
    // From the top left, each window a caption's height below the one before
    // and, as far as its close button stays inside, to the right; the active one
    // last and on top. The windows keep their size (they cannot be resized); one
    // whose caption would pass the bottom starts again at the top. The room
    // left of a scroll bar is kept, for the one the windows below the bottom bring.
    QMdiSubWindow* pActive = m_pMdiArea->activeSubWindow();
    // Stacking order runs from the bottom up, so raising the windows in turn keeps their order.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* pSubWindow : m_pMdiArea->subWindowList(QMdiArea::StackingOrder))
        if (!pSubWindow->isMinimized() && !pSubWindow->isHidden() && pSubWindow != pActive)
            windows << pSubWindow;
    if (pActive && !pActive->isMinimized())
        windows << pActive;
    const QSize area = m_pMdiArea->viewport()->size();
    // With the scroll bar hidden, a viewport 800 wide and a bar of 16 leave 784; a visible bar is
    // already outside the viewport.
    const int nWidth = area.width() - (m_pMdiArea->verticalScrollBar()->isVisible()
                                           ? 0
                                           : m_pMdiArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    int nStep = 0;
    for (QMdiSubWindow* pSubWindow : windows)
    {
        if (pSubWindow->isMaximized())
            pSubWindow->showNormal();
        const int nCaption = pSubWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, pSubWindow);
        // With a caption of 24 and a height of 130, step 4 fits (5 * 24 = 120) and step 5 (144)
        // starts again at 0. Step 0 is exempt, so an area lower than one caption still works.
        if (nStep > 0 && (nStep + 1) * nCaption > area.height())
            nStep = 0;
        // For a width of 784 and a window of 700, step 3 gives 72 and step 4 gives 84 instead of
        // 96. A window wider than the area goes to 0.
        const int x = std::max(0, std::min(nStep * nCaption, nWidth - pSubWindow->width()));
        pSubWindow->move(x, nStep * nCaption);
        pSubWindow->raise();
        ++nStep;
    }
    if (pActive)
        m_pMdiArea->setActiveSubWindow(pActive);
}

void CQtMainWindow::ArrangeIcons()
{
    // The minimized windows in a row along the bottom, left to right, in the
    // order they were opened; further rows above when one is full.
    const QSize area = m_pMdiArea->viewport()->size();
    int x = 0;
    // y is the bottom edge of the current row. In an area of 500 by 300, windows of 200 by 30 go
    // to (0, 270) and (200, 270); the third would end at 600 and goes to (0, 240).
    int y = area.height();
    int nRowHeight = 0;
    for (QMdiSubWindow* pSubWindow : m_pMdiArea->subWindowList(QMdiArea::CreationOrder))
    {
        if (!pSubWindow->isMinimized())
            continue;
        const QSize size = pSubWindow->size();
        // The test for x > 0 keeps a window wider than the area from leaving an empty row.
        if (x > 0 && x + size.width() > area.width())
        {
            x = 0;
            y -= nRowHeight;
            nRowHeight = 0;
        }
        nRowHeight = std::max(nRowHeight, size.height());
        pSubWindow->move(x, y - size.height());
        x += size.width();
    }
}

void CQtMainWindow::OnShowWindow()
{
    show();
}

void CQtMainWindow::OnFrameClosed()
{
    // Set before close(), so that closeEvent accepts at once and does not ask the frame a second
    // time.
    m_bFrameClosed = true;
    close();
    emit frameClosed();
}
