#pragma once
#include "monitors/MonitorDlg.h"
#include "monitors/MountRecord.h"
#include "monitors/PickListField.h"

// "Volume Mount Monitor": the server scanner command run on volumes when they are
// mounted and when the scheduler starts, and what the service does with its
// results. The Volumes command decodes the MOUNT record into m_fields and
// rebuilds it from them after OK.
class CVolumeMountDlg : public CMonitorDlg
{
public:
    explicit CVolumeMountDlg(CZelDoc& doc);

    SMountFields m_fields;

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void StorePickLists() override;

private:
    void OnDropDownCommand();
    void OnClickedScanner();
    void OnDropDownNotify();
    void OnKillFocusNotify();

    static const SMessageEntry<CVolumeMountDlg> s_messageMap[];

    CPickListField m_command;
    CPickListField m_notify;
};
