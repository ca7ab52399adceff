#pragma once
#include "platform/Dialog.h"

// The About box: the program's name and version, and OK.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
};
