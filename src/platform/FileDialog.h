#pragma once
#include "platform/Service.h"

#include <string>

// What the File Open and Save As dialogs are asked: the filter of the document
// type ("DIzavavi CFG files (*.CFG)"), its extension (".CFG"), for Save As the
// name the dialog starts with, and the folder it starts in: the active
// document's, else the one last chosen in.
struct SFileDialogRequest
{
    std::string strFilter;       // "Name (*.EXT)"; the pattern in brackets
    std::string strDefExt;       // with its dot; added to a name typed without one
    std::string strInitialPath;  // the file name or path to start with; may be empty
    std::string strInitialDir;   // the folder to start in when strInitialPath names none; may be empty
};

// Where the file dialogs are shown: a real dialog in the program, a script in tests.
class CFileDialogService
{
public:
    using ServiceInterface = CFileDialogService;
    virtual ~CFileDialogService() = default;
    // The file the user chose to open; false when the dialog was cancelled.
    virtual bool GetOpenPath(const SFileDialogRequest& request, std::string& strPath) = 0;
    // The name the user chose to save under; false when cancelled.
    virtual bool GetSavePath(const SFileDialogRequest& request, std::string& strPath) = 0;
};

// Installs the service the file commands use; returns the one it replaces.
inline CFileDialogService* SetFileDialogService(CFileDialogService* pService) { return InstallService(pService); }
inline CFileDialogService* GetFileDialogService() { return GetService<CFileDialogService>(); }
