/*
 * Tests the values of monitor record items for words and builds the WHEN= value from two flags.
 */
#include "monitors/MonitorItems.h"

#include "config/EntryRecord.h"

bool ValueContains(std::string_view strRecord, std::string_view strKey, std::string_view strWord)
{
    return GetTrimmedValue(strRecord, strKey).find(strWord) != std::string::npos;
}

std::string JoinWhen(bool bStartup, bool bOther, std::string_view strOther)
{
    std::string strWhen;
    if (bStartup)
        strWhen = "STARTUP";
    if (bOther)
    {
        // With ANYVOLMOUNT as the other word, both flags give STARTUP+ANYVOLMOUNT; either alone
        // has no plus.
        if (!strWhen.empty())
            strWhen.push_back('+');
        strWhen.append(strOther);
    }
    return strWhen;
}
