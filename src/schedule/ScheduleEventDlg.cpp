#include "schedule/ScheduleEventDlg.h"

#include "platform/Ansi.h"
#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/FieldNormalizers.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "scanners/DosScanDlg.h"
#include "scanners/ServerScanDlg.h"
#include "schedule/EventDescription.h"
#include "schedule/EventLists.h"

#include <string_view>
#include <vector>

const SMessageEntry<CScheduleEventDlg> CScheduleEventDlg::s_messageMap[] = {
    {ENotify::SelChange, IDC_EVENT_TIMING, &CScheduleEventDlg::OnSelChangeTiming},
    {ENotify::SelChange, IDC_EVENT_MONTH, &CScheduleEventDlg::OnSelChangeMonth},
    {ENotify::SelChange, IDC_EVENT_DAY, &CScheduleEventDlg::OnSelChangeDay},
    {ENotify::KillFocus, IDC_EVENT_HOUR, &CScheduleEventDlg::OnKillFocusHour},
    {ENotify::KillFocus, IDC_EVENT_MINUTE, &CScheduleEventDlg::OnKillFocusMinute},
    {ENotify::KillFocus, IDC_EVENT_PERIOD, &CScheduleEventDlg::OnKillFocusPeriod},
    {ENotify::Clicked, IDC_EVENT_SERVER, &CScheduleEventDlg::OnClickedLocation},
    {ENotify::Clicked, IDC_EVENT_USER, &CScheduleEventDlg::OnClickedLocation},
    {ENotify::DropDown, IDC_EVENT_USER_NAME, &CScheduleEventDlg::OnDropDownUserName},
    {ENotify::Clicked, IDC_EVENT_SCANNER, &CScheduleEventDlg::OnClickedScanner},
    // The fields' rows (the header): DropDown of the command (101) and of the
    // notify list (1081) with its KillFocus, and the Response field's.
};

namespace
{
constexpr std::size_t MAX_TEXT = 256;

std::vector<std::string> SplitNames(std::string_view strNames)
{
    std::vector<std::string> names;
    std::size_t nStart = 0;
    while (nStart <= strNames.size())
    {
        std::size_t nEnd = strNames.find(',', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strNames.size();
        names.emplace_back(strNames.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return names;
}
} // namespace

CScheduleEventDlg::CScheduleEventDlg() : CFieldDialog(IDD_SCHEDULE_EVENT, EConfirm::KeepChanges)
{
    AddFields({&m_titleText, &m_commandText, &m_commandList, &m_userNameText, &m_notifyText, &m_notifyList,
               &m_response});
}

CScheduleEventDlg::~CScheduleEventDlg() = default;

bool CScheduleEventDlg::OnOwnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID);
}

// The checked numbers come last, so that a refused one leaves no other field unread.
void CScheduleEventDlg::DoDataExchange(CDataExchange& dx)
{
    m_pMonthLabel = &dx.PrepareControl(IDC_EVENT_MONTH_LABEL);
    m_pDayLabel = &dx.PrepareControl(IDC_EVENT_DAY_LABEL);
    m_pTimeLabel = &dx.PrepareControl(IDC_EVENT_TIME_LABEL);
    m_pPeriodLabel = &dx.PrepareControl(IDC_EVENT_PERIOD_LABEL);
    m_pDescription = &dx.PrepareControl(IDC_EVENT_DESCRIPTION);
    m_pTitle = &dx.PrepareControl(IDC_EVENT_TITLE);
    m_pCommand = &dx.PrepareControl(IDC_EVENT_COMMAND);
    m_pMonth = &dx.PrepareControl(IDC_EVENT_MONTH);
    m_pDay = &dx.PrepareControl(IDC_EVENT_DAY);
    m_pUserName = &dx.PrepareControl(IDC_EVENT_USER_NAME);
    m_pHour = &dx.PrepareControl(IDC_EVENT_HOUR);
    m_pMinute = &dx.PrepareControl(IDC_EVENT_MINUTE);
    m_pPeriod = &dx.PrepareControl(IDC_EVENT_PERIOD);

    ExchangeText(dx, IDC_EVENT_TITLE, m_fields.m_strTitle);
    ExchangeComboText(dx, IDC_EVENT_COMMAND, m_fields.m_strCommand);
    ExchangeListIndex(dx, IDC_EVENT_TIMING, m_fields.m_nTiming);
    ExchangeListIndex(dx, IDC_EVENT_MONTH, m_fields.m_nMonth);
    ExchangeListIndex(dx, IDC_EVENT_DAY, m_fields.m_nDay);
    ExchangeComboText(dx, IDC_EVENT_USER_NAME, m_fields.m_strUser);
    ExchangeRadio(dx, IDC_EVENT_SERVER, m_fields.m_nLocation);
    ExchangeComboText(dx, IDC_NOTIFY, m_fields.m_strNotify);
    ExchangeComboText(dx, IDC_RESPONSE, m_fields.m_strResponse);
    ExchangeInt(dx, IDC_EVENT_HOUR, m_fields.m_nHour, 0, 23);
    ExchangeInt(dx, IDC_EVENT_MINUTE, m_fields.m_nMinute, 0, 59);
    ExchangeInt(dx, IDC_EVENT_PERIOD, m_fields.m_nPeriod, PERIOD_MIN, PERIOD_MAX);
}

bool CScheduleEventDlg::OnInitDialog()
{
    // What the combo boxes hold lives as long as their controls: one run.
    m_bUserListFilled = false;
    m_nDayListContent = DAY_NAMES_NONE;

    m_response.SetDocument(m_pDocument);
    CFieldDialog::OnInitDialog();
    m_commandList.SetSection(CommandSection(m_fields.m_nLocation));
    m_strWeekdayNames = LoadString(IDS_WEEKDAY_NAMES);
    m_strOrdinalDayNames = LoadString(IDS_ORDINAL_DAY_NAMES);

    m_pCommand->LimitText(MAX_TEXT);
    m_pTitle->LimitText(MAX_TEXT);
    m_pHour->LimitText(2);
    m_pMinute->LimitText(2);
    m_pPeriod->LimitText(4);

    PadWithZeros(2, *m_pHour);
    PadWithZeros(2, *m_pMinute);
    PadWithZeros(4, *m_pPeriod);
    EnableUserName();
    LayOutTiming(false);
    Describe();
    return true;
}

bool CScheduleEventDlg::ReadFields()
{
    if (UpdateData(true))
        return true;
    // A refused field that the timing kind hides could not be reached to be
    // corrected: the timing list, where the kind that shows it is chosen, takes
    // the focus instead.
    if (GetFocusID() != 0 && !GetControl(GetFocusID()).IsVisible())
        SetFocus(IDC_EVENT_TIMING);
    return false;
}

void CScheduleEventDlg::Describe()
{
    STimingDescription description = DescribeTiming(m_fields);
    if (description.nDay != m_fields.m_nDay)
    {
        m_fields.m_nDay = description.nDay;
        if (m_fields.m_nDay < m_pDay->GetCount())
            m_pDay->SetCurSel(m_fields.m_nDay);
    }
    m_strDescription = std::move(description.strText);
    m_pDescription->SetText(m_strDescription);
}

void CScheduleEventDlg::LayOutTiming(bool bFocus)
{
    const STimingLayout& layout = GetTimingLayout(m_fields.m_nTiming);
    m_pMonth->Show(layout.bMonth);
    m_pMonthLabel->Enable(layout.bMonth);

    const bool bDays = layout.nDayNames != DAY_NAMES_NONE;
    if (bDays)
    {
        m_pDayLabel->SetText(DayLabel(layout.nDayNames));
        FillDayList(layout.nDayNames);
    }
    m_pDay->Show(bDays);
    m_pDayLabel->Enable(bDays);

    m_pTimeLabel->Enable(layout.bHour || layout.bMinute);
    m_pHour->Show(layout.bHour);
    m_pMinute->Show(layout.bMinute);
    m_pPeriodLabel->Enable(layout.bPeriod);
    m_pPeriod->Show(layout.bPeriod);

    if (!bFocus)
        return;
    if (layout.bSelectText)
        GetControl(layout.nFocusID).SetEditSel(0, -1);
    SetFocus(layout.nFocusID);
}

// A day means another thing in the other list (the 3rd is no Wednesday), so a
// change between the two starts again at the first day.
void CScheduleEventDlg::FillDayList(int nDayNames)
{
    m_pDay->ResetContent();
    for (std::string& strName :
         SplitNames(nDayNames == DAY_NAMES_WEEKDAYS ? m_strWeekdayNames : m_strOrdinalDayNames))
        m_pDay->AddString(std::move(strName));
    if (m_nDayListContent != DAY_NAMES_NONE && m_nDayListContent != nDayNames)
        m_fields.m_nDay = 0;
    if (m_fields.m_nDay < 0 || m_fields.m_nDay >= m_pDay->GetCount())
        m_fields.m_nDay = 0;
    m_pDay->SetCurSel(m_fields.m_nDay);
    m_nDayListContent = nDayNames;
}

void CScheduleEventDlg::EnableUserName()
{
    m_pUserName->Enable(m_fields.m_nLocation == LOCATION_USER);
}

const char* CScheduleEventDlg::CommandSection(int nLocation)
{
    return nLocation == LOCATION_USER ? "QS-DOS" : "QS-NetWare";
}

void CScheduleEventDlg::OnSelChangeTiming()
{
    ReadFields();
    LayOutTiming(true);
    Describe();
}

void CScheduleEventDlg::OnSelChangeMonth()
{
    ReadFields();
    Describe();
}

void CScheduleEventDlg::OnSelChangeDay()
{
    ReadFields();
    Describe();
}

void CScheduleEventDlg::OnKillFocusHour()
{
    PadWithZeros(2, *m_pHour);
    ReadFields();
    Describe();
}

void CScheduleEventDlg::OnKillFocusMinute()
{
    PadWithZeros(2, *m_pMinute);
    ReadFields();
    Describe();
}

void CScheduleEventDlg::OnKillFocusPeriod()
{
    PadWithZeros(4, *m_pPeriod);
    ReadFields();
    Describe();
}

void CScheduleEventDlg::OnClickedLocation()
{
    ReadFields();
    m_commandList.SetSection(CommandSection(m_fields.m_nLocation));
    EnableUserName();
}

// The list is the document's user list, read once; it shows its first name.
void CScheduleEventDlg::OnDropDownUserName()
{
    if (m_bUserListFilled)
        return;
    m_pUserName->ResetContent();
    for (std::string& strName : SplitUserList(m_strUserList))
        m_pUserName->AddString(std::move(strName));
    if (m_pUserName->GetCount() > 0)
        m_pUserName->SetCurSel(0);
    m_bUserListFilled = true;
}

// The options of the scanner that runs where the event does. A command that is
// not that scanner's makes it close as cancelled, leaving the command as it was.
void CScheduleEventDlg::OnClickedScanner()
{
    const std::string strCommand = m_pCommand->GetText();
    if (m_fields.m_nLocation == LOCATION_USER)
    {
        CDosScanDlg dlg;
        if (!strCommand.empty())
            dlg.m_strCommand = strCommand;
        if (dlg.DoModal() == IDOK)
            m_pCommand->SetText(dlg.m_strCommand);
        return;
    }
    CServerScanDlg dlg;
    if (!strCommand.empty())
        dlg.m_strCommand = strCommand;
    dlg.m_strVolumeList = m_strVolumeList;
    if (dlg.DoModal() == IDOK)
        m_pCommand->SetText(dlg.m_strCommand);
    // It changes only when the scanner dialog was confirmed.
    m_strVolumeList = dlg.m_strVolumeList;
}

// The pick lists and the user list learn what was confirmed even when a field
// is refused and the dialog stays open.
void CScheduleEventDlg::OnOK()
{
    if (!ConfirmKeepChanges())
        return;
    if (ReadFields())
        EndDialog(IDOK);

    StorePickLists();
    if (!m_fields.m_strUser.empty())
    {
        AnsiUpper(m_fields.m_strUser);
        AddUserName(m_strUserList, m_fields.m_strUser);
    }
}
