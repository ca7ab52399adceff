/*
 * Converts between the MOUNT record's text and the volume mount dialog's fields, rewriting only
 * the items that the dialog edits.
 */
#include "monitors/MountRecord.h"

#include "config/EntryRecord.h"
#include "config/NotifyList.h"
#include "monitors/MonitorItems.h"

SMountFields DecodeMount(std::string_view strRecord)
{
    SMountFields fields;
    fields.m_strResponse = GetTrimmedValue(strRecord, KEY_RESPONSE_TABLE);
    fields.m_strCommand = GetTrimmedValue(strRecord, KEY_MONITOR_COMMAND);
    fields.m_strNotify = ReadNotifyList(strRecord);
    // Both flags come from the same WHEN= value, each by its own search, so neither the order of
    // the words nor the separator matters.
    fields.m_bStartup = ValueContains(strRecord, KEY_WHEN, "STARTUP");
    fields.m_bAnyVolMount = ValueContains(strRecord, KEY_WHEN, "ANYVOLMOUNT");
    return fields;
}

void RebuildMount(std::string& strRecord, const SMountFields& fields)
{
    EndLastItem(strRecord);
    // With both flags off JoinWhen hands over an empty value; with both on, DecodeMount finds each
    // word again in the joined text.
    ReplaceItemUnlessEmpty(strRecord, KEY_WHEN,
                           JoinWhen(fields.m_bStartup, fields.m_bAnyVolMount, "ANYVOLMOUNT"));
    ReplaceNotifyItem(strRecord, fields.m_strNotify);
    ReplaceItemUnlessEmpty(strRecord, KEY_MONITOR_COMMAND, fields.m_strCommand);
    ReplaceItemUnlessEmpty(strRecord, KEY_RESPONSE_TABLE, fields.m_strResponse);
}
