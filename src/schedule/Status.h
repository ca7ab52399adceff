#pragma once
#include "platform/FormView.h"
#include "platform/View.h"

class CControl;
class CZelDoc;

// Update hints of the schedule window; 0 means all of them.
enum : unsigned long
{
    HINT_EVENTS = 1,
    HINT_CONNECTION = 2,
    HINT_ALERT = 4,
    HINT_MOUNT = 8,
    HINT_FILEACCESS = 16,
    HINT_ALL = 31,
};

// The schedule window: the numbered list of the document's events with Add,
// Edit and Delete, and an On/Off pair for each of the four monitors.
class CStatus : public CFormView, public CView
{
public:
    CStatus();
    ~CStatus() override;

    CZelDoc* GetDocument() const;

    void DoDataExchange(CDataExchange& dx) override;
    // The controls take the document's data, then the list gets its tab stops.
    void OnInitialUpdate() override;
    // Refreshes what the hint bits name (0: everything).
    void OnUpdate(CView* pSender, unsigned long lHint) override;

    bool OnNotify(ENotify eNotify, unsigned nID) override;
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;

    // Commands.
    void OnDeleteEvents();
    void OnHelp();

    // The switches: On and Off of each monitor.
    void OnConnectionsOn();
    void OnConnectionsOff();
    void OnAlertsOn();
    void OnAlertsOff();
    void OnVolumesOn();
    void OnVolumesOff();
    void OnFileAccessOn();
    void OnFileAccessOff();

    // Bound by the data exchange.
    CControl* m_pScheduleList = nullptr;
    CControl* m_pConnectionsOn = nullptr;
    CControl* m_pConnectionsOff = nullptr;
    CControl* m_pAlertsOn = nullptr;
    CControl* m_pAlertsOff = nullptr;
    CControl* m_pVolumesOn = nullptr;
    CControl* m_pVolumesOff = nullptr;
    CControl* m_pFileAccessOn = nullptr;
    CControl* m_pFileAccessOff = nullptr;

private:
    void FillScheduleList();
    void ShowSwitch(const std::string& strRecord, CControl* pOn, CControl* pOff);
    void SetSwitch(std::string& strRecord, bool bOn, unsigned long lHint);
};
