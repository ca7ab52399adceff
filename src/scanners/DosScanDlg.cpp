/*
 * Edits a workstation scanner command as a set of text parts. On opening, the command is read into
 * m_parts and a set of control states, and ShowControls puts those states on screen. After that a
 * click rewrites the part it concerns and ends in Build, which joins the parts into m_strCommand
 * and the preview. The command comes from m_parts, not from the check boxes, so a handler that
 * changes one must keep the other in step.
 */
#include "scanners/DosScanDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

const SMessageEntry<CDosScanDlg> CDosScanDlg::s_messageMap[] = {
    {ENotify::Clicked, IDC_DOS_DRIVE_C, &CDosScanDlg::OnClickedDriveC},
    {ENotify::Clicked, IDC_DOS_LOCAL, &CDosScanDlg::OnClickedLocal},
    {ENotify::Clicked, IDC_DOS_ALLDRIVES, &CDosScanDlg::OnClickedAllDrives},
    {ENotify::Clicked, IDC_DOS_MUTANTS, &CDosScanDlg::OnClickedMutants},
    {ENotify::Clicked, IDC_DOS_DATAFILES, &CDosScanDlg::OnClickedDataFiles},
    {ENotify::Clicked, IDC_DOS_EXECUTABLES, &CDosScanDlg::OnClickedExecutables},
    {ENotify::Clicked, IDC_DOS_BOOT, &CDosScanDlg::OnClickedBootSectors},
    {ENotify::Clicked, IDC_DOS_PARTITIONS, &CDosScanDlg::OnClickedPartitions},
    // Report Filename (1060), its file (1059) and the options (1093): CScanDlg.
};

CDosScanDlg::CDosScanDlg() : CScanDlg(IDD_DOS_SCAN) {}

bool CDosScanDlg::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    // The own table goes first; what it does not handle passes to CScanDlg, which serves the
    // report and options controls.
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CScanDlg::OnOwnNotify(eNotify, nID);
}

void CDosScanDlg::DoDataExchange(CDataExchange& dx)
{
    // ShowControls and the click handlers use the pointers set here without a null test, so this
    // must run before them.
    CScanDlg::DoDataExchange(dx);
    m_pLocal = &dx.PrepareControl(IDC_DOS_LOCAL);
    m_pDriveC = &dx.PrepareControl(IDC_DOS_DRIVE_C);
    m_pAllDrives = &dx.PrepareControl(IDC_DOS_ALLDRIVES);
    m_pMutants = &dx.PrepareControl(IDC_DOS_MUTANTS);
    m_pPartitions = &dx.PrepareControl(IDC_DOS_PARTITIONS);
    m_pExecutables = &dx.PrepareControl(IDC_DOS_EXECUTABLES);
    m_pDataFiles = &dx.PrepareControl(IDC_DOS_DATAFILES);
    m_pBootSectors = &dx.PrepareControl(IDC_DOS_BOOT);
}

bool CDosScanDlg::OnInitDialog()
{
    CScanDlg::OnInitDialog();
    std::optional<SDosScanReading> reading = ReadDosScanCommand(m_strCommand);
    if (!reading)
    {
        // Returning before Build keeps the refused command from being replaced by one made of
        // empty parts.
        RefuseCommand(DOS_SCAN_PROGRAM);
        return true;
    }
    m_parts = std::move(reading->parts);
    ShowControls(reading->controls);
    // Rebuilding at once makes the preview and m_strCommand agree with the parts even if the user
    // changes nothing.
    Build();
    return true;
}

// The controls start as the template makes them; the check boxes then take the
// defaults of an empty command, or what the command's words made them.
void CDosScanDlg::ShowControls(const SDosScanControls& controls)
{
    m_pDriveC->SetCheck(controls.eDrive == EDosDrive::DriveC);
    m_pLocal->SetCheck(controls.eDrive == EDosDrive::Local);
    m_pAllDrives->SetCheck(controls.eDrive == EDosDrive::AllDrives);
    m_pExecutables->SetCheck(controls.bExecutables);
    m_pDataFiles->SetCheck(controls.bDataFiles);
    m_pBootSectors->SetCheck(controls.bBootSectors);
    m_pPartitions->SetCheck(controls.bPartitions);
    m_pMutants->SetCheck(controls.bMutants);
    ShowReportAndOptions(controls.bReport, controls.strReportFile, controls.strOptions);
}

std::string CDosScanDlg::BuildCommand(const SDosScanParts& parts) const
{
    return BuildDosScanCommand(parts);
}

void CDosScanDlg::ChooseDrive(unsigned nID, const char* pszDrive)
{
    // The text brings its own leading blank, as the other switches set in this dialog do.
    m_parts.strDrive = pszDrive;
    // Clears the other buttons by id range, so the id of IDC_DOS_LOCAL must lie between these two.
    CheckRadioButton(IDC_DOS_DRIVE_C, IDC_DOS_ALLDRIVES, nID);
    Build();
}

void CDosScanDlg::OnClickedDriveC()
{
    ChooseDrive(IDC_DOS_DRIVE_C, " C:");
}

void CDosScanDlg::OnClickedLocal()
{
    ChooseDrive(IDC_DOS_LOCAL, " /LOCAL");
}

void CDosScanDlg::OnClickedAllDrives()
{
    ChooseDrive(IDC_DOS_ALLDRIVES, " /ALLDRIVES");
}

void CDosScanDlg::OnClickedMutants()
{
    m_parts.strMutants = m_pMutants->GetCheck() ? " /MUTANTS" : "";
    Build();
}

// Data files imply executables.
void CDosScanDlg::OnClickedDataFiles()
{
    // Unticking falls back to what the executables box says: still ticked, it turns " /DOALLFILES"
    // into an empty part.
    if (!m_pDataFiles->GetCheck())
        return OnClickedExecutables();
    m_parts.strFiles = " /DOALLFILES";
    m_pExecutables->SetCheck(1);
    Build();
}

void CDosScanDlg::OnClickedExecutables()
{
    if (m_pExecutables->GetCheck())
    {
        m_parts.strFiles.clear();
    }
    else
    {
        // " /NOFILES" and " /DOALLFILES" share one part, so data files cannot stay ticked here.
        m_parts.strFiles = " /NOFILES";
        m_pDataFiles->SetCheck(0);
    }
    Build();
}

// Partitions imply boot sectors.
void CDosScanDlg::OnClickedBootSectors()
{
    // Ticking boot sectors does not bring partitions back. From both ticked (empty part),
    // unticking boot gives " /NOBOOT" and clears partitions; ticking boot again then gives "
    // /NOPART", and ticking partitions empties the part.
    if (m_pBootSectors->GetCheck())
        return OnClickedPartitions();
    m_parts.strBoot = " /NOBOOT";
    m_pPartitions->SetCheck(0);
    Build();
}

void CDosScanDlg::OnClickedPartitions()
{
    if (m_pPartitions->GetCheck())
    {
        m_parts.strBoot.clear();
        m_pBootSectors->SetCheck(1);
    }
    else
    {
        m_parts.strBoot = " /NOPART";
    }
    Build();
}
