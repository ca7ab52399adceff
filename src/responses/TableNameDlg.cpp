#include "responses/TableNameDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

CTableNameDlg::CTableNameDlg() : CDialog(IDD_TABLE_NAME) {}

void CTableNameDlg::DoDataExchange(CDataExchange& dx)
{
    // The name becomes the ID= value of the table's header and entries, which a ';' would end.
    dx.PrepareControl(IDC_TABLE_NAME).RefuseChars(";");
    ExchangeText(dx, IDC_TABLE_NAME, m_strName);
}
