/*
 * Turns the menu and toolbar resources into Qt actions and fills in their state from the frame. A
 * command's action carries its ID as data: triggering it goes to RunCommand, and pointing at it
 * gives the frame the ID for its prompt. Menus ask for their state each time they open, while the
 * toolbar is refreshed by the idle step. Entries for open documents carry a mark instead of a
 * command ID, and the command code skips them by that mark. A new menu ID or a changed recent file
 * list rebuilds the whole menu bar.
 */
#include "qt/MainWindow.h"

#include "qt/MdiChild.h"

#include "platform/AccessibleName.h"
#include "platform/MDIChildWnd.h"
#include "platform/StringTable.h"
#include "platform/WinApp.h"
#include "qt/FrameIcons.h"
#include "qt/FrameStatusBar.h"
#include "qt/QtAccessibleMenuItem.h"
#include "qt/QtText.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

// The main window's menu bar, toolbar and status bar: built from the resources,
// and brought up to the commands' state before they show.

namespace
{
// Marks on the actions this window made.
const char* const PROP_FLAGS = "ncvMenuFlags";
// Holds the entry's number, or -1 on the separator above the list. Only its presence is tested, so
// the separator is removed with the entries.
const char* const PROP_WINDOW_ITEM = "ncvWindowItem";
const char* const PROP_WINDOW_LIST = "ncvWindowList";

// Gives 0 for a null action or one without data, the same value MenuSelect gets when nothing is
// pointed at.
unsigned CommandOf(const QAction* pAction)
{
    return pAction ? pAction->data().toUInt() : 0;
}

// The menu text of a command in either menu, without its mnemonic and key.
QString MenuTextOf(const SMenuItem* pItems, std::size_t nItems, unsigned nID)
{
    // Searches depth first, so a submenu's match comes before later items of this level. An empty
    // result means not found.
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
            // "&Open\tCtrl+O" is cut to "&Open" before the mnemonic goes. Without a tab indexOf
            // gives -1, and left(-1) keeps the whole text.
            return WithoutMnemonic(strText.left(strText.indexOf(QLatin1Char('\t'))));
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
    // A prompt such as "Opens a file\nOpen" gives "Open".
    if (nBreak != std::string::npos)
        return ToQString(strPrompt.substr(nBreak + 1));
    // The first menu that has the command decides, so IDR_CONFIGTYPE's wording wins where both
    // name it.
    for (unsigned nMenu : {IDR_CONFIGTYPE, IDR_MAINFRAME})
        if (const SMenu* pMenu = FindMenu(nMenu))
        {
            QString strText = MenuTextOf(pMenu->pItems, pMenu->nItems, nID);
            if (!strText.isEmpty())
                return strText;
        }
    if (nID == ID_CONTEXT_HELP)
        return ToQString(LoadString(IDS_CONTEXT_HELP_TIP));
    return ToQString(strPrompt);
}

QAction* FindIn(const QList<QAction*>& actions, unsigned nID)
{
    for (QAction* pAction : actions)
    {
        // An entry that opens a submenu is searched, never returned. Document entries have no ID
        // and would otherwise match 0.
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

// --- building

void CQtMainWindow::CreateToolBar()
{
    // Without a bar in the model m_pToolBar stays null, and the methods that use it test for that.
    CControlBar* pBar = m_frame.GetControlBar(ID_VIEW_TOOLBAR);
    if (!pBar)
        return;
    // Named as the View menu names it.
    m_pToolBar = addToolBar(ToolTipOf(ID_VIEW_TOOLBAR));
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
        // Stays null when the button table has no entry for this ID.
        const char* pszIcon = nullptr;
        for (std::size_t i = 0; i < nButtons; ++i)
            if (pButtons[i].nID == nID)
                pszIcon = pButtons[i].pszIconName;
        QAction* pAction = m_pToolBar->addAction(ToolbarIcon(pszIcon), ToolTipOf(nID));
        pAction->setData(nID);
        // Set explicitly, because Qt would otherwise derive the tip from the action's text and
        // drop an ellipsis.
        pAction->setToolTip(ToolTipOf(nID));
        connect(pAction, &QAction::triggered, this, [this, nID] { RunCommand(nID); });
        connect(pAction, &QAction::hovered, this, [this, nID] { m_frame.MenuSelect(nID); });
        if (QWidget* pButton = m_pToolBar->widgetForAction(pAction))
        {
            pButton->installEventFilter(this); // leaving the button ends its prompt
            pButton->setAccessibleDescription(ToQString(CMDIFrameWnd::PromptOf(nID)));
        }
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
    // Fetches the text the frame already has; later texts come through OnMessageTextChanged, once
    // the listener is set.
    m_pStatusBar->SetMessage(ToQString(m_frame.GetMessageText()));
}

void CQtMainWindow::BuildMenuBar(unsigned nIDMenu)
{
    // The old menus may be the ones whose item is running this very command.
    for (QMenu* pMenu : m_popups)
        pMenu->deleteLater();
    // The list is emptied at once, though the menus live until the event loop runs, so GetPopups
    // never returns a dying one.
    m_popups.clear();
    menuBar()->clear();
    // Stored before the lookup, so an unknown ID leaves an empty bar but is still the ID reported
    // and rebuilt.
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
        // State is asked for only when the menu opens, so nothing has to refresh it while it is
        // closed.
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
            // UpdateMenu skips entries that have a submenu, so each submenu refreshes its own
            // items when it opens.
            connect(pSub, &QMenu::aboutToShow, this, [this, pSub] { UpdateMenu(pSub); });
            continue;
        }
        CRecentFileList* pRecent = m_app.GetRecentFileList();
        // Three files give the IDs 57616, 57617 and 57618. Their flags are 0, so the resource
        // item's grey mark does not carry over. With an empty list the resource item itself is
        // added below.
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
    // Kept for UpdateMenu, which needs the resource's grey mark each time it sets the state.
    pAction->setProperty(PROP_FLAGS, nFlags);
    DescribeMenuCommand(pAction, ToQString(CMDIFrameWnd::PromptOf(nID)));
    connect(pAction, &QAction::triggered, this, [this, nID] { RunCommand(nID); });
    return pAction;
}

// --- state of menu items and buttons

void CQtMainWindow::UpdateMenu(QMenu* pMenu)
{
    // Done before the loop, which then passes over the new entries by their mark.
    if (pMenu->property(PROP_WINDOW_LIST).toBool())
        UpdateWindowList(pMenu);
    for (QAction* pAction : pMenu->actions())
    {
        if (pAction->isSeparator() || pAction->menu() || pAction->property(PROP_WINDOW_ITEM).isValid())
            continue;
        const unsigned nFlags = pAction->property(PROP_FLAGS).toUInt();
        CCmdUI cmdUI(CommandOf(pAction));
        m_frame.UpdateCommand(cmdUI);
        // An item the resource marks grey stays disabled even if the frame enables its command.
        pAction->setEnabled(cmdUI.IsEnabled() && !(nFlags & MI_GRAYED));
        // Qt flips a checkable action when it is triggered; writing the frame's value at each
        // opening puts that right. A command that reports no check loses the mark and the check
        // box.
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
    // actions() returns a copy of the list, so entries can be removed inside the loop.
    for (QAction* pAction : pMenu->actions())
        if (pAction->property(PROP_WINDOW_ITEM).isValid())
        {
            pMenu->removeAction(pAction);
            pAction->deleteLater();
        }
    const std::vector<CMDIChildWnd*>& children = m_frame.GetChildren();
    // Without documents no separator is left at the end of the menu.
    if (children.empty())
        return;
    QAction* pSeparator = pMenu->addSeparator();
    pSeparator->setProperty(PROP_WINDOW_ITEM, -1);
    int nNumber = 1;
    for (CMDIChildWnd* pChild : children)
    {
        QString strText = QString::fromStdString(pChild->GetTitle());
        // Doubled so that Qt shows the character instead of taking it as a mnemonic. It comes
        // before the number is added, whose own & must stay single: "R&D.cfg" as the first window
        // becomes "&1 R&&D.cfg".
        strText.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only the digits 1 to 9 can serve as a one-key mnemonic; the tenth window and later ones
        // show their title alone.
        if (nNumber <= 9)
            strText = QStringLiteral("&%1 ").arg(nNumber) + strText;
        QAction* pAction = pMenu->addAction(strText);
        pAction->setProperty(PROP_WINDOW_ITEM, nNumber);
        pAction->setCheckable(true);
        pAction->setChecked(pChild == m_frame.GetActiveChild());
        // The lambda keeps only the child's address. It is compared with the open children first
        // and used only after a match, so an entry for a closed window does nothing.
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
        // Only the enabled state is applied to a button; a check or text set by the frame is left
        // to the menus.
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
    // Null both when the frame has no toolbar and when no button has the command.
    return m_pToolBar ? FindIn(m_pToolBar->actions(), nID) : nullptr;
}
