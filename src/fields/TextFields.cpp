/*
 * Refuses separator characters from the start of the dialog and rewrites a name's text once the
 * focus leaves its control.
 */
#include "fields/TextFields.h"

#include "platform/Control.h"
#include "platform/FieldNormalizers.h"
#include "platform/WindowModel.h"

void CRecordValueField::OnInitDialog(CWindowModel& window)
{
    window.GetControl(GetID()).RefuseChars(";");
}

void CListNameField::OnInitDialog(CWindowModel& window)
{
    // This override does not call the base's step, so the ';' must be named again beside the ','.
    window.GetControl(GetID()).RefuseChars(";,");
}

bool CNameField::OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID)
{
    if (eNotify != ENotify::KillFocus || nID != GetID())
        return false;
    CControl& field = window.GetControl(GetID());
    UnderscoreFieldText(field);
    UpperCaseFieldText(field);
    return true;
}

bool CUpperCaseField::OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID)
{
    if (eNotify != ENotify::KillFocus || nID != GetID())
        return false;
    UpperCaseFieldText(window.GetControl(GetID()));
    return true;
}
