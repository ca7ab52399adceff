/*
 * Lays out three dialogs as constant arrays of controls, each published through a template that
 * adds id, caption, size and font. The six IDC_ACTION_ check boxes are the same ids that the table
 * in ResponseActions.cpp pairs with action words, so a box added here needs a row there to be read
 * or written. Both list boxes sort their rows as text, so numbers in them come out in numeric
 * order only when padded to equal width.
 */
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

// The response tables editor and its two small dialogs.
namespace
{
// Given to fields, lists and buttons; entries are reached in array order, not by their position on
// the screen.
constexpr unsigned TAB = WS_TABSTOP;
// Marks where the arrow keys stop. All six action boxes form one group although they stand in two
// columns, because only the first of them carries it.
constexpr unsigned GRP = WS_GROUP;

// Edit Response Tables (20): tables at the left, the chosen table's entries at the
// right, the actions of the chosen entry below both.
const SControlTemplate s_responseTables[] = {
    {EControlKind::GroupBox, IDC_STATIC, "&Tables", 7, 7, 130, 106, 0},
    {EControlKind::ListBox, IDC_TABLES_LIST, "", 14, 19, 116, 70,
     GRP | TAB | WS_VSCROLL | LBS_SORT | LBS_NOTIFY},
    {EControlKind::PushButton, IDC_TABLE_CREATE, "Create", 14, 93, 36, 14, TAB},
    {EControlKind::PushButton, IDC_TABLE_DELETE, "Delete", 54, 93, 36, 14, TAB},
    {EControlKind::PushButton, IDC_TABLE_RENAME, "Rename", 94, 93, 36, 14, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "&Responses", 144, 7, 236, 106, 0},
    {EControlKind::ListBox, IDC_ENTRIES_LIST, "", 151, 19, 222, 70,
     GRP | TAB | WS_VSCROLL | LBS_SORT | LBS_USETABSTOPS | LBS_NOTIFY},
    {EControlKind::PushButton, IDC_ENTRY_ADD, "&Add", 151, 93, 50, 14, TAB},
    {EControlKind::PushButton, IDC_ENTRY_EDIT, "&Edit", 205, 93, 50, 14, TAB},
    {EControlKind::PushButton, IDC_ENTRY_DELETE, "&Del", 259, 93, 50, 14, TAB},

    {EControlKind::GroupBox, IDC_STATIC, "What happens", 7, 117, 373, 54, 0},
    {EControlKind::AutoCheckBox, IDC_ACTION_APPLOG, "Send message to application &log", 14, 129,
     176, 10, GRP | TAB},
    {EControlKind::AutoCheckBox, IDC_ACTION_CONSOLE, "Send message to server &console", 14, 142,
     176, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_ACTION_BROADCAST, "&Broadcast message to the notification list",
     14, 155, 176, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_ACTION_HOLD, "Set the &hold flag for this event", 197, 129,
     176, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_ACTION_DISCONNECT, "Disconnect &workstation from current server",
     197, 142, 176, 10, TAB},
    {EControlKind::AutoCheckBox, IDC_ACTION_LOGOUT,
     "&Order the workstation to log out from all servers", 197, 155, 176, 10, TAB},

    {EControlKind::DefPushButton, IDC_TABLES_CLOSE, "Close", 276, 177, 50, 14, GRP | TAB},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "Help", 330, 177, 50, 14, TAB},
    {EControlKind::PushButton, IDC_LOAD_DEFAULT_TABLES, "Load Default Tables", 7, 177, 80, 14,
     TAB | WS_HIDDEN},
};

// Create/Rename Table (111).
const SControlTemplate s_tableName[] = {
    {EControlKind::Static, IDC_STATIC, "New Table Name:", 7, 7, 115, 8, SS_LEFT},
    {EControlKind::Edit, IDC_TABLE_NAME, "", 7, 18, 115, 12,
     GRP | TAB | ES_UPPERCASE | ES_AUTOHSCROLL},
    {EControlKind::DefPushButton, 1, "OK", 129, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 129, 24, 50, 14, TAB},
};

// Create/Edit Response Table Entry (112).
const SControlTemplate s_responseEntry[] = {
    {EControlKind::Static, IDC_STATIC, "&Result:", 7, 9, 36, 8, SS_LEFT},
    {EControlKind::Edit, IDC_ENTRY_RESULT, "", 46, 7, 40, 12, GRP | TAB | ES_AUTOHSCROLL},
    {EControlKind::Static, IDC_STATIC, "&Message:", 7, 25, 36, 8, SS_LEFT},
    {EControlKind::Edit, IDC_ENTRY_MESSAGE, "", 46, 23, 140, 12, GRP | TAB | ES_AUTOHSCROLL},
    {EControlKind::DefPushButton, 1, "OK", 193, 7, 50, 14, GRP | TAB},
    {EControlKind::PushButton, 2, "Cancel", 193, 24, 50, 14, TAB},
};

// The reference parameter preserves the array type; a pointer would lose the element count.
constexpr std::size_t Count(const auto& controls)
{
    return sizeof(controls) / sizeof(controls[0]);
}
} // namespace

// The width is 7 + 373 + 7 = 387 and the height 177 + 14 + 7 = 198. The Load Default Tables button
// starts hidden but has its place at the lower left, so showing it needs no new layout.
extern const SDialogTemplate g_templateResponseTables = {
    IDD_RESPONSE_TABLES, "Edit Response Tables", 387, 198, "MS Sans Serif", 8,
    s_responseTables, Count(s_responseTables)};

// Sized by its buttons: 129 + 50 + 7 = 186 wide and 24 + 14 + 7 = 45 high. The name field turns
// what is typed into capitals.
extern const SDialogTemplate g_templateTableName = {
    IDD_TABLE_NAME, "Create/Rename Table", 186, 45, "MS Sans Serif", 8,
    s_tableName, Count(s_tableName)};

// CResponseEntryDlg runs this one by its id. Its message field has no uppercase style, so the text
// keeps the case in which it was typed.
extern const SDialogTemplate g_templateResponseEntry = {
    IDD_RESPONSE_ENTRY, "Create/Edit Response Table Entry", 250, 45, "MS Sans Serif", 8,
    s_responseEntry, Count(s_responseEntry)};

