#pragma once
#include "platform/Service.h"

#include <string>

// Message box styles and answers.
enum : unsigned
{
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_TYPEMASK = 0x000F,

    MB_ICONSTOP = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_ICONMASK = 0x00F0,

    // Which button is the default, pressed by Enter and holding the focus
    // when the box opens: the first unless told.
    MB_DEFBUTTON1 = 0x0000,
    MB_DEFBUTTON2 = 0x0100,
    MB_DEFMASK = 0x0F00,
};

enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

// Help contexts: windows and dialogs at 0x20000 plus the template, message boxes
// at 0x30000 plus the string.
constexpr unsigned HID_BASE_RESOURCE = 0x20000;
constexpr unsigned HID_BASE_PROMPT = 0x30000;

// Where message boxes are shown: a real window in the program, a script in tests.
class CMessageBoxService
{
public:
    using ServiceInterface = CMessageBoxService;
    virtual ~CMessageBoxService() = default;
    // nType already carries its icon; nHelpContext is 0 when the box has no help.
    virtual int Show(const std::string& strText, unsigned nType, unsigned nHelpContext) = 0;
};

// Installs the service that boxes go to (nullptr: none); returns the one it
// replaces. A box shown while none is installed throws std::logic_error.
inline CMessageBoxService* SetMessageBoxService(CMessageBoxService* pService) { return InstallService(pService); }
inline CMessageBoxService* GetMessageBoxService() { return GetService<CMessageBoxService>(); }

// Applies the icon rule: a box without an icon gets an exclamation mark when its
// buttons are OK or OK and Cancel, a question mark when they are Yes and No.
unsigned AddDefaultIcon(unsigned nType);

// Shows a text. nHelpContext 0: no help.
int ShowMessageBox(const std::string& strText, unsigned nType = MB_OK, unsigned nHelpContext = 0);
// Shows string nIDPrompt, with help context 0x30000 plus nIDPrompt.
int ShowMessageBox(unsigned nIDPrompt, unsigned nType = MB_OK);
// Shows a text formatted from string nIDPrompt, with that string's help context.
int ShowMessageBox(unsigned nIDPrompt, const std::string& strText, unsigned nType);

// How many boxes have been shown in this run: a window model compares two
// counts to learn whether a box took the mouse and keyboard in between.
unsigned long CountMessageBoxesShown();
