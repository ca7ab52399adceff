#pragma once
#include "platform/CommandTarget.h"
#include "platform/CreateStruct.h"

#include <memory>
#include <string>

class CDocTemplate;
class CDocument;
class CDocumentCommands;
class CFormView;
class CMDIFrameWnd;
class CView;
class CWindowModel;

// A document's window inside the main frame: it holds the document's view and
// is titled by the document. What the adapter renders inside it is the view's
// window (GetViewWindow).
class CMDIChildWnd : public CCmdTarget
{
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;
    CMDIChildWnd(const CMDIChildWnd&) = delete;
    CMDIChildWnd& operator=(const CMDIChildWnd&) = delete;

    // Sets where and how the window is created; false stops the creation.
    virtual bool PreCreateWindow(SCreateStruct& cs);

    // For the framework: PreCreateWindow, then the view joins the document and
    // (when it is a form view) creates its controls, with its commands routed
    // through this window. False when PreCreateWindow refused.
    bool Create(CMDIFrameWnd& frame, CDocTemplate& docTemplate, CDocument& document,
                std::unique_ptr<CView> pView);
    // The view's first fill.
    void InitialUpdateFrame();

    const SCreateStruct& GetCreateStruct() const { return m_cs; }
    CMDIFrameWnd* GetMDIFrame() const { return m_pFrame; }
    CDocTemplate* GetDocTemplate() const { return m_pTemplate; }
    CDocument* GetDocument() const { return m_pDocument; }
    CView* GetView() const { return m_pView.get(); }
    // The view as a window from a template, or nullptr when it is none.
    CWindowModel* GetViewWindow() const;
    CFormView* GetFormView() const;

    // The document's place on the command route.
    CDocumentCommands* GetDocumentCommands() const { return m_pDocumentCommands.get(); }

    // The document's title, with "*" after it while the document is modified.
    std::string GetTitle() const;

    // Runs a command given in this window (a view's button) along the view,
    // document, this window, the main frame and the application.
    bool RouteCommand(unsigned nID);
    void RouteUpdate(CCmdUI& cmdUI);
    // Enables each push button of the view as its command's state says.
    void UpdateViewControls();

private:
    friend class CMDIFrameWnd;

    // For the main frame: the title last told to the listener.
    std::string m_strShownTitle;

    SCreateStruct m_cs;
    CMDIFrameWnd* m_pFrame = nullptr;
    CDocTemplate* m_pTemplate = nullptr;
    CDocument* m_pDocument = nullptr;
    std::unique_ptr<CDocumentCommands> m_pDocumentCommands;
    std::unique_ptr<CView> m_pView;
};
