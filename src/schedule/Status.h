#pragma once
#include "config/UpdateHints.h"
#include "platform/FormView.h"
#include "platform/View.h"

#include <functional>
#include <string>
#include <vector>

class CControl;
class CZelDoc;
struct SStepResult;
enum EMonitor : int;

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

    // Edits an event body in the Schedule Event dialog. True when the user
    // confirmed and the body was rewritten; false leaves it as it was (the
    // document's user and volume lists may still have taken the dialog's).
    // fnStore puts the rewritten body into the document: the lists and the event
    // are one step of Undo.
    bool EditEvent(std::string& strEvent, const std::function<void(std::string&)>& fnStore = {});

    // Add asks Local/Remote preset to the choice last confirmed in this run
    // of the program; a new run starts with Server.
    static void ForgetLocalRemoteChoice();

private:
    // Commands.
    void OnAddEvent();
    void OnEditEvent();
    void OnDeleteEvents();
    void OnResponseTables();
    // The Help button and command; F1 stays the frame's, as for every form view.
    void OnHelpButton();
    // The monitor dialogs.
    void OnMonitorConnection();
    void OnMonitorAlert();
    void OnMonitorMount();
    void OnMonitorFileAccess();

    // The event clipboard (StatusClipboard.cpp).
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnUpdateEditCutCopy(CCmdUI& cmdUI);
    void OnUpdateEditPaste(CCmdUI& cmdUI);
    void OnUpdateEditSelectAll(CCmdUI& cmdUI);

    // Undo and Redo, switching events off and on (StatusUndo.cpp).
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(CCmdUI& cmdUI);
    void OnUpdateEditRedo(CCmdUI& cmdUI);
    void OnDisableEvents();
    void OnUpdateDisableEvents(CCmdUI& cmdUI);
    // Selects the events a step touched and brings the first into view; when
    // they are gone, the keyboard's line goes where they were.
    void ShowStep(const SStepResult& result);
    // Whether every selected event is switched off; false when none is selected.
    bool AreSelectedEventsOff() const;
    // Puts the selected events on the clipboard; false when none was selected
    // or the copy ran out of memory.
    bool CopySelectedEvents();

    // The switches: On and Off of each monitor.
    void OnConnectionsOn();
    void OnConnectionsOff();
    void OnAlertsOn();
    void OnAlertsOff();
    void OnVolumesOn();
    void OnVolumesOff();
    void OnFileAccessOn();
    void OnFileAccessOff();

    void FillScheduleList();
    // Selects this line alone and puts the keyboard on it.
    void SelectLine(int nLine);
    void ShowSwitch(const std::string& strRecord, CControl* pOn, CControl* pOff);
    void SetSwitch(EMonitor eMonitor, bool bOn, unsigned nStep);

    static const SCommandEntry<CStatus> s_commandMap[];
    static const SMessageEntry<CStatus> s_messageMap[];

    static int s_nLocalRemoteChoice;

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
};
