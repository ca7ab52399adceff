/*
 * Routes a command first to the document itself, then to the Close, Save and Save As entries here,
 * whose handlers pass the document on to the application. Without an application object the
 * handlers do nothing.
 */
#include "platform/DocumentCommands.h"

#include "platform/Document.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"

const SCommandEntry<CDocumentCommands> CDocumentCommands::s_commandMap[] = {
    {ID_FILE_CLOSE, &CDocumentCommands::OnFileClose, nullptr},
    {ID_FILE_SAVE, &CDocumentCommands::OnFileSave, nullptr},
    {ID_FILE_SAVE_AS, &CDocumentCommands::OnFileSaveAs, nullptr},
};

bool CDocumentCommands::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    // CDocument is no command target itself; the cast succeeds only for a document class that also
    // derives from CCmdTarget. When that one handles the command the route ends, so it can replace
    // even Save or Close.
    if (CCmdTarget* pOwn = dynamic_cast<CCmdTarget*>(&m_document))
        if (pOwn->OnCmdMsg(nID, eWhat, pCmdUI))
            return true;
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI);
}

void CDocumentCommands::OnFileClose()
{
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->OnFileClose(m_document);
}

void CDocumentCommands::OnFileSave()
{
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->DoFileSave(m_document);
}

void CDocumentCommands::OnFileSaveAs()
{
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->DoSaveAs(m_document);
}
