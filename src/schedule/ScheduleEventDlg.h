#pragma once
#include "platform/Dialog.h"
#include "schedule/EventFields.h"
#include "schedule/TimingLayout.h"

#include <string>

class CControl;
class CZelDoc;

// "Schedule Event": edits one event's title, location, command, timing,
// response table and notify list. The caller fills the members, runs it and,
// after OK, reads them back; the user and volume lists are copies of the
// document's, which the caller writes back. Help and F1 are the dialog's own.
class CScheduleEventDlg : public CDialog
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

    bool OnNotify(ENotify eNotify, unsigned nID) override;

protected:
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
    void OnDropDownCommand();
    void OnClickedScanner();
    void OnDropDownResponse();
    void OnClickedResponseEditor();
    void OnDropDownNotify();
    void OnKillFocusNotify();

    // Reads every field with its checks; false when one failed (its message
    // was shown).
    bool ReadFields();
    void Describe();
    // Shows and enables the timing controls of the kind; bFocus: the kind was
    // just changed, so the focus goes to its first field.
    void LayOutTiming(bool bFocus);
    void FillDayList(int nDayNames);
    void EnableUserName();
    // The command pick list of the current location.
    void LoadCommandList();
    void LoadNotifyList();

    static const char* CommandSection(int nLocation);

    std::string m_strWeekdayNames;
    std::string m_strOrdinalDayNames;
    int m_nCommandListLocation = -1;
    bool m_bUserListFilled = false;
    bool m_bNotifyListLoaded = false;
    int m_nDayListContent = DAY_NAMES_NONE;

    CControl* m_pTitle = nullptr;
    CControl* m_pCommand = nullptr;
    CControl* m_pUserName = nullptr;
    CControl* m_pNotify = nullptr;
    CControl* m_pResponse = nullptr;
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
