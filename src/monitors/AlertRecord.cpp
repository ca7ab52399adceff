/*
 * Converts the ALERT record to SAlertFields by looking up keys, and back by replacing those items
 * in the record.
 */
#include "monitors/AlertRecord.h"

#include "config/EntryRecord.h"
#include "config/NotifyList.h"
#include "monitors/MonitorItems.h"

SAlertFields DecodeAlert(std::string_view strRecord)
{
    SAlertFields fields;
    fields.m_strResponse = GetTrimmedValue(strRecord, KEY_RESPONSE_TABLE);
    fields.m_strNotify = ReadNotifyList(strRecord);
    return fields;
}

void RebuildAlert(std::string& strRecord, const SAlertFields& fields)
{
    // Comes first, because the items replaced below go behind the record's present end.
    EndLastItem(strRecord);
    ReplaceNotifyItem(strRecord, fields.m_strNotify);
    ReplaceItemUnlessEmpty(strRecord, KEY_RESPONSE_TABLE, fields.m_strResponse);
}
