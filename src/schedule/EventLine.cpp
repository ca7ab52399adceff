#include "schedule/EventLine.h"

#include "config/EntryRecord.h"
#include "config/ZelDoc.h"

#include <cstdio>
#include <string_view>

namespace
{
// The value behind strKey up to the next ';', leading blanks dropped.
void AppendValue(std::string& strLine, const std::string& strEvent, std::string_view strKey)
{
    std::size_t nKey = FindKey(strEvent, strKey);
    if (nKey != KEY_NOT_FOUND)
    {
        std::string strValue;
        if (ExtractValue(strValue, std::string_view(strEvent).substr(nKey + strKey.size())) > 0)
            strLine += strValue;
    }
    strLine += '\t';
}

std::string MonitorLine(const char* pszCaption, const std::string& strRecord)
{
    return std::string(pszCaption) +
           (strRecord.find("STATUS=ON") != std::string::npos ? ": On" : ": Off");
}
} // namespace

std::string BuildEventLine(const std::string& strEvent, std::size_t nNumber)
{
    std::string strLine = FindKey(strEvent, "USER=") != KEY_NOT_FOUND ? "<w>\t" : "\t";
    char szNumber[16];
    std::snprintf(szNumber, sizeof szNumber, "%03i - ", static_cast<int>(nNumber % 1000));
    strLine += szNumber;
    AppendValue(strLine, strEvent, "TITLE=");
    AppendValue(strLine, strEvent, "TIMEDESC=");
    return strLine;
}

std::vector<std::string> BuildMonitorLines(const CZelDoc& doc)
{
    return {MonitorLine("Connections", doc.m_strConnection),
            MonitorLine("Alerts", doc.m_strAlert),
            MonitorLine("File Access", doc.m_strFileAccess),
            MonitorLine("Volumes", doc.m_strMount)};
}
