/*
 * Describes three dialogs as constant arrays of controls with a template for each. The two scanner
 * dialogs use the same ids for the report box, report file, additional options and preview, so
 * code written for those ids fits either. Several fields start disabled and the radio buttons are
 * not automatic, so the layout alone is not enough: the dialog's code has to enable the fields and
 * move the mark between the buttons. The preview text is only a placeholder until it is replaced.
 */
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

// The two scanner option dialogs and the New Volumes question. Each scanner dialog
// shows the command being composed in a frame along its bottom edge.
namespace
{
// In a radio group only the first button has it; the arrow keys reach the others.
constexpr unsigned TAB = WS_TABSTOP;
// Also bounds the radio groups. In the server dialog the four repair choices end where the
// Move/Backup Directory frame brings the next group mark; without that mark the group would run on
// into the following controls.
constexpr unsigned GRP = WS_GROUP;
// The report, queue and directory boxes use this so that a new name can be typed. Where
// WS_DISABLED is added, the box takes no input until code enables it.
constexpr unsigned DROPDOWN = WS_VSCROLL | CBS_DROPDOWN;

// DOS Quellscan Options (15). Data files and partitions are indented under the
// boxes they imply.
const SControlTemplate s_dosScan[] = {
    {EControlKind::GroupBox, IDC_STATIC, "What to Check", 7, 7, 100, 82, 0},
    {EControlKind::AutoCheckBox, IDC_DOS_EXECUTABLES, "E&xecutable files", 14, 20, 86, 10,
     GRP | TAB},
    {EControlKind::AutoCheckBox, IDC_DOS_DATAFILES, "&Data files, too", 24, 33, 76, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_DOS_BOOT, "&Boot sectors", 14, 46, 86, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_DOS_PARTITIONS, "&Partitions", 24, 59, 76, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_DOS_MUTANTS, "Check for &mutants", 14, 72, 86, 10, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "Drives", 114, 7, 103, 55, 0},
    {EControlKind::RadioButton, IDC_DOS_DRIVE_C, "&C:\\", 121, 20, 89, 10, GRP | TAB},
    {EControlKind::RadioButton, IDC_DOS_LOCAL, "&Local Drives Only", 121, 33, 89, 10, 0},
    {EControlKind::RadioButton, IDC_DOS_ALLDRIVES, "&All Drives", 121, 46, 89, 10, 0},

    {EControlKind::AutoCheckBox, IDC_SCAN_REPORT, "Report &Filename", 114, 66, 103, 10, GRP | TAB},
    {EControlKind::ComboBox, IDC_SCAN_REPORT_FILE, "", 114, 77, 103, 60,
     TAB | DROPDOWN | ES_AUTOHSCROLL | WS_DISABLED},

    {EControlKind::Static, IDC_STATIC, "Additional &Options", 7, 98, 68, 8, SS_LEFT},
    {EControlKind::Edit, IDC_SCAN_OPTIONS, "", 78, 96, 196, 12,
     GRP | TAB | ES_UPPERCASE | ES_AUTOHSCROLL},

    {EControlKind::GroupBox, IDC_STATIC, "", 7, 113, 267, 30, 0},
    {EControlKind::Static, IDC_SCAN_PREVIEW, "The new command goes here ...", 14, 123, 253, 16,
     SS_LEFT | SS_NOPREFIX},

    {EControlKind::DefPushButton, 1, "OK", 224, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 224, 24, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 224, 41, 50, 14, TAB},
};

// NetWare Quellscan Options (107): volumes and output in the left column, what to
// check and how to repair in the right one.
const SControlTemplate s_serverScan[] = {
    {EControlKind::GroupBox, IDC_STATIC, "Select &Volumes", 7, 7, 130, 94, 0},
    {EControlKind::ListBox, IDC_NQS_VOLUMES, "", 14, 19, 116, 44,
     GRP | TAB | WS_VSCROLL | LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY},
    {EControlKind::PushButton, IDC_NQS_ADD, "Add", 14, 67, 56, 14, TAB},
    {EControlKind::PushButton, IDC_NQS_DEL, "Del", 74, 67, 56, 14, TAB},
    {EControlKind::AutoCheckBox, IDC_NQS_ALLVOLUMES, "Check &All Volumes", 14, 85, 116, 10, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "Output", 7, 105, 130, 71, 0},
    {EControlKind::AutoCheckBox, IDC_SCAN_REPORT, "Report &Filename", 14, 117, 116, 10, GRP | TAB},
    {EControlKind::ComboBox, IDC_SCAN_REPORT_FILE, "", 24, 129, 106, 60,
     TAB | DROPDOWN | ES_AUTOHSCROLL | WS_DISABLED},
    {EControlKind::AutoCheckBox, IDC_NQS_QUEUE, "Print &Queue", 14, 146, 116, 10, TAB},
    {EControlKind::ComboBox, IDC_NQS_QUEUE_NAME, "", 24, 158, 106, 60,
     TAB | DROPDOWN | ES_AUTOHSCROLL | WS_DISABLED},

    {EControlKind::GroupBox, IDC_STATIC, "What to Check", 144, 7, 130, 40, 0},
    {EControlKind::AutoCheckBox, IDC_NQS_DATAFILES, "&Data files as well as EXEs", 151, 19, 116,
     10, GRP | TAB},
    {EControlKind::AutoCheckBox, IDC_NQS_MUTANTS, "Check for M&utants", 151, 32, 116, 10, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "Repair Options", 144, 51, 130, 100, 0},
    {EControlKind::RadioButton, IDC_NQS_NOREPAIR, "&No Repair", 151, 63, 116, 10, GRP | TAB},
    {EControlKind::RadioButton, IDC_NQS_REPAIR, "&Repair files", 151, 76, 116, 10, 0},
    {EControlKind::RadioButton, IDC_NQS_REPAIR_BACKUP, "Repair with &Backups", 151, 89, 116, 10, 0},
    {EControlKind::RadioButton, IDC_NQS_MOVE, "&Move to safe directory", 151, 102, 116, 10, 0},
    {EControlKind::GroupBox, IDC_NQS_MOVE_GROUP, "Move/Backup &Directory", 151, 115, 116, 30,
     GRP | WS_DISABLED},
    {EControlKind::ComboBox, IDC_NQS_MOVE_DIR, "", 158, 128, 102, 60,
     GRP | TAB | DROPDOWN | ES_AUTOHSCROLL | WS_DISABLED},

    {EControlKind::Static, IDC_STATIC, "Additional &Options", 144, 154, 130, 8, SS_LEFT},
    {EControlKind::Edit, IDC_SCAN_OPTIONS, "", 144, 164, 130, 12,
     GRP | TAB | ES_UPPERCASE | ES_AUTOHSCROLL},

    {EControlKind::GroupBox, IDC_STATIC, "", 7, 180, 324, 30, 0},
    {EControlKind::Static, IDC_SCAN_PREVIEW, "The new command goes here ...", 14, 190, 310, 16,
     SS_LEFT | SS_NOPREFIX},

    {EControlKind::DefPushButton, 1, "OK", 281, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 281, 24, 50, 14, TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 281, 41, 50, 14, TAB},
};

// New Volumes (110).
const SControlTemplate s_newVolumes[] = {
    {EControlKind::Static, IDC_STATIC, "Type list of new volumes:", 7, 7, 115, 8, SS_LEFT},
    {EControlKind::Edit, IDC_NEW_VOLUMES_TEXT, "", 7, 18, 115, 12,
     GRP | TAB | ES_UPPERCASE | ES_AUTOHSCROLL},
    {EControlKind::DefPushButton, 1, "OK", 129, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 129, 24, 50, 14, TAB},
};

// Must receive the array itself: the reference keeps the bound that sizeof needs.
constexpr std::size_t Count(const auto& controls)
{
    // Total bytes over the bytes of one entry; both operands are known while compiling, so the
    // templates below can be constant data.
    return sizeof(controls) / sizeof(controls[0]);
}
} // namespace

// The preview frame spans the whole width, 7 + 267 + 7 = 281, and closes the dialog at 113 + 30 +
// 7 = 150. The preview control has SS_NOPREFIX, so an '&' in a command is shown as it is instead
// of underlining the next letter.
extern const SDialogTemplate g_templateDosScan = {
    IDD_DOS_SCAN, "DOS Quellscan Options", 281, 150, "MS Sans Serif", 8,
    s_dosScan, Count(s_dosScan)};

// Two columns of 130 and the buttons give 281 + 50 + 7 = 338; the frame below gives 180 + 30 + 7 =
// 217. The directory frame has its own id, unlike the other frames, so code can find it and enable
// it together with its combo box.
extern const SDialogTemplate g_templateServerScan = {
    IDD_SERVER_SCAN, "NetWare Quellscan Options", 338, 217, "MS Sans Serif", 8,
    s_serverScan, Count(s_serverScan)};

// The size is 129 + 50 + 7 = 186 by 24 + 14 + 7 = 45. The one edit field takes the whole list as a
// single line, in capitals.
extern const SDialogTemplate g_templateNewVolumes = {
    IDD_NEW_VOLUMES, "New Volumes", 186, 45, "MS Sans Serif", 8,
    s_newVolumes, Count(s_newVolumes)};
