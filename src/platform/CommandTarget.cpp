/*
 * Handles nothing, so a derived class's lookup can end here.
 */
#include "platform/CommandTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned, ECommand, CCmdUI*)
{
    return false;
}
