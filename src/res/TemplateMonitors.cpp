/*
 * Holds five dialogs as constant data. Each array lists one window's controls with kind, id, text,
 * rectangle (x, y, width, height) and style, and the matching template at the end joins it to a
 * dialog id, caption, size and font. The order of the entries counts: Tab follows it, and the
 * letter after '&' in a label or group box leads to the next control that can take the focus, so a
 * label must stay directly before its field. The four monitor dialogs share IDC_RESPONSE and
 * IDC_RESPONSE_EDITOR, but the connection monitor has its own id for the notify box.
 */
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

// The four monitor dialogs and the connection monitor's remote command. They share one
// look: groups on the left, labels in a column at the left of their fields, and the
// OK, Cancel and Help buttons in a column at the right.
namespace
{
// Lets the Tab key stop at a control. Labels, frames and the black dividing line go without it, so
// the focus passes over them.
constexpr unsigned TAB = WS_TABSTOP;
// Starts a new group, which runs up to the next control that carries this style. The arrow keys
// move only inside a group, so the first of a set of related controls has it and the OK button has
// it again, which keeps the button column apart from the fields.
constexpr unsigned GRP = WS_GROUP;
// A combo box with an edit part, so the user may type a value that is not in the list. The height
// given for such a box covers the dropped list as well, which is why 60 or 80 reaches over the
// rows below it.
constexpr unsigned DROPDOWN = WS_VSCROLL | CBS_DROPDOWN;

// Volume Mount Monitor (4).
const SControlTemplate s_volumeMount[] = {
    {EControlKind::GroupBox, IDC_STATIC, "&Command", 7, 7, 194, 60, 0},
    {EControlKind::ComboBox, IDC_MOUNT_COMMAND, "", 14, 20, 152, 80,
     GRP | TAB | DROPDOWN | ES_AUTOHSCROLL},
    {EControlKind::PushButton, IDC_MOUNT_SCANNER, ">>", 170, 19, 24, 14, TAB},
    {EControlKind::AutoCheckBox, IDC_MOUNT_STARTUP, "Scan all volumes when scheduler starts", 14,
     38, 180, 10, GRP | TAB},
    {EControlKind::AutoCheckBox, IDC_MOUNT_ANYVOLMOUNT, "Scan volumes as they are mounted", 14, 51,
     180, 10, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "Actions", 7, 71, 194, 48, 0},
    {EControlKind::Static, IDC_STATIC, "&Response:", 14, 85, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_RESPONSE, "", 66, 83, 100, 60,
     GRP | TAB | DROPDOWN | CBS_SORT},
    {EControlKind::PushButton, IDC_RESPONSE_EDITOR, ">>", 170, 82, 24, 14, TAB},
    {EControlKind::Static, IDC_STATIC, "Notify &users:", 14, 101, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_NOTIFY, "", 66, 99, 128, 60, TAB | DROPDOWN},

    {EControlKind::DefPushButton, 1, "OK", 208, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 208, 24, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 208, 41, 50, 14, TAB},
};

// Workstation Alert (5).
const SControlTemplate s_alertMonitor[] = {
    {EControlKind::GroupBox, IDC_STATIC, "Actions", 7, 7, 194, 48, 0},
    {EControlKind::Static, IDC_STATIC, "&Response:", 14, 21, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_RESPONSE, "", 66, 19, 100, 60,
     GRP | TAB | DROPDOWN | CBS_SORT},
    {EControlKind::PushButton, IDC_RESPONSE_EDITOR, ">>", 170, 18, 24, 14, TAB},
    {EControlKind::Static, IDC_STATIC, "Notify &users:", 14, 37, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_NOTIFY, "", 66, 35, 128, 60, TAB | DROPDOWN},

    {EControlKind::DefPushButton, 1, "OK", 208, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 208, 24, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 208, 41, 50, 14, TAB},
};

// Sentrel Enforcement on Workstations (6).
const SControlTemplate s_connectionMonitor[] = {
    {EControlKind::GroupBox, IDC_STATIC, "When to check connections", 7, 7, 194, 40, 0},
    {EControlKind::AutoCheckBox, IDC_CONNECTION_NEWUSER, "&New connections as users login", 14,
     19, 180, 10, GRP | TAB},
    {EControlKind::AutoCheckBox, IDC_CONNECTION_STARTUP,
     "E&xisting connections when scheduler starts", 14, 32, 180, 10, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "Which Group to check", 7, 51, 194, 46, 0},
    {EControlKind::Static, IDC_STATIC, "&Include:", 14, 65, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_CONNECTION_INCLUDE, "", 66, 63, 128, 60,
     GRP | TAB | DROPDOWN | CBS_SORT | ES_AUTOHSCROLL},
    {EControlKind::Static, IDC_STATIC, "E&xclude:", 14, 81, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_CONNECTION_EXCLUDE, "", 66, 79, 128, 60,
     TAB | DROPDOWN | CBS_SORT | ES_AUTOHSCROLL},

    {EControlKind::GroupBox, IDC_STATIC, "Actions", 7, 101, 194, 46, 0},
    {EControlKind::Static, IDC_STATIC, "&Response:", 14, 115, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_RESPONSE, "", 66, 113, 100, 60,
     GRP | TAB | DROPDOWN | CBS_SORT},
    {EControlKind::PushButton, IDC_RESPONSE_EDITOR, ">>", 170, 112, 24, 14, TAB},
    {EControlKind::Static, IDC_STATIC, "Notify &users:", 14, 131, 48, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_CONNECTION_NOTIFY, "", 66, 129, 128, 60,
     TAB | DROPDOWN | ES_AUTOHSCROLL},
    {EControlKind::PushButton, IDC_CONNECTION_COMMAND, "&Command...", 208, 133, 50, 14, GRP | TAB},

    {EControlKind::DefPushButton, 1, "OK", 208, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 208, 24, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 208, 41, 50, 14, TAB},
};

// Connection Monitor Remote Command (7). A vertical line parts the fields from the buttons.
const SControlTemplate s_remoteCommand[] = {
    {EControlKind::Static, IDC_STATIC, "&Command to run on workstation:", 7, 7, 150, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_REMOTE_COMMAND, "", 7, 18, 171, 80,
     GRP | TAB | DROPDOWN | ES_AUTOHSCROLL},
    {EControlKind::PushButton, IDC_REMOTE_SCANNER, ">>", 182, 17, 24, 14, TAB},
    {EControlKind::AutoCheckBox, IDC_REMOTE_WAIT, "&Wait if workstation is busy", 7, 37, 140, 10,
     GRP | TAB},
    {EControlKind::Static, IDC_STATIC, "&Timeout", 7, 55, 32, 8, SS_LEFT},
    {EControlKind::Edit, IDC_REMOTE_TIMEOUT, "", 42, 53, 16, 12, GRP | TAB},
    {EControlKind::PushButton, IDC_REMOTE_CLEAR, "C&lear", 156, 52, 50, 14, GRP | TAB},
    {EControlKind::Static, IDC_STATIC, "", 213, 7, 1, 59, SS_BLACKRECT},

    {EControlKind::DefPushButton, 1, "OK", 220, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 220, 24, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 220, 41, 50, 14, TAB},
};

// File Access Monitor (115).
const SControlTemplate s_fileAccess[] = {
    {EControlKind::GroupBox, IDC_STATIC, "When to scan", 7, 7, 210, 85, 0},
    {EControlKind::AutoCheckBox, IDC_FILEACCESS_READS,
     "Scan on &Reads from server (File Downloads)", 14, 19, 196, 10, GRP | TAB},
    {EControlKind::AutoCheckBox, IDC_FILEACCESS_WRITES, "Scan on &Writes to server (File Uploads)",
     14, 32, 196, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_FILEACCESS_DATAFILES, "Scan &Data files as well as executables",
     14, 45, 196, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_FILEACCESS_PROTECTED,
     "Scan accesses from stations with Sentrel loaded", 14, 58, 196, 10, TAB},
    {EControlKind::Static, IDC_STATIC, "Include &Group:", 14, 76, 56, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_FILEACCESS_INCLUDE, "", 74, 74, 136, 60,
     GRP | TAB | DROPDOWN | ES_AUTOHSCROLL},

    {EControlKind::GroupBox, IDC_STATIC, "Infected files", 7, 96, 210, 30, 0},
    {EControlKind::AutoCheckBox, IDC_FILEACCESS_MOVE, " &Moved to:", 14, 110, 56, 10, GRP | TAB},
    {EControlKind::ComboBox, IDC_FILEACCESS_MOVE_DIR, "", 74, 108, 136, 60, TAB | DROPDOWN},

    {EControlKind::GroupBox, IDC_STATIC, "Actions", 7, 130, 210, 46, 0},
    {EControlKind::Static, IDC_STATIC, "&Response:", 14, 144, 56, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_RESPONSE, "", 74, 142, 108, 60,
     GRP | TAB | DROPDOWN | CBS_SORT},
    {EControlKind::PushButton, IDC_RESPONSE_EDITOR, ">>", 186, 141, 24, 14, TAB},
    {EControlKind::Static, IDC_STATIC, "Notify &users:", 14, 160, 56, 8, SS_LEFT},
    {EControlKind::ComboBox, IDC_NOTIFY, "", 74, 158, 136, 60, TAB | DROPDOWN},

    {EControlKind::DefPushButton, 1, "OK", 224, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 224, 24, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 224, 41, 50, 14, TAB},
};

// Takes the array by reference to keep its length in the type. Passed by value it would decay to a
// pointer, and the division would no longer give the number of controls. Hand it only real arrays:
// a pointer would compile too and give a wrong count.
constexpr std::size_t Count(const auto& controls)
{
    // For s_alertMonitor this gives 9, worked out while compiling, so a control added to an array
    // is counted without further change.
    return sizeof(controls) / sizeof(controls[0]);
}
} // namespace

// The size follows from the controls plus a margin of 7: the buttons end at 208 + 50 = 258, giving
// 265, and the Actions group ends at 71 + 48 = 119, giving 126. Without extern, a const object not
// declared so before would be visible in this file only.
extern const SDialogTemplate g_templateVolumeMount = {
    IDD_VOLUME_MOUNT, "Volume Mount Monitor", 265, 126, "MS Sans Serif", 8,
    s_volumeMount, Count(s_volumeMount)};

// Only the Actions group remains, so the height drops to 7 + 48 + 7 = 62. The Help button also
// ends at 41 + 14 = 55, so neither column leaves room to shrink further.
extern const SDialogTemplate g_templateAlertMonitor = {
    IDD_ALERT_MONITOR, "Workstation Alert", 265, 62, "MS Sans Serif", 8,
    s_alertMonitor, Count(s_alertMonitor)};

// The height is 101 + 46 + 7 = 154. The Command button sits at 133 so that its lower edge, 133 +
// 14 = 147, lines up with that of the Actions group; move both together when a row is added.
extern const SDialogTemplate g_templateConnectionMonitor = {
    IDD_CONNECTION_MONITOR, "Sentrel Enforcement on Workstations", 265, 154, "MS Sans Serif", 8,
    s_connectionMonitor, Count(s_connectionMonitor)};

// The dividing line stands at 213, which is 7 past the fields' right edge at 182 + 24 = 206. The
// buttons beyond it make the width 220 + 50 + 7 = 277, and the line's own length sets the height,
// 7 + 59 + 7 = 73.
extern const SDialogTemplate g_templateRemoteCommand = {
    IDD_REMOTE_COMMAND, "Connection Monitor Remote Command", 277, 73, "MS Sans Serif", 8,
    s_remoteCommand, Count(s_remoteCommand)};

// The groups are 210 wide here instead of 194, so the button column moves by the same 16, from 208
// to 224, and the width becomes 224 + 50 + 7 = 281. The height is 130 + 46 + 7 = 183.
extern const SDialogTemplate g_templateFileAccess = {
    IDD_FILE_ACCESS, "File Access Monitor", 281, 183, "MS Sans Serif", 8,
    s_fileAccess, Count(s_fileAccess)};
