#include "schedule/Status.h"

#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"
#include "responses/ResponseTablesDlg.h"
#include "schedule/EventLine.h"

const SCommandEntry<CStatus> CStatus::s_commandMap[] = {
    {ID_EVENT_DELETE, &CStatus::OnDeleteEvents, nullptr},
    {ID_RESPONSE_TABLES, &CStatus::OnResponseTables, nullptr},
    {IDC_HELP_BUTTON, &CStatus::OnHelp, nullptr},
    {ID_EDIT_COPY, &CStatus::OnEditCopy, &CStatus::OnUpdateEditCutCopy},
    {ID_EDIT_CUT, &CStatus::OnEditCut, &CStatus::OnUpdateEditCutCopy},
    {ID_EDIT_PASTE, &CStatus::OnEditPaste, &CStatus::OnUpdateEditPaste},
    {ID_EDIT_SELECT_ALL, &CStatus::OnEditSelectAll, &CStatus::OnUpdateEditSelectAll},
};

const SMessageEntry<CStatus> CStatus::s_messageMap[] = {
    {ENotify::Clicked, IDC_CONNECTIONS_ON, &CStatus::OnConnectionsOn},
    {ENotify::Clicked, IDC_CONNECTIONS_OFF, &CStatus::OnConnectionsOff},
    {ENotify::Clicked, IDC_ALERTS_ON, &CStatus::OnAlertsOn},
    {ENotify::Clicked, IDC_ALERTS_OFF, &CStatus::OnAlertsOff},
    {ENotify::Clicked, IDC_VOLUMES_ON, &CStatus::OnVolumesOn},
    {ENotify::Clicked, IDC_VOLUMES_OFF, &CStatus::OnVolumesOff},
    {ENotify::Clicked, IDC_FILEACCESS_ON, &CStatus::OnFileAccessOn},
    {ENotify::Clicked, IDC_FILEACCESS_OFF, &CStatus::OnFileAccessOff},
};

CStatus::CStatus() : CFormView(IDD_STATUS) {}

CStatus::~CStatus() = default;

CZelDoc* CStatus::GetDocument() const
{
    return static_cast<CZelDoc*>(CView::GetDocument());
}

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
    if (!HasControls())
        Create();
    UpdateData(false);
    OnUpdate(nullptr, 0);
    m_pScheduleList->SetTabStops({20, 120});
}

void CStatus::OnUpdate(CView*, unsigned long lHint)
{
    CZelDoc* pDoc = GetDocument();
    if (!pDoc || !m_pScheduleList)
        return;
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
    m_pScheduleList->ResetContent();
    m_pScheduleList->InitStorage(events.size());
    for (std::size_t i = 0; i < events.size(); ++i)
    {
        int nLine = m_pScheduleList->AddString(BuildEventLine(events[i], i + 1));
        m_pScheduleList->SetItemData(nLine, static_cast<std::intptr_t>(i));
    }
}

void CStatus::ShowSwitch(const std::string& strRecord, CControl* pOn, CControl* pOff)
{
    const bool bOn = IsMonitorOn(strRecord);
    pOn->SetCheck(bOn ? 1 : 0);
    pOff->SetCheck(bOn ? 0 : 1);
}

bool CStatus::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CFormView::OnNotify(eNotify, nID);
}

bool CStatus::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
           CFormView::OnCmdMsg(nID, eWhat, pCmdUI);
}

void CStatus::OnDeleteEvents()
{
    std::vector<int> lines = m_pScheduleList->GetSelItems();
    if (lines.empty())
        return;
    if (ShowMessageBox(IDS_DELETE_EVENTS, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;

    std::vector<std::size_t> positions;
    positions.reserve(lines.size());
    for (int nLine : lines)
        positions.push_back(static_cast<std::size_t>(m_pScheduleList->GetItemData(nLine)));
    GetDocument()->RemoveEvents(std::move(positions));
}

void CStatus::OnResponseTables()
{
    // From the menu no table is named; the one handed back has no field to go to.
    CResponseTablesDlg dlg(*GetDocument());
    dlg.DoModal();
}

void CStatus::OnHelp()
{
    if (CWinApp* pApp = CWinApp::GetApp())
        pApp->WinHelp(HID_BASE_RESOURCE + IDD_STATUS);
}

// Rewrites STATUS= even when the monitor is already in that state.
void CStatus::SetSwitch(EMonitor eMonitor, bool bOn)
{
    CZelDoc* pDoc = GetDocument();
    std::string strRecord = pDoc->GetMonitor(eMonitor);
    SetMonitorSwitch(strRecord, bOn);
    pDoc->SetMonitor(eMonitor, std::move(strRecord));
}

void CStatus::OnConnectionsOn()
{
    SetSwitch(MONITOR_CONNECTION, true);
}

void CStatus::OnConnectionsOff()
{
    SetSwitch(MONITOR_CONNECTION, false);
}

void CStatus::OnAlertsOn()
{
    SetSwitch(MONITOR_ALERT, true);
}

void CStatus::OnAlertsOff()
{
    SetSwitch(MONITOR_ALERT, false);
}

void CStatus::OnVolumesOn()
{
    SetSwitch(MONITOR_MOUNT, true);
}

void CStatus::OnVolumesOff()
{
    SetSwitch(MONITOR_MOUNT, false);
}

void CStatus::OnFileAccessOn()
{
    SetSwitch(MONITOR_FILEACCESS, true);
}

void CStatus::OnFileAccessOff()
{
    SetSwitch(MONITOR_FILEACCESS, false);
}
