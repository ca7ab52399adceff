/*
 * Passes notifications, initialisation and the step after OK through the field objects, in the
 * order they were added. The list only points to them and deletes none.
 */
#include "fields/FieldDialog.h"

#include "fields/DialogField.h"
#include "platform/MessageBox.h"

void CFieldDialog::AddFields(std::initializer_list<CDialogField*> fields)
{
    m_fields.insert(m_fields.end(), fields.begin(), fields.end());
}

bool CFieldDialog::OnNotify(ENotify eNotify, unsigned nID)
{
    bool bHandled = false;
    // The call stands left of the ||, so later fields still run once one has handled the
    // notification. Two fields may share one control ID.
    for (CDialogField* pField : m_fields)
        bHandled = pField->OnNotify(*this, eNotify, nID) || bHandled;
    bHandled = OnOwnNotify(eNotify, nID) || bHandled;
    // CDialog gets the notification only when neither a field nor the dialog's own map took it.
    return bHandled || CDialog::OnNotify(eNotify, nID);
}

bool CFieldDialog::OnOwnNotify(ENotify, unsigned)
{
    return false;
}

bool CFieldDialog::OnInitDialog()
{
    const bool bFocus = CDialog::OnInitDialog();
    for (CDialogField* pField : m_fields)
        pField->OnInitDialog(*this);
    return bFocus;
}

void CFieldDialog::OnOK()
{
    if (m_eConfirm == EConfirm::None || ConfirmKeepChanges())
        AcceptFields();
}

void CFieldDialog::AcceptFields()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
    StorePickLists();
    OnAccepted();
}

void CFieldDialog::StorePickLists()
{
    for (CDialogField* pField : m_fields)
        pField->OnAccepted(*this);
}
