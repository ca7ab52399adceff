#pragma once
#include <string>
#include <string_view>

// The four monitor records and their on/off switch (the STATUS= item).

enum EMonitor : int
{
    MONITOR_CONNECTION,
    MONITOR_ALERT,
    MONITOR_MOUNT,
    MONITOR_FILEACCESS,
};

inline constexpr std::string_view KEY_STATUS = "STATUS=";

// The record a new document starts with; every monitor starts switched off.
std::string DefaultMonitorRecord(EMonitor monitor);

// On when the record holds "STATUS=ON" anywhere; any other value, or none, is off.
bool IsMonitorOn(std::string_view strRecord);

// Removes every STATUS= item and appends "STATUS=ON;" or "STATUS=OFF;", whatever the
// record held before: the item always moves to the end.
void SetMonitorSwitch(std::string& strRecord, bool bOn);
