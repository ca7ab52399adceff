/*
 * Supplies two ready-made dialog templates that the control and data exchange tests build their
 * windows from. Each template points at a constant table of control rows, and one row in the large
 * table points at a list of item texts. The tests look controls up by the ids given here and also
 * rely on the order of the rows, so adding, moving or restyling a row can change what they expect.
 */
#pragma once
#include "res/DialogTemplate.h"

#include <iterator>

// Small templates of the control model's tests, one of each kind of control.
namespace test_templates
{
// The null entry ends the list, since no count is stored beside it; readers of the items stop
// there.
inline const char* const s_timingItems[] = {"Yearly", "Monthly", "Weekly", nullptr};

enum : unsigned
{
    ID_NAME = 101,      // edit
    ID_USER = 102,      // edit, upper case, at most 8 characters
    ID_AUTO_CHECK = 103,
    ID_PLAIN_CHECK = 104,
    ID_RADIO_A = 105,   // group 1: automatic, automatic, plain
    ID_RADIO_B = 106,
    ID_RADIO_PLAIN = 107,
    ID_RADIO_X = 108,   // group 2: automatic, automatic
    ID_RADIO_Y = 109,
    ID_COMMAND = 110,   // combo with edit part
    ID_TIMING = 111,    // drop-down list with template items
    ID_GROUPS = 112,    // sorted combo with edit part
    ID_EVENTS = 113,    // list, extended selection, tab stops
    ID_TABLES = 114,    // sorted list
    ID_HOUR = 115,      // edit, scrolls its text
    ID_MORE = 120,      // push button
    ID_DISABLED = 121,  // push button, disabled
};

// Row order carries meaning: a group runs from one row with WS_GROUP to the row before the next.
// ID_RADIO_X therefore ends the group of ID_RADIO_A, and ID_COMMAND ends that of ID_RADIO_X.
inline const SControlTemplate s_controls[] = {
    {EControlKind::Static, IDC_STATIC, "&Name:", 5, 5, 30, 8, SS_LEFT},
    {EControlKind::Edit, ID_NAME, "", 40, 5, 80, 12, WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL},
    {EControlKind::Edit, ID_USER, "", 40, 20, 80, 12, WS_TABSTOP | ES_UPPERCASE},
    {EControlKind::AutoCheckBox, ID_AUTO_CHECK, "&Auto", 5, 35, 50, 10, WS_TABSTOP},
    {EControlKind::CheckBox, ID_PLAIN_CHECK, "&Plain", 60, 35, 50, 10, WS_TABSTOP},
    {EControlKind::GroupBox, IDC_STATIC, "Where", 5, 48, 120, 40, WS_GROUP},
    {EControlKind::AutoRadioButton, ID_RADIO_A, "&A", 10, 58, 30, 10, WS_GROUP | WS_TABSTOP},
    {EControlKind::AutoRadioButton, ID_RADIO_B, "&B", 45, 58, 30, 10, 0},
    {EControlKind::RadioButton, ID_RADIO_PLAIN, "&C", 80, 58, 30, 10, 0},
    {EControlKind::AutoRadioButton, ID_RADIO_X, "&X", 10, 72, 30, 10, WS_GROUP | WS_TABSTOP},
    {EControlKind::AutoRadioButton, ID_RADIO_Y, "&Y", 45, 72, 30, 10, 0},
    {EControlKind::ComboBox, ID_COMMAND, "", 5, 92, 120, 60, CBS_DROPDOWN | WS_TABSTOP | WS_GROUP},
    {EControlKind::ComboBox, ID_TIMING, "", 5, 108, 60, 60, CBS_DROPDOWNLIST | WS_TABSTOP, s_timingItems},
    {EControlKind::ComboBox, ID_GROUPS, "", 70, 108, 60, 60, CBS_DROPDOWN | CBS_SORT | WS_TABSTOP},
    {EControlKind::ListBox, ID_EVENTS, "", 5, 124, 120, 40,
     LBS_EXTENDEDSEL | LBS_USETABSTOPS | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {EControlKind::ListBox, ID_TABLES, "", 130, 124, 60, 40, LBS_SORT | LBS_NOTIFY | WS_TABSTOP},
    {EControlKind::Edit, ID_HOUR, "", 130, 5, 20, 12, WS_TABSTOP | ES_AUTOHSCROLL},
    {EControlKind::DefPushButton, 1, "OK", 200, 5, 50, 14, WS_TABSTOP | WS_GROUP},
    {EControlKind::PushButton, 2, "Cancel", 200, 23, 50, 14, WS_TABSTOP},
    {EControlKind::PushButton, ID_MORE, ">>", 200, 41, 50, 14, WS_TABSTOP},
    {EControlKind::PushButton, ID_DISABLED, "&Off", 200, 59, 50, 14, WS_TABSTOP | WS_DISABLED},
};

constexpr unsigned ID_TEMPLATE_MAIN = 9001;
// The row count is taken from the array, so a new row in s_controls needs no change here.
inline const SDialogTemplate s_main = {ID_TEMPLATE_MAIN, "Test", 260, 170, "MS Sans Serif", 8,
                                       s_controls, std::size(s_controls)};

// A second, small dialog for nested runs.
enum : unsigned
{
    ID_ANSWER = 201,
};
// Ids 1 and 2 stand for OK and Cancel here as in s_controls; ids need to be unique only within one
// template.
inline const SControlTemplate s_smallControls[] = {
    {EControlKind::Edit, ID_ANSWER, "", 5, 5, 60, 12, WS_TABSTOP | WS_GROUP},
    {EControlKind::DefPushButton, 1, "OK", 70, 5, 40, 14, WS_TABSTOP | WS_GROUP},
    {EControlKind::PushButton, 2, "Cancel", 70, 23, 40, 14, WS_TABSTOP},
};
constexpr unsigned ID_TEMPLATE_SMALL = 9002;
inline const SDialogTemplate s_small = {ID_TEMPLATE_SMALL, "Small", 120, 40, "MS Sans Serif", 8,
                                        s_smallControls, std::size(s_smallControls)};
} // namespace test_templates
