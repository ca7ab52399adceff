/*
 * Holds the main frame's menus, keys, toolbar and status bar panes as constant tables, with small
 * functions that hand them out. The menus are built bottom up: item arrays first, then the two
 * bars whose popups point at them, then the table that FindMenu searches by number. The parts meet
 * only in the command number, so a menu item, a key and a toolbar button with the same number ask
 * for the same command. All results point to static storage and are not the caller's to free.
 */
#include "res/Menus.h"

#include "res/ResourceIds.h"

namespace
{
constexpr SMenuItem Separator() { return {0, nullptr, MI_SEPARATOR, nullptr, 0}; }
constexpr SMenuItem Command(unsigned nID, const char* pszText, unsigned nFlags = 0)
{
    return {nID, pszText, nFlags, nullptr, 0};
}
// Taking the array by reference lets the compiler deduce N, so the length cannot drift from the
// items: s_help gives 4, its separator included. Only the address is kept, so the array must have
// static storage.
template <std::size_t N>
constexpr SMenuItem Popup(const char* pszText, const SMenuItem (&items)[N], unsigned nFlags = 0)
{
    // A popup has id 0 just as a separator does, so code that walks a menu must tell them apart by
    // pItems or MI_SEPARATOR, not by the id.
    return {0, pszText, nFlags, items, N};
}
template <std::size_t N>
constexpr std::size_t Count(const SMenuItem (&)[N])
{
    return N;
}

// The recent files take the place of the greyed "Recent File" item.
const SMenuItem s_fileNoDocument[] = {
    Command(ID_FILE_NEW, "&New\tCtrl+N"),
    Command(ID_FILE_OPEN, "&Open...\tCtrl+O"),
    Separator(),
    Command(ID_FILE_MRU_FILE1, "Recent File", MI_GRAYED),
    Separator(),
    Command(ID_APP_EXIT, "E&xit"),
};

const SMenuItem s_view[] = {
    Command(ID_VIEW_TOOLBAR, "&Toolbar"),
    Command(ID_VIEW_STATUS_BAR, "&Status Bar"),
};

// Both menu bars point at this one array, so a change here shows with and without a document.
const SMenuItem s_help[] = {
    Command(ID_HELP_INDEX, "&Index"),
    Command(ID_HELP_USING, "&Using Help"),
    Separator(),
    Command(ID_APP_ABOUT, "&About NcvEdit..."),
};

const SMenuItem s_fileDocument[] = {
    Command(ID_FILE_NEW, "&New\tCtrl+N"),
    Command(ID_FILE_OPEN, "&Open...\tCtrl+O"),
    Command(ID_FILE_CLOSE, "&Close"),
    Command(ID_FILE_SAVE, "&Save\tCtrl+S"),
    Command(ID_FILE_SAVE_AS, "Save &As..."),
    Separator(),
    Command(ID_FILE_MRU_FILE1, "Recent File", MI_GRAYED),
    Separator(),
    Command(ID_APP_EXIT, "E&xit"),
};

// Undo, Redo and Disable read the step or the selection they work on when shown.
const SMenuItem s_schedule[] = {
    Command(ID_EDIT_UNDO, "&Undo\tCtrl+Z"),
    Command(ID_EDIT_REDO, "&Redo\tCtrl+Y"),
    Separator(),
    Command(ID_EVENT_ADD, "Add &New Item\t<Ins>"),
    Command(ID_EVENT_EDIT, "&Edit Selection\t<Enter>"),
    Command(ID_EVENT_DELETE, "&Delete Selection\t<Del>"),
    Command(ID_EVENT_DISABLE, "Disa&ble Selection\tCtrl+D"),
    Separator(),
    Command(ID_EDIT_CUT, "Cu&t\tCtrl-X"),
    Command(ID_EDIT_COPY, "&Copy\tCtrl+C"),
    Command(ID_EDIT_PASTE, "&Paste\tCtrl+V"),
    Separator(),
    Command(ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A"),
};

const SMenuItem s_monitors[] = {
    Command(ID_MONITOR_CONNECTION, "&New Connections"),
    Command(ID_MONITOR_ALERT, "&Workstation Alert"),
    Separator(),
    Command(ID_MONITOR_FILEACCESS, "&File Access"),
    Command(ID_MONITOR_MOUNT, "&Volume Mount"),
};

const SMenuItem s_configure[] = {
    Command(ID_RESPONSE_TABLES, "&Response Tables"),
};

// The document bar has no View popup, so the two commands of s_view are repeated here; a change to
// one list must be made in the other too.
const SMenuItem s_window[] = {
    Command(ID_WINDOW_CASCADE, "&Cascade"),
    Command(ID_WINDOW_ARRANGE, "&Arrange Icons"),
    Separator(),
    Command(ID_VIEW_TOOLBAR, "&Toolbar"),
    Command(ID_VIEW_STATUS_BAR, "&Status Bar"),
};

const SMenuItem s_menuNoDocument[] = {
    Popup("&File", s_fileNoDocument),
    Popup("&View", s_view),
    Popup("&Help", s_help),
};

const SMenuItem s_menuDocument[] = {
    Popup("&File", s_fileDocument),
    Popup("&Schedule", s_schedule),
    Popup("&Monitors", s_monitors),
    Popup("C&onfigure", s_configure),
    Popup("&Window", s_window, MI_WINDOWLIST),
    Popup("&Help", s_help),
};

const SMenu s_menus[] = {
    {IDR_MAINFRAME, s_menuNoDocument, Count(s_menuNoDocument)},
    {IDR_CONFIGTYPE, s_menuDocument, Count(s_menuDocument)},
};

// A key and its modifiers together choose the command, and no pair occurs twice: Delete alone is
// ID_EVENT_DELETE, with Shift it is ID_EDIT_CUT. A command may have several rows, as ID_EDIT_COPY
// has Ctrl+C and Ctrl+Insert. The key text after the tab in a menu item is a separate string, so
// changing a key here means changing it there as well.
const SAccelerator s_accelerators[] = {
    {EKey::N, KEYMOD_CONTROL, ID_FILE_NEW},
    {EKey::O, KEYMOD_CONTROL, ID_FILE_OPEN},
    {EKey::S, KEYMOD_CONTROL, ID_FILE_SAVE},
    {EKey::Insert, KEYMOD_NONE, ID_EVENT_ADD},
    {EKey::N, KEYMOD_ALT, ID_EVENT_ADD},
    {EKey::Enter, KEYMOD_NONE, ID_EVENT_EDIT},
    {EKey::E, KEYMOD_ALT, ID_EVENT_EDIT},
    {EKey::Delete, KEYMOD_NONE, ID_EVENT_DELETE},
    {EKey::R, KEYMOD_ALT, ID_EVENT_DELETE},
    {EKey::X, KEYMOD_CONTROL, ID_EDIT_CUT},
    {EKey::Delete, KEYMOD_SHIFT, ID_EDIT_CUT},
    {EKey::C, KEYMOD_CONTROL, ID_EDIT_COPY},
    {EKey::Insert, KEYMOD_CONTROL, ID_EDIT_COPY},
    {EKey::V, KEYMOD_CONTROL, ID_EDIT_PASTE},
    {EKey::Insert, KEYMOD_SHIFT, ID_EDIT_PASTE},
    {EKey::A, KEYMOD_CONTROL, ID_EDIT_SELECT_ALL},
    {EKey::Z, KEYMOD_CONTROL, ID_EDIT_UNDO},
    {EKey::Backspace, KEYMOD_ALT, ID_EDIT_UNDO},
    {EKey::Y, KEYMOD_CONTROL, ID_EDIT_REDO},
    {EKey::Z, KEYMOD_CONTROL | KEYMOD_SHIFT, ID_EDIT_REDO},
    {EKey::D, KEYMOD_CONTROL, ID_EVENT_DISABLE},
    {EKey::F1, KEYMOD_NONE, ID_HELP},
    {EKey::F1, KEYMOD_SHIFT, ID_CONTEXT_HELP},
    {EKey::F6, KEYMOD_NONE, ID_NEXT_PANE},
    {EKey::F6, KEYMOD_SHIFT, ID_PREV_PANE},
};

// Eight buttons in the order of their images, with two gaps.
const SToolbarButton s_toolbar[] = {
    {ID_FILE_NEW, "document-new"},
    {ID_FILE_OPEN, "document-open"},
    {ID_FILE_SAVE, "document-save"},
    {ID_SEPARATOR, nullptr},
    {ID_EDIT_CUT, "edit-cut"},
    {ID_EDIT_COPY, "edit-copy"},
    {ID_EDIT_PASTE, "edit-paste"},
    {ID_SEPARATOR, nullptr},
    {ID_APP_ABOUT, "help-about"},
    {ID_CONTEXT_HELP, "help-contextual"}, // not in every theme: "help-whatsthis", "help-browser"
};

const unsigned s_statusPanes[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};
} // namespace

const SMenu* FindMenu(unsigned nID)
{
    // The loop variable must stay a reference: its address is returned, and the address of a copy
    // would dangle once the function ends.
    for (const SMenu& menu : s_menus)
        if (menu.nID == nID)
            return &menu;
    return nullptr;
}

const SAccelerator* Accelerators(std::size_t& nCount)
{
    nCount = sizeof(s_accelerators) / sizeof(s_accelerators[0]);
    return s_accelerators;
}

const SToolbarButton* ToolbarButtons(std::size_t& nCount)
{
    // The count covers slots, gaps included: eight buttons and two gaps give 10.
    nCount = sizeof(s_toolbar) / sizeof(s_toolbar[0]);
    return s_toolbar;
}

const unsigned* StatusBarPanes(std::size_t& nCount)
{
    nCount = sizeof(s_statusPanes) / sizeof(s_statusPanes[0]);
    return s_statusPanes;
}
