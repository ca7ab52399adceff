/*
 * Ties the dialog's two edit boxes to the public members; DoDataExchange names both, so one
 * routine covers either direction of transfer.
 */
#include "responses/ResponseEntryDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

CResponseEntryDlg::CResponseEntryDlg() : CFieldDialog(IDD_RESPONSE_ENTRY, EConfirm::None)
{
    AddFields({&m_messageText});
}

void CResponseEntryDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeUInt16(dx, IDC_ENTRY_RESULT, m_nResultCode);
    ExchangeText(dx, IDC_ENTRY_MESSAGE, m_strMessage);
}
