/*
 * Supplies each monitor's starting record from the string table, and reads and rewrites its on/off
 * switch as an item of the record's text.
 */
#include "config/MonitorRecord.h"

#include "config/EntryRecord.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

std::string DefaultMonitorRecord(EMonitor monitor)
{
    switch (monitor)
    {
    case MONITOR_CONNECTION:
        return LoadString(IDS_DEFAULT_CONNECTION);
    case MONITOR_ALERT:
        return LoadString(IDS_DEFAULT_ALERT);
    case MONITOR_MOUNT:
        return LoadString(IDS_DEFAULT_MOUNT);
    case MONITOR_FILEACCESS:
        return LoadString(IDS_DEFAULT_FILEACCESS_1) + LoadString(IDS_DEFAULT_FILEACCESS_2);
    }
    return {};
}

bool IsMonitorOn(std::string_view strRecord)
{
    return FindKey(strRecord, "STATUS=ON") != KEY_NOT_FOUND;
}

void SetMonitorSwitch(std::string& strRecord, bool bOn)
{
    // Without its ';' an old STATUS= item at the end would survive the removal and be found before
    // the new one.
    EndLastItem(strRecord);
    RemoveEveryItem(strRecord, KEY_STATUS);
    AppendItem(strRecord, KEY_STATUS, bOn ? "ON" : "OFF");
}
