/*
 * Converts the user and volume lists between their record form, a key with a value, and the bare
 * comma-separated text that the dialogs edit. The names are compared and split exactly as they
 * stand, without trimming or a change of case.
 */
#include "schedule/EventLists.h"

#include "config/EntryRecord.h"

namespace
{
std::string ListRecord(std::string_view strKey, std::string_view strList)
{
    std::string strRecord;
    AppendItem(strRecord, strKey, strList);
    return strRecord;
}
} // namespace

std::string UserListFromRecord(std::string_view strUsersRecord)
{
    return GetTrimmedValue(strUsersRecord, KEY_USER_LIST);
}

std::string VolumeListFromRecord(std::string_view strVolumesRecord)
{
    return GetTrimmedValue(strVolumesRecord, KEY_VOLUME_LIST);
}

std::string UserListRecord(std::string_view strUserList)
{
    return ListRecord(KEY_USER_LIST, strUserList);
}

std::string VolumeListRecord(std::string_view strVolumeList)
{
    return ListRecord(KEY_VOLUME_LIST, strVolumeList);
}

// The comparison minds the case, so the event dialog puts the name in upper case first. Adding
// VISOR to "GUEST,SUPERVISOR" gives "GUEST,SUPERVISOR,VISOR"; adding GUEST changes nothing.
void AddUserName(std::string& strUserList, std::string_view strUser)
{
    // A whole name of the list, not a part of one: VISOR is a user of its own
    // beside SUPERVISOR, and the service would not know of its events.
    for (std::string_view strRest = strUserList; !strRest.empty();)
    {
        std::size_t nEnd = strRest.find(',');
        if (strRest.substr(0, nEnd) == strUser)
            return;
        // The last name has no comma behind it: npos + 1 would wrap to 0, remove nothing and keep
        // the loop running forever.
        strRest.remove_prefix(nEnd == std::string_view::npos ? strRest.size() : nEnd + 1);
    }
    if (!strUserList.empty())
        strUserList.push_back(',');
    strUserList.append(strUser);
}

std::vector<std::string> SplitUserList(std::string_view strUserList)
{
    std::vector<std::string> names;
    std::size_t nStart = 0;
    // "A,,B," gives "A", "" and "B": after the last comma nStart equals the size, which ends the
    // loop before another empty name is added.
    while (nStart < strUserList.size())
    {
        std::size_t nEnd = strUserList.find(',', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strUserList.size();
        names.emplace_back(strUserList.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return names;
}
