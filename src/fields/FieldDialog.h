#pragma once
#include "platform/Dialog.h"

#include <initializer_list>
#include <vector>

class CDialogField;

// A dialog made of field objects (DialogField.h) and its own message map.
// A notification goes to the fields first, then to OnOwnNotify, then to the
// dialog's default handling. Help is the template's (CDialog::OnHelp).
class CFieldDialog : public CDialog
{
public:
    // Whether OK first asks "Are you sure you want to keep any changes?".
    enum class EConfirm
    {
        None,
        KeepChanges,
    };

    bool OnNotify(ENotify eNotify, unsigned nID) final;

protected:
    CFieldDialog(unsigned nIDTemplate, EConfirm eConfirm) : CDialog(nIDTemplate), m_eConfirm(eConfirm) {}
    CFieldDialog(const SDialogTemplate& tmpl, EConfirm eConfirm) : CDialog(tmpl), m_eConfirm(eConfirm) {}

    // The fields, in the order their steps after OK run; they must outlive the dialog's run.
    void AddFields(std::initializer_list<CDialogField*> fields);

    // The dialog's own message map; false when none of its rows matches.
    virtual bool OnOwnNotify(ENotify eNotify, unsigned nID);

    // CDialog's initialisation, then each field's.
    bool OnInitDialog() override;
    // With EConfirm::KeepChanges "Are you sure you want to keep any changes?"
    // first: Cancel there returns to the dialog with every edit. Then AcceptFields.
    void OnOK() override;
    // The fields are read with their checks, the dialog ends with IDOK, each
    // field takes its step after OK (the pick lists are stored) and OnAccepted
    // runs. A failed check keeps the dialog open and stores nothing.
    void AcceptFields();
    // Each field's step after OK, in the fields' order: the pick lists are stored.
    void StorePickLists();
    // The dialog's own step after OK, once its fields took theirs.
    virtual void OnAccepted() {}

private:
    EConfirm m_eConfirm;
    std::vector<CDialogField*> m_fields;
};
