/*
 * Edits a server scanner command together with the list of volumes it can name. On opening, the
 * stored volume list and the names found in the command are merged into the list box, and the
 * switches set the other controls. Handlers then change m_parts and call Build; the volume part is
 * recomputed from the list's selection. While the dialog runs, the list box itself holds the known
 * volumes, and OnAccepted writes them back to m_strVolumeList.
 */
#include "scanners/ServerScanDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "scanners/CommandWords.h"
#include "scanners/NewVolumesDlg.h"
#include "scanners/ScanFields.h"

const SMessageEntry<CServerScanDlg> CServerScanDlg::s_messageMap[] = {
    {ENotify::SelChange, IDC_NQS_VOLUMES, &CServerScanDlg::OnSelChangeVolumes},
    {ENotify::Clicked, IDC_NQS_ALLVOLUMES, &CServerScanDlg::OnClickedAllVolumes},
    {ENotify::Clicked, IDC_NQS_ADD, &CServerScanDlg::OnClickedAdd},
    {ENotify::Clicked, IDC_NQS_DEL, &CServerScanDlg::OnClickedDel},
    {ENotify::Clicked, IDC_NQS_DATAFILES, &CServerScanDlg::OnClickedDataFiles},
    {ENotify::Clicked, IDC_NQS_MUTANTS, &CServerScanDlg::OnClickedMutants},
    {ENotify::Clicked, IDC_NQS_NOREPAIR, &CServerScanDlg::OnClickedNoRepair},
    {ENotify::Clicked, IDC_NQS_REPAIR, &CServerScanDlg::OnClickedRepair},
    {ENotify::Clicked, IDC_NQS_REPAIR_BACKUP, &CServerScanDlg::OnClickedRepairWithBackups},
    {ENotify::Clicked, IDC_NQS_MOVE, &CServerScanDlg::OnClickedMove},
    {ENotify::KillFocus, IDC_NQS_MOVE_DIR, &CServerScanDlg::OnKillFocusMoveDirectory},
    {ENotify::Clicked, IDC_NQS_QUEUE, &CServerScanDlg::OnClickedQueue},
    {ENotify::KillFocus, IDC_NQS_QUEUE_NAME, &CServerScanDlg::OnKillFocusQueueName},
    // Report Filename (1060), its file (1059) and the options (1093): CScanDlg.
    // The directory (1057) and the queue (1058) are names with pick lists
    // (the header): their DropDown rows and the first step of their KillFocus.
};

namespace
{
unsigned RepairButton(ERepairMode eRepair)
{
    switch (eRepair)
    {
    case ERepairMode::Repair:
        return IDC_NQS_REPAIR;
    case ERepairMode::RepairWithBackups:
        return IDC_NQS_REPAIR_BACKUP;
    case ERepairMode::Move:
        return IDC_NQS_MOVE;
    case ERepairMode::NoRepair:
        break;
    }
    // NoRepair leaves the switch to end here, so a mode without a case of its own would also show
    // as no repair.
    return IDC_NQS_NOREPAIR;
}
} // namespace

CServerScanDlg::CServerScanDlg() : CScanDlg(IDD_SERVER_SCAN)
{
    AddFields({&m_moveDirectoryName, &m_backupDirNames, &m_queueNameText, &m_printQueueNames});
}

bool CServerScanDlg::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CScanDlg::OnOwnNotify(eNotify, nID);
}

void CServerScanDlg::DoDataExchange(CDataExchange& dx)
{
    CScanDlg::DoDataExchange(dx);
    m_pAdd = &dx.PrepareControl(IDC_NQS_ADD);
    m_pDel = &dx.PrepareControl(IDC_NQS_DEL);
    m_pAllVolumes = &dx.PrepareControl(IDC_NQS_ALLVOLUMES);
    m_pVolumes = &dx.PrepareControl(IDC_NQS_VOLUMES);
    m_pDataFiles = &dx.PrepareControl(IDC_NQS_DATAFILES);
    m_pMutants = &dx.PrepareControl(IDC_NQS_MUTANTS);
    m_pQueue = &dx.PrepareControl(IDC_NQS_QUEUE);
    m_pQueueName = &dx.PrepareControl(IDC_NQS_QUEUE_NAME);
    m_pMoveDirectory = &dx.PrepareControl(IDC_NQS_MOVE_DIR);
    m_pMoveGroup = &dx.PrepareControl(IDC_NQS_MOVE_GROUP);
}

bool CServerScanDlg::OnInitDialog()
{
    CScanDlg::OnInitDialog();
    // The sorted volumes wait in a local until the command has been accepted; a refused command
    // leaves the list box unfilled.
    std::vector<SVolumeEntry> volumes = SortVolumeNames(SplitVolumeList(m_strVolumeList));

    std::optional<SServerScanReading> reading = ReadServerScanCommand(m_strCommand);
    if (!reading)
    {
        RefuseCommand(SERVER_SCAN_PROGRAM);
        return true;
    }
    m_parts = std::move(reading->parts);
    // For "NQUELLSC SYS: VOL1:" both names are handed over to be found or added, and selected. The
    // volume part itself stays as it was read: recomputing it from the selection would lose "
    // %VOLID", which gives the list no name.
    FillVolumes(AddVolumeNames(std::move(volumes), reading->controls.volumeNames));
    ShowControls(reading->controls);
    Build();
    return true;
}

// The controls start as the template makes them and take the defaults of an
// empty command, or what the command's words made them.
void CServerScanDlg::ShowControls(const SServerScanControls& controls)
{
    // After a %VOLID word the box is unticked and disabled, and so are the list and its two
    // buttons, which keeps these controls from replacing the placeholder.
    m_pAllVolumes->SetCheck(controls.bAllVolumes);
    m_pAllVolumes->Enable(controls.bAllVolumesEnabled);
    EnableVolumeChoice(controls.bVolumeChoice);
    m_pDataFiles->SetCheck(controls.bDataFiles);
    m_pMutants->SetCheck(controls.bMutants);
    CheckRadioButton(IDC_NQS_NOREPAIR, IDC_NQS_MOVE, RepairButton(controls.eRepair));
    // Only the enabled state is set here and for the queue below; otherwise the template's state
    // stands.
    if (controls.bMoveDirectory)
    {
        m_pMoveGroup->Enable(true);
        m_pMoveDirectory->Enable(true);
        m_pMoveDirectory->SetText(controls.strMoveDirectory);
    }
    if (controls.bQueue)
    {
        m_pQueue->SetCheck(1);
        m_pQueueName->Enable(true);
        m_pQueueName->SetText(controls.strQueueName);
    }
    ShowReportAndOptions(controls.bReport, controls.strReportFile, controls.strOptions);
}

std::string CServerScanDlg::BuildCommand(const SServerScanParts& parts) const
{
    return BuildServerScanCommand(parts);
}

// --- volumes

std::vector<SVolumeEntry> CServerScanDlg::VolumeEntries() const
{
    std::vector<SVolumeEntry> entries;
    entries.reserve(m_pVolumes->GetItems().size());
    for (const CControl::SItem& item : m_pVolumes->GetItems())
        entries.push_back({item.strText, item.bSelected});
    return entries;
}

// The entries come in the list's order, so each one is appended.
void CServerScanDlg::FillVolumes(const std::vector<SVolumeEntry>& entries)
{
    // The reset drops the lines with their selection, so the entries must be a copy taken
    // beforehand, as VolumeEntries makes, and each selected one is selected again below.
    m_pVolumes->ResetContent();
    m_pVolumes->InitStorage(entries.size());
    for (const SVolumeEntry& entry : entries)
    {
        int nLine = m_pVolumes->AddString(entry.strName);
        if (entry.bSelected)
            m_pVolumes->SetSel(nLine, true);
    }
}

void CServerScanDlg::EnableVolumeChoice(bool bEnable)
{
    m_pVolumes->Enable(bEnable);
    m_pAdd->Enable(bEnable);
    m_pDel->Enable(bEnable);
}

void CServerScanDlg::VolumesFromSelection()
{
    // Built afresh each time: SYS: and VOL1: selected give " SYS: VOL1:", and no selection gives
    // an empty part.
    m_parts.strVolumes.clear();
    for (int nLine : m_pVolumes->GetSelItems())
    {
        m_parts.strVolumes += ' ';
        m_parts.strVolumes += m_pVolumes->GetItemText(nLine);
    }
    Build();
}

void CServerScanDlg::OnSelChangeVolumes()
{
    VolumesFromSelection();
}

void CServerScanDlg::OnClickedAllVolumes()
{
    if (!m_pAllVolumes->GetCheck())
    {
        EnableVolumeChoice(true);
        // Disabling the list left its selection alone, so unticking brings the chosen names back
        // in place of " /ALLVOLUMES".
        VolumesFromSelection();
        return;
    }
    m_parts.strVolumes = " /ALLVOLUMES";
    EnableVolumeChoice(false);
    Build();
}

void CServerScanDlg::OnClickedAdd()
{
    CNewVolumesDlg dlg;
    // Cancel or an empty line leaves the list and the command untouched.
    if (dlg.DoModal() != IDOK || dlg.m_strNewVolumes.empty())
        return;
    std::vector<std::string> names;
    // The volume list joins its names with ',': a comma typed is a separator too,
    // never part of a name that would read back as two.
    for (const SCommandWord& word : SplitCommandWords(dlg.m_strNewVolumes, " ,"))
    {
        std::string strName(word.strText);
        // The command reader takes a word without a slash for a volume only if it holds a ':', and
        // drops it otherwise. So "SYS" becomes "SYS:", while "SYS:DATA" stays as typed.
        if (strName.find(':') == std::string::npos)
            strName += ':';
        names.push_back(std::move(strName));
    }
    FillVolumes(AddVolumeNames(VolumeEntries(), names));
    // The keyboard's line goes to the first volume added, which the list scrolls to.
    if (!names.empty())
        if (const int nLine = m_pVolumes->FindStringExact(-1, names.front()); nLine >= 0)
            m_pVolumes->SetCaretIndex(nLine);
    // The list was refilled by code, so the part is recomputed here rather than left to a
    // selection notification.
    VolumesFromSelection();
}

void CServerScanDlg::OnClickedDel()
{
    // With nothing selected there is nothing to confirm, so no question is asked.
    if (m_pVolumes->GetSelCount() == 0)
        return;
    if (ShowMessageBox(IDS_DELETE_PICK_ITEMS, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // Keeps the unselected lines. With SYS:, VOL1: and VOL2: listed and VOL1: selected, SYS: and
    // VOL2: remain, and the volume part goes from " VOL1:" to empty.
    std::vector<SVolumeEntry> kept;
    for (const CControl::SItem& item : m_pVolumes->GetItems())
    {
        if (!item.bSelected)
            kept.push_back({item.strText, false});
    }
    FillVolumes(kept);
    VolumesFromSelection();
}

// --- what to check

void CServerScanDlg::OnClickedDataFiles()
{
    m_parts.strFiles = m_pDataFiles->GetCheck() ? " /DOALLFILES" : "";
    Build();
}

void CServerScanDlg::OnClickedMutants()
{
    m_parts.strMutants = m_pMutants->GetCheck() ? " /MUTANTS" : "";
    Build();
}

// --- repair

void CServerScanDlg::ChooseRepair(unsigned nID, const char* pszRepair, const char* pszMove)
{
    // The button and the two texts must agree with RepairMode, which finds the button again from
    // the parts when the command is next read: " /DISINFECT" with " /MOVE" is repair with backups,
    // " /MOVE" alone is move.
    CheckRadioButton(IDC_NQS_NOREPAIR, IDC_NQS_MOVE, nID);
    m_parts.strRepair = pszRepair;
    m_parts.strMove = pszMove;
    // The first character is read, so "no move" is passed as an empty string, not as null.
    const bool bMove = *pszMove != '\0';
    m_pMoveGroup->Enable(bMove);
    m_pMoveDirectory->Enable(bMove);
    if (!bMove)
    {
        // Without its switch the directory would attach to whatever part comes before it. The
        // field keeps its text for a later choice.
        m_parts.strMoveDirectory.clear();
        Build();
        return;
    }
    SetFocus(IDC_NQS_MOVE_DIR);
    // Takes up a directory already in the field without waiting for it to lose the focus:
    // "SYS:BACK" gives " /MOVE=SYS:BACK" at once. It also calls Build, so this path needs no call
    // of its own.
    OnKillFocusMoveDirectory();
}

void CServerScanDlg::OnClickedNoRepair()
{
    ChooseRepair(IDC_NQS_NOREPAIR, "", "");
}

void CServerScanDlg::OnClickedRepair()
{
    ChooseRepair(IDC_NQS_REPAIR, " /DISINFECT", "");
}

void CServerScanDlg::OnClickedRepairWithBackups()
{
    ChooseRepair(IDC_NQS_REPAIR_BACKUP, " /DISINFECT", " /MOVE");
}

void CServerScanDlg::OnClickedMove()
{
    ChooseRepair(IDC_NQS_MOVE, "", " /MOVE");
}

void CServerScanDlg::OnKillFocusMoveDirectory()
{
    // An empty field gives no "=", which leaves a plain " /MOVE".
    m_parts.strMoveDirectory = ValuePart(m_pMoveDirectory->GetText());
    Build();
}

// --- output

void CServerScanDlg::OnClickedQueue()
{
    if (m_pQueue->GetCheck())
    {
        // The bare switch is an interim state, since the reader accepts /QUEUE only with a "=".
        // The focus therefore goes to the name field, and OnKillFocusQueueName turns printing off
        // if the name is still empty.
        m_parts.strQueue = " /QUEUE";
        m_pQueueName->Enable(true);
        SetFocus(IDC_NQS_QUEUE_NAME);
    }
    else
    {
        m_parts.strQueue.clear();
        // The name goes with its switch, as for the report file and the move directory.
        m_parts.strQueueName.clear();
        m_pQueueName->Enable(false);
    }
    Build();
}

void CServerScanDlg::OnKillFocusQueueName()
{
    m_parts.strQueueName = ValuePart(m_pQueueName->GetText());
    // Printing that is already off needs no queue (the field can keep the focus
    // after the message below turned it off).
    if (m_parts.strQueueName.empty() && m_pQueue->GetCheck())
    {
        ShowMessageBox(IDS_NEED_PRINT_QUEUE, MB_OK | MB_ICONEXCLAMATION);
        // The name part is already empty here, so clearing the switch removes the queue from the
        // command altogether.
        m_parts.strQueue.clear();
        m_pQueueName->Enable(false);
        m_pQueue->SetCheck(0);
    }
    Build();
}

// --- accepting

void CServerScanDlg::OnAccepted()
{
    // Takes every line, selected or not: the selection travels in m_strCommand, while this list
    // records which volumes are known.
    std::vector<std::string> names;
    names.reserve(m_pVolumes->GetItems().size());
    for (const CControl::SItem& item : m_pVolumes->GetItems())
        names.push_back(item.strText);
    m_strVolumeList = JoinVolumeList(names);
}
