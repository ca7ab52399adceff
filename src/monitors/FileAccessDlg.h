#pragma once
#include "fields/PickListField.h"
#include "fields/TextFields.h"
#include "monitors/FileAccessRecord.h"
#include "monitors/MonitorDlg.h"
#include "res/ResourceIds.h"

// "File Access Monitor": which file accesses on the server are scanned, where
// infected files go, and what the service does. The File Access command decodes
// the FILEACCESS record into m_fields and rebuilds it from them after OK.
class CFileAccessDlg : public CMonitorDlg
{
public:
    explicit CFileAccessDlg(CZelDoc& doc);

    SFileAccessFields m_fields;

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override;
    // The directory field is enabled only while "Moved to" is ticked.
    bool OnInitDialog() override;

private:
    void OnClickedMove();

    static const SMessageEntry<CFileAccessDlg> s_messageMap[];

    // The directory is stored even while "Moved to" is unticked; the notify
    // list is kept as typed here: it has no kill-focus row.
    CPickListField m_moveDir{IDC_FILEACCESS_MOVE_DIR, "FileAccessMoveDirs"};
    CNameField m_moveDirName{IDC_FILEACCESS_MOVE_DIR};
    CPickListField m_include{IDC_FILEACCESS_INCLUDE, "FileAccessIncludeGroups"};
    CNameField m_includeName{IDC_FILEACCESS_INCLUDE};
    CRecordValueField m_notifyText{IDC_NOTIFY};
    CPickListField m_notify{IDC_NOTIFY, "NotifyLists"};
};
