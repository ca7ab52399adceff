#include "responses/ResponseEntryDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

CResponseEntryDlg::CResponseEntryDlg() : CDialog(IDD_RESPONSE_ENTRY) {}

void CResponseEntryDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeUInt16(dx, IDC_ENTRY_RESULT, m_nResultCode);
    // The message becomes the entry's M= value, which a ';' would end.
    dx.PrepareControl(IDC_ENTRY_MESSAGE).RefuseChars(";");
    ExchangeText(dx, IDC_ENTRY_MESSAGE, m_strMessage);
}
