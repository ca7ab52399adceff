#pragma once
#include <string>
#include <string_view>

// Item helpers shared by the four monitor records.

inline constexpr std::string_view KEY_RESPONSE_TABLE = "RESPONSE=";
inline constexpr std::string_view KEY_WHEN = "WHEN=";
inline constexpr std::string_view KEY_INCLUDE = "INCLUDE=";
inline constexpr std::string_view KEY_MONITOR_COMMAND = "COMMAND=";

// Whether the value behind strKey contains strWord (both case-sensitive).
bool ValueContains(std::string_view strRecord, std::string_view strKey, std::string_view strWord);

// "STARTUP" and/or the other word, "STARTUP" first, joined by '+'; empty when both are off.
std::string JoinWhen(bool bStartup, bool bOther, std::string_view strOther);
