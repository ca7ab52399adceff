#pragma once
#include "platform/Dialog.h"
#include "scanners/ScanFields.h"
#include "scanners/ServerScanCommand.h"
#include "scanners/VolumeList.h"

#include <string>
#include <vector>

class CControl;

// "NetWare Quellscan Options": reads a server scanner command into its options
// and volumes, lets the user change them while the preview shows the command
// that OK returns, and hands the new command and the volume list back.
class CServerScanDlg : public CDialog
{
public:
    CServerScanDlg();

    // In: the command to edit, possibly empty. Out, after OK: the command shown.
    std::string m_strCommand;
    // In: the volumes to offer, "SYS:,VOL1:". Out, after OK only: every line of
    // the volume list, joined with ",".
    std::string m_strVolumeList;

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static const SMessageEntry<CServerScanDlg> s_messageMap[];

    void OnSelChangeVolumes();
    void OnClickedAllVolumes();
    void OnClickedAdd();
    void OnClickedDel();
    void OnClickedDataFiles();
    void OnClickedMutants();
    void OnClickedNoRepair();
    void OnClickedRepair();
    void OnClickedRepairWithBackups();
    void OnClickedMove();
    void OnKillFocusMoveDirectory();
    void OnDropDownMoveDirectory();
    void OnClickedReport();
    void OnKillFocusReportFile();
    void OnDropDownReportFile();
    void OnClickedQueue();
    void OnKillFocusQueueName();
    void OnDropDownQueueName();
    void OnKillFocusOptions();

    void Build();
    void VolumesFromSelection();
    void ShowControls(const SServerScanControls& controls);
    void EnableVolumeChoice(bool bEnable);
    std::vector<SVolumeEntry> VolumeEntries() const;
    void FillVolumes(const std::vector<SVolumeEntry>& entries);
    void ChooseRepair(unsigned nID, const char* pszRepair, const char* pszMove);

    SServerScanParts m_parts;
    CPickListCombo m_reportNames{"NQSReportNames"};
    CPickListCombo m_backupDirNames{"NQSBackupDirNames"};
    CPickListCombo m_printQueueNames{"NQSPrintQueueNames"};

    CControl* m_pOptions = nullptr;
    CControl* m_pPreview = nullptr;
    CControl* m_pAdd = nullptr;
    CControl* m_pDel = nullptr;
    CControl* m_pAllVolumes = nullptr;
    CControl* m_pVolumes = nullptr;
    CControl* m_pDataFiles = nullptr;
    CControl* m_pMutants = nullptr;
    CControl* m_pReport = nullptr;
    CControl* m_pReportFile = nullptr;
    CControl* m_pQueue = nullptr;
    CControl* m_pQueueName = nullptr;
    CControl* m_pMoveDirectory = nullptr;
    CControl* m_pMoveGroup = nullptr;
};
