#pragma once
#include "platform/ControlBar.h"
#include "platform/MDIFrameWnd.h"

// The editor's main window, with its toolbar and status bar.
class CMainFrame : public CMDIFrameWnd
{
public:
    // At 60, 40 pixels, 250 by 174 dialog units, an overlapped window whose
    // title adds the active document's name.
    bool PreCreateWindow(SCreateStruct& cs) override;
    // The toolbar along the top and the status bar along the bottom.
    int OnCreate() override;

private:
    CControlBar m_wndToolBar;
    CControlBar m_wndStatusBar;
};
