#include "monitors/FileAccessDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"

// With the rows its fields bring (the header): DropDown and KillFocus of the
// include groups (1097) and of the directory (1104), DropDown of the notify
// list, and the Response field's.
const SMessageEntry<CFileAccessDlg> CFileAccessDlg::s_messageMap[] = {
    {ENotify::Clicked, IDC_FILEACCESS_MOVE, &CFileAccessDlg::OnClickedMove},
};

CFileAccessDlg::CFileAccessDlg(CZelDoc& doc) : CMonitorDlg(IDD_FILE_ACCESS, doc)
{
    AddFields({&m_moveDir, &m_moveDirName, &m_include, &m_includeName, &m_notifyText, &m_notify});
}

bool CFileAccessDlg::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID);
}

void CFileAccessDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeCheck(dx, IDC_FILEACCESS_READS, m_fields.m_bScanReads);
    ExchangeCheck(dx, IDC_FILEACCESS_WRITES, m_fields.m_bScanWrites);
    ExchangeCheck(dx, IDC_FILEACCESS_DATAFILES, m_fields.m_bDataFiles);
    ExchangeCheck(dx, IDC_FILEACCESS_PROTECTED, m_fields.m_bProtected);
    ExchangeComboText(dx, IDC_FILEACCESS_INCLUDE, m_fields.m_strInclude);
    ExchangeCheck(dx, IDC_FILEACCESS_MOVE, m_fields.m_bMove);
    ExchangeComboText(dx, IDC_FILEACCESS_MOVE_DIR, m_fields.m_strMoveDir);
    ExchangeComboText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeComboText(dx, IDC_NOTIFY, m_fields.m_strNotify);
}

bool CFileAccessDlg::OnInitDialog()
{
    CMonitorDlg::OnInitDialog();
    GetControl(IDC_FILEACCESS_MOVE_DIR).Enable(GetControl(IDC_FILEACCESS_MOVE).GetCheck() != 0);
    return true;
}

// Unticking keeps the directory's text; only the record leaves it out.
void CFileAccessDlg::OnClickedMove()
{
    const bool bMove = GetControl(IDC_FILEACCESS_MOVE).GetCheck() != 0;
    GetControl(IDC_FILEACCESS_MOVE_DIR).Enable(bMove);
    if (bMove)
        SetFocus(IDC_FILEACCESS_MOVE_DIR);
}
