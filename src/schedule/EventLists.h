#pragma once
#include <string>
#include <string_view>
#include <vector>

// The document's user list ("ID=GUEST,SUPERVISOR;") and volume list
// ("VOLUMES=SYS:,VOL1:;") as the Schedule Event dialog uses them: it edits copies
// of the comma-separated values and writes them back whole.

inline constexpr std::string_view KEY_USER_LIST = "ID=";
inline constexpr std::string_view KEY_VOLUME_LIST = "VOLUMES=";

// The list behind "ID=" / "VOLUMES=", trimmed; empty when the key is missing.
std::string UserListFromRecord(std::string_view strUsersRecord);
std::string VolumeListFromRecord(std::string_view strVolumesRecord);

// The record text for a list: "ID=" + list + ";" and "VOLUMES=" + list + ";".
std::string UserListRecord(std::string_view strUserList);
std::string VolumeListRecord(std::string_view strVolumeList);

// Appends a user name to the list (after a ',' when the list is not empty) unless
// the list already contains it as text.
void AddUserName(std::string& strUserList, std::string_view strUser);

// The names of the user list for its drop-down: an empty name between two commas
// counts, a trailing empty name does not.
std::vector<std::string> SplitUserList(std::string_view strUserList);
