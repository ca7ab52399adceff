/*
 * Holds the current file dialog service, null at first; the replaced pointer is returned for
 * restoring later.
 */
#include "platform/FileDialog.h"

namespace
{
CFileDialogService* s_pService = nullptr;
}

CFileDialogService* SetFileDialogService(CFileDialogService* pService)
{
    CFileDialogService* pPrevious = s_pService;
    s_pService = pService;
    return pPrevious;
}

CFileDialogService* GetFileDialogService()
{
    return s_pService;
}
