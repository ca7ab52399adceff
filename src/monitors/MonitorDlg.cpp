/*
 * Handles what the monitor dialogs have in common: notifications of the response field, the OK
 * sequence, and helpers for value and name fields. Notifications go through the message map first
 * and reach CDialog only when DispatchMessage returns false.
 */
#include "monitors/MonitorDlg.h"

#include "platform/DataExchange.h"
#include "platform/FieldNormalizers.h"
#include "platform/MessageBox.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "responses/ResponseField.h"

const SMessageEntry<CMonitorDlg> CMonitorDlg::s_messageMap[] = {
    {ENotify::DropDown, IDC_RESPONSE, &CMonitorDlg::OnDropDownResponse},
    {ENotify::Clicked, IDC_RESPONSE_EDITOR, &CMonitorDlg::OnClickedResponseEditor},
};

bool CMonitorDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
}

void CMonitorDlg::OnOK()
{
    // Either check can return early, which leaves the dialog open and the pick lists unwritten;
    // StorePickLists runs only once both have passed.
    if (!ConfirmKeepChanges())
        return;
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
    StorePickLists();
}

void CMonitorDlg::OnDropDownResponse()
{
    ListResponseTables(m_doc, GetControl(IDC_RESPONSE));
}

void CMonitorDlg::OnClickedResponseEditor()
{
    EditResponseTables(m_doc, GetControl(IDC_RESPONSE));
}

void ExchangeValueText(CDataExchange& dx, unsigned nID, std::string& strValue)
{
    // The semicolon is refused when values go to the controls, so the rule is in place before the
    // user types.
    if (!dx.IsSaveAndValidate())
        dx.GetWindow().GetControl(nID).RefuseChars(";");
    ExchangeComboText(dx, nID, strValue);
}

void NormalizeNameField(CControl& field)
{
    UnderscoreFieldText(field);
    UpperCaseFieldText(field);
}
