#include "schedule/EventLine.h"

#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"

#include <string_view>

namespace
{
// The value behind strKey up to the next ';', leading blanks dropped, then a tab.
void AppendValue(std::string& strLine, std::string_view strEvent, std::string_view strKey)
{
    std::size_t nKey = FindKey(strEvent, strKey);
    if (nKey != KEY_NOT_FOUND)
    {
        std::string_view value = strEvent.substr(nKey + strKey.size());
        value = value.substr(0, value.find(';'));
        std::size_t nFirst = value.find_first_not_of(' ');
        if (nFirst != std::string_view::npos)
            strLine.append(value.substr(nFirst));
    }
    strLine += '\t';
}

std::string MonitorLine(const char* pszCaption, const std::string& strRecord)
{
    return std::string(pszCaption) + (IsMonitorOn(strRecord) ? ": On" : ": Off");
}
} // namespace

std::string BuildEventLine(const std::string& strEvent, std::size_t nNumber)
{
    std::string strLine;
    strLine.reserve(64);
    strLine = FindKey(strEvent, "USER=") != KEY_NOT_FOUND ? "<w>\t" : "\t";
    const unsigned nShown = static_cast<unsigned>(nNumber % 1000);
    const char szNumber[] = {static_cast<char>('0' + nShown / 100), static_cast<char>('0' + nShown / 10 % 10),
                             static_cast<char>('0' + nShown % 10), ' ', '-', ' '};
    strLine.append(szNumber, sizeof szNumber);
    AppendValue(strLine, strEvent, "TITLE=");
    AppendValue(strLine, strEvent, "TIMEDESC=");
    return strLine;
}

std::vector<std::string> BuildMonitorLines(const CZelDoc& doc)
{
    return {MonitorLine("Connections", doc.GetMonitor(MONITOR_CONNECTION)),
            MonitorLine("Alerts", doc.GetMonitor(MONITOR_ALERT)),
            MonitorLine("File Access", doc.GetMonitor(MONITOR_FILEACCESS)),
            MonitorLine("Volumes", doc.GetMonitor(MONITOR_MOUNT))};
}
