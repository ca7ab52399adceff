/*
 * Two fixed tables answer by linear search what a screen reader should say for a control or for
 * one column of a list line. A null result tells the caller to use the text as shown. The strings
 * are literals, so callers never free them.
 */
#include "res/AccessibleNames.h"

#include "res/ResourceIds.h"

#include <iterator>

namespace
{
const SAccessibleName s_names[] = {
    // The schedule window's switches: each On and Off belongs to the monitor button above it.
    {IDD_STATUS, IDC_CONNECTIONS_ON, "Connections On"},
    {IDD_STATUS, IDC_CONNECTIONS_OFF, "Connections Off"},
    {IDD_STATUS, IDC_ALERTS_ON, "Alerts On"},
    {IDD_STATUS, IDC_ALERTS_OFF, "Alerts Off"},
    {IDD_STATUS, IDC_FILEACCESS_ON, "File Access On"},
    {IDD_STATUS, IDC_FILEACCESS_OFF, "File Access Off"},
    {IDD_STATUS, IDC_VOLUMES_ON, "Volumes On"},
    {IDD_STATUS, IDC_VOLUMES_OFF, "Volumes Off"},
    // The ">>" buttons, by what they open.
    {0, IDC_RESPONSE_EDITOR, "Edit response tables"},
    {IDD_SCHEDULE_EVENT, IDC_EVENT_SCANNER, "Scanner options"},
    {IDD_REMOTE_COMMAND, IDC_REMOTE_SCANNER, "Scanner options"},
    {IDD_VOLUME_MOUNT, IDC_MOUNT_SCANNER, "Scanner options"},
    // The minutes beside the hours that "&Time" names.
    {IDD_SCHEDULE_EVENT, IDC_EVENT_MINUTE, "Time, minutes"},
};

const SSpokenColumn s_columns[] = {
    {IDD_STATUS, IDC_SCHEDULE_LIST, "<w>", "workstation"},
};
} // namespace

const char* FindAccessibleName(unsigned nTemplate, unsigned nID)
{
    for (const SAccessibleName& name : s_names)
    {
        // The first match wins, so a template's own row must stand before a template 0 row with
        // the same number. The template must be compared because control numbers repeat: 1013 is
        // IDC_ALERTS_ON in template 3 but IDC_LOCATION_WORKSTATION in 102.
        if ((name.nTemplate == nTemplate || name.nTemplate == 0) && name.nID == nID)
            return name.pszName;
    }
    return nullptr;
}

const char* FindSpokenColumn(unsigned nTemplate, unsigned nID, std::string_view strShown)
{
    for (const SSpokenColumn& column : s_columns)
    {
        if (column.nTemplate == nTemplate && column.nID == nID && strShown == column.pszShown)
            return column.pszSpoken;
    }
    return nullptr;
}
