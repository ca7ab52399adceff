#pragma once
#include "fields/TextFields.h"

class CControl;
class CZelDoc;

// The Response field of every dialog that names a response table: a combo box
// that lists the document's tables, and a ">>" button beside it that opens the
// response tables editor. A dialog calls these from its own handlers:
//
//   {ENotify::DropDown, IDC_RESPONSE, &CMyDlg::OnDropDownResponse},        -> ListResponseTables
//   {ENotify::Clicked, IDC_RESPONSE_EDITOR, &CMyDlg::OnClickedResponseEditor}, -> EditResponseTables

// Each time the field drops down: its list becomes the names of the document's
// tables, in the document's order (a sorted box sorts them); the text typed in
// the field stays. A name that is no table may still be typed.
void ListResponseTables(const CZelDoc& doc, CControl& field);

// The ">>" button: runs the response tables editor on the document with the
// field's text as the table to select first; whichever way the editor ends, the
// field then holds the name it hands back (Close: the selected table, or an
// empty text when none is; Escape: the text it was given).
void EditResponseTables(CZelDoc& doc, CControl& field);

// The same as a field of a dialog (CFieldDialog): the Response field (IDC_RESPONSE)
// and its ">>" (IDC_RESPONSE_EDITOR), a record value.
//
//   IDC_RESPONSE         DropDown  ListResponseTables
//   IDC_RESPONSE_EDITOR  Clicked   EditResponseTables
//
// Without a document neither row does anything.
class CResponseField : public CRecordValueField
{
public:
    explicit CResponseField(CZelDoc* pDoc = nullptr);

    void SetDocument(CZelDoc* pDoc) { m_pDoc = pDoc; }
    bool OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID) override;

private:
    CZelDoc* m_pDoc;
};
