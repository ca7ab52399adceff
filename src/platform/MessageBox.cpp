/*
 * Sends message boxes to the installed service: the overloads that take a string number derive the
 * help context from it and call the text version, which adds a default icon, counts the box and
 * returns the service's answer.
 */
#include "platform/MessageBox.h"

#include "platform/StringTable.h"

#include <stdexcept>

namespace
{
unsigned long g_nShown = 0;
} // namespace

unsigned AddDefaultIcon(unsigned nType)
{
    // An icon chosen by the caller stays. Otherwise MB_YESNO (0x0004) becomes 0x0024, and bits
    // such as MB_DEFBUTTON2 pass through unchanged.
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
    // No answer is safe to assume: "Yes" to "Save changes?" would write a file.
    CMessageBoxService* pService = GetMessageBoxService();
    if (!pService)
        throw std::logic_error("no message box service is installed for the box \"" + strText + "\"");
    // Counted before Show, so a box that is still open is already in the count.
    ++g_nShown;
    return pService->Show(strText, AddDefaultIcon(nType), nHelpContext);
}

unsigned long CountMessageBoxesShown()
{
    return g_nShown;
}

int ShowMessageBox(unsigned nIDPrompt, unsigned nType)
{
    return ShowMessageBox(LoadString(nIDPrompt), nType, HID_BASE_PROMPT + nIDPrompt);
}

int ShowMessageBox(unsigned nIDPrompt, const std::string& strText, unsigned nType)
{
    return ShowMessageBox(strText, nType, HID_BASE_PROMPT + nIDPrompt);
}
