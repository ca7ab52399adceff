#pragma once
#include "platform/Dialog.h"

#include <string>

// "Create/Rename Table": asks for the name of a new table or the new name of one.
// The caller sets the name (empty for a new table), runs the dialog and, after
// OK, reads it back exactly as the field holds it.
class CTableNameDlg : public CDialog
{
public:
    CTableNameDlg();

    std::string m_strName;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
