#pragma once
#include "fields/FieldDialog.h"
#include "fields/TextFields.h"
#include "res/ResourceIds.h"

#include <string>

// "Create/Rename Table": asks for the name of a new table or the new name of one.
// The caller sets the name (empty for a new table), runs the dialog and, after
// OK, reads it back exactly as the field holds it.
class CTableNameDlg : public CFieldDialog
{
public:
    CTableNameDlg();

    std::string m_strName;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // The name becomes the ID= value of the table's header and entries.
    CRecordValueField m_nameText{IDC_TABLE_NAME};
};
