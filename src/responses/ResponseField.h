#pragma once

class CControl;
class CZelDoc;

// The Response field of every dialog that names a response table: a combo box
// that lists the document's tables. A dialog calls this from its own handler:
//
//   {ENotify::DropDown, IDC_RESPONSE, &CMyDlg::OnDropDownResponse},  -> ListResponseTables

// Each time the field drops down: its list becomes the names of the document's
// tables, in the document's order (a sorted box sorts them); the text typed in
// the field stays. A name that is no table may still be typed.
void ListResponseTables(const CZelDoc& doc, CControl& field);
