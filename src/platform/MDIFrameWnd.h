#pragma once
#include "platform/CommandTarget.h"
#include "platform/ControlBar.h"
#include "platform/CreateStruct.h"

#include <memory>
#include <string>
#include <vector>

class CMDIChildWnd;

// Who shows the main frame (the adapter) listens here. Each call says what to
// read again from the frame; none is made for a change the adapter itself asked
// for with a return value in hand.
class CFrameListener
{
public:
    virtual ~CFrameListener() = default;
    // A document window was created (already in GetChildren(), not yet active).
    virtual void OnChildCreated(CMDIChildWnd& child) { (void)child; }
    // The active document window changed; nullptr: none is left.
    virtual void OnChildActivated(CMDIChildWnd* pChild) { (void)pChild; }
    // The window is about to be destroyed: drop its widgets; it is still whole
    // during the call and gone right after it.
    virtual void OnChildDestroying(CMDIChildWnd& child) { (void)child; }
    // The menu bar is now menu nIDMenu (2 without a document, 3 with one).
    virtual void OnMenuChanged(unsigned nIDMenu) { (void)nIDMenu; }
    // The main frame's title (GetTitle) changed.
    virtual void OnTitleChanged() {}
    // A document window's title (CMDIChildWnd::GetTitle) changed.
    virtual void OnChildTitleChanged(CMDIChildWnd& child) { (void)child; }
    // The status bar's message pane now reads strText.
    virtual void OnMessageTextChanged(const std::string& strText) { (void)strText; }
    // The toolbar or the status bar was shown or hidden (CControlBar::IsVisible).
    virtual void OnControlBarsChanged() {}
    // Context-help mode began or ended: show the help cursor while it lasts.
    virtual void OnHelpModeChanged(bool bHelpMode) { (void)bHelpMode; }
    // The recent file list changed: rebuild the File menu's entries.
    virtual void OnRecentFilesChanged() {}
    // A window arrangement the adapter carries out: ID_WINDOW_CASCADE (57650)
    // or ID_WINDOW_ARRANGE (57649, arrange the minimized windows' icons).
    virtual void OnWindowCommand(unsigned nID) { (void)nID; }
    // The frame is to be shown (the end of start-up).
    virtual void OnShowWindow() {}
    // The program is over: every document is closed; close the main window and
    // leave the event loop.
    virtual void OnFrameClosed() {}
};

// The main frame of a multiple-document program: the menu bar, the title, the
// toolbar and status bar, the document windows and which one is active, the
// status bar's message, context-help mode. The adapter renders it and hands
// every command of a menu item, accelerator or toolbar button to OnCommand.
//
// Commands go along the active view, its document, the child frame, this frame
// and the application; a command that none of them handles is disabled and
// does nothing (so with no document the view's commands and their
// accelerators do nothing).
class CMDIFrameWnd : public CCmdTarget
{
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;
    CMDIFrameWnd(const CMDIFrameWnd&) = delete;
    CMDIFrameWnd& operator=(const CMDIFrameWnd&) = delete;

    // Creates the frame from resource nIDResource (menu, accelerators, title):
    // PreCreateWindow, then OnCreate. False when either fails.
    bool LoadFrame(unsigned nIDResource);
    // Sets where and how the window is created; false stops the creation.
    virtual bool PreCreateWindow(SCreateStruct& cs);
    // After creation: toolbar, status bar. 0, or -1 to fail the creation.
    virtual int OnCreate() { return 0; }

    // --- what the adapter renders
    const SCreateStruct& GetCreateStruct() const { return m_cs; }
    unsigned GetResourceID() const { return m_nIDResource; }
    // Menu 2 (the frame's) without a document window, else the active document
    // type's menu (3).
    unsigned GetMenuID() const;
    // "NetWare Corvane Configuration", and " - " with the active window's title.
    std::string GetTitle() const;
    const std::string& GetMessageText() const { return m_strMessage; }
    bool IsVisible() const { return m_bVisible; }
    // 59392 the toolbar, 59393 the status bar; nullptr when the frame has none.
    CControlBar* GetControlBar(unsigned nID);
    // The document windows in the order they were created (the Window menu's list).
    const std::vector<CMDIChildWnd*>& GetChildren() const { return m_children; }
    CMDIChildWnd* GetActiveChild() const;
    bool IsHelpMode() const { return m_bHelpMode; }

    // --- the adapter's calls
    // A menu item, accelerator or toolbar button: runs the command when it is
    // enabled; false when nothing ran. In context-help mode it shows the command's
    // help instead (0x10000 plus the command) and ends the mode.
    bool OnCommand(unsigned nID);
    // The state of a menu item or toolbar button before it is shown.
    void UpdateCommand(CCmdUI& cmdUI);
    // A menu item or toolbar button is highlighted (0: none): the message pane
    // shows its prompt, or the idle text.
    void MenuSelect(unsigned nID);
    // The prompt the message pane shows for command nID: its string up to the
    // line break that begins its tooltip.
    static std::string PromptOf(unsigned nID);
    // The user activated a document window (clicked it, or chose it in the Window menu).
    void ActivateChild(CMDIChildWnd& child);
    // The close button of a document window: asks to save a modified document
    // and closes it unless the user cancels.
    void CloseChild(CMDIChildWnd& child);
    // The frame's own keys for its document windows, outside every accelerator
    // table: Ctrl+F6 and Ctrl+Shift+F6 activate the next and the previous one
    // (in the Window menu's order, round), Ctrl+F4 closes the active one as its
    // close button does.
    void MDINext();
    void MDIPrev();
    void CloseActiveChild();
    // The main window's close button: the same as File Exit. False when the user
    // cancelled; otherwise the program is over (OnFrameClosed has been called).
    bool OnClose();
    // In context-help mode the user clicked a window or control with that help
    // context: its help shows and the mode ends.
    void HelpModeClick(unsigned nHelpContext);
    // Escape in context-help mode.
    void CancelHelpMode();
    // After every user action the adapter delivered (to this frame or to a
    // view): titles catch up with modified marks, the views' push buttons with
    // their commands' state.
    void OnIdle();
    // Start-up's last step.
    void ShowWindow();

    void SetListener(CFrameListener* pListener) { m_pListener = pListener; }
    CFrameListener* GetListener() const { return m_pListener; }

    // --- for the framework
    // Takes a new document window (already created over its document and view)
    // and makes it the active one.
    CMDIChildWnd& AddChild(std::unique_ptr<CMDIChildWnd> pChild);
    // Destroys a document window (no question asked).
    void DestroyChild(CMDIChildWnd& child);
    // The route of a command given in pChild (nullptr: no document window):
    // view, document, child frame, this frame, application; missing ones are null.
    std::vector<CCmdTarget*> GetRoute(CMDIChildWnd* pChild);
    // F1's help context: while a menu item or toolbar button is highlighted its
    // command's (0x10000 plus the command), else the active view's (0x20000 plus
    // its template), or the frame's own (0x20000 plus its resource) without a
    // document window.
    unsigned GetCurrentHelpContext() const;

    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;

protected:
    // The derived frame hands its bars over in OnCreate.
    void AddControlBar(CControlBar& bar) { m_bars.push_back(&bar); }

private:
    static const SCommandEntry<CMDIFrameWnd> s_commandMap[];

    // Command handlers.
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI& cmdUI);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI& cmdUI);
    void OnWindowCascade();
    void OnWindowArrange();
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();
    void OnContextHelp();
    void OnNextPane();
    void OnPrevPane();

    void ToggleBar(unsigned nID);
    void UpdateBarCheck(unsigned nID, CCmdUI& cmdUI);
    void SetMessageText(const std::string& strText);
    void SetHelpMode(bool bHelpMode);
    void Activate(CMDIChildWnd* pChild);
    void ActivateByOffset(int nOffset);
    void RefreshFrame();
    std::string IdleText() const;

    unsigned m_nIDResource = 0;
    SCreateStruct m_cs;
    bool m_bVisible = false;
    bool m_bHelpMode = false;
    unsigned m_nIDTracking = 0; // the highlighted command, 0 for none
    std::string m_strMessage;
    std::vector<CControlBar*> m_bars;
    std::vector<std::unique_ptr<CMDIChildWnd>> m_ownedChildren;
    std::vector<CMDIChildWnd*> m_children;
    std::vector<CMDIChildWnd*> m_activation; // most recently active first
    std::vector<std::unique_ptr<CMDIChildWnd>> m_closedChildren;
    unsigned m_nShownMenu = 0;
    std::string m_strShownTitle;
    CFrameListener* m_pListener = nullptr;
};
