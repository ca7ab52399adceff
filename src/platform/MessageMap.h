#pragma once
#include <cstddef>

// Notifications a control sends its window when the user acts on it.
enum class ENotify
{
    Clicked,       // a button, check box or radio button (also Enter and Escape)
    DoubleClicked, // a line of a list box
    SetFocus,      // the control got the focus
    KillFocus,     // the control lost the focus
    EditChange,    // the user changed the text of an edit field or combo box
    DropDown,      // a combo box's list is about to show
    SelChange,     // the user changed the selection of a list box or combo box
};

const char* NotifyName(ENotify eNotify);

// One row of a window's message map: which notification of which control runs
// which handler. A class keeps its map as a private static member beside its
// private handlers (in the class: static const SMessageEntry<CScheduleEventDlg>
// s_messageMap[];) and defines it at the top of its .cpp:
//
//   const SMessageEntry<CScheduleEventDlg> CScheduleEventDlg::s_messageMap[] = {
//       {ENotify::SelChange, 1045, &CScheduleEventDlg::OnSelChangeTiming},
//       {ENotify::KillFocus, 1021, &CScheduleEventDlg::OnKillFocusHour},
//   };
//
// and dispatches from its OnNotify override, handing on what it does not handle:
//
//   bool CScheduleEventDlg::OnNotify(ENotify eNotify, unsigned nID)
//   {
//       return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
//   }
template <class T>
struct SMessageEntry
{
    ENotify eNotify;
    unsigned nID;
    void (T::*pfnHandler)();
};

// Runs the handler of the first matching row; false when no row matches.
// The map's size must be known where this is called: define OnNotify in the
// .cpp after the map.
template <class T, std::size_t N>
bool DispatchMessage(T& target, const SMessageEntry<T> (&map)[N], ENotify eNotify, unsigned nID)
{
    for (const SMessageEntry<T>& entry : map)
    {
        if (entry.eNotify == eNotify && entry.nID == nID)
        {
            (target.*entry.pfnHandler)();
            return true;
        }
    }
    return false;
}
