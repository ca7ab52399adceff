#include "monitors/VolumeMountDlg.h"

#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/FieldNormalizers.h"
#include "res/ResourceIds.h"
#include "scanners/ServerScanDlg.h"

const SMessageEntry<CVolumeMountDlg> CVolumeMountDlg::s_messageMap[] = {
    {ENotify::DropDown, IDC_MOUNT_COMMAND, &CVolumeMountDlg::OnDropDownCommand},
    {ENotify::Clicked, IDC_MOUNT_SCANNER, &CVolumeMountDlg::OnClickedScanner},
    {ENotify::DropDown, IDC_NOTIFY, &CVolumeMountDlg::OnDropDownNotify},
    {ENotify::KillFocus, IDC_NOTIFY, &CVolumeMountDlg::OnKillFocusNotify},
};

CVolumeMountDlg::CVolumeMountDlg(CZelDoc& doc)
    : CMonitorDlg(IDD_VOLUME_MOUNT, doc),
      m_command(IDC_MOUNT_COMMAND, "QS-NetWare"),
      m_notify(IDC_NOTIFY, "NotifyLists")
{
}

bool CVolumeMountDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CMonitorDlg::OnNotify(eNotify, nID);
}

void CVolumeMountDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeValueText(dx, IDC_MOUNT_COMMAND, m_fields.m_strCommand);
    ExchangeCheck(dx, IDC_MOUNT_STARTUP, m_fields.m_bStartup);
    ExchangeCheck(dx, IDC_MOUNT_ANYVOLMOUNT, m_fields.m_bAnyVolMount);
    ExchangeValueText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeValueText(dx, IDC_NOTIFY, m_fields.m_strNotify);
}

void CVolumeMountDlg::StorePickLists()
{
    m_command.Store(*this);
    m_notify.Store(*this);
}

void CVolumeMountDlg::OnDropDownCommand()
{
    m_command.OnDropDown(*this);
}

// The scanner dialog gets the text even when it is empty, and no volume list:
// its list starts empty and what it hands back there is not wanted. Only its OK
// changes the field.
void CVolumeMountDlg::OnClickedScanner()
{
    CControl& command = GetControl(IDC_MOUNT_COMMAND);
    CServerScanDlg dlg;
    dlg.m_strCommand = command.GetText();
    if (dlg.DoModal() == IDOK)
        command.SetText(dlg.m_strCommand);
}

void CVolumeMountDlg::OnDropDownNotify()
{
    m_notify.OnDropDown(*this);
}

void CVolumeMountDlg::OnKillFocusNotify()
{
    UpperCaseFieldText(GetControl(IDC_NOTIFY));
}
