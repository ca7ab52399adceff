#pragma once
#include "fields/FieldDialog.h"
#include "fields/PickListField.h"
#include "fields/TextFields.h"
#include "res/ResourceIds.h"
#include "responses/ResponseField.h"
#include "schedule/EventFields.h"
#include "schedule/TimingLayout.h"

#include <string>

class CControl;
class CZelDoc;

// "Schedule Event": edits one event's title, location, command, timing,
// response table and notify list. The caller fills the members, runs it and,
// after OK, reads them back; the user and volume lists are copies of the
// document's, which the caller writes back. Help and F1 are the dialog's own.
class CScheduleEventDlg : public CFieldDialog
{
public:
    CScheduleEventDlg();
    ~CScheduleEventDlg() override;

    SEventFields m_fields;
    // The timing description shown, which becomes TIMEDESC.
    std::string m_strDescription;
    // The names after "ID=" and after "VOLUMES=" of the document's lists.
    std::string m_strUserList;
    std::string m_strVolumeList;
    // Its response tables are offered and edited; not owned.
    CZelDoc* m_pDocument = nullptr;

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static const SMessageEntry<CScheduleEventDlg> s_messageMap[];

    void OnSelChangeTiming();
    void OnSelChangeMonth();
    void OnSelChangeDay();
    void OnKillFocusHour();
    void OnKillFocusMinute();
    void OnKillFocusPeriod();
    void OnClickedLocation();
    void OnDropDownUserName();
    void OnClickedScanner();

    // Reads every field with its checks; false when one failed (its message
    // was shown).
    bool ReadFields();
    void Describe();
    // Shows and enables the timing controls of the kind; bFocus: the kind was
    // just changed, so the focus goes to its first field.
    void LayOutTiming(bool bFocus);
    void FillDayList(int nDayNames);
    void EnableUserName();

    static const char* CommandSection(int nLocation);

    // The texts become record values. The command's pick list is the one of
    // the event's place; the Response field has the document's tables.
    CRecordValueField m_titleText{IDC_EVENT_TITLE};
    CRecordValueField m_commandText{IDC_EVENT_COMMAND};
    CPickListField m_commandList{IDC_EVENT_COMMAND, ""};
    CListNameField m_userNameText{IDC_EVENT_USER_NAME};
    CUpperCaseField m_notifyText{IDC_NOTIFY};
    CPickListField m_notifyList{IDC_NOTIFY, "NotifyLists"};
    CResponseField m_response;

    std::string m_strWeekdayNames;
    std::string m_strOrdinalDayNames;
    bool m_bUserListFilled = false;
    int m_nDayListContent = DAY_NAMES_NONE;

    CControl* m_pTitle = nullptr;
    CControl* m_pCommand = nullptr;
    CControl* m_pUserName = nullptr;
    CControl* m_pMonth = nullptr;
    CControl* m_pMonthLabel = nullptr;
    CControl* m_pDay = nullptr;
    CControl* m_pDayLabel = nullptr;
    CControl* m_pTimeLabel = nullptr;
    CControl* m_pHour = nullptr;
    CControl* m_pMinute = nullptr;
    CControl* m_pPeriodLabel = nullptr;
    CControl* m_pPeriod = nullptr;
    CControl* m_pDescription = nullptr;
};
