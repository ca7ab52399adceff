/*
 * Loads a combo box's pick list on first need and saves it on request, with m_bLoaded preventing a
 * second load.
 */
#include "monitors/PickListField.h"

#include "platform/PickList.h"
#include "platform/WindowModel.h"

void CPickListField::OnDropDown(CWindowModel& window)
{
    if (!m_bLoaded)
        Load(window);
}

void CPickListField::Store(CWindowModel& window)
{
    CControl& field = window.GetControl(m_nID);
    // An empty field returns before loading or saving anything.
    if (field.GetText().empty())
        return;
    if (!m_bLoaded)
        Load(window);
    SavePickList(m_pszSection, field);
}

void CPickListField::Load(CWindowModel& window)
{
    LoadPickList(m_pszSection, window.GetControl(m_nID));
    m_bLoaded = true;
}
