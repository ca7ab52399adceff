#pragma once
#include "fields/FieldDialog.h"
#include "fields/TextFields.h"
#include "res/ResourceIds.h"

#include <cstdint>
#include <string>

// "Create/Edit Response Table Entry": the result number and the message of one
// entry. The caller sets both, runs the dialog and, after OK, reads them back.
class CResponseEntryDlg : public CFieldDialog
{
public:
    CResponseEntryDlg();

    std::uint16_t m_nResultCode = 0; // 0 to 65535; OK refuses anything else
    std::string m_strMessage;        // as typed: no trimming

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // The message becomes the entry's M= value.
    CRecordValueField m_messageText{IDC_ENTRY_MESSAGE};
};
