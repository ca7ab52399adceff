/*
 * Shows a document's scheduled events and monitor switches, and turns clicks and commands into
 * changes of that document. The handlers work on copies of the record texts and store them inside
 * a CUserStep, while OnUpdate redraws from the document the parts its hint names. The item data of
 * a list line holds the event's position, which leads from a selection back to the record.
 * Handlers that select or scroll after a change count on the list having been refilled by then.
 */
#include "schedule/Status.h"

#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"
#include "monitors/MonitorCommands.h"
#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "responses/ResponseTablesDlg.h"
#include "schedule/EventCodec.h"
#include "schedule/EventLine.h"
#include "schedule/EventLists.h"
#include "schedule/EventSwitch.h"
#include "schedule/LocalRemoteDlg.h"
#include "schedule/ScheduleEventDlg.h"

#include <algorithm>

// A null third member means that the command has no update handler of its own here.
const SCommandEntry<CStatus> CStatus::s_commandMap[] = {
    {ID_EVENT_ADD, &CStatus::OnAddEvent, nullptr},
    {ID_EVENT_EDIT, &CStatus::OnEditEvent, nullptr},
    {ID_EVENT_DELETE, &CStatus::OnDeleteEvents, nullptr},
    {ID_RESPONSE_TABLES, &CStatus::OnResponseTables, nullptr},
    {IDC_HELP_BUTTON, &CStatus::OnHelpButton, nullptr},
    {ID_MONITOR_CONNECTION, &CStatus::OnMonitorConnection, nullptr},
    {ID_MONITOR_ALERT, &CStatus::OnMonitorAlert, nullptr},
    {ID_MONITOR_MOUNT, &CStatus::OnMonitorMount, nullptr},
    {ID_MONITOR_FILEACCESS, &CStatus::OnMonitorFileAccess, nullptr},
    {ID_EDIT_COPY, &CStatus::OnEditCopy, &CStatus::OnUpdateEditCutCopy},
    {ID_EDIT_CUT, &CStatus::OnEditCut, &CStatus::OnUpdateEditCutCopy},
    {ID_EDIT_PASTE, &CStatus::OnEditPaste, &CStatus::OnUpdateEditPaste},
    {ID_EDIT_SELECT_ALL, &CStatus::OnEditSelectAll, &CStatus::OnUpdateEditSelectAll},
    {ID_EDIT_UNDO, &CStatus::OnEditUndo, &CStatus::OnUpdateEditUndo},
    {ID_EDIT_REDO, &CStatus::OnEditRedo, &CStatus::OnUpdateEditRedo},
    {ID_EVENT_DISABLE, &CStatus::OnDisableEvents, &CStatus::OnUpdateDisableEvents},
};

// A double click on the list runs the same handler as the edit command, so both open the first
// selected event.
const SMessageEntry<CStatus> CStatus::s_messageMap[] = {
    {ENotify::DoubleClicked, IDC_SCHEDULE_LIST, &CStatus::OnEditEvent},
    {ENotify::Clicked, IDC_CONNECTIONS_ON, &CStatus::OnConnectionsOn},
    {ENotify::Clicked, IDC_CONNECTIONS_OFF, &CStatus::OnConnectionsOff},
    {ENotify::Clicked, IDC_ALERTS_ON, &CStatus::OnAlertsOn},
    {ENotify::Clicked, IDC_ALERTS_OFF, &CStatus::OnAlertsOff},
    {ENotify::Clicked, IDC_VOLUMES_ON, &CStatus::OnVolumesOn},
    {ENotify::Clicked, IDC_VOLUMES_OFF, &CStatus::OnVolumesOff},
    {ENotify::Clicked, IDC_FILEACCESS_ON, &CStatus::OnFileAccessOn},
    {ENotify::Clicked, IDC_FILEACCESS_OFF, &CStatus::OnFileAccessOff},
};

// Shared by all views of the class: the last confirmed answer to the server-or-workstation
// question, offered again for the next new event until ForgetLocalRemoteChoice resets it.
int CStatus::s_nLocalRemoteChoice = CLocalRemoteDlg::CHOICE_SERVER;

CStatus::CStatus() : CFormView(IDD_STATUS) {}

CStatus::~CStatus() = default;

// The cast is unchecked, so this view must be attached to a CZelDoc only. With no document the
// result is null, which OnUpdate tests for.
CZelDoc* CStatus::GetDocument() const
{
    return static_cast<CZelDoc*>(CView::GetDocument());
}

// Only fetches the controls and exchanges no values: what they show is set by OnUpdate.
void CStatus::DoDataExchange(CDataExchange& dx)
{
    m_pScheduleList = &dx.PrepareControl(IDC_SCHEDULE_LIST);
    m_pConnectionsOn = &dx.PrepareControl(IDC_CONNECTIONS_ON);
    m_pConnectionsOff = &dx.PrepareControl(IDC_CONNECTIONS_OFF);
    m_pAlertsOn = &dx.PrepareControl(IDC_ALERTS_ON);
    m_pAlertsOff = &dx.PrepareControl(IDC_ALERTS_OFF);
    m_pVolumesOn = &dx.PrepareControl(IDC_VOLUMES_ON);
    m_pVolumesOff = &dx.PrepareControl(IDC_VOLUMES_OFF);
    m_pFileAccessOn = &dx.PrepareControl(IDC_FILEACCESS_ON);
    m_pFileAccessOff = &dx.PrepareControl(IDC_FILEACCESS_OFF);
}

void CStatus::OnInitialUpdate()
{
    // The order matters: the controls must exist and their pointers be set before OnUpdate, which
    // returns without drawing while m_pScheduleList is null.
    if (!HasControls())
        Create();
    UpdateData(false);
    OnUpdate(nullptr, 0);
    // The two stops belong to the tabs of BuildEventLine: the number and title start at the first,
    // the timing description at the second.
    m_pScheduleList->SetTabStops({20, 120});
    m_pScheduleList->SetDimmedTip(LoadString(IDS_EVENT_OFF_TIP));
}

void CStatus::OnUpdate(CView*, unsigned long lHint)
{
    CZelDoc* pDoc = GetDocument();
    if (!pDoc || !m_pScheduleList)
        return;
    // A hint of 0 names no part and so means all of them; the bits are then tested one by one, as
    // a single call may carry several.
    if (lHint == 0)
        lHint = HINT_ALL;
    if (lHint & HINT_EVENTS)
        FillScheduleList();
    if (lHint & HINT_CONNECTION)
        ShowSwitch(pDoc->GetMonitor(MONITOR_CONNECTION), m_pConnectionsOn, m_pConnectionsOff);
    if (lHint & HINT_ALERT)
        ShowSwitch(pDoc->GetMonitor(MONITOR_ALERT), m_pAlertsOn, m_pAlertsOff);
    if (lHint & HINT_MOUNT)
        ShowSwitch(pDoc->GetMonitor(MONITOR_MOUNT), m_pVolumesOn, m_pVolumesOff);
    if (lHint & HINT_FILEACCESS)
        ShowSwitch(pDoc->GetMonitor(MONITOR_FILEACCESS), m_pFileAccessOn, m_pFileAccessOff);
}

void CStatus::FillScheduleList()
{
    // Each line keeps its event's position, so that it leads back to the very text it shows.
    const auto& events = GetDocument()->GetEventList();
    // Must be read before ResetContent, which empties the list and with it the scroll position.
    const int nTop = m_pScheduleList->GetTopIndex();
    m_pScheduleList->ResetContent();
    m_pScheduleList->InitStorage(events.size());
    for (std::size_t i = 0; i < events.size(); ++i)
    {
        // The number shown counts from 1, the stored position from 0: the first line reads "001 -
        // " and holds 0.
        int nLine = m_pScheduleList->AddString(BuildEventLine(events[i], i + 1));
        m_pScheduleList->SetItemData(nLine, static_cast<std::intptr_t>(i));
        // A switched-off event keeps its line's text, greyed.
        if (IsEventOff(events[i]))
            m_pScheduleList->SetItemDimmed(nLine);
    }
    // A refill leaves the list where the user had scrolled it, as far as it still reaches.
    if (!events.empty())
        m_pScheduleList->SetTopIndex(std::min(nTop, m_pScheduleList->GetCount() - 1));
}

// Both buttons are set each time, so that exactly one of the pair is checked whatever they showed
// before.
void CStatus::ShowSwitch(const std::string& strRecord, CControl* pOn, CControl* pOff)
{
    const bool bOn = IsMonitorOn(strRecord);
    pOn->SetCheck(bOn ? 1 : 0);
    pOff->SetCheck(bOn ? 0 : 1);
}

// The view's own table is asked first; the base class gets only what was not handled there.
bool CStatus::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CFormView::OnNotify(eNotify, nID);
}

bool CStatus::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
           CFormView::OnCmdMsg(nID, eWhat, pCmdUI);
}

// The list allows several selected lines, and -1 addresses all of them: the old selection is
// cleared first, so that a following edit or delete meets this line alone.
void CStatus::SelectLine(int nLine)
{
    m_pScheduleList->SetSel(-1, false);
    m_pScheduleList->SetSel(nLine, true);
    m_pScheduleList->SetCaretIndex(nLine);
}

void CStatus::ForgetLocalRemoteChoice()
{
    s_nLocalRemoteChoice = CLocalRemoteDlg::CHOICE_SERVER;
}

// Runs the dialog on strEvent and returns true when it was confirmed. fnStore is called inside the
// same step as the list changes, so that event and lists belong to one step. It may move the text
// out of strEvent, so callers must not read it afterwards.
bool CStatus::EditEvent(std::string& strEvent, const std::function<void(std::string&)>& fnStore)
{
    CZelDoc* pDoc = GetDocument();
    CScheduleEventDlg dlg;
    dlg.m_fields = DecodeEvent(strEvent);
    dlg.m_pDocument = pDoc;
    dlg.m_strVolumeList = VolumeListFromRecord(pDoc->GetVolumes());
    dlg.m_strUserList = UserListFromRecord(pDoc->GetUsers());

    // The step begins after the dialog: a visit to the response tables from
    // inside it is a step of its own.
    if (dlg.DoModal() == IDOK)
    {
        CZelDoc::CUserStep step(*pDoc, IDS_STEP_SCHEDULE_EVENT);
        // The encoder gets the old record as well as the fields, and rewrites that text in place.
        EncodeEvent(strEvent, dlg.m_fields, dlg.m_strDescription);
        pDoc->SetUserList(UserListRecord(dlg.m_strUserList));
        pDoc->SetVolumeList(VolumeListRecord(dlg.m_strVolumeList));
        if (fnStore)
            fnStore(strEvent);
        return true;
    }

    // A cancelled dialog can still have changed its lists: OnOK adds the user name even if a field
    // is then refused, and a confirmed server scanner dialog hands back its volume list. The user
    // is asked whether to keep such changes; the event itself is dropped.
    std::string strVolumes = VolumeListRecord(dlg.m_strVolumeList);
    std::string strUsers = UserListRecord(dlg.m_strUserList);
    if (strVolumes != pDoc->GetVolumes() || strUsers != pDoc->GetUsers())
    {
        if (ShowMessageBox(IDS_KEEP_LIST_CHANGES, MB_OKCANCEL) == IDOK)
        {
            CZelDoc::CUserStep step(*pDoc, IDS_STEP_SCHEDULE_EVENT);
            pDoc->SetVolumeList(std::move(strVolumes));
            pDoc->SetUserList(std::move(strUsers));
        }
    }
    return false;
}

void CStatus::OnAddEvent()
{
    CLocalRemoteDlg choice;
    choice.m_nChoice = s_nLocalRemoteChoice;
    if (choice.DoModal() != IDOK)
        return;
    // Remembered as soon as this question is confirmed, even if the event dialog after it is
    // cancelled.
    s_nLocalRemoteChoice = choice.m_nChoice;

    std::string strEvent = LoadString(choice.m_nChoice == CLocalRemoteDlg::CHOICE_WORKSTATION
                                          ? IDS_DEFAULT_WORKSTATION_EVENT
                                          : IDS_DEFAULT_SERVER_EVENT);
    if (!EditEvent(strEvent, [this](std::string& strNew) { GetDocument()->AppendEvent(std::move(strNew)); }))
        return;
    // AppendEvent puts the event at the end, so its line is the last one of the refilled list.
    const int nLast = m_pScheduleList->GetCount() - 1;
    SelectLine(nLast);
    m_pScheduleList->SetTopIndex(nLast);
}

void CStatus::OnEditEvent()
{
    std::vector<int> lines = m_pScheduleList->GetSelItems();
    if (lines.empty())
        return;
    // With several lines selected only the first is edited.
    const int nLine = lines.front();
    const auto nEvent = static_cast<std::size_t>(m_pScheduleList->GetItemData(nLine));
    // A copy, so that the document's text stays untouched unless the dialog is confirmed; at()
    // throws if the position is out of range.
    std::string strEvent = GetDocument()->GetEventList().at(nEvent);
    if (!EditEvent(strEvent, [this, nEvent](std::string& strNew) { GetDocument()->ReplaceEvent(nEvent, std::move(strNew)); }))
        return;
    // Replacing keeps the event's position, so the same line number still shows it after the
    // refill.
    SelectLine(nLine);
}

void CStatus::OnDeleteEvents()
{
    std::vector<int> lines = m_pScheduleList->GetSelItems();
    if (lines.empty())
        return;
    if (ShowMessageBox(IDS_DELETE_EVENTS, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;

    // The first line shown stays first, or the nearest line after it that is
    // left; the keyboard's line goes to the line after the deleted ones.
    const int nTop = m_pScheduleList->GetTopIndex();
    const auto nAboveTop = static_cast<int>(std::lower_bound(lines.begin(), lines.end(), nTop) - lines.begin());
    const int nAfterDeleted = lines.back() + 1 - static_cast<int>(lines.size());

    // The positions are gathered before anything is removed, because a refill discards the item
    // data they come from.
    std::vector<std::size_t> positions;
    positions.reserve(lines.size());
    for (int nLine : lines)
        positions.push_back(static_cast<std::size_t>(m_pScheduleList->GetItemData(nLine)));
    {
        // The inner block ends the step before the count of the remaining lines is read below.
        CZelDoc::CUserStep step(*GetDocument(), IDS_STEP_DELETE);
        GetDocument()->RemoveEvents(std::move(positions));
    }

    const int nLast = m_pScheduleList->GetCount() - 1;
    if (nLast < 0)
        return;
    // Both values may point behind the end when the last lines were deleted, hence the limit to
    // nLast.
    m_pScheduleList->SetCaretIndex(std::min(nAfterDeleted, nLast));
    m_pScheduleList->SetTopIndex(std::min(nTop - nAboveTop, nLast));
}

void CStatus::OnResponseTables()
{
    // From the menu no table is named; the one handed back has no field to go to.
    CResponseTablesDlg dlg(*GetDocument());
    dlg.DoModal();
}

void CStatus::OnHelpButton()
{
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->WinHelp(HID_BASE_RESOURCE + IDD_STATUS);
}

// This and the next three commands open a monitor's own settings; the On and Off buttons further
// down change its switch alone.
void CStatus::OnMonitorConnection()
{
    EditConnectionMonitor(*GetDocument());
}

void CStatus::OnMonitorAlert()
{
    EditAlertMonitor(*GetDocument());
}

void CStatus::OnMonitorMount()
{
    EditMountMonitor(*GetDocument());
}

void CStatus::OnMonitorFileAccess()
{
    EditFileAccessMonitor(*GetDocument());
}

// Rewrites STATUS= even when the monitor is already in that state.
void CStatus::SetSwitch(EMonitor eMonitor, bool bOn, unsigned nStep)
{
    // The switch is changed in a copy of the whole record, which is then stored back. The step
    // lives until the method returns and so encloses SetMonitor.
    CZelDoc* pDoc = GetDocument();
    std::string strRecord = pDoc->GetMonitor(eMonitor);
    SetMonitorSwitch(strRecord, bOn);
    CZelDoc::CUserStep step(*pDoc, nStep);
    pDoc->SetMonitor(eMonitor, std::move(strRecord));
}

// The eight button handlers differ only in monitor, state and step name. They leave the buttons
// alone; ShowSwitch sets those from the stored record.
void CStatus::OnConnectionsOn()
{
    SetSwitch(MONITOR_CONNECTION, true, IDS_STEP_CONNECTIONS_ON);
}

void CStatus::OnConnectionsOff()
{
    SetSwitch(MONITOR_CONNECTION, false, IDS_STEP_CONNECTIONS_OFF);
}

void CStatus::OnAlertsOn()
{
    SetSwitch(MONITOR_ALERT, true, IDS_STEP_ALERTS_ON);
}

void CStatus::OnAlertsOff()
{
    SetSwitch(MONITOR_ALERT, false, IDS_STEP_ALERTS_OFF);
}

// What the window calls Volumes is the MONITOR_MOUNT record, redrawn under HINT_MOUNT.
void CStatus::OnVolumesOn()
{
    SetSwitch(MONITOR_MOUNT, true, IDS_STEP_VOLUMES_ON);
}

void CStatus::OnVolumesOff()
{
    SetSwitch(MONITOR_MOUNT, false, IDS_STEP_VOLUMES_OFF);
}

void CStatus::OnFileAccessOn()
{
    SetSwitch(MONITOR_FILEACCESS, true, IDS_STEP_FILEACCESS_ON);
}

void CStatus::OnFileAccessOff()
{
    SetSwitch(MONITOR_FILEACCESS, false, IDS_STEP_FILEACCESS_OFF);
}
