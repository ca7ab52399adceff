#pragma once
#include "monitors/PickListField.h"
#include "platform/Dialog.h"

#include <cstdint>
#include <string>

// "Connection Monitor Remote Command": the command the connection monitor runs on
// a workstation, whether it waits while the workstation is busy, and its time-out.
// The connection monitor dialog copies its three fields in and, after OK, back.
class CRemoteCommandDlg : public CDialog
{
public:
    CRemoteCommandDlg();

    std::string m_strCommand;
    std::uint16_t m_nTimeout = 0; // minutes
    bool m_bWait = false;

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // The fields go to the controls; the time-out shows at least two digits.
    bool OnInitDialog() override;
    // No confirmation: a time-out that is no number from 0 to 65535 keeps the
    // dialog open; then a command typed goes into the "QS-DOS" pick list.
    void OnOK() override;

private:
    void OnDropDownCommand();
    void OnKillFocusTimeout();
    void OnClickedScanner();
    void OnClickedClear();

    static const SMessageEntry<CRemoteCommandDlg> s_messageMap[];

    CPickListField m_command;
};
