/*
 * Translates between action words and check box ids, with one table serving both directions. Its
 * row order is also the order in which words are written.
 */
#include "responses/ResponseActions.h"

#include "res/ResourceIds.h"

#include <algorithm>

namespace
{
constexpr SResponseAction s_actions[] = {
    {IDC_ACTION_BROADCAST, "BROADCAST"}, {IDC_ACTION_CONSOLE, "CONSOLE"},
    {IDC_ACTION_LOGOUT, "LOGOUT"},       {IDC_ACTION_HOLD, "HOLD"},
    {IDC_ACTION_DISCONNECT, "DISCONNECT"}, {IDC_ACTION_APPLOG, "APPLOG"},
};
} // namespace

std::span<const SResponseAction> ResponseActions()
{
    return s_actions;
}

std::vector<unsigned> BoxesNamedBy(std::string_view strActions)
{
    std::vector<unsigned> boxes;
    for (const SResponseAction& action : s_actions)
        if (strActions.find(action.pszWord) != std::string_view::npos)
            boxes.push_back(action.nBoxID);
    return boxes;
}

std::string ActionsOfBoxes(const std::vector<unsigned>& ticked)
{
    std::string strActions;
    for (const SResponseAction& action : s_actions)
    {
        // Walking the table and not the ticked list fixes the order and drops repeats and unknown
        // ids: ticking HOLD, then CONSOLE gives "CONSOLE+HOLD".
        if (std::find(ticked.begin(), ticked.end(), action.nBoxID) == ticked.end())
            continue;
        if (!strActions.empty())
            strActions += '+';
        strActions += action.pszWord;
    }
    return strActions;
}
