#pragma once
#include "platform/MDIFrameWnd.h"

#include <QMainWindow>

#include <map>
#include <vector>

class CQtFrameKeys;
class CQtFrameStatusBar;
class CQtMdiChild;
class CQtWindowWidget;
class CWinApp;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
struct SMenuItem;

// The main window: renders the main frame model (menu bar, accelerators,
// toolbar, status bar, title, document windows, context-help mode) and hands
// every command, hover, activation and close to it. The frame decides; this
// window shows what the frame's listener calls say changed.
class CQtMainWindow : public QMainWindow, private CFrameListener
{
    Q_OBJECT
public:
    // Reads the frame's whole state (start-up may already have opened a
    // document) and listens to it from then on.
    CQtMainWindow(CWinApp& app, CMDIFrameWnd& frame, QWidget* pParent = nullptr);
    ~CQtMainWindow() override;
    // The frame's idle step, which the adapter runs once the events of a user
    // action are delivered (the start-up benchmark runs it after a close).
    void RunIdle();

    CMDIFrameWnd& GetFrame() const { return m_frame; }
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    QToolBar* GetToolBar() const { return m_pToolBar; }
    CQtFrameStatusBar* GetFrameStatusBar() const { return m_pStatusBar; }
    // The menu now shown (2 or 3).
    unsigned GetMenuID() const { return m_nMenuID; }
    // The popups of the menu bar, left to right.
    const std::vector<QMenu*>& GetPopups() const { return m_popups; }
    // The menu bar's item of a command (recent files: 57616 and up); nullptr when not shown.
    QAction* FindMenuAction(unsigned nID) const;
    QAction* FindToolbarAction(unsigned nID) const;
    CQtMdiChild* FindSubWindow(const CMDIChildWnd& child) const;
    // The view of the active document window; nullptr when there is none.
    CQtWindowWidget* ActiveView() const;
    // Whether the frame said the program is over.
    bool IsFrameClosed() const { return m_bFrameClosed; }

    // Runs a command as a menu item, accelerator or toolbar button does.
    void RunCommand(unsigned nID);
    // Brings menu items and toolbar buttons up to the commands' state.
    void UpdateMenu(QMenu* pMenu);
    void UpdateToolBar();

signals:
    // Every document was closed and the window closed: leave the event loop.
    void frameClosed();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    // CFrameListener
    void OnChildCreated(CMDIChildWnd& child) override;
    void OnChildActivated(CMDIChildWnd* pChild) override;
    void OnChildDestroying(CMDIChildWnd& child) override;
    void OnMenuChanged(unsigned nIDMenu) override;
    void OnTitleChanged() override;
    void OnChildTitleChanged(CMDIChildWnd& child) override;
    void OnMessageTextChanged(const std::string& strText) override;
    void OnControlBarsChanged() override;
    void OnHelpModeChanged(bool bHelpMode) override;
    void OnRecentFilesChanged() override;
    void OnWindowCommand(unsigned nID) override;
    void OnShowWindow() override;
    void OnFrameClosed() override;

    void CreateToolBar();
    void CreateStatusBar();
    void CreateDocumentWindowKeys();
    void BuildMenuBar(unsigned nIDMenu);
    void AddMenuItems(QMenu* pMenu, const SMenuItem* pItems, std::size_t nItems);
    QAction* AddCommand(QMenu* pMenu, unsigned nID, const QString& strText, unsigned nFlags);
    void UpdateWindowList(QMenu* pMenu);
    void OnSubWindowActivated(QMdiSubWindow* pSubWindow);
    void CascadeWindows();
    void ArrangeIcons();
    // A click in context-help mode; true when it was taken.
    bool HelpModeClick(QObject* pObject);
    // After every action: the frame's idle step (RunIdle), then the toolbar.
    void ScheduleIdle();

    CWinApp& m_app;
    CMDIFrameWnd& m_frame;
    QMdiArea* m_pMdiArea = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CQtFrameStatusBar* m_pStatusBar = nullptr;
    CQtFrameKeys* m_pKeys = nullptr; // accelerators, then the view's mnemonics, then the menu bar
    unsigned m_nMenuID = 0;
    std::vector<QMenu*> m_popups;
    std::map<const CMDIChildWnd*, CQtMdiChild*> m_subWindows;
    bool m_bSyncing = false;     // the window follows the model: no actions back
    bool m_bIdlePosted = false;
    bool m_bHelpCursor = false;
    bool m_bFrameClosed = false;
};
