#pragma once
#include "fields/PickListField.h"
#include "fields/TextFields.h"
#include "monitors/MonitorDlg.h"
#include "monitors/MountRecord.h"
#include "res/ResourceIds.h"

// "Volume Mount Monitor": the server scanner command run on volumes when they are
// mounted and when the scheduler starts, and what the service does with its
// results. The Volumes command decodes the MOUNT record into m_fields and
// rebuilds it from them after OK.
class CVolumeMountDlg : public CMonitorDlg
{
public:
    explicit CVolumeMountDlg(CZelDoc& doc);

    SMountFields m_fields;

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnClickedScanner();

    static const SMessageEntry<CVolumeMountDlg> s_messageMap[];

    CRecordValueField m_commandText{IDC_MOUNT_COMMAND};
    CPickListField m_command{IDC_MOUNT_COMMAND, "QS-NetWare"};
    CUpperCaseField m_notifyText{IDC_NOTIFY};
    CPickListField m_notify{IDC_NOTIFY, "NotifyLists"};
};
