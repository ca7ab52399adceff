#include "app/ZelApp.h"

#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/ZelMDIChild.h"
#include "config/BuiltInTables.h"
#include "config/ZelDoc.h"
#include "platform/Ansi.h"
#include "platform/DocTemplate.h"
#include "platform/FileException.h"
#include "platform/FileSizeLimit.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "schedule/Status.h"

const SCommandEntry<CZelApp> CZelApp::s_commandMap[] = {
    {ID_APP_ABOUT, &CZelApp::OnAppAbout, nullptr},
};

namespace
{

// The administrator learns which file the program was given and why it did not open.
void ReportCommandLineFailure(const CFileException& e)
{
    ShowMessageBox(IDS_COMMAND_LINE_FILE_FAILED, FormatString1(IDS_COMMAND_LINE_FILE_FAILED, Utf8ToAnsiReplacing(e.what())),
                   MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

CZelApp::CZelApp() = default;

bool CZelApp::InitInstance()
{
    ReportFileSizeLimitAsError();
    LoadBuiltInTables();
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings(4);

    AddDocTemplate(std::make_unique<CDocTemplate>(
        IDR_CONFIGTYPE, [] { return std::make_unique<CZelDoc>(); },
        [] { return std::make_unique<CZelMDIChild>(); }, [] { return std::make_unique<CStatus>(); }));

    auto pMainFrame = std::make_unique<CMainFrame>();
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME))
        return false;
    SetMainWnd(std::move(pMainFrame));

    OpenCommandLineDocument();

    GetMainWnd()->ShowWindow();
    return true;
}

void CZelApp::OpenCommandLineDocument()
{
    const std::vector<std::string>& args = GetArguments();
    // "--" ends the options: what follows is the path, even one that starts with '-'.
    const std::size_t nFirst = !args.empty() && args.front() == END_OF_OPTIONS ? 1 : 0;
    // Options begin with '-' here; a command line of options names no document.
    if (nFirst == 0 && (args.empty() || (!args.front().empty() && args.front().front() == '-')))
        return;
    // A path with blanks may come as several arguments.
    std::string strPath;
    for (std::size_t i = nFirst; i < args.size(); ++i)
        strPath += (i > nFirst ? " " : "") + args[i];
    if (strPath.find_first_not_of(' ') == std::string::npos)
        return;
    OpenDocumentFile(strPath, ReportCommandLineFailure);
}

bool CZelApp::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
           CWinApp::OnCmdMsg(nID, eWhat, pCmdUI);
}

void CZelApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
