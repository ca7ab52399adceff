#pragma once
#include <string>

class CControl;
class CProfileFile;

// Most-recently-used histories of combo boxes, kept in one profile section each
// under the keys COMMAND1 to COMMAND8, the most recent first.

constexpr int COMMAND_STACK_SIZE = 8;

// Replaces the combo box's list by the section's items (empty keys skipped); the
// combo box keeps its text. Each item's data is its place in the history, which
// a sorted box does not show.
void LoadPickList(const std::string& strSection, CControl& combo);
void LoadPickList(const CProfileFile& profile, const std::string& strSection, CControl& combo);

// Puts the combo box's text, upper-cased, at the top of its list (moving an item
// equal to it but for case), keeps at most COMMAND_STACK_SIZE items and writes
// them to COMMAND1... of the section, newest first also for a sorted box (so the
// oldest value is the one that goes); keys past the list's length are left as
// they are. The combo box's own text is not changed. False when the profile could not
// be written.
bool SavePickList(const std::string& strSection, CControl& combo);
bool SavePickList(CProfileFile& profile, const std::string& strSection, CControl& combo);

// The text of item nIndex of the combo box's list.
std::string GetComboItemText(int nIndex, const CControl& combo);
