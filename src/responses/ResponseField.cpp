/*
 * Keeps a response combo box filled with the document's table names and runs the tables editor on
 * it. The free functions do the work, and the field class only routes two notifications to them.
 */
#include "responses/ResponseField.h"

#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "platform/WindowModel.h"
#include "res/ResourceIds.h"
#include "responses/ResponseTablesDlg.h"

void ListResponseTables(const CZelDoc& doc, CControl& field)
{
    // The typed text is taken before the list is emptied and put back last, so that refilling
    // cannot lose it.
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

CResponseField::CResponseField(CZelDoc* pDoc) : CRecordValueField(IDC_RESPONSE), m_pDoc(pDoc) {}

bool CResponseField::OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID)
{
    if (eNotify == ENotify::DropDown && nID == IDC_RESPONSE)
    {
        if (m_pDoc)
            ListResponseTables(*m_pDoc, window.GetControl(IDC_RESPONSE));
        return true;
    }
    if (eNotify == ENotify::Clicked && nID == IDC_RESPONSE_EDITOR)
    {
        if (m_pDoc)
            EditResponseTables(*m_pDoc, window.GetControl(IDC_RESPONSE));
        return true;
    }
    return false;
}
