/*
 * Converts between the CONNECTION record and SConnectionFields. Decoding looks each item up by its
 * key, so their order in the record does not matter, while rebuilding edits the given record and
 * writes the time-out last. Time-outs may be read as hours and minutes but are written as plain
 * minutes.
 */
#include "monitors/ConnectionRecord.h"

#include "config/EntryRecord.h"
#include "config/NotifyList.h"
#include "monitors/MonitorItems.h"
#include "platform/LeadingInteger.h"

namespace
{
constexpr std::string_view KEY_EXCLUDE = "EXCLUDE=";
constexpr std::string_view KEY_GUARDMODE = "GUARDMODE=";
constexpr std::string_view KEY_RTIMEOUT = "RTIMEOUT=";
constexpr std::string_view GUARDMODE_WAIT = "WAITIFPENDING+WAITIFWINDOWS";
} // namespace

std::uint16_t ReadRemoteTimeout(std::string_view strValue)
{
    // DecodeConnection passes all that follows the key, later items included, so the value ends at
    // the first ';', or at the end of the text when there is none.
    std::string_view strOwn = strValue.substr(0, strValue.find(';'));
    std::size_t nColon = strOwn.find(':');
    // Exactly one colon selects hours and minutes: "1:30" gives 90, "1:75" gives 60 and "24:10"
    // gives 10, since each part out of range becomes 0 by itself.
    if (nColon != std::string_view::npos && strOwn.find(':', nColon + 1) == std::string_view::npos)
    {
        int nHours = LeadingInteger(strOwn.substr(0, nColon));
        int nMinutes = LeadingInteger(strOwn.substr(nColon + 1));
        if (nHours < 0 || nHours > 23)
            nHours = 0;
        if (nMinutes < 0 || nMinutes > 59)
            nMinutes = 0;
        return static_cast<std::uint16_t>(nHours * 60 + nMinutes);
    }
    int nMinutes = LeadingInteger(strOwn);
    if (nMinutes < 0)
        return 0;
    // Limited before the cast, which would wrap 70000 to 4464.
    if (nMinutes > UINT16_MAX)
        return UINT16_MAX;
    return static_cast<std::uint16_t>(nMinutes);
}

SConnectionFields DecodeConnection(std::string_view strRecord)
{
    SConnectionFields fields;
    fields.m_strResponse = GetTrimmedValue(strRecord, KEY_RESPONSE_TABLE);
    fields.m_bStartup = ValueContains(strRecord, KEY_WHEN, "STARTUP");
    fields.m_bNewUser = ValueContains(strRecord, KEY_WHEN, "NEWUSER");
    fields.m_strInclude = GetTrimmedValue(strRecord, KEY_INCLUDE);
    fields.m_strExclude = GetTrimmedValue(strRecord, KEY_EXCLUDE);
    fields.m_strNotify = ReadNotifyList(strRecord);
    fields.m_strCommand = GetTrimmedValue(strRecord, KEY_MONITOR_COMMAND);
    // Either word sets the flag, though rebuilding writes both.
    fields.m_bWait = ValueContains(strRecord, KEY_GUARDMODE, "WAITIFPENDING") ||
                     ValueContains(strRecord, KEY_GUARDMODE, "WAITIFWINDOWS");
    std::size_t p = FindKey(strRecord, KEY_RTIMEOUT);
    if (p != KEY_NOT_FOUND)
        fields.m_nTimeout = ReadRemoteTimeout(strRecord.substr(p + KEY_RTIMEOUT.size()));
    return fields;
}

void RebuildConnection(std::string& strRecord, const SConnectionFields& fields)
{
    EndLastItem(strRecord);
    ReplaceItemUnlessEmpty(strRecord, KEY_WHEN,
                           JoinWhen(fields.m_bStartup, fields.m_bNewUser, "NEWUSER"));
    ReplaceItemUnlessEmpty(strRecord, KEY_INCLUDE, fields.m_strInclude);
    ReplaceItemUnlessEmpty(strRecord, KEY_EXCLUDE, fields.m_strExclude);
    ReplaceNotifyItem(strRecord, fields.m_strNotify);
    ReplaceItemUnlessEmpty(strRecord, KEY_RESPONSE_TABLE, fields.m_strResponse);
    ReplaceItemUnlessEmpty(strRecord, KEY_MONITOR_COMMAND, fields.m_strCommand);
    ReplaceItemUnlessEmpty(strRecord, KEY_GUARDMODE, fields.m_bWait ? GUARDMODE_WAIT : "");
    // Earlier time-outs all go, leaving one. It is written even at 0, because a record without the
    // item decodes to 2.
    RemoveEveryItem(strRecord, KEY_RTIMEOUT);
    AppendItem(strRecord, KEY_RTIMEOUT, std::to_string(fields.m_nTimeout));
}
