/*
 * Turns an event record into the tab-separated line of the schedule list, and monitor records into
 * On/Off texts. A record is a run of items ended by ';'. One walk notes whether USER= begins an
 * item and where the values of TITLE= and TIMEDESC= start; the line is put together only
 * afterwards, so its columns keep their order whatever the order of the items.
 */
#include "schedule/EventLine.h"

#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"
#include "platform/ByteSearch.h"

#include <string_view>

namespace
{
// The value behind a key up to the next ';' (strRest starts behind the key),
// leading blanks dropped. bTabsAsSpaces: a tab in it is a space, so that it
// does not push the next column to the next tab stop.
void AppendValue(std::string& strLine, std::string_view strRest, bool bTabsAsSpaces)
{
    std::string_view value = strRest.substr(0, strRest.find(';'));
    // A value that is empty or all blanks adds nothing; the caller still writes the tab that ends
    // the column.
    std::size_t nFirst = value.find_first_not_of(' ');
    if (nFirst == std::string_view::npos)
        return;
    // Tabs are replaced from here on only, since those already in strLine separate its columns.
    const std::size_t nStart = strLine.size();
    strLine.append(value.substr(nFirst));
    if (!bTabsAsSpaces)
        return;
    for (std::size_t n = strLine.find('\t', nStart); n != std::string::npos; n = strLine.find('\t', n + 1))
        strLine[n] = ' ';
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
    AppendEventLine(strLine, strEvent, nNumber);
    return strLine;
}

void AppendEventLine(std::string& strLine, std::string_view strEvent, std::size_t nNumber)
{
    // One walk from item to item finds each key where it first begins one, as
    // FindKey does.
    constexpr std::string_view USER = "USER=";
    constexpr std::string_view TITLE = "TITLE=";
    constexpr std::string_view TIMEDESC = "TIMEDESC=";
    bool bUser = false;
    std::size_t nTitle = KEY_NOT_FOUND;
    std::size_t nTimeDesc = KEY_NOT_FOUND;
    for (std::size_t nItem = 0; nItem < strEvent.size();)
    {
        // Keys are tested at the start of an item only, so in "CMD=X TITLE=Y;" the TITLE= is part
        // of a value and is passed over.
        std::string_view item = strEvent.substr(nItem);
        if (!bUser && item.starts_with(USER))
            bUser = true;
        else if (nTitle == KEY_NOT_FOUND && item.starts_with(TITLE))
            nTitle = nItem + TITLE.size();
        else if (nTimeDesc == KEY_NOT_FOUND && item.starts_with(TIMEDESC))
            nTimeDesc = nItem + TIMEDESC.size();
        const char* pSemicolon = FindByte(item.data(), item.data() + item.size(), ';');
        nItem += static_cast<std::size_t>(pSemicolon - item.data()) + 1;
    }
    strLine += bUser ? "<w>\t" : "\t";
    // Number 1234 is shown as 234: 234 / 100 is 2, 234 / 10 % 10 is 3 and 234 % 10 is 4.
    const unsigned nShown = static_cast<unsigned>(nNumber % 1000);
    const char szNumber[] = {static_cast<char>('0' + nShown / 100), static_cast<char>('0' + nShown / 10 % 10),
                             static_cast<char>('0' + nShown % 10), ' ', '-', ' '};
    // The array has no closing null, so its length must be given.
    strLine.append(szNumber, sizeof szNumber);
    if (nTitle != KEY_NOT_FOUND)
        AppendValue(strLine, strEvent.substr(nTitle), true);
    strLine += '\t';
    if (nTimeDesc != KEY_NOT_FOUND)
        AppendValue(strLine, strEvent.substr(nTimeDesc), false);
    strLine += '\t';
}

std::vector<std::string> BuildMonitorLines(const CZelDoc& doc)
{
    return {MonitorLine("Connections", doc.GetMonitor(MONITOR_CONNECTION)),
            MonitorLine("Alerts", doc.GetMonitor(MONITOR_ALERT)),
            MonitorLine("File Access", doc.GetMonitor(MONITOR_FILEACCESS)),
            MonitorLine("Volumes", doc.GetMonitor(MONITOR_MOUNT))};
}
