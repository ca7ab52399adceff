#pragma once
#include "scanners/DosScanCommand.h"
#include "scanners/ScanDlg.h"

#include <string>

class CControl;

// "DOS Quellscan Options": reads a workstation scanner command into its
// options, lets the user change them while the preview shows the command that
// OK returns, and hands the new command back in m_strCommand.
class CDosScanDlg : public CScanDlg<SDosScanParts>
{
public:
    CDosScanDlg();

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    std::string BuildCommand(const SDosScanParts& parts) const override;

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

    void ShowControls(const SDosScanControls& controls);
    void ChooseDrive(unsigned nID, const char* pszDrive);

    CControl* m_pLocal = nullptr;
    CControl* m_pDriveC = nullptr;
    CControl* m_pAllDrives = nullptr;
    CControl* m_pMutants = nullptr;
    CControl* m_pPartitions = nullptr;
    CControl* m_pExecutables = nullptr;
    CControl* m_pDataFiles = nullptr;
    CControl* m_pBootSectors = nullptr;
};
