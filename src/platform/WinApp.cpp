/*
 * Carries documents through creating, opening, saving and closing, and keeps the recent file list
 * in step. Commands enter through OnCmdMsg, which handles the recent file numbers itself and
 * leaves the others to the command map and the base class. Templates own the documents and the
 * main frame owns their windows, so windows are taken down before the document they show. A
 * CFileException from loading or saving is caught here and becomes a report and a failed result.
 * The questions about unsaved changes come before any closing, and their result decides whether it
 * goes on.
 */
#include "platform/WinApp.h"

#include "platform/Ansi.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/FileDialog.h"
#include "platform/FileException.h"
#include "platform/Help.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/MessageBox.h"
#include "platform/SafeSave.h"
#include "platform/StringTable.h"
#include "platform/View.h"
#include "platform/WaitCursor.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <filesystem>
#include <stdexcept>

const SCommandEntry<CWinApp> CWinApp::s_commandMap[] = {
    {ID_FILE_NEW, &CWinApp::OnFileNew, nullptr},
    {ID_FILE_OPEN, &CWinApp::OnFileOpen, nullptr},
    {ID_APP_EXIT, &CWinApp::OnAppExit, nullptr},
};

namespace
{
// The application constructed last, until its destructor clears it.
CWinApp* s_pApp = nullptr;

// The same file reached by another way (relative, "..") is the same document.
std::string FullPath(const std::string& strPath)
{
    // The path is normalised as text, without following symbolic links: /a/b/../c.txt becomes
    // /a/c.txt, but two links to one file remain two paths. When no absolute path can be made, the
    // given one is used.
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(strPath), ec);
    if (ec)
        return strPath;
    return path.lexically_normal().string();
}

bool HasExtension(const std::string& strPath)
{
    return std::filesystem::path(strPath).has_extension();
}

CFileDialogService& FileDialogs()
{
    // Callers need no null check: a missing service ends in an exception, which the commands here
    // do not catch.
    CFileDialogService* pService = GetFileDialogService();
    if (!pService)
        throw std::logic_error("no file dialog service is installed");
    return *pService;
}
} // namespace

CWinApp::CWinApp()
{
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    // Windows first: their views leave the documents before those go.
    m_pMainWnd.reset();
    m_templates.clear();
    // A later application object may have taken the place already, and must keep it.
    if (s_pApp == this)
        s_pApp = nullptr;
}

CWinApp* CWinApp::GetApp()
{
    return s_pApp;
}

int CWinApp::ExitInstance()
{
    // The flag lets a repeated call pass without writing the list again.
    if (!m_bExited)
    {
        m_bExited = true;
        if (m_pRecentFileList)
            m_pRecentFileList->WriteList();
    }
    return 0;
}

void CWinApp::SetMainWnd(std::unique_ptr<CMDIFrameWnd> pFrame)
{
    m_pMainWnd = std::move(pFrame);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate)
{
    m_templates.push_back(std::move(pTemplate));
}

std::vector<CDocument*> CWinApp::GetDocuments() const
{
    // The result is a list of its own, so callers can close documents while they walk it. The
    // pointers are borrowed from the templates.
    std::vector<CDocument*> documents;
    for (const auto& pTemplate : m_templates)
        for (CDocument* pDocument : pTemplate->GetDocuments())
            documents.push_back(pDocument);
    return documents;
}

bool CWinApp::HasModifiedDocuments() const
{
    for (const CDocument* pDocument : GetDocuments())
        if (pDocument->IsModified())
            return true;
    return false;
}

void CWinApp::ReportCommandFailed(const CFileException& e)
{
    // The reason names the file in the file system's UTF-8; the box reads its
    // text in the program's character set.
    ShowMessageBox(IDS_COMMAND_FAILED, LoadString(IDS_COMMAND_FAILED) + "\n\n" + Utf8ToAnsiReplacing(e.what()),
                   MB_OK | MB_ICONEXCLAMATION);
}

CDocument* CWinApp::NewDocument()
{
    if (m_templates.empty() || !m_pMainWnd)
        return nullptr;
    CDocTemplate& docTemplate = *m_templates.front();
    std::unique_ptr<CDocument> pDocument = docTemplate.CreateNewDocument();
    if (!pDocument->OnNewDocument())
        return nullptr;
    // Only a title is given here. While the path is empty, DoFileSave turns to DoSaveAs to ask for
    // one.
    pDocument->SetTitle(docTemplate.GetDefaultTitle());
    return CreateDocumentWindow(docTemplate, std::move(pDocument));
}

// Null means an empty path, no template or main window, a failed load or a failed window. Only a
// CFileException reaches fnReport; a plain false from OnOpenDocument is passed on without a report
// from here.
CDocument* CWinApp::OpenDocumentFile(const std::string& strPath, const FileErrorReport& fnReport)
{
    if (strPath.empty() || m_templates.empty() || !m_pMainWnd)
        return nullptr;
    const std::string strFullPath = FullPath(strPath);

    for (CDocument* pOpen : GetDocuments())
    {
        // The comparison is by exact text, which is why the path was made full first: in the
        // folder /home/a, both "x.txt" and "./x.txt" arrive here as /home/a/x.txt.
        if (pOpen->GetPathName() != strFullPath)
            continue;
        for (CMDIChildWnd* pChild : m_pMainWnd->GetChildren())
            if (pChild->GetDocument() == pOpen)
            {
                m_pMainWnd->ActivateChild(*pChild);
                break;
            }
        AddToRecentFileList(strFullPath);
        return pOpen;
    }

    CDocTemplate& docTemplate = *m_templates.front();
    std::unique_ptr<CDocument> pDocument = docTemplate.CreateNewDocument();
    try
    {
        // The cursor lives inside the try block, so it has ended before the handler calls
        // fnReport.
        CWaitCursor wait;
        if (!pDocument->OnOpenDocument(strFullPath))
            return nullptr;
    }
    catch (const CFileException& e)
    {
        if (fnReport)
            fnReport(e);
        return nullptr;
    }
    pDocument->SetPathName(strFullPath);
    // Whatever loading did to the flag, a document just opened counts as unmodified, and closing
    // it at once asks nothing.
    pDocument->SetModifiedFlag(false);
    CDocument* pOpened = CreateDocumentWindow(docTemplate, std::move(pDocument));
    if (pOpened)
        AddToRecentFileList(strFullPath);
    return pOpened;
}

// Needs m_pMainWnd, which both callers check. The template takes the document first, because the
// frame and view are built around a reference to it; the pointer returned is borrowed from the
// template.
CDocument* CWinApp::CreateDocumentWindow(CDocTemplate& docTemplate, std::unique_ptr<CDocument> pNew)
{
    CDocument& document = docTemplate.AddDocument(std::move(pNew));
    std::unique_ptr<CMDIChildWnd> pChild = docTemplate.CreateNewFrame();
    if (!pChild->Create(*m_pMainWnd, docTemplate, document, docTemplate.CreateNewView()))
    {
        // The frame must go before the document: a view already attached calls RemoveView on its
        // document when it is destroyed.
        pChild.reset();
        docTemplate.RemoveDocument(&document);
        return nullptr;
    }
    pChild->InitialUpdateFrame();
    m_pMainWnd->AddChild(std::move(pChild));
    return &document;
}

// Tells whether the document may be closed: yes when it is unmodified, was saved, or the user
// answered No. Cancel, a failed save or a dismissed file dialog gives false.
bool CWinApp::SaveModified(CDocument& document)
{
    if (!document.IsModified())
        return true;
    const std::string& strName =
        document.GetPathName().empty() ? document.GetTitle() : document.GetPathName();
    switch (ShowMessageBox(IDS_SAVE_CHANGES, FormatString1(IDS_SAVE_CHANGES, Utf8ToAnsiReplacing(strName)),
                           MB_YESNOCANCEL))
    {
    case IDYES:
        return DoFileSave(document);
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CWinApp::DoFileSave(CDocument& document)
{
    if (document.GetPathName().empty())
        return DoSaveAs(document);
    return DoSave(document, document.GetPathName());
}

bool CWinApp::DoSaveAs(CDocument& document)
{
    SFileDialogRequest request;
    if (CDocTemplate* pTemplate = FindTemplate(document))
    {
        request.strFilter = pTemplate->GetDocString(CDocTemplate::filterName);
        request.strDefExt = pTemplate->GetDocString(CDocTemplate::filterExt);
    }
    request.strInitialPath = document.GetPathName().empty() ? document.GetTitle() : document.GetPathName();
    // Only a document without a path gets the extension added to its suggestion: the title "Text1"
    // with the extension ".txt" is offered as "Text1.txt". The extension is appended as it stands,
    // so it must bring its own dot.
    if (document.GetPathName().empty() && !HasExtension(request.strInitialPath))
        request.strInitialPath += request.strDefExt;
    request.strInitialDir = document.GetPathName().empty() ? StartFolder() : DirectoryOf(document.GetPathName());

    std::string strPath;
    if (!FileDialogs().GetSavePath(request, strPath) || strPath.empty())
        return false;
    if (!HasExtension(strPath))
        strPath += request.strDefExt;
    // Made full after the extension is added, so that the document later carries the name that was
    // written, in the form OpenDocumentFile compares.
    strPath = FullPath(strPath);
    // Remembered before the save, so the folder is kept even when the save fails.
    m_strLastFolder = DirectoryOf(strPath);
    return DoSave(document, strPath);
}

bool CWinApp::DoSave(CDocument& document, const std::string& strPath)
{
    try
    {
        CWaitCursor wait;
        if (!document.OnSaveDocument(strPath))
            return false;
    }
    catch (const CFileException& e)
    {
        ReportCommandFailed(e);
        return false;
    }
    // Reached only after a successful save, so a failed save under a new name leaves the document
    // with its old path. A save to the same path skips this.
    if (strPath != document.GetPathName())
    {
        document.SetPathName(strPath);
        AddToRecentFileList(strPath);
    }
    return true;
}

// Asks nothing: callers that want to keep changes must run SaveModified or SaveAllModified first.
void CWinApp::CloseDocument(CDocument& document)
{
    if (m_pMainWnd)
    {
        // A separate list keeps the walk valid while DestroyChild takes windows away.
        std::vector<CMDIChildWnd*> children = m_pMainWnd->GetChildren();
        for (CMDIChildWnd* pChild : children)
            if (pChild->GetDocument() == &document)
                m_pMainWnd->DestroyChild(*pChild);
    }
    if (CDocTemplate* pTemplate = FindTemplate(document))
        pTemplate->RemoveDocument(&document);
}

void CWinApp::OnFileClose(CDocument& document)
{
    if (SaveModified(document))
        CloseDocument(document);
}

bool CWinApp::SaveAllModified()
{
    // Stops at the first refusal. Documents saved before it stay saved, and none has been closed
    // yet.
    for (CDocument* pDocument : GetDocuments())
        if (!SaveModified(*pDocument))
            return false;
    return true;
}

void CWinApp::CloseAllDocuments()
{
    for (CDocument* pDocument : GetDocuments())
        CloseDocument(*pDocument);
}

bool CWinApp::CloseMainFrame()
{
    // All questions come first: a Cancel at the third document leaves the first two open as well,
    // and the program goes on.
    if (!SaveAllModified())
        return false;
    CloseAllDocuments();
    ExitInstance();
    if (m_pMainWnd && m_pMainWnd->GetListener())
        m_pMainWnd->GetListener()->OnFrameClosed();
    return true;
}

void CWinApp::LoadStdProfileSettings(std::size_t nMaxMRU)
{
    // Until this has run there is no list: AddToRecentFileList does nothing, and OnCmdMsg does not
    // treat the recent file numbers specially.
    m_pRecentFileList = std::make_unique<CRecentFileList>(nMaxMRU, "Recent File List", "File%d");
    m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(const std::string& strPath)
{
    if (!m_pRecentFileList)
        return;
    // Compared with the list after Add, so that an unchanged list is neither written nor announced
    // to the listener.
    std::vector<std::string> before = m_pRecentFileList->GetFiles();
    m_pRecentFileList->Add(strPath);
    if (m_pRecentFileList->GetFiles() != before)
        RecentFilesChanged();
}

void CWinApp::RecentFilesChanged()
{
    // Written at once, so that a program that does not end well keeps its list.
    m_pRecentFileList->WriteList();
    if (m_pMainWnd && m_pMainWnd->GetListener())
        m_pMainWnd->GetListener()->OnRecentFilesChanged();
}

void CWinApp::WinHelp(unsigned nData, EHelpCommand eCommand)
{
    CHelpService& help = *GetHelpService();
    switch (eCommand)
    {
    case EHelpCommand::Context:
        help.ShowContext(nData);
        break;
    case EHelpCommand::Index:
        help.ShowIndex();
        break;
    case EHelpCommand::HelpOnHelp:
        help.ShowHelpOnHelp();
        break;
    }
}

void CWinApp::SetDialogBkColor(COLORREF clrBk, COLORREF clrText)
{
    m_clrDialogBk = clrBk;
    m_clrDialogText = clrText;
    m_bDialogColor = true;
}

bool CWinApp::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    // The numbers form a block with one for each place in the list. With a size of 4 and two
    // files, offsets 0 and 1 are present; offsets 2 and 3 are still answered here, with false for
    // Run and Probe, and never reach the command map.
    if (m_pRecentFileList && nID >= ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + m_pRecentFileList->GetSize())
    {
        const std::size_t nIndex = nID - ID_FILE_MRU_FILE1;
        const bool bPresent = nIndex < m_pRecentFileList->GetCount();
        switch (eWhat)
        {
        case ECommand::Run:
            if (bPresent)
                OnOpenRecentFile(nID);
            return bPresent;
        case ECommand::Update:
            // The first item stands grey for an empty list.
            if (bPresent || nID == ID_FILE_MRU_FILE1)
            {
                // Update is the one case in this block that needs a pCmdUI.
                OnUpdateRecentFileMenu(*pCmdUI);
                return true;
            }
            return false;
        case ECommand::Probe:
            return bPresent;
        }
    }
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
           CCmdTarget::OnCmdMsg(nID, eWhat, pCmdUI);
}

void CWinApp::OnFileNew()
{
    NewDocument();
}

void CWinApp::OnFileOpen()
{
    SFileDialogRequest request;
    if (!m_templates.empty())
    {
        request.strFilter = m_templates.front()->GetDocString(CDocTemplate::filterName);
        request.strDefExt = m_templates.front()->GetDocString(CDocTemplate::filterExt);
    }
    request.strInitialDir = StartFolder();
    std::string strPath;
    if (FileDialogs().GetOpenPath(request, strPath) && !strPath.empty())
    {
        // The full path is taken first, since DirectoryOf gives just "." for a bare name, which
        // would change meaning with the current folder.
        m_strLastFolder = DirectoryOf(FullPath(strPath));
        OpenDocumentFile(strPath);
    }
}

std::string CWinApp::StartFolder() const
{
    // The folder of the active document wins over the one last used in a dialog; a document never
    // saved has no folder to offer.
    CMDIChildWnd* pChild = m_pMainWnd ? m_pMainWnd->GetActiveChild() : nullptr;
    CDocument* pDocument = pChild ? pChild->GetDocument() : nullptr;
    if (pDocument && !pDocument->GetPathName().empty())
        return DirectoryOf(pDocument->GetPathName());
    return m_strLastFolder;
}

void CWinApp::OnAppExit()
{
    CloseMainFrame();
}

void CWinApp::OnOpenRecentFile(unsigned nID)
{
    const std::size_t nIndex = nID - ID_FILE_MRU_FILE1;
    // A copy, because opening can reorder the list and the text is still needed afterwards. The
    // index must name an entry, which OnCmdMsg has checked.
    const std::string strPath = (*m_pRecentFileList)[nIndex];
    if (!OpenDocumentFile(strPath))
    {
        // A file that is gone leaves the list; search again, the list may have moved.
        const auto& files = m_pRecentFileList->GetFiles();
        for (std::size_t i = 0; i < files.size(); ++i)
            if (files[i] == strPath)
            {
                m_pRecentFileList->Remove(i);
                RecentFilesChanged();
                // The walk must end here, as Remove has changed the list being walked.
                break;
            }
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI& cmdUI)
{
    const std::size_t nIndex = cmdUI.GetID() - ID_FILE_MRU_FILE1;
    // Through OnCmdMsg, an index without an entry gets here only as the first item of an empty
    // list.
    if (nIndex < m_pRecentFileList->GetCount())
    {
        cmdUI.Enable(true);
        cmdUI.SetText(m_pRecentFileList->GetMenuText(nIndex));
    }
    else
        cmdUI.Enable(false);
}

// Null when no template holds the document; DoSaveAs then works without a filter or extension, and
// CloseDocument removes nothing.
CDocTemplate* CWinApp::FindTemplate(const CDocument& document) const
{
    for (const auto& pTemplate : m_templates)
        if (pTemplate->HasDocument(&document))
            return pTemplate.get();
    return nullptr;
}
