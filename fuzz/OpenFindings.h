#pragma once
#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"

#include <string_view>

// Two ways in which reading is not stable yet, while their mends are under
// way: a file whose lines end with a CR alone reads as one line, and a piece
// with no key character in front of its first '=' keeps an item without '=',
// which the next reading drops. The harnesses leave those inputs uncompared
// until then, so that a run finds what is new.

inline bool HasLoneCR(std::string_view strText)
{
    for (std::size_t i = 0; i < strText.size(); ++i)
        if (strText[i] == '\r' && (i + 1 == strText.size() || strText[i + 1] != '\n'))
            return true;
    return false;
}

inline bool HasItemWithoutEquals(std::string_view strRecord)
{
    while (!strRecord.empty())
    {
        std::size_t nEnd = strRecord.find(';');
        if (strRecord.substr(0, nEnd).find('=') == std::string_view::npos)
            return true;
        strRecord.remove_prefix(nEnd == std::string_view::npos ? strRecord.size() : nEnd + 1);
    }
    return false;
}

inline bool HasItemWithoutEquals(const CZelDoc& doc)
{
    for (const std::string& strEvent : doc.GetEventList())
        if (HasItemWithoutEquals(strEvent))
            return true;
    for (const auto& pTable : doc.GetTableList())
        for (const std::string& strEntry : pTable->m_entries)
            if (HasItemWithoutEquals(strEntry))
                return true;
    for (EMonitor eMonitor : {MONITOR_CONNECTION, MONITOR_MOUNT, MONITOR_ALERT, MONITOR_FILEACCESS})
        if (HasItemWithoutEquals(doc.GetMonitor(eMonitor)))
            return true;
    for (const std::string* pRecord : {&doc.GetDefaultUser(), &doc.GetDefaultGroup(), &doc.GetGlobal(),
                                       &doc.GetUsers(), &doc.GetVolumes()})
        if (HasItemWithoutEquals(*pRecord))
            return true;
    return false;
}
