#include "monitors/AlertMonitorDlg.h"

#include "platform/DataExchange.h"
#include "platform/FieldNormalizers.h"
#include "res/ResourceIds.h"

const SMessageEntry<CAlertMonitorDlg> CAlertMonitorDlg::s_messageMap[] = {
    {ENotify::DropDown, IDC_NOTIFY, &CAlertMonitorDlg::OnDropDownNotify},
    {ENotify::KillFocus, IDC_NOTIFY, &CAlertMonitorDlg::OnKillFocusNotify},
};

CAlertMonitorDlg::CAlertMonitorDlg(CZelDoc& doc)
    : CMonitorDlg(IDD_ALERT_MONITOR, doc), m_notify(IDC_NOTIFY, "NotifyLists")
{
}

bool CAlertMonitorDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CMonitorDlg::OnNotify(eNotify, nID);
}

void CAlertMonitorDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeValueText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeValueText(dx, IDC_NOTIFY, m_fields.m_strNotify);
}

void CAlertMonitorDlg::StorePickLists()
{
    m_notify.Store(*this);
}

void CAlertMonitorDlg::OnDropDownNotify()
{
    m_notify.OnDropDown(*this);
}

void CAlertMonitorDlg::OnKillFocusNotify()
{
    UpperCaseFieldText(GetControl(IDC_NOTIFY));
}
