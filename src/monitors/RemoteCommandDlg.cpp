/*
 * Runs the remote command dialog: it moves the command, wait flag and time-out between members and
 * controls, and keeps the time-out padded. The scanner and clear buttons work on the command
 * control alone. The members follow when DoDataExchange copies the controls back.
 */
#include "monitors/RemoteCommandDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/FieldNormalizers.h"
#include "scanners/DosScanDlg.h"

namespace
{
// What the user may type; a longer command read from the file stays whole.
constexpr std::size_t COMMAND_MAX = 256;
// Two digits let the user type at most 99, although m_nTimeout can hold more.
constexpr std::size_t TIMEOUT_DIGITS = 2;
} // namespace

const SMessageEntry<CRemoteCommandDlg> CRemoteCommandDlg::s_messageMap[] = {
    {ENotify::KillFocus, IDC_REMOTE_TIMEOUT, &CRemoteCommandDlg::OnKillFocusTimeout},
    {ENotify::Clicked, IDC_REMOTE_SCANNER, &CRemoteCommandDlg::OnClickedScanner},
    {ENotify::Clicked, IDC_REMOTE_CLEAR, &CRemoteCommandDlg::OnClickedClear},
};

CRemoteCommandDlg::CRemoteCommandDlg() : CFieldDialog(IDD_REMOTE_COMMAND, EConfirm::None)
{
    AddFields({&m_commandText, &m_command});
}

bool CRemoteCommandDlg::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID);
}

void CRemoteCommandDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeComboText(dx, IDC_REMOTE_COMMAND, m_strCommand);
    ExchangeCheck(dx, IDC_REMOTE_WAIT, m_bWait);
    ExchangeUInt16(dx, IDC_REMOTE_TIMEOUT, m_nTimeout);
}

bool CRemoteCommandDlg::OnInitDialog()
{
    // The base call comes first because it fills the controls; the padding below needs the
    // time-out's text to be there.
    CFieldDialog::OnInitDialog();
    GetControl(IDC_REMOTE_COMMAND).LimitText(COMMAND_MAX);
    CControl& timeout = GetControl(IDC_REMOTE_TIMEOUT);
    timeout.LimitText(TIMEOUT_DIGITS);
    PadTwoDigits(timeout);
    return true;
}

void CRemoteCommandDlg::OnKillFocusTimeout()
{
    // Typing can leave a single digit, so the text is padded again on leaving the field: 5 becomes
    // 05.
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
    // The wait flag and time-out keep their settings.
    GetControl(IDC_REMOTE_COMMAND).SetText("");
}
