#pragma once
#include "platform/WinApp.h"

// The editor's application: start-up and the About command.
class CZelApp : public CWinApp
{
public:
    CZelApp();

    // Built-in table, dialog colour, recent file list, the document type, the
    // main frame, the document of the command line, then the frame is shown.
    bool InitInstance() override;

    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;

private:
    static const SCommandEntry<CZelApp> s_commandMap[];

    void OnAppAbout();

    void OpenCommandLineDocument();
};
