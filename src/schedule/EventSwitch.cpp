#include "schedule/EventSwitch.h"

#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"

bool IsEventOff(std::string_view strEvent)
{
    // As the writer decides: an item, never the text inside another value.
    return FindKey(strEvent, "STATUS=OFF") != KEY_NOT_FOUND;
}

void SetEventSwitch(std::string& strEvent, bool bOn)
{
    EndLastItem(strEvent);
    RemoveEveryItem(strEvent, KEY_STATUS);
    if (!bOn)
        AppendItem(strEvent, KEY_STATUS, "OFF");
}
