#pragma once
#include "fields/DialogField.h"

// Fields whose text becomes a record value, where a ';' would end the item
// early: the field refuses it, typed or pasted.
class CRecordValueField : public CDialogField
{
public:
    using CDialogField::CDialogField;
    void OnInitDialog(CWindowModel& window) override;
};

// A name that also goes into a ',' list of names (the document's user list):
// the field refuses the ',' that would make it two names there, and the ';'.
class CListNameField : public CRecordValueField
{
public:
    using CRecordValueField::CRecordValueField;
    void OnInitDialog(CWindowModel& window) override;
};

// A name (a group, a directory, a file, a print queue) when its field is left:
// every blank becomes '_', then the text is upper-cased. A record value too.
class CNameField : public CRecordValueField
{
public:
    using CRecordValueField::CRecordValueField;
    bool OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID) override;
};

// A list of users and groups to notify: upper-cased when its field is left.
// A record value too.
class CUpperCaseField : public CRecordValueField
{
public:
    using CRecordValueField::CRecordValueField;
    bool OnNotify(CWindowModel& window, ENotify eNotify, unsigned nID) override;
};
