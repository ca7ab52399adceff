/*
 * Registers the name field with the field dialog and exchanges its text with the caller's string.
 */
#include "responses/TableNameDlg.h"

#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "res/ResourceIds.h"

CTableNameDlg::CTableNameDlg() : CFieldDialog(IDD_TABLE_NAME, EConfirm::None)
{
    AddFields({&m_nameText});
}

void CTableNameDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeText(dx, IDC_TABLE_NAME, m_strName);
}
