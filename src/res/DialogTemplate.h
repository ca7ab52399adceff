#pragma once
#include <cstddef>

// Dialog templates: data only. Positions and sizes are in dialog units
// (x: a quarter of the dialog font's average character width, y: an eighth of its height).

enum class EControlKind
{
    Static,      // a label; style SS_LEFT, SS_CENTER or SS_RIGHT
    GroupBox,    // a frame with an optional caption, drawn behind the controls inside it
    PushButton,
    DefPushButton, // the button that Enter presses
    CheckBox,      // plain: the program sets its state
    AutoCheckBox,  // toggles itself on a click
    RadioButton,   // plain: the program sets its state
    AutoRadioButton, // selects itself and clears the others of its group on a click
    Edit,
    ComboBox,    // CBS_DROPDOWN (with an edit part) or CBS_DROPDOWNLIST (list only)
    ListBox,
};

// Style bits of a control. Not every bit applies to every kind.
enum : unsigned
{
    WS_TABSTOP = 1u << 0,  // the Tab key stops here
    WS_GROUP = 1u << 1,    // begins a group (radio buttons; arrow-key movement)
    WS_DISABLED = 1u << 2, // starts disabled
    WS_HIDDEN = 1u << 3,   // starts hidden
    WS_VSCROLL = 1u << 4,
    WS_HSCROLL = 1u << 5,

    SS_LEFT = 0,
    SS_CENTER = 1u << 8,
    SS_RIGHT = 1u << 9,

    ES_UPPERCASE = 1u << 10, // letters typed are shown and kept in upper case
    ES_AUTOHSCROLL = 1u << 11,
    ES_READONLY = 1u << 12,
    ES_MULTILINE = 1u << 13,

    CBS_DROPDOWN = 1u << 14,     // edit part and drop-down list
    CBS_DROPDOWNLIST = 1u << 15, // drop-down list only
    CBS_SORT = 1u << 16,

    LBS_SORT = 1u << 17,
    LBS_NOTIFY = 1u << 18,
    LBS_EXTENDEDSEL = 1u << 19, // several lines, with Shift and Ctrl
    LBS_MULTIPLESEL = 1u << 20, // several lines, each click toggles
    LBS_USETABSTOPS = 1u << 21,

    SS_BLACKRECT = 1u << 22, // a static drawn as a filled rectangle in the frame colour
                             // (one unit wide or high: a separating line); no text
    SS_NOPREFIX = 1u << 23,  // a static showing data (a command): an '&' in it is a
                             // character shown as it is, no mnemonic
};

// A control with no id of its own (labels, frames) uses this one.
constexpr unsigned IDC_STATIC = 0xFFFF;

struct SControlTemplate
{
    EControlKind kind;
    unsigned nID;
    const char* pszText; // Windows-1252; '&' marks the mnemonic
    int x, y, cx, cy;
    unsigned nStyle;
    // Items a list or combo box holds when it is created, in order, ended by nullptr;
    // nullptr for none.
    const char* const* ppszItems = nullptr;
};

struct SDialogTemplate
{
    unsigned nID;
    const char* pszCaption; // nullptr for a form view without caption
    int cx, cy;             // client size in dialog units
    const char* pszFontName;
    int nFontPoints;
    const SControlTemplate* pControls; // in tab order
    std::size_t nControls;
};

// The template with number nID, or nullptr.
const SDialogTemplate* FindDialogTemplate(unsigned nID);
// Every template, for tools that show them all.
const SDialogTemplate* const* AllDialogTemplates(std::size_t& nCount);
