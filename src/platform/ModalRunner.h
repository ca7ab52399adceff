#pragma once
#include "platform/Service.h"


class CDialog;

// Runs modal dialogs: a real window loop in the program, a script in tests.
class CModalRunner
{
public:
    using ServiceInterface = CModalRunner;
    virtual ~CModalRunner() = default;
    // Calls dialog.StartModal() and then, unless that already ended the dialog,
    // lets the user act on it until it is ended. Runs may nest: a handler of the
    // dialog may open another one.
    virtual void RunModal(CDialog& dialog) = 0;
};

// Installs the runner that DoModal uses; returns the one it replaces (nullptr: none).
inline CModalRunner* SetModalRunner(CModalRunner* pRunner) { return InstallService(pRunner); }
inline CModalRunner* GetModalRunner() { return GetService<CModalRunner>(); }
