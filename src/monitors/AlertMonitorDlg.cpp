/*
 * Moves the response and notify texts between m_fields and their controls; two field objects share
 * the notify control.
 */
#include "monitors/AlertMonitorDlg.h"

#include "platform/DataExchange.h"

CAlertMonitorDlg::CAlertMonitorDlg(CZelDoc& doc) : CMonitorDlg(IDD_ALERT_MONITOR, doc)
{
    AddFields({&m_notifyText, &m_notify});
}

void CAlertMonitorDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeComboText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeComboText(dx, IDC_NOTIFY, m_fields.m_strNotify);
}
