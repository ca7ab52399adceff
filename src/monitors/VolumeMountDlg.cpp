#include "monitors/VolumeMountDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "scanners/ServerScanDlg.h"

// With the rows its fields bring (the header): DropDown of the command (101),
// DropDown and KillFocus of the notify list, and the Response field's.
const SMessageEntry<CVolumeMountDlg> CVolumeMountDlg::s_messageMap[] = {
    {ENotify::Clicked, IDC_MOUNT_SCANNER, &CVolumeMountDlg::OnClickedScanner},
};

CVolumeMountDlg::CVolumeMountDlg(CZelDoc& doc) : CMonitorDlg(IDD_VOLUME_MOUNT, doc)
{
    AddFields({&m_commandText, &m_command, &m_notifyText, &m_notify});
}

bool CVolumeMountDlg::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID);
}

void CVolumeMountDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeComboText(dx, IDC_MOUNT_COMMAND, m_fields.m_strCommand);
    ExchangeCheck(dx, IDC_MOUNT_STARTUP, m_fields.m_bStartup);
    ExchangeCheck(dx, IDC_MOUNT_ANYVOLMOUNT, m_fields.m_bAnyVolMount);
    ExchangeComboText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeComboText(dx, IDC_NOTIFY, m_fields.m_strNotify);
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
