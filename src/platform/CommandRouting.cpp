/*
 * Asks the targets of a chain in order and stops at the first that handles the request. An update
 * takes up to two passes: one looks for an update handler, and a second settles the enable state
 * if that is still open.
 */
#include "platform/CommandRouting.h"

bool RouteCommand(std::span<CCmdTarget* const> chain, unsigned nID)
{
    for (CCmdTarget* pTarget : chain)
    {
        if (pTarget && pTarget->OnCmdMsg(nID, ECommand::Run, nullptr))
            return true;
    }
    return false;
}

bool RouteCommand(std::initializer_list<CCmdTarget*> chain, unsigned nID)
{
    return RouteCommand(std::span<CCmdTarget* const>(chain.begin(), chain.size()), nID);
}

void RouteUpdate(std::span<CCmdTarget* const> chain, CCmdUI& cmdUI)
{
    for (CCmdTarget* pTarget : chain)
    {
        if (pTarget && pTarget->OnCmdMsg(cmdUI.GetID(), ECommand::Update, &cmdUI))
        {
            // A handler that only sets the check mark or the text leaves the
            // enable state to whether anybody runs the command.
            if (cmdUI.IsEnableSet())
                return;
            break;
        }
    }
    // Starts again at the front, as the command may be run by another target than the one that set
    // the check mark.
    for (CCmdTarget* pTarget : chain)
    {
        if (pTarget && pTarget->OnCmdMsg(cmdUI.GetID(), ECommand::Probe, nullptr))
        {
            cmdUI.Enable(true);
            return;
        }
    }
    cmdUI.Enable(false);
}

void RouteUpdate(std::initializer_list<CCmdTarget*> chain, CCmdUI& cmdUI)
{
    RouteUpdate(std::span<CCmdTarget* const>(chain.begin(), chain.size()), cmdUI);
}
