#include "platform/CommandRouting.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/View.h"
#include "platform/WinApp.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace
{
// Commands of the trace: every target notes that it was asked; the one named
// as the handler takes the command.
enum : unsigned
{
    ID_TRACE_APP = 40000,    // only the application handles it
    ID_TRACE_VIEW = 40001,   // the view handles it, and so would the application
    ID_TRACE_NOBODY = 40002, // nobody handles it
    ID_TRACE_GREYED = 40003, // the document's update handler disables it; the application has a handler
};

std::vector<std::string> g_trace;

bool Trace(const char* pszWho, unsigned nID, ECommand eWhat, CCmdUI* pCmdUI, bool bHandles)
{
    if (nID < ID_TRACE_APP || nID > ID_TRACE_GREYED)
        return false;
    // Only Run is recorded, before the answer is known, so a target that declines still shows in
    // the trace. Update and other requests leave no mark, which lets a test call Enabled and still
    // expect an empty trace.
    if (eWhat == ECommand::Run)
        g_trace.push_back(pszWho);
    if (eWhat == ECommand::Update && nID == ID_TRACE_GREYED && std::string(pszWho) == "document")
    {
        pCmdUI->Enable(false);
        return true;
    }
    // An Update is declined even by a target that handles the command; the handler shows itself
    // only when asked with another kind of request.
    return bHandles && eWhat != ECommand::Update;
}

class CTraceView : public CView, public CCmdTarget
{
public:
    void OnUpdate(CView*, unsigned long) override {}
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override
    {
        return Trace("view", nID, eWhat, pCmdUI, nID == ID_TRACE_VIEW);
    }
};

class CTraceDoc : public CDocument, public CCmdTarget
{
public:
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override
    {
        return Trace("document", nID, eWhat, pCmdUI, false);
    }
};

class CTraceChild : public CMDIChildWnd
{
public:
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override
    {
        // The base class is asked only if Trace declines. Without that second half the route would
        // end here for commands the child does not take.
        return Trace("child", nID, eWhat, pCmdUI, false) || CMDIChildWnd::OnCmdMsg(nID, eWhat, pCmdUI);
    }
};

class CTraceFrame : public CMDIFrameWnd
{
public:
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override
    {
        return Trace("frame", nID, eWhat, pCmdUI, false) || CMDIFrameWnd::OnCmdMsg(nID, eWhat, pCmdUI);
    }
};

class CTraceApp : public CWinApp
{
public:
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override
    {
        return Trace("app", nID, eWhat, pCmdUI, nID != ID_TRACE_NOBODY) || CWinApp::OnCmdMsg(nID, eWhat, pCmdUI);
    }
};

class FrameRouting : public ::testing::Test
{
protected:
    FrameRouting()
    {
        g_trace.clear();
        m_app.AddDocTemplate(std::make_unique<CDocTemplate>(
            IDR_CONFIGTYPE, [] { return std::make_unique<CTraceDoc>(); },
            [] { return std::make_unique<CTraceChild>(); }, [] { return std::make_unique<CTraceView>(); }));
        auto pFrame = std::make_unique<CTraceFrame>();
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(pFrame->LoadFrame(IDR_MAINFRAME));
        m_app.SetMainWnd(std::move(pFrame));
    }

    CMDIFrameWnd& Frame() { return *m_app.GetMainWnd(); }

    bool Enabled(unsigned nID)
    {
        // A new CCmdUI for each question, so the state left by an earlier update cannot leak into
        // this answer.
        CCmdUI cmdUI(nID);
        Frame().UpdateCommand(cmdUI);
        return cmdUI.IsEnabled();
    }

    CTraceApp m_app;
};

TEST_F(FrameRouting, CommandTravelsViewDocumentChildFrameApp)
{
    ASSERT_NE(m_app.NewDocument(), nullptr);
    EXPECT_TRUE(Frame().OnCommand(ID_TRACE_APP));
    EXPECT_THAT(g_trace, ElementsAre("view", "document", "child", "frame", "app"));
}

TEST_F(FrameRouting, FirstHandlerOnTheRouteTakesTheCommand)
{
    ASSERT_NE(m_app.NewDocument(), nullptr);
    EXPECT_TRUE(Frame().OnCommand(ID_TRACE_VIEW));
    EXPECT_THAT(g_trace, ElementsAre("view"));
}

TEST_F(FrameRouting, WithoutADocumentTheRouteStartsAtTheFrame)
{
    EXPECT_TRUE(Frame().OnCommand(ID_TRACE_APP));
    EXPECT_THAT(g_trace, ElementsAre("frame", "app"));
}

TEST_F(FrameRouting, CommandNobodyHandlesIsDisabledAndRunsNothing)
{
    ASSERT_NE(m_app.NewDocument(), nullptr);
    EXPECT_FALSE(Enabled(ID_TRACE_NOBODY));
    EXPECT_FALSE(Frame().OnCommand(ID_TRACE_NOBODY));
    EXPECT_TRUE(g_trace.empty());
}

// The document answers the Update with Enable(false), which must outweigh the application's
// handler: OnCommand returns false and no target sees a Run.
TEST_F(FrameRouting, DisabledByAnUpdateHandlerRunsNothingEvenWithAHandler)
{
    ASSERT_NE(m_app.NewDocument(), nullptr);
    EXPECT_FALSE(Enabled(ID_TRACE_GREYED));
    EXPECT_FALSE(Frame().OnCommand(ID_TRACE_GREYED));
    EXPECT_TRUE(g_trace.empty());
    // Without the document, its update handler is off the route.
    m_app.CloseAllDocuments();
    EXPECT_TRUE(Enabled(ID_TRACE_GREYED));
    EXPECT_TRUE(Frame().OnCommand(ID_TRACE_GREYED));
    EXPECT_THAT(g_trace, ElementsAre("frame", "app"));
}

// CTraceDoc does not claim these ids in its OnCmdMsg, so their being enabled comes from the
// document's standard handling behind it.
TEST_F(FrameRouting, DocumentAnswersCloseSaveAndSaveAsAfterItsOwnMap)
{
    ASSERT_NE(m_app.NewDocument(), nullptr);
    for (unsigned nID : {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        EXPECT_TRUE(Enabled(nID)) << nID;
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_CLOSE)); // unmodified: no question
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_TRUE(m_app.GetDocuments().empty());
    // With its document gone, nothing on the route answers Close any more.
    EXPECT_FALSE(Enabled(ID_FILE_CLOSE));
}
} // namespace
