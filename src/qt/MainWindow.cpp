#include "qt/MainWindow.h"

#include "platform/MDIChildWnd.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/WinApp.h"
#include "platform/WindowModel.h"
#include "qt/FrameIcons.h"
#include "qt/FrameStatusBar.h"
#include "qt/MdiChild.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace
{
// Marks on the actions this window made.
const char* const PROP_FLAGS = "ncvMenuFlags";
const char* const PROP_WINDOW_ITEM = "ncvWindowItem";
const char* const PROP_WINDOW_LIST = "ncvWindowList";

unsigned CommandOf(const QAction* pAction)
{
    return pAction ? pAction->data().toUInt() : 0;
}

Qt::Key QtKeyOf(EKey eKey)
{
    switch (eKey)
    {
    case EKey::Insert:
        return Qt::Key_Insert;
    case EKey::Delete:
        return Qt::Key_Delete;
    case EKey::Enter:
        return Qt::Key_Return;
    case EKey::F1:
        return Qt::Key_F1;
    case EKey::F6:
        return Qt::Key_F6;
    default:
        return static_cast<Qt::Key>(static_cast<unsigned>(eKey)); // letters: their code
    }
}

QKeyCombination KeysOf(const SAccelerator& accel, Qt::Key eKey)
{
    Qt::KeyboardModifiers mods;
    if (accel.nModifiers & KEYMOD_SHIFT)
        mods |= Qt::ShiftModifier;
    if (accel.nModifiers & KEYMOD_CONTROL)
        mods |= Qt::ControlModifier;
    if (accel.nModifiers & KEYMOD_ALT)
        mods |= Qt::AltModifier;
    return QKeyCombination(mods, eKey);
}

// The menu text of a command in either menu, without its mnemonic and key.
QString MenuTextOf(const SMenuItem* pItems, std::size_t nItems, unsigned nID)
{
    for (std::size_t i = 0; i < nItems; ++i)
    {
        const SMenuItem& item = pItems[i];
        if (item.pItems)
        {
            QString strText = MenuTextOf(item.pItems, item.nItems, nID);
            if (!strText.isEmpty())
                return strText;
        }
        else if (item.nID == nID && item.pszText)
        {
            QString strText = ToQString(item.pszText);
            strText = strText.left(strText.indexOf(QLatin1Char('\t')));
            strText.remove(QLatin1Char('&'));
            return strText;
        }
    }
    return QString();
}

// A button's tooltip: the text after the prompt's line break, else the
// command's menu text, else the prompt itself.
QString ToolTipOf(unsigned nID)
{
    const std::string strPrompt = LoadString(nID);
    const std::size_t nBreak = strPrompt.find('\n');
    if (nBreak != std::string::npos)
        return ToQString(strPrompt.substr(nBreak + 1));
    for (unsigned nMenu : {IDR_CONFIGTYPE, IDR_MAINFRAME})
        if (const SMenu* pMenu = FindMenu(nMenu))
        {
            QString strText = MenuTextOf(pMenu->pItems, pMenu->nItems, nID);
            if (!strText.isEmpty())
                return strText;
        }
    if (nID == ID_CONTEXT_HELP)
        return QStringLiteral("Context Help");
    return ToQString(strPrompt);
}

QAction* FindIn(const QList<QAction*>& actions, unsigned nID)
{
    for (QAction* pAction : actions)
    {
        if (pAction->menu())
        {
            if (QAction* pFound = FindIn(pAction->menu()->actions(), nID))
                return pFound;
        }
        else if (!pAction->isSeparator() && CommandOf(pAction) == nID &&
                 !pAction->property(PROP_WINDOW_ITEM).isValid())
        {
            return pAction;
        }
    }
    return nullptr;
}
} // namespace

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

    const SCreateStruct& cs = frame.GetCreateStruct();
    if (cs.cx > 0 && cs.cy > 0)
        resize(cs.cx, cs.cy);
    if (cs.x >= 0 && cs.y >= 0)
        move(cs.x, cs.y);

    CreateToolBar();
    CreateStatusBar();
    CreateAccelerators();
    BuildMenuBar(frame.GetMenuID());
    OnTitleChanged();
    OnControlBarsChanged();

    frame.SetListener(this);
    for (CMDIChildWnd* pChild : frame.GetChildren())
        OnChildCreated(*pChild);
    OnChildActivated(frame.GetActiveChild());
    if (frame.IsHelpMode())
        OnHelpModeChanged(true);
    qApp->installEventFilter(this);
    UpdateToolBar();
}

CQtMainWindow::~CQtMainWindow()
{
    qApp->removeEventFilter(this);
    if (m_bHelpCursor)
        QApplication::restoreOverrideCursor();
    if (m_frame.GetListener() == this)
        m_frame.SetListener(nullptr);
    for (auto& [pChild, pSubWindow] : m_subWindows)
        pSubWindow->Detach();
}

// --- building

void CQtMainWindow::CreateToolBar()
{
    CControlBar* pBar = m_frame.GetControlBar(ID_VIEW_TOOLBAR);
    if (!pBar)
        return;
    m_pToolBar = addToolBar(QStringLiteral("Toolbar"));
    m_pToolBar->setObjectName(QStringLiteral("toolbar"));
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    m_pToolBar->setIconSize(QSize(16, 16));
    std::size_t nButtons = 0;
    const SToolbarButton* pButtons = ToolbarButtons(nButtons);
    for (unsigned nID : pBar->GetItems())
    {
        if (nID == ID_SEPARATOR)
        {
            m_pToolBar->addSeparator();
            continue;
        }
        const char* pszIcon = nullptr;
        for (std::size_t i = 0; i < nButtons; ++i)
            if (pButtons[i].nID == nID)
                pszIcon = pButtons[i].pszIconName;
        QAction* pAction = m_pToolBar->addAction(ToolbarIcon(pszIcon), ToolTipOf(nID));
        pAction->setData(nID);
        pAction->setToolTip(ToolTipOf(nID));
        connect(pAction, &QAction::triggered, this, [this, nID] { RunCommand(nID); });
        connect(pAction, &QAction::hovered, this, [this, nID] { m_frame.MenuSelect(nID); });
        if (QWidget* pButton = m_pToolBar->widgetForAction(pAction))
            pButton->installEventFilter(this); // leaving the button ends its prompt
    }
}

void CQtMainWindow::CreateStatusBar()
{
    CControlBar* pBar = m_frame.GetControlBar(ID_VIEW_STATUS_BAR);
    if (!pBar)
        return;
    const std::vector<unsigned>& panes = pBar->GetItems();
    m_pStatusBar = new CQtFrameStatusBar(panes.data(), panes.size(), this);
    setStatusBar(m_pStatusBar);
    m_pStatusBar->SetMessage(ToQString(m_frame.GetMessageText()));
}

void CQtMainWindow::CreateAccelerators()
{
    std::size_t nCount = 0;
    const SAccelerator* pAccels = Accelerators(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
    {
        const SAccelerator& accel = pAccels[i];
        std::vector<Qt::Key> keys{QtKeyOf(accel.key)};
        if (accel.key == EKey::Enter)
            keys.push_back(Qt::Key_Enter); // the keypad's Enter too
        for (Qt::Key eKey : keys)
        {
            auto* pShortcut = new QShortcut(QKeySequence(KeysOf(accel, eKey)), this);
            pShortcut->setContext(Qt::WindowShortcut);
            pShortcut->setAutoRepeat(false);
            const unsigned nID = accel.nCommand;
            connect(pShortcut, &QShortcut::activated, this, [this, nID] { RunCommand(nID); });
        }
    }
    // The keys every multiple-document frame has besides its accelerators.
    const std::pair<QKeyCombination, void (CMDIFrameWnd::*)()> frameKeys[] = {
        {QKeyCombination(Qt::ControlModifier, Qt::Key_F6), &CMDIFrameWnd::MDINext},
        {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F6), &CMDIFrameWnd::MDIPrev},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_F4), &CMDIFrameWnd::CloseActiveChild},
    };
    for (const auto& [keys, pfnKey] : frameKeys)
    {
        auto* pShortcut = new QShortcut(QKeySequence(keys), this);
        pShortcut->setContext(Qt::WindowShortcut);
        pShortcut->setAutoRepeat(false);
        connect(pShortcut, &QShortcut::activated, this, [this, pfnKey] {
            (m_frame.*pfnKey)();
            ScheduleIdle();
        });
    }
}

void CQtMainWindow::BuildMenuBar(unsigned nIDMenu)
{
    // The old menus may be the ones whose item is running this very command.
    for (QMenu* pMenu : m_popups)
        pMenu->deleteLater();
    m_popups.clear();
    menuBar()->clear();
    m_nMenuID = nIDMenu;
    const SMenu* pMenu = FindMenu(nIDMenu);
    if (!pMenu)
        return;
    for (std::size_t i = 0; i < pMenu->nItems; ++i)
    {
        const SMenuItem& item = pMenu->pItems[i];
        QMenu* pPopup = new QMenu(ToQString(item.pszText), menuBar());
        pPopup->setProperty(PROP_WINDOW_LIST, (item.nFlags & MI_WINDOWLIST) != 0);
        if (item.pItems)
            AddMenuItems(pPopup, item.pItems, item.nItems);
        connect(pPopup, &QMenu::aboutToShow, this, [this, pPopup] { UpdateMenu(pPopup); });
        connect(pPopup, &QMenu::aboutToHide, this, [this] { m_frame.MenuSelect(0); });
        connect(pPopup, &QMenu::hovered, this, [this](QAction* pAction) {
            m_frame.MenuSelect(pAction->property(PROP_WINDOW_ITEM).isValid() ? 0 : CommandOf(pAction));
        });
        menuBar()->addMenu(pPopup);
        m_popups.push_back(pPopup);
    }
}

void CQtMainWindow::AddMenuItems(QMenu* pMenu, const SMenuItem* pItems, std::size_t nItems)
{
    for (std::size_t i = 0; i < nItems; ++i)
    {
        const SMenuItem& item = pItems[i];
        if (item.nFlags & MI_SEPARATOR)
        {
            pMenu->addSeparator();
            continue;
        }
        if (item.pItems)
        {
            QMenu* pSub = pMenu->addMenu(ToQString(item.pszText));
            AddMenuItems(pSub, item.pItems, item.nItems);
            connect(pSub, &QMenu::aboutToShow, this, [this, pSub] { UpdateMenu(pSub); });
            continue;
        }
        CRecentFileList* pRecent = m_app.GetRecentFileList();
        if (item.nID == ID_FILE_MRU_FILE1 && pRecent && pRecent->GetCount() > 0)
        {
            // The recent files take the place of the grey item; paths are UTF-8.
            for (std::size_t n = 0; n < pRecent->GetCount(); ++n)
                AddCommand(pMenu, ID_FILE_MRU_FILE1 + static_cast<unsigned>(n),
                           QString::fromStdString(pRecent->GetMenuText(n)), 0);
            continue;
        }
        AddCommand(pMenu, item.nID, ToQString(item.pszText), item.nFlags);
    }
}

QAction* CQtMainWindow::AddCommand(QMenu* pMenu, unsigned nID, const QString& strText, unsigned nFlags)
{
    // The key after the tab is shown in the menu; the keys themselves are the
    // accelerators', so the action has no shortcut of its own.
    QAction* pAction = pMenu->addAction(strText);
    pAction->setData(nID);
    pAction->setProperty(PROP_FLAGS, nFlags);
    connect(pAction, &QAction::triggered, this, [this, nID] { RunCommand(nID); });
    return pAction;
}

// --- state of menu items and buttons

void CQtMainWindow::UpdateMenu(QMenu* pMenu)
{
    if (pMenu->property(PROP_WINDOW_LIST).toBool())
        UpdateWindowList(pMenu);
    for (QAction* pAction : pMenu->actions())
    {
        if (pAction->isSeparator() || pAction->menu() || pAction->property(PROP_WINDOW_ITEM).isValid())
            continue;
        const unsigned nFlags = pAction->property(PROP_FLAGS).toUInt();
        CCmdUI cmdUI(CommandOf(pAction));
        m_frame.UpdateCommand(cmdUI);
        pAction->setEnabled(cmdUI.IsEnabled() && !(nFlags & MI_GRAYED));
        if (cmdUI.IsCheckSet())
        {
            pAction->setCheckable(true);
            pAction->setChecked(cmdUI.GetCheck() != 0);
        }
        else if (pAction->isCheckable())
        {
            pAction->setChecked(false);
            pAction->setCheckable(false);
        }
        if (cmdUI.IsTextSet())
            pAction->setText(ToQString(cmdUI.GetText()));
    }
}

void CQtMainWindow::UpdateWindowList(QMenu* pMenu)
{
    for (QAction* pAction : pMenu->actions())
        if (pAction->property(PROP_WINDOW_ITEM).isValid())
        {
            pMenu->removeAction(pAction);
            pAction->deleteLater();
        }
    const std::vector<CMDIChildWnd*>& children = m_frame.GetChildren();
    if (children.empty())
        return;
    QAction* pSeparator = pMenu->addSeparator();
    pSeparator->setProperty(PROP_WINDOW_ITEM, -1);
    int nNumber = 1;
    for (CMDIChildWnd* pChild : children)
    {
        QString strText = QString::fromStdString(pChild->GetTitle());
        strText.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (nNumber <= 9)
            strText = QStringLiteral("&%1 ").arg(nNumber) + strText;
        QAction* pAction = pMenu->addAction(strText);
        pAction->setProperty(PROP_WINDOW_ITEM, nNumber);
        pAction->setCheckable(true);
        pAction->setChecked(pChild == m_frame.GetActiveChild());
        connect(pAction, &QAction::triggered, this, [this, pChild] {
            // The window may have closed since the menu was built.
            for (CMDIChildWnd* pOpen : m_frame.GetChildren())
                if (pOpen == pChild)
                {
                    m_frame.ActivateChild(*pChild);
                    // Chosen here, a minimized window comes back as well.
                    if (CQtMdiChild* pSubWindow = FindSubWindow(*pChild); pSubWindow && pSubWindow->isMinimized())
                        pSubWindow->showNormal();
                    break;
                }
            ScheduleIdle();
        });
        ++nNumber;
    }
}

void CQtMainWindow::UpdateToolBar()
{
    if (!m_pToolBar)
        return;
    for (QAction* pAction : m_pToolBar->actions())
    {
        if (pAction->isSeparator())
            continue;
        CCmdUI cmdUI(CommandOf(pAction));
        m_frame.UpdateCommand(cmdUI);
        pAction->setEnabled(cmdUI.IsEnabled());
    }
}

QAction* CQtMainWindow::FindMenuAction(unsigned nID) const
{
    return FindIn(menuBar()->actions(), nID);
}

QAction* CQtMainWindow::FindToolbarAction(unsigned nID) const
{
    return m_pToolBar ? FindIn(m_pToolBar->actions(), nID) : nullptr;
}

CQtMdiChild* CQtMainWindow::FindSubWindow(const CMDIChildWnd& child) const
{
    auto it = m_subWindows.find(&child);
    return it == m_subWindows.end() ? nullptr : it->second;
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
    if (m_frame.OnClose() || m_bFrameClosed)
        pEvent->accept();
    ScheduleIdle();
}

void CQtMainWindow::ScheduleIdle()
{
    if (m_bIdlePosted || m_bFrameClosed)
        return;
    m_bIdlePosted = true;
    QTimer::singleShot(0, this, [this] { RunIdle(); });
}

void CQtMainWindow::RunIdle()
{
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
        if (m_frame.IsHelpMode() && HelpModeClick(pObject))
            return true;
        break;
    case QEvent::KeyPress:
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
    if (!pObject->isWidgetType())
        return false;
    auto* pWidget = static_cast<QWidget*>(pObject);
    if (pWidget->window() != this)
        return false;
    // Menus and toolbar buttons run their command, which in this mode shows its help.
    for (QWidget* p = pWidget; p; p = p->parentWidget())
        if (qobject_cast<QMenuBar*>(p) || qobject_cast<QMenu*>(p) || p == m_pToolBar)
            return false;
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
    m_subWindows.erase(it);
    pSubWindow->Detach();
    m_bSyncing = true;
    pSubWindow->hide();
    m_pMdiArea->removeSubWindow(pSubWindow);
    m_bSyncing = false;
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
    BuildMenuBar(m_nMenuID);
}

void CQtMainWindow::OnWindowCommand(unsigned nID)
{
    if (nID == ID_WINDOW_CASCADE)
        m_pMdiArea->cascadeSubWindows();
    else if (nID == ID_WINDOW_ARRANGE)
        ArrangeIcons();
}

void CQtMainWindow::ArrangeIcons()
{
    // The minimized windows in a row along the bottom, left to right, in the
    // order they were opened; further rows above when one is full.
    const QSize area = m_pMdiArea->viewport()->size();
    int x = 0;
    int y = area.height();
    int nRowHeight = 0;
    for (QMdiSubWindow* pSubWindow : m_pMdiArea->subWindowList(QMdiArea::CreationOrder))
    {
        if (!pSubWindow->isMinimized())
            continue;
        const QSize size = pSubWindow->size();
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
    m_bFrameClosed = true;
    close();
    emit frameClosed();
}
