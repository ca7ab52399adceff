/*
 * Supplies the layout of two dialogs as constant data: arrays of controls, and templates that add
 * id, caption, size and font. Three combo boxes also name a list of starting texts as their last
 * value; entries that leave it out get that member's default. Both dialogs use automatic radio
 * buttons, which clear one another only within their group, so the placing of GRP decides which
 * choices exclude each other.
 */
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

// The Schedule Event dialog and the Local/Remote question that comes before a new event.
namespace
{
// Left out on the second radio button of each pair, which the arrow keys reach from the first.
constexpr unsigned TAB = WS_TABSTOP;
// Opens a group that lasts until the next entry with this style, so removing one joins two groups.
constexpr unsigned GRP = WS_GROUP;

// The closing nullptr marks the end, since the control entry holds a pointer and no count. The
// combo box does not sort, so positions follow this order: Yearly is 0 and Custom is 5.
const char* const s_timingKinds[] = {"Yearly", "Monthly", "Weekly", "Daily", "Hourly", "Custom",
                                     nullptr};
// Calendar order survives because the box has no CBS_SORT, which would put Apr first. The position
// is thus the month number less one: Jan is 0, Dec is 11.
const char* const s_months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                "Aug", "Sep", "Oct", "Nov", "Dec", nullptr};
// The dialog refills this list with ordinal days or weekdays as the timing kind requires.
const char* const s_days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", nullptr};

// Server and User exclude each other although a frame is listed between them: that frame has style
// 0, so the group opened by Server runs on to User and ends at the user name box. The month, day,
// time and period labels have ids of their own, so code can address them.
const SControlTemplate s_scheduleEvent[] = {
    {EControlKind::GroupBox, IDC_STATIC, "&Title", 5, 5, 211, 35, 0},
    {EControlKind::Edit, IDC_EVENT_TITLE, "", 10, 20, 199, 13, GRP | TAB | ES_AUTOHSCROLL},

    {EControlKind::GroupBox, IDC_STATIC, "&Location", 5, 40, 211, 35, 0},
    {EControlKind::AutoRadioButton, IDC_EVENT_SERVER, "&Server", 20, 55, 34, 10, GRP | TAB},
    {EControlKind::GroupBox, IDC_STATIC, "", 65, 45, 144, 26, 0},
    {EControlKind::AutoRadioButton, IDC_EVENT_USER, "&User", 75, 55, 34, 10, 0},
    {EControlKind::ComboBox, IDC_EVENT_USER_NAME, "", 120, 55, 83, 68,
     GRP | TAB | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT},

    {EControlKind::GroupBox, IDC_STATIC, "&Command", 5, 75, 211, 35, 0},
    {EControlKind::ComboBox, IDC_EVENT_COMMAND, "", 10, 90, 170, 85,
     GRP | TAB | WS_VSCROLL | CBS_DROPDOWN | ES_AUTOHSCROLL},
    {EControlKind::PushButton, IDC_EVENT_SCANNER, ">>", 185, 90, 25, 13, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "Timing", 5, 110, 210, 60, 0},
    {EControlKind::ComboBox, IDC_EVENT_TIMING, "", 10, 130, 45, 60,
     GRP | TAB | WS_VSCROLL | CBS_DROPDOWNLIST, s_timingKinds},
    {EControlKind::GroupBox, IDC_STATIC, "", 60, 115, 120, 30, 0},
    {EControlKind::Static, IDC_EVENT_MONTH_LABEL, "&Month", 65, 120, 35, 10, SS_LEFT},
    {EControlKind::ComboBox, IDC_EVENT_MONTH, "", 65, 130, 35, 71,
     TAB | WS_VSCROLL | CBS_DROPDOWNLIST, s_months},
    {EControlKind::Static, IDC_EVENT_DAY_LABEL, "&Date", 105, 120, 32, 10, SS_LEFT},
    {EControlKind::ComboBox, IDC_EVENT_DAY, "", 105, 130, 35, 70,
     TAB | WS_VSCROLL | CBS_DROPDOWNLIST, s_days},
    {EControlKind::Static, IDC_EVENT_TIME_LABEL, "&Time", 145, 120, 30, 10, SS_LEFT},
    {EControlKind::Edit, IDC_EVENT_HOUR, "", 145, 130, 15, 12, TAB},
    {EControlKind::Edit, IDC_EVENT_MINUTE, "", 160, 130, 15, 12, TAB},
    {EControlKind::Static, IDC_EVENT_PERIOD_LABEL, "&Period", 185, 120, 25, 10, SS_CENTER},
    {EControlKind::Edit, IDC_EVENT_PERIOD, "", 187, 130, 21, 12, TAB},
    {EControlKind::GroupBox, IDC_STATIC, "", 60, 145, 150, 20, 0},
    {EControlKind::Static, IDC_EVENT_DESCRIPTION, "Decription of timing goes here ...", 65, 153,
     140, 10, SS_LEFT},

    {EControlKind::GroupBox, IDC_STATIC, "Actions", 5, 171, 210, 54, 0},
    {EControlKind::Static, IDC_STATIC, "&Response:", 15, 185, 40, 8, SS_RIGHT},
    {EControlKind::ComboBox, IDC_RESPONSE, "", 60, 185, 90, 52,
     GRP | TAB | WS_VSCROLL | CBS_DROPDOWN},
    {EControlKind::PushButton, IDC_RESPONSE_EDITOR, ">>", 185, 185, 25, 13, TAB},
    {EControlKind::Static, IDC_STATIC, "Notify &users:", 10, 205, 45, 12, SS_RIGHT},
    {EControlKind::ComboBox, IDC_NOTIFY, "", 60, 205, 150, 55,
     TAB | WS_VSCROLL | CBS_DROPDOWN | ES_AUTOHSCROLL},

    {EControlKind::DefPushButton, 1, "OK", 223, 8, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "&Cancel", 223, 26, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "&Help", 223, 44, 50, 14, TAB},
};

// The frame is listed after the two radio buttons and carries GRP, which ends their group there.
// The OK button then starts another one.
const SControlTemplate s_localRemote[] = {
    {EControlKind::Static, IDC_STATIC, "Where should the new event take place?", 10, 10, 93, 18,
     SS_LEFT},
    {EControlKind::AutoRadioButton, IDC_LOCATION_SERVER, "&Server", 10, 30, 35, 10, GRP | TAB},
    {EControlKind::AutoRadioButton, IDC_LOCATION_WORKSTATION, "&Workstation", 55, 30, 50, 10, 0},
    {EControlKind::GroupBox, IDC_STATIC, "", 4, 4, 112, 41, GRP},
    {EControlKind::DefPushButton, 1, "OK", 125, 10, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 125, 30, 50, 14, TAB},
};
} // namespace

// The right margin is 4, from 223 + 50 = 273 to 277, and the lower one 9, from 171 + 54 = 225 to
// 234. The count needs the array's name, as a pointer would yield the wrong size.
extern const SDialogTemplate g_templateScheduleEvent = {
    IDD_SCHEDULE_EVENT, "Schedule Event", 277, 234, "MS Sans Serif", 8,
    s_scheduleEvent, sizeof(s_scheduleEvent) / sizeof(s_scheduleEvent[0])};

// The buttons end at 125 + 50 = 175 and the frame at 4 + 41 = 45, inside 185 by 53.
extern const SDialogTemplate g_templateLocalRemote = {
    IDD_LOCAL_REMOTE, "Local/Remote", 185, 53, "MS Sans Serif", 8,
    s_localRemote, sizeof(s_localRemote) / sizeof(s_localRemote[0])};
