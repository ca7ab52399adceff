/*
 * Keeps the main frame's state and tells a single listener what changed. A command enters at
 * OnCommand, runs along the active window's route if it is enabled there, and is followed by
 * OnIdle, which brings buttons, titles and menu up to date. Document windows stand in m_children
 * in order of creation and in m_activation with the latest active first. DestroyChild moves
 * ownership from m_ownedChildren to m_closedChildren, and OnIdle frees what lies there.
 */
#include "platform/MDIFrameWnd.h"

#include "platform/CommandRouting.h"
#include "platform/DocTemplate.h"
#include "platform/DocumentCommands.h"
#include "platform/MDIChildWnd.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/View.h"
#include "platform/WinApp.h"
#include "platform/WindowModel.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <algorithm>

// Only the two bar commands have an update handler here, which also sets their check mark.
const SCommandEntry<CMDIFrameWnd> CMDIFrameWnd::s_commandMap[] = {
    {ID_VIEW_TOOLBAR, &CMDIFrameWnd::OnViewToolBar, &CMDIFrameWnd::OnUpdateViewToolBar},
    {ID_VIEW_STATUS_BAR, &CMDIFrameWnd::OnViewStatusBar, &CMDIFrameWnd::OnUpdateViewStatusBar},
    {ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade, nullptr},
    {ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange, nullptr},
    {ID_HELP_INDEX, &CMDIFrameWnd::OnHelpIndex, nullptr},
    {ID_HELP_USING, &CMDIFrameWnd::OnHelpUsing, nullptr},
    {ID_HELP, &CMDIFrameWnd::OnHelp, nullptr},
    {ID_CONTEXT_HELP, &CMDIFrameWnd::OnContextHelp, nullptr},
    {ID_NEXT_PANE, &CMDIFrameWnd::OnNextPane, nullptr},
    {ID_PREV_PANE, &CMDIFrameWnd::OnPrevPane, nullptr},
};

namespace
{
// Without an application object the request is dropped.
void ShowHelp(unsigned nData, EHelpCommand eCommand)
{
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->WinHelp(nData, eCommand);
}
} // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd()
{
    m_closedChildren.clear();
    // The plain pointers go before the owners, so that GetActiveChild and GetChildren name no
    // window that is being destroyed.
    m_children.clear();
    m_activation.clear();
    m_ownedChildren.clear();
}

bool CMDIFrameWnd::LoadFrame(unsigned nIDResource)
{
    // Set before the first check, so it stays changed even when loading fails.
    m_nIDResource = nIDResource;
    if (!FindMenu(nIDResource))
        return false;
    SCreateStruct cs;
    if (!PreCreateWindow(cs))
        return false;
    // Stored before OnCreate, so that a derived frame can already read it there.
    m_cs = cs;
    if (OnCreate() == -1)
        return false;
    // These record the starting state without a call to the listener; RefreshFrame later reports
    // only what differs from it.
    m_strMessage = IdleText();
    m_nShownMenu = GetMenuID();
    m_strShownTitle = GetTitle();
    return true;
}

bool CMDIFrameWnd::PreCreateWindow(SCreateStruct& cs)
{
    cs.nStyle |= FWS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return true;
}

unsigned CMDIFrameWnd::GetMenuID() const
{
    CMDIChildWnd* pChild = GetActiveChild();
    if (pChild && pChild->GetDocTemplate())
        return pChild->GetDocTemplate()->GetResourceID();
    return m_nIDResource;
}

std::string CMDIFrameWnd::GetTitle() const
{
    std::string strTitle = LoadString(m_nIDResource);
    CMDIChildWnd* pChild = GetActiveChild();
    // A derived PreCreateWindow that clears FWS_ADDTOTITLE keeps the document's title out of the
    // frame's.
    if (pChild && (m_cs.nStyle & FWS_ADDTOTITLE))
        strTitle += " - " + pChild->GetTitle();
    return strTitle;
}

// A bar's ID is also the number of the command that toggles it, which is why the handlers can pass
// their command on as the bar to find.
CControlBar* CMDIFrameWnd::GetControlBar(unsigned nID)
{
    for (CControlBar* pBar : m_bars)
        if (pBar->GetID() == nID)
            return pBar;
    return nullptr;
}

CMDIChildWnd* CMDIFrameWnd::GetActiveChild() const
{
    return m_activation.empty() ? nullptr : m_activation.front();
}

bool CMDIFrameWnd::OnCommand(unsigned nID)
{
    // This path returns before OnIdle, since no command ran that could have changed anything.
    if (m_bHelpMode)
    {
        SetHelpMode(false);
        ShowHelp(HID_BASE_COMMAND + nID, EHelpCommand::Context);
        return true;
    }
    bool bRan = false;
    if (CMDIChildWnd* pChild = GetActiveChild())
        bRan = pChild->RouteCommand(nID);
    else
    {
        // The route now holds only this frame and the application. The enabled check that the
        // child's RouteCommand makes has to be repeated here.
        std::vector<CCmdTarget*> route = GetRoute(nullptr);
        CCmdUI cmdUI(nID);
        RouteUpdate(route, cmdUI);
        bRan = cmdUI.IsEnabled() && RouteCommand(route, nID);
    }
    // Runs even when the command did not. It frees the windows the command closed, so a child
    // pointer taken earlier must not be used after it.
    OnIdle();
    return bRan;
}

void CMDIFrameWnd::UpdateCommand(CCmdUI& cmdUI)
{
    RouteUpdate(GetRoute(GetActiveChild()), cmdUI);
}

void CMDIFrameWnd::MenuSelect(unsigned nID)
{
    // Kept besides the text because GetCurrentHelpContext and SetHelpMode also ask whether
    // something is highlighted.
    m_nIDTracking = nID;
    if (nID == 0)
    {
        SetMessageText(IdleText());
        return;
    }
    SetMessageText(PromptOf(nID));
}

std::string CMDIFrameWnd::PromptOf(unsigned nID)
{
    // "Saves the file\nSave" gives "Saves the file"; without a line break find returns npos and
    // substr keeps the whole string.
    std::string strPrompt = LoadString(nID);
    // A prompt may carry a tooltip after a line break.
    return strPrompt.substr(0, strPrompt.find('\n'));
}

void CMDIFrameWnd::ActivateChild(CMDIChildWnd& child)
{
    Activate(&child);
}

void CMDIFrameWnd::CloseChild(CMDIChildWnd& child)
{
    CWinApp* pApp = CWinApp::GetApp();
    // Closing goes by document through the application. Only a window without a document, or a
    // program without an application object, is destroyed directly.
    if (pApp && child.GetDocument())
        pApp->OnFileClose(*child.GetDocument());
    else
        DestroyChild(child);
    // This may free the window, so the caller's reference to it can be dead on return.
    OnIdle();
}

void CMDIFrameWnd::MDINext()
{
    ActivateByOffset(1);
}

void CMDIFrameWnd::MDIPrev()
{
    ActivateByOffset(-1);
}

void CMDIFrameWnd::CloseActiveChild()
{
    if (CMDIChildWnd* pActive = GetActiveChild())
        CloseChild(*pActive);
}

bool CMDIFrameWnd::OnClose()
{
    CWinApp* pApp = CWinApp::GetApp();
    if (!pApp)
        return true;
    return pApp->CloseMainFrame();
}

void CMDIFrameWnd::HelpModeClick(unsigned nHelpContext)
{
    if (!m_bHelpMode)
        return;
    SetHelpMode(false);
    ShowHelp(nHelpContext, EHelpCommand::Context);
}

void CMDIFrameWnd::CancelHelpMode()
{
    SetHelpMode(false);
}

void CMDIFrameWnd::OnIdle()
{
    // Frees the windows DestroyChild put aside, so OnIdle must not be called while a command of
    // such a window is still running.
    m_closedChildren.clear();
    for (CMDIChildWnd* pChild : m_children)
    {
        pChild->UpdateViewControls();
        std::string strTitle = pChild->GetTitle();
        // Comparing with the title last told means the listener hears of a change once, not after
        // every action.
        if (strTitle != pChild->m_strShownTitle)
        {
            pChild->m_strShownTitle = strTitle;
            if (m_pListener)
                m_pListener->OnChildTitleChanged(*pChild);
        }
    }
    RefreshFrame();
}

void CMDIFrameWnd::ShowWindow()
{
    m_bVisible = true;
    if (m_pListener)
        m_pListener->OnShowWindow();
}

CMDIChildWnd& CMDIFrameWnd::AddChild(std::unique_ptr<CMDIChildWnd> pChild)
{
    CMDIChildWnd* pNew = pChild.get();
    m_ownedChildren.push_back(std::move(pChild));
    m_children.push_back(pNew);
    // Recorded now, so that the next OnIdle does not report the new window's title as a change.
    pNew->m_strShownTitle = pNew->GetTitle();
    if (m_pListener)
        m_pListener->OnChildCreated(*pNew);
    // The window must already be in m_children: Activate ignores one that is in neither list.
    Activate(pNew);
    return *pNew;
}

void CMDIFrameWnd::DestroyChild(CMDIChildWnd& child)
{
    auto itOwned = std::find_if(m_ownedChildren.begin(), m_ownedChildren.end(),
                                [&child](const auto& p) { return p.get() == &child; });
    // A window already put aside is no longer found, so a second call before it is freed tells the
    // listener nothing.
    if (itOwned == m_ownedChildren.end())
        return;
    // Asked before the erasures below, which change the answer.
    bool bWasActive = GetActiveChild() == &child;
    if (m_pListener)
        m_pListener->OnChildDestroying(child);
    // Both searches have to succeed, as erasing end() is undefined. AddChild sees to that by
    // entering each window in both lists.
    m_children.erase(std::find(m_children.begin(), m_children.end(), &child));
    m_activation.erase(std::find(m_activation.begin(), m_activation.end(), &child));
    // Destroyed once the current command is over: it may be the one running.
    m_closedChildren.push_back(std::move(*itOwned));
    m_ownedChildren.erase(itOwned);
    // The window active before this one has moved to the front: closing B in {B, A, C} activates
    // A.
    if (bWasActive && m_pListener)
        m_pListener->OnChildActivated(GetActiveChild());
    RefreshFrame();
}

std::vector<CCmdTarget*> CMDIFrameWnd::GetRoute(CMDIChildWnd* pChild)
{
    CCmdTarget* pView = nullptr;
    CCmdTarget* pDocument = nullptr;
    if (pChild)
    {
        // The view takes part only if its class is also a CCmdTarget; otherwise its place stays
        // null.
        pView = dynamic_cast<CCmdTarget*>(pChild->GetView());
        pDocument = pChild->GetDocumentCommands();
    }
    return {pView, pDocument, pChild, this, CWinApp::GetApp()};
}

unsigned CMDIFrameWnd::GetCurrentHelpContext() const
{
    if (m_nIDTracking != 0)
        return HID_BASE_COMMAND + m_nIDTracking;
    CMDIChildWnd* pChild = GetActiveChild();
    // An active view that is no template window falls through to the frame's own context.
    if (pChild && pChild->GetViewWindow())
        return HID_BASE_RESOURCE + pChild->GetViewWindow()->GetTemplateID();
    return HID_BASE_RESOURCE + m_nIDResource;
}

bool CMDIFrameWnd::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
           CCmdTarget::OnCmdMsg(nID, eWhat, pCmdUI);
}

void CMDIFrameWnd::OnViewToolBar()
{
    ToggleBar(ID_VIEW_TOOLBAR);
}

void CMDIFrameWnd::OnUpdateViewToolBar(CCmdUI& cmdUI)
{
    UpdateBarCheck(ID_VIEW_TOOLBAR, cmdUI);
}

void CMDIFrameWnd::OnViewStatusBar()
{
    ToggleBar(ID_VIEW_STATUS_BAR);
}

void CMDIFrameWnd::OnUpdateViewStatusBar(CCmdUI& cmdUI)
{
    UpdateBarCheck(ID_VIEW_STATUS_BAR, cmdUI);
}

void CMDIFrameWnd::OnWindowCascade()
{
    if (m_pListener)
        m_pListener->OnWindowCommand(ID_WINDOW_CASCADE);
}

void CMDIFrameWnd::OnWindowArrange()
{
    if (m_pListener)
        m_pListener->OnWindowCommand(ID_WINDOW_ARRANGE);
}

void CMDIFrameWnd::OnHelpIndex()
{
    ShowHelp(0, EHelpCommand::Index);
}

void CMDIFrameWnd::OnHelpUsing()
{
    ShowHelp(0, EHelpCommand::HelpOnHelp);
}

void CMDIFrameWnd::OnHelp()
{
    ShowHelp(GetCurrentHelpContext(), EHelpCommand::Context);
}

void CMDIFrameWnd::OnContextHelp()
{
    SetHelpMode(true);
}

void CMDIFrameWnd::OnNextPane()
{
    ActivateByOffset(1);
}

void CMDIFrameWnd::OnPrevPane()
{
    ActivateByOffset(-1);
}

void CMDIFrameWnd::ToggleBar(unsigned nID)
{
    // A frame without the bar has nothing to toggle, and UpdateBarCheck shows the command disabled
    // and unchecked.
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar)
        return;
    pBar->SetVisible(!pBar->IsVisible());
    if (m_pListener)
        m_pListener->OnControlBarsChanged();
}

void CMDIFrameWnd::UpdateBarCheck(unsigned nID, CCmdUI& cmdUI)
{
    CControlBar* pBar = GetControlBar(nID);
    cmdUI.Enable(pBar != nullptr);
    cmdUI.SetCheck(pBar && pBar->IsVisible() ? 1 : 0);
}

void CMDIFrameWnd::SetMessageText(const std::string& strText)
{
    // Text that is already showing is not reported again.
    if (strText == m_strMessage)
        return;
    m_strMessage = strText;
    if (m_pListener)
        m_pListener->OnMessageTextChanged(m_strMessage);
}

void CMDIFrameWnd::SetHelpMode(bool bHelpMode)
{
    if (bHelpMode == m_bHelpMode)
        return;
    // Changed before IdleText is read below, because that picks its string by this flag.
    m_bHelpMode = bHelpMode;
    if (m_pListener)
        m_pListener->OnHelpModeChanged(bHelpMode);
    // A highlighted command keeps its prompt; the idle text for the new mode follows when
    // MenuSelect(0) ends the highlight.
    if (m_nIDTracking == 0)
        SetMessageText(IdleText());
}

void CMDIFrameWnd::Activate(CMDIChildWnd* pChild)
{
    // Activating the active window again is no change, so the listener is not told.
    if (!pChild || GetActiveChild() == pChild)
        return;
    auto it = std::find(m_activation.begin(), m_activation.end(), pChild);
    // A known window moves to the front: activating C in {A, B, C} gives {C, A, B}. One in neither
    // list, such as a closed window, is ignored.
    if (it != m_activation.end())
        m_activation.erase(it);
    else if (std::find(m_children.begin(), m_children.end(), pChild) == m_children.end())
        return;
    m_activation.insert(m_activation.begin(), pChild);
    if (m_pListener)
        m_pListener->OnChildActivated(pChild);
    RefreshFrame();
}

void CMDIFrameWnd::ActivateByOffset(int nOffset)
{
    CMDIChildWnd* pActive = GetActiveChild();
    if (!pActive || m_children.size() < 2)
        return;
    auto nCount = static_cast<int>(m_children.size());
    int nIndex = static_cast<int>(std::find(m_children.begin(), m_children.end(), pActive) - m_children.begin());
    // Adding nCount keeps the index from going negative. With three windows, going back from 0
    // gives (-1 + 3) % 3 = 2, and going on from 2 gives 0.
    Activate(m_children[static_cast<std::size_t>(((nIndex + nOffset) % nCount + nCount) % nCount)]);
}

void CMDIFrameWnd::RefreshFrame()
{
    unsigned nMenu = GetMenuID();
    if (nMenu != m_nShownMenu)
    {
        // The new value is stored before the listener is told, so a call back into the frame does
        // not report the same change twice. The title below follows the same rule.
        m_nShownMenu = nMenu;
        if (m_pListener)
            m_pListener->OnMenuChanged(nMenu);
    }
    std::string strTitle = GetTitle();
    if (strTitle != m_strShownTitle)
    {
        m_strShownTitle = strTitle;
        if (m_pListener)
            m_pListener->OnTitleChanged();
    }
}

std::string CMDIFrameWnd::IdleText() const
{
    return LoadString(m_bHelpMode ? IDS_HELP_MODE_MESSAGE : IDS_IDLE_MESSAGE);
}
