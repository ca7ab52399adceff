/*
 * Ties a view to its document inside the main frame. Create stores the frame, template and
 * document, joins the view to the document and points a form view's buttons back at RouteCommand;
 * InitialUpdateFrame then fills the view and sets its buttons. Running a command and asking for
 * its state both use the route the main frame builds for this window, so neither does anything
 * before Create.
 */
#include "platform/MDIChildWnd.h"

#include "platform/CommandRouting.h"
#include "platform/Document.h"
#include "platform/DocumentCommands.h"
#include "platform/FormView.h"
#include "platform/MDIFrameWnd.h"
#include "platform/View.h"

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd()
{
    // The view leaves its document before the document may go.
    m_pView.reset();
}

bool CMDIChildWnd::PreCreateWindow(SCreateStruct& cs)
{
    cs.nStyle |= FWS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    return true;
}

bool CMDIChildWnd::Create(CMDIFrameWnd& frame, CDocTemplate& docTemplate, CDocument& document,
                          std::unique_ptr<CView> pView)
{
    SCreateStruct cs;
    // A refusal leaves the members as they were, and the view handed over is destroyed with its
    // pointer.
    if (!PreCreateWindow(cs))
        return false;
    m_cs = cs;
    m_pFrame = &frame;
    m_pTemplate = &docTemplate;
    m_pDocument = &document;
    m_pDocumentCommands = std::make_unique<CDocumentCommands>(document);
    m_pView = std::move(pView);
    if (m_pView)
    {
        document.AddView(m_pView.get());
        if (CFormView* pFormView = GetFormView())
        {
            pFormView->Create();
            // The route keeps this window's address. That holds because the window owns the view
            // and cannot be copied.
            pFormView->SetCommandRoute([this](unsigned nID) { return RouteCommand(nID); });
        }
    }
    return true;
}

void CMDIChildWnd::InitialUpdateFrame()
{
    if (m_pView)
        m_pView->OnInitialUpdate();
    UpdateViewControls();
}

CWindowModel* CMDIChildWnd::GetViewWindow() const
{
    // A view that is no template window gives nullptr, and so does a missing view, as dynamic_cast
    // passes null through.
    return dynamic_cast<CWindowModel*>(m_pView.get());
}

CFormView* CMDIChildWnd::GetFormView() const
{
    return dynamic_cast<CFormView*>(m_pView.get());
}

std::string CMDIChildWnd::GetTitle() const
{
    if (!m_pDocument)
        return std::string();
    return m_pDocument->GetTitle() + (m_pDocument->IsModified() ? "*" : "");
}

bool CMDIChildWnd::RouteCommand(unsigned nID)
{
    if (!m_pFrame)
        return false;
    std::vector<CCmdTarget*> route = m_pFrame->GetRoute(this);
    // A command that is disabled here does nothing, whoever asks for it.
    CCmdUI cmdUI(nID);
    ::RouteUpdate(route, cmdUI);
    if (!cmdUI.IsEnabled())
        return false;
    return ::RouteCommand(route, nID);
}

void CMDIChildWnd::RouteUpdate(CCmdUI& cmdUI)
{
    if (m_pFrame)
        ::RouteUpdate(m_pFrame->GetRoute(this), cmdUI);
}

void CMDIChildWnd::UpdateViewControls()
{
    CWindowModel* pWindow = GetViewWindow();
    if (!pWindow || !pWindow->HasControls())
        return;
    for (const auto& pControl : pWindow->GetControls())
    {
        if (!pControl->IsPushButton())
            continue;
        CCmdUI cmdUI(pControl->GetID());
        RouteUpdate(cmdUI);
        // The main frame's OnIdle comes here for each window, so a button already in the right
        // state is left alone.
        if (pControl->IsEnabled() != cmdUI.IsEnabled())
            pControl->Enable(cmdUI.IsEnabled());
    }
}
