#pragma once
#include "fields/PickListField.h"
#include "fields/TextFields.h"
#include "monitors/AlertRecord.h"
#include "monitors/MonitorDlg.h"
#include "res/ResourceIds.h"

// "Workstation Alert": what the service does when Sentrel raises an alert on a
// workstation. The Alerts command decodes the ALERT record into m_fields and
// rebuilds it from them after OK.
class CAlertMonitorDlg : public CMonitorDlg
{
public:
    explicit CAlertMonitorDlg(CZelDoc& doc);

    SAlertFields m_fields;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // Every row is a field's: DropDown and KillFocus of the notify list, and
    // the Response field's.
    CUpperCaseField m_notifyText{IDC_NOTIFY};
    CPickListField m_notify{IDC_NOTIFY, "NotifyLists"};
};
