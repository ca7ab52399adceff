#pragma once
#include "platform/Dialog.h"
#include "scanners/DosScanCommand.h"
#include "scanners/ScanFields.h"

#include <string>

class CControl;

// "DOS Quellscan Options": reads a workstation scanner command into its
// options, lets the user change them while the preview shows the command that
// OK returns, and hands the new command back in m_strCommand.
class CDosScanDlg : public CDialog
{
public:
    CDosScanDlg();

    // In: the command to edit, possibly empty. Out, after OK: the command shown.
    std::string m_strCommand;

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static const SMessageEntry<CDosScanDlg> s_messageMap[];

    void OnClickedDriveC();
    void OnClickedLocal();
    void OnClickedAllDrives();
    void OnClickedMutants();
    void OnClickedDataFiles();
    void OnClickedExecutables();
    void OnClickedBootSectors();
    void OnClickedPartitions();
    void OnClickedReport();
    void OnKillFocusReportFile();
    void OnDropDownReportFile();
    void OnKillFocusOptions();

    void Build();
    void ShowControls(const SDosScanControls& controls);
    void ChooseDrive(unsigned nID, const char* pszDrive);

    SDosScanParts m_parts;
    CPickListCombo m_reportNames{"NQSReportNames"};

    CControl* m_pOptions = nullptr;
    CControl* m_pReportFile = nullptr;
    CControl* m_pReport = nullptr;
    CControl* m_pPreview = nullptr;
    CControl* m_pLocal = nullptr;
    CControl* m_pDriveC = nullptr;
    CControl* m_pAllDrives = nullptr;
    CControl* m_pMutants = nullptr;
    CControl* m_pPartitions = nullptr;
    CControl* m_pExecutables = nullptr;
    CControl* m_pDataFiles = nullptr;
    CControl* m_pBootSectors = nullptr;
};
