#pragma once
#include "monitors/FileAccessRecord.h"
#include "monitors/MonitorDlg.h"
#include "monitors/PickListField.h"

// "File Access Monitor": which file accesses on the server are scanned, where
// infected files go, and what the service does. The File Access command decodes
// the FILEACCESS record into m_fields and rebuilds it from them after OK.
class CFileAccessDlg : public CMonitorDlg
{
public:
    explicit CFileAccessDlg(CZelDoc& doc);

    SFileAccessFields m_fields;

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // The directory field is enabled only while "Moved to" is ticked.
    bool OnInitDialog() override;
    void StorePickLists() override;

private:
    void OnDropDownInclude();
    void OnKillFocusInclude();
    void OnClickedMove();
    void OnDropDownMoveDir();
    void OnKillFocusMoveDir();
    void OnDropDownNotify();

    static const SMessageEntry<CFileAccessDlg> s_messageMap[];

    CPickListField m_include;
    CPickListField m_moveDir;
    CPickListField m_notify;
};
