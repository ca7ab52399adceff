/*
 * Sends commands and state queries along a chain of targets, from view to application, and checks
 * who is asked and who answers. Each tracing target adds its letter to a shared string when asked
 * to run a command, and '!' follows when it does run it, so the string shows the path taken. State
 * queries must leave that string empty. The last test connects a form view's buttons to such a
 * chain.
 */
#include "platform/CommandRouting.h"

#include "platform/ControlModelTemplates.h"
#include "platform/FormView.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace test_templates;

namespace
{
enum : unsigned
{
    ID_VIEW_ONLY = 32774,     // handled by the view
    ID_DOC_AND_APP = 32780,   // the document comes first
    ID_FRAME = 57666,         // main frame
    ID_APP = 57600,           // application
    ID_NOBODY = 40000,
    ID_CHECKED = 32790,       // the document's update handler checks it; nobody runs it
    ID_CHECKED_RUN = 32792,   // the document checks it, the view runs it
    ID_UPDATE_IN_FRAME = 32791, // the view handles it, the child frame disables it
};

// Shared by all targets, so it must be emptied before each test; the fixture's constructor does
// that.
std::string g_trace;

// Each target of the chain records its letter when it is asked to run a command.
class CTracingTarget : public CCmdTarget
{
public:
    CTracingTarget(char chLetter, std::initializer_list<unsigned> handled)
        : m_chLetter(chLetter), m_handled(handled)
    {
    }
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI*) override
    {
        bool bHandles = std::find(m_handled.begin(), m_handled.end(), nID) != m_handled.end();
        if (eWhat == ECommand::Run)
        {
            g_trace += m_chLetter;
            if (bHandles)
                g_trace += '!';
        }
        // An Update query gets no answer here even for a listed command. Any question other than
        // Run and Update is answered from the list without a trace, which is how a state query can
        // find that a command has a handler and enable it.
        return eWhat != ECommand::Update && bHandles;
    }

private:
    char m_chLetter;
    std::vector<unsigned> m_handled;
};

// A document with a static command map.
class CTracingDoc : public CCmdTarget
{
public:
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;

private:
    void OnDocAndApp() { g_trace += '!'; }
    // Sets the check but says nothing about enabling. That is left to whether some target runs the
    // command, which is why ID_CHECKED ends up disabled and ID_CHECKED_RUN enabled.
    void OnUpdateChecked(CCmdUI& cmdUI) { cmdUI.SetCheck(1); }
    static const SCommandEntry<CTracingDoc> s_commandMap[];
};

const SCommandEntry<CTracingDoc> CTracingDoc::s_commandMap[] = {
    {ID_DOC_AND_APP, &CTracingDoc::OnDocAndApp, nullptr},
    {ID_CHECKED, nullptr, &CTracingDoc::OnUpdateChecked},
    {ID_CHECKED_RUN, nullptr, &CTracingDoc::OnUpdateChecked},
};

bool CTracingDoc::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    // Recorded before the map is searched, so that the document shows in the path even when it has
    // no entry for the command.
    if (eWhat == ECommand::Run)
        g_trace += 'd';
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI);
}

class CDisablingFrame : public CTracingTarget
{
public:
    CDisablingFrame() : CTracingTarget('c', {}) {}
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override
    {
        if (eWhat == ECommand::Update && nID == ID_UPDATE_IN_FRAME)
        {
            pCmdUI->Enable(false);
            // Answering true ends the query, so the disabled state stands although the view has a
            // handler for the same command.
            return true;
        }
        // Everything else goes to the base class, which records 'c' for a run and, with an empty
        // list, passes the command on.
        return CTracingTarget::OnCmdMsg(nID, eWhat, pCmdUI);
    }
};

class CommandRoutingTest : public ::testing::Test
{
protected:
    CommandRoutingTest() { g_trace.clear(); }

    CTracingTarget m_view{'v', {ID_VIEW_ONLY, ID_UPDATE_IN_FRAME, ID_CHECKED_RUN}};
    CTracingDoc m_doc;
    CDisablingFrame m_child;
    CTracingTarget m_frame{'f', {ID_FRAME}};
    CTracingTarget m_app{'a', {ID_APP, ID_DOC_AND_APP}};
    // The order of this array is the routing order that the expected traces rely on.
    // ID_DOC_AND_APP is handled by both document and application, so swapping those two would
    // change who runs it.
    CCmdTarget* m_chain[5] = {&m_view, &m_doc, &m_child, &m_frame, &m_app};
};
} // namespace

struct SRouteCase
{
    const char* pszName;
    unsigned nID;
    bool bHandled;
    // Letters in the order asked, with '!' after the one that ran the command. "vd!" means that
    // the view passed and the document ran it, and "vdcfa" without a mark that all five passed.
    const char* pszTrace;
};

// Names the case in test listings.
static void PrintTo(const SRouteCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class RouteTest : public CommandRoutingTest, public ::testing::WithParamInterface<SRouteCase>
{
};

TEST_P(RouteTest, ACommandGoesViewDocumentChildFrameMainFrameApplicationUntilHandled)
{
    const SRouteCase& c = GetParam();
    EXPECT_EQ(RouteCommand(m_chain, c.nID), c.bHandled);
    EXPECT_EQ(g_trace, c.pszTrace);
}

INSTANTIATE_TEST_SUITE_P(Commands, RouteTest,
                         ::testing::Values(SRouteCase{"View", ID_VIEW_ONLY, true, "v!"},
                                           SRouteCase{"DocumentBeforeApp", ID_DOC_AND_APP, true, "vd!"},
                                           SRouteCase{"MainFrame", ID_FRAME, true, "vdcf!"},
                                           SRouteCase{"Application", ID_APP, true, "vdcfa!"},
                                           SRouteCase{"Nobody", ID_NOBODY, false, "vdcfa"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(CommandRoutingTest, AChainWithoutViewOrDocumentSkipsThem)
{
    // Null entries stand for a view and document that are not there. They must be stepped over
    // without ending the walk, so the trace starts at 'c'.
    EXPECT_TRUE(RouteCommand({nullptr, nullptr, &m_child, &m_frame, &m_app}, ID_APP));
    EXPECT_EQ(g_trace, "cfa!");
}

struct SUpdateCase
{
    const char* pszName;
    unsigned nID;
    bool bEnabled;
    int nCheck;
};

// Names the case in test listings.
static void PrintTo(const SUpdateCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class UpdateTest : public CommandRoutingTest, public ::testing::WithParamInterface<SUpdateCase>
{
};

// For ID_CHECKED_RUN the view comes before the document in the chain, yet its handler and the
// document's check both count: the result is enabled with check 1. For ID_CHECKED the check is set
// too, but with nobody to run the command it stays disabled.
TEST_P(UpdateTest, TheFirstUpdateHandlerDecidesElseAHandlerEnablesElseDisabled)
{
    const SUpdateCase& c = GetParam();
    CCmdUI cmdUI(c.nID);
    RouteUpdate(m_chain, cmdUI);
    EXPECT_EQ(cmdUI.IsEnabled(), c.bEnabled);
    EXPECT_EQ(cmdUI.GetCheck(), c.nCheck);
    EXPECT_EQ(g_trace, "") << "asking for the state runs no command";
}

INSTANTIATE_TEST_SUITE_P(States, UpdateTest,
                         ::testing::Values(SUpdateCase{"HandledByTheApplication", ID_APP, true, 0},
                                           SUpdateCase{"HandledByNobody", ID_NOBODY, false, 0},
                                           SUpdateCase{"CheckedButRunByNobody", ID_CHECKED, false, 1},
                                           SUpdateCase{"CheckedByTheDocumentRunByTheView",
                                                       ID_CHECKED_RUN, true, 1},
                                           SUpdateCase{"UpdateHandlerBeatsCommandHandler",
                                                       ID_UPDATE_IN_FRAME, false, 0}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(CommandRouting, CmdUICarriesTheRelabelling)
{
    CCmdUI cmdUI(1075);
    // The flag lets a caller tell a new label from none given.
    EXPECT_FALSE(cmdUI.IsTextSet());
    cmdUI.SetText("Reset");
    EXPECT_TRUE(cmdUI.IsTextSet());
    EXPECT_EQ(cmdUI.GetText(), "Reset");
}

namespace
{
// Unlike the tracing targets this view records no letter, so its runs are counted in m_nMore
// instead.
class CButtonView : public CFormView
{
public:
    CButtonView() : CFormView(s_main) {}
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;
    int m_nMore = 0;

private:
    void OnMore() { ++m_nMore; }
    static const SCommandEntry<CButtonView> s_commandMap[];
};
const SCommandEntry<CButtonView> CButtonView::s_commandMap[] = {
    {ID_MORE, &CButtonView::OnMore, nullptr},
};

bool CButtonView::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI);
}
} // namespace

TEST_F(CommandRoutingTest, AFormViewButtonRunsItsCommandAlongTheRoute)
{
    CButtonView view;
    view.Create();
    view.Click(ID_MORE); // no route yet: the view's own command map
    EXPECT_EQ(view.m_nMore, 1);
    CCmdTarget* chain[] = {&view, &m_doc, &m_child, &m_frame, &m_app};
    // The lambda holds the chain by reference, so the array has to outlive every click that goes
    // through the route.
    view.SetCommandRoute([&chain](unsigned nID) { return RouteCommand(chain, nID); });
    view.Click(ID_MORE);
    EXPECT_EQ(view.m_nMore, 2);
    view.Click(IDOK); // the template's OK button: nobody handles command 1
    // The view is asked first but leaves no letter, hence "dcfa" and not "vdcfa". The earlier
    // clicks added nothing, because the view handled them before the document was reached.
    EXPECT_EQ(g_trace, "dcfa");
}
