/*
 * Gives the server scan tests short names for the dialog's controls and a fixture that takes the
 * dialog from opening to a confirmed OK. A test sets up nested dialogs with ExpectNewVolumes first
 * and then calls Run with the user's actions. The dialog is a member, so its command, volume list
 * and controls can still be read after Run returns.
 */
#pragma once
#include "scanners/ServerScanDlg.h"

#include "ScannerDlgFixture.h"
#include "res/ResourceIds.h"

#include <functional>
#include <string>

namespace server_scan_test
{
constexpr unsigned VOLUMES = IDC_NQS_VOLUMES, ALLVOL = IDC_NQS_ALLVOLUMES, ADD = IDC_NQS_ADD,
                   DEL = IDC_NQS_DEL, DATA = IDC_NQS_DATAFILES, MUT = IDC_NQS_MUTANTS,
                   NOREPAIR = IDC_NQS_NOREPAIR, REPAIR = IDC_NQS_REPAIR, BACKUPS = IDC_NQS_REPAIR_BACKUP,
                   MOVE = IDC_NQS_MOVE, MOVEGROUP = IDC_NQS_MOVE_GROUP, MOVEDIR = IDC_NQS_MOVE_DIR,
                   REPORT = IDC_SCAN_REPORT, REPORTFILE = IDC_SCAN_REPORT_FILE, QUEUE = IDC_NQS_QUEUE,
                   QUEUENAME = IDC_NQS_QUEUE_NAME, OPTIONS = IDC_SCAN_OPTIONS, PREVIEW = IDC_SCAN_PREVIEW,
                   NEWNAMES = IDC_NEW_VOLUMES_TEXT;

class ServerScanDlgTest : public ScannerDlgTest
{
protected:
    // Opens the dialog, lets fnUser act, then presses OK and confirms, unless
    // fnUser ended the dialog.
    int Run(const std::string& strCommand, const std::string& strVolumeList,
            const std::function<void(CServerScanDlg&)>& fnUser)
    {
        m_dlg.m_strCommand = strCommand;
        m_dlg.m_strVolumeList = strVolumeList;
        m_runner.Expect<CServerScanDlg>(IDD_SERVER_SCAN, [&](CServerScanDlg& dlg) {
            fnUser(dlg);
            if (dlg.IsEnded())
                return;
            // Comes before the click, because the question is raised and answered inside it.
            m_boxes.Answer(IDOK);
            dlg.Click(IDOK);
        });
        return m_dlg.DoModal();
    }

    // The user presses Add, types strTyped into New Volumes and leaves it with nButton.
    void ExpectNewVolumes(const std::string& strTyped, unsigned nButton = IDOK)
    {
        // Captures copies: the function runs later, when Add opens the dialog, and by then a
        // temporary string passed as strTyped is gone.
        m_runner.Expect(IDD_NEW_VOLUMES, [strTyped, nButton](CDialog& dlg) {
            dlg.Type(NEWNAMES, strTyped);
            dlg.Click(nButton);
        });
    }

    static std::string Preview(CDialog& dlg) { return dlg.GetControl(PREVIEW).GetText(); }

    CServerScanDlg m_dlg;
};

} // namespace server_scan_test
