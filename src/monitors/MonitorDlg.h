#pragma once
#include "platform/Dialog.h"

#include <string>

class CControl;
class CDataExchange;
class CZelDoc;

// What the four monitor dialogs share: the Response field (106) with its list of
// the document's tables and its ">>" (1078), and OK with its confirmation and
// the pick lists stored after it (Help is every dialog's own). Each dialog's own
// map comes first and hands the rest on to this one.
class CMonitorDlg : public CDialog
{
public:
    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
    CMonitorDlg(unsigned nIDTemplate, CZelDoc& doc) : CDialog(nIDTemplate), m_doc(doc) {}

    // "Are you sure you want to keep any changes?" first: Cancel there returns to
    // the dialog with every edit. Then the fields are read, the dialog ends with
    // IDOK, and StorePickLists runs.
    void OnOK() override;
    // After OK: each pick list field, in the dialog's own order.
    virtual void StorePickLists() = 0;

private:
    void OnDropDownResponse();
    void OnClickedResponseEditor();

    static const SMessageEntry<CMonitorDlg> s_messageMap[];

    CZelDoc& m_doc;
};

// A combo box's text that becomes a record value: towards the control the box
// also stops taking ';', which would end the item early, typed or pasted.
void ExchangeValueText(CDataExchange& dx, unsigned nID, std::string& strValue);

// A group or directory name when its field is left: every blank becomes '_',
// then the text is upper-cased.
void NormalizeNameField(CControl& field);
