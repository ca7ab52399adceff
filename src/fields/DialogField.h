#pragma once
#include "platform/MessageMap.h"

class CWindowModel;

// A field of a dialog that brings its own behaviour: the rows of the message
// map it needs, a step when the dialog starts and a step after OK. A dialog
// (CFieldDialog) declares its fields; each sees a notification before the
// dialog's own map does.
class CDialogField
{
public:
    explicit CDialogField(unsigned nID) : m_nID(nID) {}
    virtual ~CDialogField() = default;
    CDialogField(const CDialogField&) = delete;
    CDialogField& operator=(const CDialogField&) = delete;

    unsigned GetID() const { return m_nID; }

    // The rows the field brings; true when one of them ran.
    virtual bool OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID)
    {
        (void)window, (void)eNotify, (void)nID;
        return false;
    }
    // Once the fields have moved to the controls.
    virtual void OnInitDialog(CWindowModel& window) { (void)window; }
    // Once OK has ended the dialog.
    virtual void OnAccepted(CWindowModel& window) { (void)window; }

private:
    unsigned m_nID;
};
