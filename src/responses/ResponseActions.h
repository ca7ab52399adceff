#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The actions an entry's A= value names, each with its box in the editor.
struct SResponseAction
{
    unsigned nBoxID;
    const char* pszWord;
};

// All six, in the order an A= value is written.
std::span<const SResponseAction> ResponseActions();

// The boxes of the words that occur in the value. Words, not items: the
// separators play no part, so '+' and ',' lists read alike, and "APPLOGOUT"
// names both APPLOG and LOGOUT.
std::vector<unsigned> BoxesNamedBy(std::string_view strActions);

// The A= value of the ticked boxes: their words in the written order, joined by '+'.
std::string ActionsOfBoxes(const std::vector<unsigned>& ticked);
