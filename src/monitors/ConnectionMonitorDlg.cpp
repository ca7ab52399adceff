#include "monitors/ConnectionMonitorDlg.h"

#include "monitors/RemoteCommandDlg.h"
#include "platform/DataExchange.h"
#include "platform/FieldNormalizers.h"
#include "platform/MessageBox.h"
#include "res/ResourceIds.h"

const SMessageEntry<CConnectionMonitorDlg> CConnectionMonitorDlg::s_messageMap[] = {
    {ENotify::DropDown, IDC_CONNECTION_INCLUDE, &CConnectionMonitorDlg::OnDropDownInclude},
    {ENotify::KillFocus, IDC_CONNECTION_INCLUDE, &CConnectionMonitorDlg::OnKillFocusInclude},
    {ENotify::DropDown, IDC_CONNECTION_EXCLUDE, &CConnectionMonitorDlg::OnDropDownExclude},
    {ENotify::KillFocus, IDC_CONNECTION_EXCLUDE, &CConnectionMonitorDlg::OnKillFocusExclude},
    {ENotify::DropDown, IDC_CONNECTION_NOTIFY, &CConnectionMonitorDlg::OnDropDownNotify},
    {ENotify::KillFocus, IDC_CONNECTION_NOTIFY, &CConnectionMonitorDlg::OnKillFocusNotify},
    {ENotify::Clicked, IDC_CONNECTION_COMMAND, &CConnectionMonitorDlg::OnClickedCommand},
};

CConnectionMonitorDlg::CConnectionMonitorDlg(CZelDoc& doc)
    : CMonitorDlg(IDD_CONNECTION_MONITOR, doc),
      m_include(IDC_CONNECTION_INCLUDE, "IncludeGroups"),
      m_exclude(IDC_CONNECTION_EXCLUDE, "ExcludeGroups"),
      m_notify(IDC_CONNECTION_NOTIFY, "NotifyLists")
{
}

bool CConnectionMonitorDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CMonitorDlg::OnNotify(eNotify, nID);
}

void CConnectionMonitorDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeCheck(dx, IDC_CONNECTION_NEWUSER, m_fields.m_bNewUser);
    ExchangeCheck(dx, IDC_CONNECTION_STARTUP, m_fields.m_bStartup);
    ExchangeValueText(dx, IDC_CONNECTION_INCLUDE, m_fields.m_strInclude);
    ExchangeValueText(dx, IDC_CONNECTION_EXCLUDE, m_fields.m_strExclude);
    ExchangeValueText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeValueText(dx, IDC_CONNECTION_NOTIFY, m_fields.m_strNotify);
}

void CConnectionMonitorDlg::StorePickLists()
{
    m_include.Store(*this);
    m_exclude.Store(*this);
    m_notify.Store(*this);
}

void CConnectionMonitorDlg::OnDropDownInclude()
{
    m_include.OnDropDown(*this);
}

void CConnectionMonitorDlg::OnKillFocusInclude()
{
    NormalizeNameField(GetControl(IDC_CONNECTION_INCLUDE));
}

void CConnectionMonitorDlg::OnDropDownExclude()
{
    m_exclude.OnDropDown(*this);
}

void CConnectionMonitorDlg::OnKillFocusExclude()
{
    NormalizeNameField(GetControl(IDC_CONNECTION_EXCLUDE));
}

void CConnectionMonitorDlg::OnDropDownNotify()
{
    m_notify.OnDropDown(*this);
}

void CConnectionMonitorDlg::OnKillFocusNotify()
{
    UpperCaseFieldText(GetControl(IDC_CONNECTION_NOTIFY));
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
