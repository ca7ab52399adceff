#pragma once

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
