#include "monitors/ConnectionMonitorDlg.h"

#include "monitors/RemoteCommandDlg.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"

// With the rows its fields bring (the header): DropDown and KillFocus of the
// include (1075) and exclude (1076) groups and of the notify list (1077), and
// the Response field's.
const SMessageEntry<CConnectionMonitorDlg> CConnectionMonitorDlg::s_messageMap[] = {
    {ENotify::Clicked, IDC_CONNECTION_COMMAND, &CConnectionMonitorDlg::OnClickedCommand},
};

CConnectionMonitorDlg::CConnectionMonitorDlg(CZelDoc& doc) : CMonitorDlg(IDD_CONNECTION_MONITOR, doc)
{
    AddFields({&m_includeName, &m_include, &m_excludeName, &m_exclude, &m_notifyText, &m_notify});
}

bool CConnectionMonitorDlg::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID);
}

void CConnectionMonitorDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeCheck(dx, IDC_CONNECTION_NEWUSER, m_fields.m_bNewUser);
    ExchangeCheck(dx, IDC_CONNECTION_STARTUP, m_fields.m_bStartup);
    ExchangeComboText(dx, IDC_CONNECTION_INCLUDE, m_fields.m_strInclude);
    ExchangeComboText(dx, IDC_CONNECTION_EXCLUDE, m_fields.m_strExclude);
    ExchangeComboText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeComboText(dx, IDC_CONNECTION_NOTIFY, m_fields.m_strNotify);
}

// The remote command works on copies: only its OK brings them back.
void CConnectionMonitorDlg::OnClickedCommand()
{
    CRemoteCommandDlg dlg;
    dlg.m_strCommand = m_fields.m_strCommand;
    dlg.m_bWait = m_fields.m_bWait;
    dlg.m_nTimeout = m_fields.m_nTimeout;
    if (dlg.DoModal() != IDOK)
        return;
    m_fields.m_strCommand = dlg.m_strCommand;
    m_fields.m_bWait = dlg.m_bWait;
    m_fields.m_nTimeout = dlg.m_nTimeout;
}
