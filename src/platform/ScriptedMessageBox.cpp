/*
 * Answers message boxes from a queue without showing any, swapping itself in on construction and
 * the displaced service back on destruction, so nested instances must end in reverse order.
 */
#include "platform/ScriptedMessageBox.h"

CScriptedMessageBox::CScriptedMessageBox() : m_pPrevious(SetMessageBoxService(this)) {}

CScriptedMessageBox::~CScriptedMessageBox()
{
    SetMessageBoxService(m_pPrevious);
}

int CScriptedMessageBox::Show(const std::string& strText, unsigned nType, unsigned nHelpContext)
{
    m_boxes.push_back({strText, nType, nHelpContext});
    if (!m_answers.empty())
    {
        int nResult = m_answers.front();
        m_answers.pop_front();
        return nResult;
    }
    unsigned nButtons = nType & MB_TYPEMASK;
    return (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL) ? IDYES : IDOK;
}
