/*
 * Gives each notification a short readable name; a value outside the enumeration matches no case
 * and yields "?" instead of a null pointer.
 */
#include "platform/MessageMap.h"

const char* NotifyName(ENotify eNotify)
{
    switch (eNotify)
    {
    case ENotify::Clicked: return "clicked";
    case ENotify::DoubleClicked: return "double-clicked";
    case ENotify::SetFocus: return "set focus";
    case ENotify::KillFocus: return "kill focus";
    case ENotify::EditChange: return "edit change";
    case ENotify::DropDown: return "drop-down";
    case ENotify::SelChange: return "selection change";
    }
    return "?";
}
