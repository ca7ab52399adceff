#pragma once
#include "platform/CommandTarget.h"
#include "platform/RecentFileList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CDocument;
class CFileException;
class CMDIFrameWnd;

using COLORREF = std::uint32_t;
constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// What the help viewer is asked to show.
enum class EHelpCommand
{
    Context,    // the topic of a help context number
    Index,      // the help file's index
    HelpOnHelp, // how to use help
};

// Help contexts of commands chosen in context-help mode: 0x10000 plus the command.
constexpr unsigned HID_BASE_COMMAND = 0x10000;

// The application: its document templates and open documents, the main frame,
// the file commands (New, Open, the recent files, Exit) and the close and save
// steps of documents, help, and the dialog colours. One object for the whole run.
//
// The program calls SetArguments, then InitInstance (false: the program ends),
// renders the main frame and runs until the frame says it closed.
class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The one application object; nullptr while there is none.
    static CWinApp* GetApp();

    // The command-line arguments, without the program name.
    void SetArguments(std::vector<std::string> args) { m_args = std::move(args); }
    const std::vector<std::string>& GetArguments() const { return m_args; }

    // Start-up; false ends the program.
    virtual bool InitInstance() { return true; }
    // The end: writes the recent file list. Runs once, however often it is called.
    virtual int ExitInstance();

    CMDIFrameWnd* GetMainWnd() const { return m_pMainWnd.get(); }
    void SetMainWnd(std::unique_ptr<CMDIFrameWnd> pFrame);

    // --- documents
    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
    std::vector<CDocument*> GetDocuments() const;
    // Whether any open document holds changes not yet saved.
    bool HasModifiedDocuments() const;

    // How a file that cannot be opened is told to the user.
    using FileErrorReport = std::function<void(const CFileException& e)>;
    // "Command failed." and, below it, the file and the system's reason.
    static void ReportCommandFailed(const CFileException& e);

    // A new document of the (first) type in a new window; nullptr when it failed.
    CDocument* NewDocument();
    // Opens the file in a new window, or activates the window of the document
    // that already has that file; either way the file goes first in the recent
    // file list. A file error is reported through fnReport and opens nothing.
    // nullptr when nothing opened.
    CDocument* OpenDocumentFile(const std::string& strPath,
                                const FileErrorReport& fnReport = ReportCommandFailed);

    // "Save Changes to %1?" for a modified document: Yes saves (false when the
    // save failed or was cancelled), No discards, Cancel returns false.
    bool SaveModified(CDocument& document);
    // File Save: under its path, or through Save As for a document without one.
    bool DoFileSave(CDocument& document);
    // File Save As: asks for the name, then saves.
    bool DoSaveAs(CDocument& document);
    // Saves under strPath; a file error is reported as "Command failed." with the
    // reason and leaves the document modified under its old name.
    bool DoSave(CDocument& document, const std::string& strPath);
    // Closes the document's windows and destroys it (no question).
    void CloseDocument(CDocument& document);
    // File Close: SaveModified, then CloseDocument.
    void OnFileClose(CDocument& document);
    // Asks for every modified document in turn; false at the first Cancel.
    bool SaveAllModified();
    void CloseAllDocuments();
    // File Exit and the main window's close button: false when the user cancelled.
    bool CloseMainFrame();

    // --- the recent file list (four entries, "Recent File List", File1..File4)
    void LoadStdProfileSettings(std::size_t nMaxMRU = 4);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    void AddToRecentFileList(const std::string& strPath);

    // --- help, through the help service
    void WinHelp(unsigned nData, EHelpCommand eCommand = EHelpCommand::Context);

    // --- the background and text colour of every dialog and message box
    void SetDialogBkColor(COLORREF clrBk = RGB(192, 192, 192), COLORREF clrText = RGB(0, 0, 0));
    COLORREF GetDialogBkColor() const { return m_clrDialogBk; }
    COLORREF GetDialogTextColor() const { return m_clrDialogText; }
    bool HasDialogColor() const { return m_bDialogColor; }

    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;

protected:
    // Command handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile(unsigned nID);
    void OnUpdateRecentFileMenu(CCmdUI& cmdUI);

private:
    static const SCommandEntry<CWinApp> s_commandMap[];

    void RecentFilesChanged();
    CDocument* CreateDocumentWindow(CDocTemplate& docTemplate, std::unique_ptr<CDocument> pNew);
    CDocTemplate* FindTemplate(const CDocument& document) const;
    // Where the file dialogs start: the active document's folder, else the one last used.
    std::string StartFolder() const;

    std::vector<std::string> m_args;
    std::unique_ptr<CMDIFrameWnd> m_pMainWnd;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::string m_strLastFolder; // of the file last chosen in a file dialog
    COLORREF m_clrDialogBk = RGB(192, 192, 192);
    COLORREF m_clrDialogText = RGB(0, 0, 0);
    bool m_bDialogColor = false;
    bool m_bExited = false;
};
