#pragma once
#include <string>
#include <string_view>

// The NOTIFY= list of users and groups, as the schedule's events and the four
// monitors store it.

inline constexpr std::string_view KEY_NOTIFY_LIST = "NOTIFY=";

// The list as the dialogs show it: the value trimmed, empty names dropped
// ("A,,B," is "A,B").
std::string ReadNotifyList(std::string_view strRecord);

// Removes every NOTIFY= item; a notify field that is not empty is stored as a ','
// list of the names typed between blanks, '+' and ','. The test comes first, so a
// field of separators only stores an empty list. What is stored is what reading
// gives: white space that reading would trim off the ends (a pasted tab beside a
// separator) is left out, with the names it leaves empty.
void ReplaceNotifyItem(std::string& strRecord, std::string_view strNotify);
