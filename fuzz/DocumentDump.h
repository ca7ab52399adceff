#pragma once
#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"

#include <string>

// Everything a document holds, one record a line with its place, so that two
// documents compare as texts and a difference shows where it is.
inline std::string DumpDocument(const CZelDoc& doc)
{
    std::string strDump;
    auto line = [&](const std::string& strWhat, const std::string& strRecord) {
        strDump += strWhat;
        strDump += ": [";
        strDump += strRecord;
        strDump += "]\n";
    };
    std::size_t nEvent = 0;
    for (const std::string& strEvent : doc.GetEventList())
        line("EVENT " + std::to_string(nEvent++), strEvent);
    for (const auto& pTable : doc.GetTableList())
    {
        line("TABLE", pTable->m_strName);
        for (const std::string& strEntry : pTable->m_entries)
            line("  ENTRY", strEntry);
    }
    line("CONNECTION", doc.GetMonitor(MONITOR_CONNECTION));
    line("MOUNT", doc.GetMonitor(MONITOR_MOUNT));
    line("ALERT", doc.GetMonitor(MONITOR_ALERT));
    line("FILEACCESS", doc.GetMonitor(MONITOR_FILEACCESS));
    line("DEFAULTUSER", doc.GetDefaultUser());
    line("DEFAULTGROUP", doc.GetDefaultGroup());
    line("GLOBAL", doc.GetGlobal());
    line("USERLIST", doc.GetUsers());
    line("VOLUMELIST", doc.GetVolumes());
    return strDump;
}
