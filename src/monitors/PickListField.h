#pragma once

class CWindowModel;

// A combo box of a monitor dialog with a pick list in the profile: read the first
// time its list drops down, at most once a run of the dialog, and written only
// after OK. A dialog is created for each run, and so is this.
class CPickListField
{
public:
    CPickListField(unsigned nID, const char* pszSection) : m_nID(nID), m_pszSection(pszSection) {}

    // The field's DropDown: the first one loads the list; the typed text stays.
    void OnDropDown(CWindowModel& window);
    // After OK: a text that is not empty goes to the top of the list, which is
    // loaded first when it was not yet (saving writes the list the box holds).
    void Store(CWindowModel& window);

private:
    void Load(CWindowModel& window);

    unsigned m_nID;
    const char* m_pszSection;
    bool m_bLoaded = false;
};
