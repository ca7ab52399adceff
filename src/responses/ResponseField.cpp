#include "responses/ResponseField.h"

#include "config/ZelDoc.h"
#include "platform/Control.h"

void ListResponseTables(const CZelDoc& doc, CControl& field)
{
    std::string strTyped = field.GetText();
    field.ResetContent();
    for (const auto& pTable : doc.GetTableList())
        field.AddString(pTable->m_strName);
    field.SetText(strTyped);
}
