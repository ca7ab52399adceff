#include "monitors/FileAccessDlg.h"

#include "platform/DataExchange.h"
#include "platform/FieldNormalizers.h"
#include "res/ResourceIds.h"

// The notify list is kept as typed here: it has no kill-focus row.
const SMessageEntry<CFileAccessDlg> CFileAccessDlg::s_messageMap[] = {
    {ENotify::DropDown, IDC_FILEACCESS_INCLUDE, &CFileAccessDlg::OnDropDownInclude},
    {ENotify::KillFocus, IDC_FILEACCESS_INCLUDE, &CFileAccessDlg::OnKillFocusInclude},
    {ENotify::Clicked, IDC_FILEACCESS_MOVE, &CFileAccessDlg::OnClickedMove},
    {ENotify::DropDown, IDC_FILEACCESS_MOVE_DIR, &CFileAccessDlg::OnDropDownMoveDir},
    {ENotify::KillFocus, IDC_FILEACCESS_MOVE_DIR, &CFileAccessDlg::OnKillFocusMoveDir},
    {ENotify::DropDown, IDC_NOTIFY, &CFileAccessDlg::OnDropDownNotify},
};

CFileAccessDlg::CFileAccessDlg(CZelDoc& doc)
    : CMonitorDlg(IDD_FILE_ACCESS, doc),
      m_include(IDC_FILEACCESS_INCLUDE, "FileAccessIncludeGroups"),
      m_moveDir(IDC_FILEACCESS_MOVE_DIR, "FileAccessMoveDirs"),
      m_notify(IDC_NOTIFY, "NotifyLists")
{
}

bool CFileAccessDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CMonitorDlg::OnNotify(eNotify, nID);
}

void CFileAccessDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeCheck(dx, IDC_FILEACCESS_READS, m_fields.m_bScanReads);
    ExchangeCheck(dx, IDC_FILEACCESS_WRITES, m_fields.m_bScanWrites);
    ExchangeCheck(dx, IDC_FILEACCESS_DATAFILES, m_fields.m_bDataFiles);
    ExchangeCheck(dx, IDC_FILEACCESS_PROTECTED, m_fields.m_bProtected);
    ExchangeValueText(dx, IDC_FILEACCESS_INCLUDE, m_fields.m_strInclude);
    ExchangeCheck(dx, IDC_FILEACCESS_MOVE, m_fields.m_bMove);
    ExchangeValueText(dx, IDC_FILEACCESS_MOVE_DIR, m_fields.m_strMoveDir);
    ExchangeValueText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeValueText(dx, IDC_NOTIFY, m_fields.m_strNotify);
}

bool CFileAccessDlg::OnInitDialog()
{
    CMonitorDlg::OnInitDialog();
    GetControl(IDC_FILEACCESS_MOVE_DIR).Enable(GetControl(IDC_FILEACCESS_MOVE).GetCheck() != 0);
    return true;
}

// The directory is stored even while "Moved to" is unticked.
void CFileAccessDlg::StorePickLists()
{
    m_moveDir.Store(*this);
    m_include.Store(*this);
    m_notify.Store(*this);
}

void CFileAccessDlg::OnDropDownInclude()
{
    m_include.OnDropDown(*this);
}

void CFileAccessDlg::OnKillFocusInclude()
{
    NormalizeNameField(GetControl(IDC_FILEACCESS_INCLUDE));
}

// Unticking keeps the directory's text; only the record leaves it out.
void CFileAccessDlg::OnClickedMove()
{
    const bool bMove = GetControl(IDC_FILEACCESS_MOVE).GetCheck() != 0;
    GetControl(IDC_FILEACCESS_MOVE_DIR).Enable(bMove);
    if (bMove)
        SetFocus(IDC_FILEACCESS_MOVE_DIR);
}

void CFileAccessDlg::OnDropDownMoveDir()
{
    m_moveDir.OnDropDown(*this);
}

void CFileAccessDlg::OnKillFocusMoveDir()
{
    NormalizeNameField(GetControl(IDC_FILEACCESS_MOVE_DIR));
}

void CFileAccessDlg::OnDropDownNotify()
{
    m_notify.OnDropDown(*this);
}
