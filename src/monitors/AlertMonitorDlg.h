#pragma once
#include "monitors/AlertRecord.h"
#include "monitors/MonitorDlg.h"
#include "monitors/PickListField.h"

// "Workstation Alert": what the service does when Sentrel raises an alert on a
// workstation. The Alerts command decodes the ALERT record into m_fields and
// rebuilds it from them after OK.
class CAlertMonitorDlg : public CMonitorDlg
{
public:
    explicit CAlertMonitorDlg(CZelDoc& doc);

    SAlertFields m_fields;

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void StorePickLists() override;

private:
    void OnDropDownNotify();
    void OnKillFocusNotify();

    static const SMessageEntry<CAlertMonitorDlg> s_messageMap[];

    CPickListField m_notify;
};
