#pragma once
#include "fields/FieldDialog.h"
#include "responses/ResponseField.h"

class CZelDoc;

// What the four monitor dialogs share: the Response field (106) with its list of
// the document's tables and its ">>" (1078), and OK with its confirmation and
// the pick lists stored after it, in the order each dialog declares its fields
// (CFieldDialog). Help is every dialog's own, by its template.
class CMonitorDlg : public CFieldDialog
{
protected:
    CMonitorDlg(unsigned nIDTemplate, CZelDoc& doc) : CFieldDialog(nIDTemplate, EConfirm::KeepChanges), m_response(&doc)
    {
        AddFields({&m_response});
    }

private:
    CResponseField m_response;
};
