#include "monitors/RemoteCommandDlg.h"

#include "monitors/MonitorDlg.h"
#include "platform/DataExchange.h"
#include "platform/FieldNormalizers.h"
#include "platform/MessageBox.h"
#include "res/ResourceIds.h"
#include "scanners/DosScanDlg.h"

namespace
{
// What the user may type; a longer command read from the file stays whole.
constexpr std::size_t COMMAND_MAX = 256;
constexpr std::size_t TIMEOUT_DIGITS = 2;
} // namespace

const SMessageEntry<CRemoteCommandDlg> CRemoteCommandDlg::s_messageMap[] = {
    {ENotify::DropDown, IDC_REMOTE_COMMAND, &CRemoteCommandDlg::OnDropDownCommand},
    {ENotify::KillFocus, IDC_REMOTE_TIMEOUT, &CRemoteCommandDlg::OnKillFocusTimeout},
    {ENotify::Clicked, IDC_REMOTE_SCANNER, &CRemoteCommandDlg::OnClickedScanner},
    {ENotify::Clicked, IDC_REMOTE_CLEAR, &CRemoteCommandDlg::OnClickedClear},
};

CRemoteCommandDlg::CRemoteCommandDlg()
    : CDialog(IDD_REMOTE_COMMAND), m_command(IDC_REMOTE_COMMAND, "QS-DOS")
{
}

bool CRemoteCommandDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
}

void CRemoteCommandDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeValueText(dx, IDC_REMOTE_COMMAND, m_strCommand);
    ExchangeCheck(dx, IDC_REMOTE_WAIT, m_bWait);
    ExchangeUInt16(dx, IDC_REMOTE_TIMEOUT, m_nTimeout);
}

bool CRemoteCommandDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetControl(IDC_REMOTE_COMMAND).LimitText(COMMAND_MAX);
    CControl& timeout = GetControl(IDC_REMOTE_TIMEOUT);
    timeout.LimitText(TIMEOUT_DIGITS);
    PadTwoDigits(timeout);
    return true;
}

void CRemoteCommandDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
    m_command.Store(*this);
}

void CRemoteCommandDlg::OnDropDownCommand()
{
    m_command.OnDropDown(*this);
}

void CRemoteCommandDlg::OnKillFocusTimeout()
{
    PadTwoDigits(GetControl(IDC_REMOTE_TIMEOUT));
}

// The scanner dialog gets the text even when it is empty; only its OK changes the field.
void CRemoteCommandDlg::OnClickedScanner()
{
    CControl& command = GetControl(IDC_REMOTE_COMMAND);
    CDosScanDlg dlg;
    dlg.m_strCommand = command.GetText();
    if (dlg.DoModal() == IDOK)
        command.SetText(dlg.m_strCommand);
}

void CRemoteCommandDlg::OnClickedClear()
{
    GetControl(IDC_REMOTE_COMMAND).SetText("");
}
