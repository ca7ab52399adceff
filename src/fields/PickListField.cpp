/*
 * Ties a combo box to its stored pick list, with m_bLoaded keeping one section from being read
 * twice in a run.
 */
#include "fields/PickListField.h"

#include "platform/PickList.h"
#include "platform/WindowModel.h"

void CPickListField::OnInitDialog(CWindowModel&)
{
    m_bLoaded = false;
}

bool CPickListField::OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID)
{
    if (eNotify != ENotify::DropDown || nID != GetID())
        return false;
    Load(window);
    return true;
}

void CPickListField::OnAccepted(CWindowModel& window)
{
    CControl& field = window.GetControl(GetID());
    if (field.GetText().empty())
        return;
    // A box that never dropped down would otherwise be saved without the stored entries.
    Load(window);
    SavePickList(m_strSection, field);
}

void CPickListField::SetSection(std::string strSection)
{
    // Naming the current section again keeps the list already loaded.
    if (strSection != m_strSection)
        m_bLoaded = false;
    m_strSection = std::move(strSection);
}

void CPickListField::Load(CWindowModel& window)
{
    if (m_bLoaded)
        return;
    LoadPickList(m_strSection, window.GetControl(GetID()));
    m_bLoaded = true;
}
