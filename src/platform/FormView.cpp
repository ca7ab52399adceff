/*
 * Hands commands to the installed route, whose false is final: the view's own map is then not
 * tried.
 */
#include "platform/FormView.h"

bool CFormView::OnCommand(unsigned nID)
{
    if (m_fnRoute)
        return m_fnRoute(nID);
    return OnCmdMsg(nID, ECommand::Run, nullptr);
}
