#pragma once
#include <cstddef>

// Menus, accelerator table, toolbar and status bar of the main frame: data only.
// Prompts and tooltips are the strings of the same number in the string table.

// Flags of a menu item.
enum : unsigned
{
    MI_SEPARATOR = 1u << 0,  // a line; no id, no text
    MI_GRAYED = 1u << 1,     // shown disabled whatever the update handlers say
    MI_WINDOWLIST = 1u << 2, // a popup under whose items the open document windows are listed
};

struct SMenuItem
{
    unsigned nID;            // command; 0 for a separator or a popup
    const char* pszText;     // '&' marks the mnemonic; a '\t' is followed by the key text
    unsigned nFlags;
    const SMenuItem* pItems; // a popup's items, or nullptr for a command
    std::size_t nItems;
};

struct SMenu
{
    unsigned nID;
    const SMenuItem* pItems; // the popups of the menu bar, left to right
    std::size_t nItems;
};

// Menu 2 (no document open) or 3 (a document open); nullptr for any other number.
const SMenu* FindMenu(unsigned nID);

// Keys of the accelerator table. Letter keys carry their upper-case letter.
enum class EKey : unsigned
{
    A = 'A',
    C = 'C',
    D = 'D',
    E = 'E',
    N = 'N',
    O = 'O',
    R = 'R',
    S = 'S',
    V = 'V',
    X = 'X',
    Y = 'Y',
    Z = 'Z',
    Insert = 0x100,
    Delete,
    Enter,
    F1,
    F6,
    Backspace,
};

enum : unsigned
{
    KEYMOD_NONE = 0,
    KEYMOD_SHIFT = 1u << 0,
    KEYMOD_CONTROL = 1u << 1,
    KEYMOD_ALT = 1u << 2,
};

struct SAccelerator
{
    EKey key;
    unsigned nModifiers; // KEYMOD_ bits
    unsigned nCommand;
};

// Accelerator table 2, used with both menus.
const SAccelerator* Accelerators(std::size_t& nCount);

struct SToolbarButton
{
    unsigned nID;             // command, or 0 (ID_SEPARATOR) for a gap
    const char* pszIconName;  // freedesktop icon theme name for the button image; nullptr for a gap
};

// The toolbar's slots, left to right.
const SToolbarButton* ToolbarButtons(std::size_t& nCount);

// The status bar's panes, left to right: 0 (ID_SEPARATOR) is the message pane,
// the others are key indicators whose text is the string of that number.
const unsigned* StatusBarPanes(std::size_t& nCount);
