#include "monitors/MonitorCommands.h"

#include "config/ZelDoc.h"
#include "monitors/AlertMonitorDlg.h"
#include "monitors/ConnectionMonitorDlg.h"
#include "monitors/FileAccessDlg.h"
#include "monitors/VolumeMountDlg.h"
#include "platform/MessageBox.h"
#include "res/StringIds.h"

namespace
{
// The steps every monitor command shares; the dialog's m_fields carries the record's items.
template <class TDialog, class FDecode, class FRebuild>
bool EditMonitor(CZelDoc& doc, EMonitor eMonitor, unsigned nStep, FDecode fnDecode, FRebuild fnRebuild)
{
    TDialog dlg(doc);
    dlg.m_fields = fnDecode(doc.GetMonitor(eMonitor));
    if (dlg.DoModal() != IDOK)
        return false;
    // After the dialog: a visit to the response tables from inside it is a step of its own.
    CZelDoc::CUserStep step(doc, nStep);
    std::string strRecord = doc.GetMonitor(eMonitor);
    fnRebuild(strRecord, dlg.m_fields);
    doc.SetMonitor(eMonitor, std::move(strRecord));
    return true;
}
} // namespace

bool EditConnectionMonitor(CZelDoc& doc)
{
    return EditMonitor<CConnectionMonitorDlg>(doc, MONITOR_CONNECTION, IDS_STEP_CONNECTIONS, DecodeConnection,
                                              RebuildConnection);
}

bool EditAlertMonitor(CZelDoc& doc)
{
    return EditMonitor<CAlertMonitorDlg>(doc, MONITOR_ALERT, IDS_STEP_ALERTS, DecodeAlert, RebuildAlert);
}

bool EditMountMonitor(CZelDoc& doc)
{
    return EditMonitor<CVolumeMountDlg>(doc, MONITOR_MOUNT, IDS_STEP_VOLUMES, DecodeMount, RebuildMount);
}

bool EditFileAccessMonitor(CZelDoc& doc)
{
    return EditMonitor<CFileAccessDlg>(doc, MONITOR_FILEACCESS, IDS_STEP_FILEACCESS, DecodeFileAccess,
                                       RebuildFileAccess);
}
