#pragma once
#include "monitors/ConnectionRecord.h"
#include "monitors/MonitorDlg.h"
#include "monitors/PickListField.h"

// "Sentrel Enforcement on Workstations": when and which connections the
// connection monitor checks, and what it does; "&Command..." opens the remote
// command. The Connections command decodes the CONNECTION record into m_fields
// and rebuilds it from them after OK.
class CConnectionMonitorDlg : public CMonitorDlg
{
public:
    explicit CConnectionMonitorDlg(CZelDoc& doc);

    SConnectionFields m_fields;

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void StorePickLists() override;

private:
    void OnDropDownInclude();
    void OnKillFocusInclude();
    void OnDropDownExclude();
    void OnKillFocusExclude();
    void OnDropDownNotify();
    void OnKillFocusNotify();
    void OnClickedCommand();

    static const SMessageEntry<CConnectionMonitorDlg> s_messageMap[];

    CPickListField m_include;
    CPickListField m_exclude;
    CPickListField m_notify;
};
