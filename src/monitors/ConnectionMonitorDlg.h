#pragma once
#include "fields/PickListField.h"
#include "fields/TextFields.h"
#include "monitors/ConnectionRecord.h"
#include "monitors/MonitorDlg.h"
#include "res/ResourceIds.h"

// "Sentrel Enforcement on Workstations": when and which connections the
// connection monitor checks, and what it does; "&Command..." opens the remote
// command. The Connections command decodes the CONNECTION record into m_fields
// and rebuilds it from them after OK.
class CConnectionMonitorDlg : public CMonitorDlg
{
public:
    explicit CConnectionMonitorDlg(CZelDoc& doc);

    SConnectionFields m_fields;

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnClickedCommand();

    static const SMessageEntry<CConnectionMonitorDlg> s_messageMap[];

    CNameField m_includeName{IDC_CONNECTION_INCLUDE};
    CPickListField m_include{IDC_CONNECTION_INCLUDE, "IncludeGroups"};
    CNameField m_excludeName{IDC_CONNECTION_EXCLUDE};
    CPickListField m_exclude{IDC_CONNECTION_EXCLUDE, "ExcludeGroups"};
    CUpperCaseField m_notifyText{IDC_CONNECTION_NOTIFY};
    CPickListField m_notify{IDC_CONNECTION_NOTIFY, "NotifyLists"};
};
