#include "schedule/EventSwitch.h"

#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"

bool IsEventOff(std::string_view strEvent)
{
    return strEvent.find("STATUS=OFF") != std::string_view::npos;
}

void SetEventSwitch(std::string& strEvent, bool bOn)
{
    EndLastItem(strEvent);
    RemoveEveryItem(strEvent, KEY_STATUS);
    if (!bOn)
        AppendItem(strEvent, KEY_STATUS, "OFF");
}
