#include "config/NotifyList.h"

#include "config/EntryRecord.h"

namespace
{
// What reading trims off the ends of a value, and the joiner of the list: a name
// of white space alone at an end would read as no name.
constexpr std::string_view TRIMMED_AT_THE_ENDS = " \t\n\v\f\r,";
} // namespace

std::string ReadNotifyList(std::string_view strRecord)
{
    std::string strList = GetTrimmedValue(strRecord, KEY_NOTIFY_LIST);
    RedelimitList(strList, ",", ",");
    return strList;
}

void ReplaceNotifyItem(std::string& strRecord, std::string_view strNotify)
{
    RemoveEveryItem(strRecord, KEY_NOTIFY_LIST);
    if (strNotify.empty())
        return;
    std::string strList(strNotify);
    RedelimitList(strList, " +,", ",");
    std::size_t nLast = strList.find_last_not_of(TRIMMED_AT_THE_ENDS);
    strList.erase(nLast == std::string::npos ? 0 : nLast + 1);
    strList.erase(0, strList.find_first_not_of(TRIMMED_AT_THE_ENDS));
    AppendItem(strRecord, KEY_NOTIFY_LIST, strList);
}
