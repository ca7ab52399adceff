#pragma once
#include <string_view>

// The keys of an event record that the schedule reads and writes, with their "=".
inline constexpr std::string_view KEY_TITLE = "TITLE=";
inline constexpr std::string_view KEY_USER = "USER=";
inline constexpr std::string_view KEY_COMMAND = "COMMAND=";
inline constexpr std::string_view KEY_DATE = "DATE=";
inline constexpr std::string_view KEY_DAY = "DAY=";
inline constexpr std::string_view KEY_TIME = "TIME=";
inline constexpr std::string_view KEY_PERIOD = "PERIOD=";
inline constexpr std::string_view KEY_TIMEDESC = "TIMEDESC=";
// NOTIFY= is KEY_NOTIFY_LIST, which the monitors share (config/NotifyList.h).
inline constexpr std::string_view KEY_RESPONSE = "RESPONSE=";

// The title stored for an event whose title is empty.
inline constexpr std::string_view UNTITLED_EVENT = "Untitled Event";
