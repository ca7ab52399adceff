#include "responses/ResponseField.h"

#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "responses/ResponseTablesDlg.h"

void ListResponseTables(const CZelDoc& doc, CControl& field)
{
    std::string strTyped = field.GetText();
    field.ResetContent();
    for (const auto& pTable : doc.GetTableList())
        field.AddString(pTable->m_strName);
    field.SetText(strTyped);
}

void EditResponseTables(CZelDoc& doc, CControl& field)
{
    CResponseTablesDlg dlg(doc, field.GetText());
    dlg.DoModal();
    field.SetText(dlg.GetTableName());
}
