#pragma once
#include "scanners/ScanDlg.h"
#include "scanners/ServerScanCommand.h"
#include "scanners/VolumeList.h"

#include <string>
#include <vector>

class CControl;

// "NetWare Quellscan Options": reads a server scanner command into its options
// and volumes, lets the user change them while the preview shows the command
// that OK returns, and hands the new command and the volume list back.
class CServerScanDlg : public CScanDlg<SServerScanParts>
{
public:
    CServerScanDlg();
    // In: the volumes to offer, "SYS:,VOL1:". Out, after OK only: every line of
    // the volume list, joined with ",".
    std::string m_strVolumeList;

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    std::string BuildCommand(const SServerScanParts& parts) const override;
    // After OK and the pick lists: the volume list.
    void OnAccepted() override;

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
    void OnClickedQueue();
    void OnKillFocusQueueName();

    void VolumesFromSelection();
    void ShowControls(const SServerScanControls& controls);
    void EnableVolumeChoice(bool bEnable);
    std::vector<SVolumeEntry> VolumeEntries() const;
    void FillVolumes(const std::vector<SVolumeEntry>& entries);
    void ChooseRepair(unsigned nID, const char* pszRepair, const char* pszMove);

    CNameField m_moveDirectoryName{IDC_NQS_MOVE_DIR};
    CPickListField m_backupDirNames{IDC_NQS_MOVE_DIR, "NQSBackupDirNames"};
    CNameField m_queueNameText{IDC_NQS_QUEUE_NAME};
    CPickListField m_printQueueNames{IDC_NQS_QUEUE_NAME, "NQSPrintQueueNames"};

    CControl* m_pAdd = nullptr;
    CControl* m_pDel = nullptr;
    CControl* m_pAllVolumes = nullptr;
    CControl* m_pVolumes = nullptr;
    CControl* m_pDataFiles = nullptr;
    CControl* m_pMutants = nullptr;
    CControl* m_pQueue = nullptr;
    CControl* m_pQueueName = nullptr;
    CControl* m_pMoveDirectory = nullptr;
    CControl* m_pMoveGroup = nullptr;
};
