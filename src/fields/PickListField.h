#pragma once
#include "fields/DialogField.h"

#include <string>

// A combo box with a pick list in the profile: read the first time its list
// drops down, at most once a run of the dialog, and written only after OK.
//
//   DropDown  the first one loads the list; the typed text stays
//   after OK  a text that is not empty goes to the top of the list, which is
//             loaded first when it was not yet (saving writes the list the box holds)
class CPickListField : public CDialogField
{
public:
    CPickListField(unsigned nID, std::string strSection) : CDialogField(nID), m_strSection(std::move(strSection)) {}

    // Each run starts with an empty box, whose list is not read yet.
    void OnInitDialog(CWindowModel& window) override;
    bool OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID) override;
    void OnAccepted(CWindowModel& window) override;

    // The section can follow the dialog's state (the command list of the
    // event's place); a new section counts as not loaded.
    void SetSection(std::string strSection);

private:
    void Load(CWindowModel& window);

    std::string m_strSection;
    bool m_bLoaded = false;
};
