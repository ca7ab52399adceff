/*
 * Sizes the editor's main window and fills its toolbar and status bar from the two tables that
 * list their ids.
 */
#include "app/MainFrame.h"

#include "res/Menus.h"
#include "res/ResourceIds.h"

bool CMainFrame::PreCreateWindow(SCreateStruct& cs)
{
    // The base goes first, so the position and size set below replace whatever it put there.
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return false;
    cs.x = 60;
    cs.y = 40;
    cs.cx = DialogUnitsToPixelsX(250);
    cs.cy = DialogUnitsToPixelsY(174);
    return true;
}

int CMainFrame::OnCreate()
{
    std::size_t nButtons = 0;
    const SToolbarButton* pButtons = ToolbarButtons(nButtons);
    std::size_t nPanes = 0;
    const unsigned* pPanes = StatusBarPanes(nPanes);
    // A missing or empty table ends creation with -1 before either bar is built or added.
    if (!pButtons || nButtons == 0 || !pPanes || nPanes == 0)
        return -1;

    std::vector<unsigned> buttons;
    for (std::size_t i = 0; i < nButtons; ++i)
        buttons.push_back(pButtons[i].nID);
    m_wndToolBar = CControlBar(ID_VIEW_TOOLBAR, std::move(buttons));
    m_wndStatusBar = CControlBar(ID_VIEW_STATUS_BAR, std::vector<unsigned>(pPanes, pPanes + nPanes));
    AddControlBar(m_wndToolBar);
    AddControlBar(m_wndStatusBar);
    return 0;
}
