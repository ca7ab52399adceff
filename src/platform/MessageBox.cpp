#include "platform/MessageBox.h"

#include "platform/StringTable.h"

namespace
{
// Until the program or a test installs one, boxes answer as if the user pressed
// the first button; nothing is shown.
class CSilentMessageBox : public CMessageBoxService
{
public:
    int Show(const std::string&, unsigned nType, unsigned) override
    {
        switch (nType & MB_TYPEMASK)
        {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDYES;
        default:
            return IDOK;
        }
    }
};

CSilentMessageBox g_silent;
CMessageBoxService* g_pService = &g_silent;
} // namespace

CMessageBoxService* SetMessageBoxService(CMessageBoxService* pService)
{
    CMessageBoxService* pOld = g_pService;
    g_pService = pService ? pService : &g_silent;
    return pOld;
}

CMessageBoxService* GetMessageBoxService()
{
    return g_pService;
}

unsigned AddDefaultIcon(unsigned nType)
{
    if ((nType & MB_ICONMASK) != 0)
        return nType;
    switch (nType & MB_TYPEMASK)
    {
    case MB_OK:
    case MB_OKCANCEL:
        return nType | MB_ICONEXCLAMATION;
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return nType | MB_ICONQUESTION;
    default:
        return nType;
    }
}

int ShowMessageBox(const std::string& strText, unsigned nType, unsigned nHelpContext)
{
    return g_pService->Show(strText, AddDefaultIcon(nType), nHelpContext);
}

int ShowMessageBox(unsigned nIDPrompt, unsigned nType)
{
    return ShowMessageBox(LoadString(nIDPrompt), nType, HID_BASE_PROMPT + nIDPrompt);
}

int ShowMessageBox(unsigned nIDPrompt, const std::string& strText, unsigned nType)
{
    return ShowMessageBox(strText, nType, HID_BASE_PROMPT + nIDPrompt);
}
