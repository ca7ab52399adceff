/*
 * Defines the layout of the schedule window as one array of controls and one template. The upper
 * part has the event list and its three buttons, the lower part a button and an On/Off pair for
 * each of four monitors.
 */
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

// The schedule window: a form view without caption. The radio buttons are plain,
// because the view sets them from the monitor records itself.
namespace
{
constexpr unsigned TAB = WS_TABSTOP;
// Each On button opens a group and its Off button stays in it. The button of the next monitor
// opens another, so the four pairs stay independent.
constexpr unsigned GRP = WS_GROUP;

// The list has no LBS_SORT, so rows keep the order in which they are added, and LBS_EXTENDEDSEL
// lets several be selected at once.
const SControlTemplate s_controls[] = {
    {EControlKind::GroupBox, IDC_STATIC, "Schedule", 5, 2, 265, 83, 0},
    {EControlKind::ListBox, IDC_SCHEDULE_LIST, "", 9, 15, 206, 65,
     GRP | TAB | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_USETABSTOPS | LBS_NOTIFY},
    {EControlKind::PushButton, ID_EVENT_ADD, "&Add", 225, 15, 40, 14, GRP | TAB},
    {EControlKind::PushButton, ID_EVENT_EDIT, "&Edit", 225, 35, 40, 14, TAB},
    {EControlKind::PushButton, ID_EVENT_DELETE, "&Delete", 225, 55, 40, 14, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "Monitor", 5, 87, 265, 53, 0},
    {EControlKind::GroupBox, IDC_STATIC, "", 10, 95, 125, 40, 0},
    {EControlKind::PushButton, ID_MONITOR_CONNECTION, "&Connections", 15, 105, 55, 14, GRP | TAB},
    {EControlKind::RadioButton, IDC_CONNECTIONS_ON, "On", 20, 120, 20, 10, GRP | TAB},
    {EControlKind::RadioButton, IDC_CONNECTIONS_OFF, "Off", 45, 120, 25, 10, 0},
    {EControlKind::PushButton, ID_MONITOR_ALERT, "A&lerts", 75, 105, 55, 14, GRP | TAB},
    {EControlKind::RadioButton, IDC_ALERTS_ON, "On", 80, 120, 20, 10, GRP | TAB},
    {EControlKind::RadioButton, IDC_ALERTS_OFF, "Off", 105, 120, 25, 10, 0},
    {EControlKind::GroupBox, IDC_STATIC, "", 140, 95, 125, 40, GRP},
    {EControlKind::PushButton, ID_MONITOR_FILEACCESS, "&File Access", 145, 105, 55, 14, GRP | TAB},
    {EControlKind::RadioButton, IDC_FILEACCESS_ON, "On", 150, 120, 20, 10, GRP | TAB},
    {EControlKind::RadioButton, IDC_FILEACCESS_OFF, "Off", 172, 120, 24, 10, 0},
    {EControlKind::PushButton, ID_MONITOR_MOUNT, "&Volumes", 205, 105, 55, 14, GRP | TAB},
    {EControlKind::RadioButton, IDC_VOLUMES_ON, "On", 210, 120, 20, 10, GRP | TAB},
    {EControlKind::RadioButton, IDC_VOLUMES_OFF, "Off", 237, 120, 24, 10, 0},
};
} // namespace

// The null caption suits a view inside a frame. The Monitor group ends exactly at the lower edge,
// 87 + 53 = 140.
extern const SDialogTemplate g_templateStatus = {
    IDD_STATUS, nullptr, 272, 140, "MS Sans Serif", 8,
    s_controls, sizeof(s_controls) / sizeof(s_controls[0])};
