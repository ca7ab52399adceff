#pragma once
#include "fields/FieldDialog.h"
#include "fields/PickListField.h"
#include "fields/TextFields.h"
#include "res/ResourceIds.h"

#include <cstdint>
#include <string>

// "Connection Monitor Remote Command": the command the connection monitor runs on
// a workstation, whether it waits while the workstation is busy, and its time-out.
// The connection monitor dialog copies its three fields in and, after OK, back.
// OK asks nothing: a time-out that is no number from 0 to 65535 keeps the
// dialog open; then a command typed goes into the "QS-DOS" pick list.
class CRemoteCommandDlg : public CFieldDialog
{
public:
    CRemoteCommandDlg();

    std::string m_strCommand;
    std::uint16_t m_nTimeout = 0; // minutes
    bool m_bWait = false;

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override;
    // The fields go to the controls; the time-out shows at least two digits.
    bool OnInitDialog() override;

private:
    void OnKillFocusTimeout();
    void OnClickedScanner();
    void OnClickedClear();

    static const SMessageEntry<CRemoteCommandDlg> s_messageMap[];

    // DropDown of the command (101) is the pick list's row.
    CRecordValueField m_commandText{IDC_REMOTE_COMMAND};
    CPickListField m_command{IDC_REMOTE_COMMAND, "QS-DOS"};
};
