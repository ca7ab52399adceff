/*
 * Drives CDialog the way a user would and checks the exact order of notifications, the focus and
 * the result. CRecordingDlg turns what it is told into lines of m_trace; DialogTest starts one
 * such dialog for each test and empties the trace, so a test sees just what its own steps cause.
 * User actions such as Type, Click and PressEnter leave entries, while changes the program makes
 * to its controls are expected to leave none. CWindowLog listens on the other side, where a window
 * learns which controls to redraw.
 */
#include "platform/Dialog.h"

#include "platform/ControlModelTemplates.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace test_templates;

namespace
{
// Records every notification its message map receives, as "<notification> <id>".
class CRecordingDlg : public CDialog
{
public:
    CRecordingDlg() : CDialog(s_main) {}

    bool OnNotify(ENotify eNotify, unsigned nID) override;

    void OnOK() override
    {
        m_trace.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_trace.push_back("OnCancel");
        CDialog::OnCancel();
    }

    std::vector<std::string> m_trace;
    // Starts as true so that the drop-down test fails if the handler, which overwrites it, never
    // runs.
    bool m_bDroppedWhileHandled = true;
    bool m_bFillOnDropDown = true;

private:
    void OnDropDownCommand()
    {
        CControl& combo = GetControl(ID_COMMAND);
        m_bDroppedWhileHandled = combo.IsDroppedDown();
        // The count is taken before the strings are added, so the first drop-down reports 0 items
        // and a second one reports the 2 that the first left behind.
        m_trace.push_back("drop-down 110, " + std::to_string(combo.GetCount()) + " items");
        if (m_bFillOnDropDown)
        {
            combo.AddString("QUELLSCN");
            combo.AddString("NQUELLSC");
        }
    }
    void OnClickedMore() { m_trace.push_back("clicked 120"); }
    void OnKillFocusHour()
    {
        m_trace.push_back("kill focus 115");
        // A handler's own changes send nothing back.
        GetControl(ID_HOUR).SetText("07");
        GetControl(ID_NAME).SetText("changed");
        GetControl(ID_AUTO_CHECK).SetCheck(1);
    }

    static const SMessageEntry<CRecordingDlg> s_messageMap[];
};

// The array gets its bound only here, so OnNotify, which passes the whole array on, is defined
// below it. Handlers listed here write their own trace lines.
const SMessageEntry<CRecordingDlg> CRecordingDlg::s_messageMap[] = {
    {ENotify::DropDown, ID_COMMAND, &CRecordingDlg::OnDropDownCommand},
    {ENotify::Clicked, ID_MORE, &CRecordingDlg::OnClickedMore},
    {ENotify::KillFocus, ID_HOUR, &CRecordingDlg::OnKillFocusHour},
};

bool CRecordingDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    // A mapped notification ends here: the handler has already recorded it, and the base class
    // does not see it.
    if (DispatchMessage(*this, s_messageMap, eNotify, nID))
        return true;
    // Recorded before the base class acts, because the base turns a click on OK or Cancel into
    // OnOK or OnCancel. That is why "clicked 1" stands before "OnOK" in the trace.
    m_trace.push_back(std::string(NotifyName(eNotify)) + " " + std::to_string(nID));
    return CDialog::OnNotify(eNotify, nID);
}

class DialogTest : public ::testing::Test
{
protected:
    DialogTest()
    {
        // Starting already sends "set focus 101", so the trace is cleared afterwards. The focus is
        // on ID_NAME when a test body begins.
        m_dlg.StartModal();
        m_dlg.m_trace.clear();
    }

    // The trace without the focus notifications, which most tests do not look at.
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const std::string& str : m_dlg.m_trace)
        {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "begins with" test that looks no further into the string.
            if (str.rfind("set focus", 0) != 0 && str.rfind("kill focus", 0) != 0)
                actions.push_back(str);
        }
        return actions;
    }
    int Check(unsigned nID) { return m_dlg.GetControl(nID).GetCheck(); }

    CRecordingDlg m_dlg;
};
} // namespace

TEST_F(DialogTest, StartingGivesTheFocusToTheFirstTabStopWhichIsToldSo)
{
    // A dialog of its own, since the fixture has already thrown away the notifications of its
    // start.
    CRecordingDlg dlg;
    dlg.StartModal();
    EXPECT_EQ(dlg.GetFocusID(), ID_NAME);
    EXPECT_EQ(dlg.m_trace, std::vector<std::string>{"set focus 101"});
}

TEST_F(DialogTest, TheFirstFieldsProposedTextIsSelectedSoThatTypingReplacesIt)
{
    class CProposingDlg : public CDialog
    {
    public:
        CProposingDlg() : CDialog(s_small) {}
        bool OnInitDialog() override
        {
            // Runs before the first focus is given. The selection made with that focus therefore
            // covers the text set here, both characters of "49", as {0, 2}.
            GetControl(ID_ANSWER).SetText("49");
            return true;
        }
    };
    CProposingDlg dlg;
    dlg.StartModal();
    ASSERT_EQ(dlg.GetFocusID(), ID_ANSWER);
    EXPECT_EQ(dlg.GetControl(ID_ANSWER).GetEditSel(), (SEditSel{0, 2}));
    EXPECT_TRUE(dlg.GetControl(ID_ANSWER).GetChanges() & CHANGED_EDIT_SEL) << "the window is told";
}

struct SClickCase
{
    const char* pszName;
    unsigned nID;
    // Only the controls that matter to the case are listed; the others keep the state the dialog
    // started with.
    std::vector<std::pair<unsigned, int>> before; // checks set by the program first
    std::vector<std::pair<unsigned, int>> after;  // checks expected after the click
};

// Names the case in test listings.
static void PrintTo(const SClickCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ClickTest : public DialogTest, public ::testing::WithParamInterface<SClickCase>
{
};

TEST_P(ClickTest, AutomaticButtonsChangeThemselvesPlainOnesDoNot)
{
    const SClickCase& c = GetParam();
    // SetCheck sends no notification, so this preparation leaves the trace empty and the single
    // click is all that Actions() returns below.
    for (auto [nID, nCheck] : c.before)
        m_dlg.GetControl(nID).SetCheck(nCheck);
    m_dlg.Click(c.nID);
    for (auto [nID, nCheck] : c.after)
        EXPECT_EQ(Check(nID), nCheck) << "control " << nID;
    EXPECT_EQ(Actions(), std::vector<std::string>{"clicked " + std::to_string(c.nID)});
}

// In AutoRadioClearsItsGroupOnly, A, PLAIN and X are ticked and B is clicked: B becomes 1, A and
// PLAIN go to 0, and X stays 1 because it belongs to the next group. PLAIN is cleared although it
// is not automatic itself; what counts is that the clicked button is. Clicking PLAIN, in the last
// case, leaves even A ticked.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickTest,
    ::testing::Values(
        SClickCase{"AutoCheckTicks", ID_AUTO_CHECK, {}, {{ID_AUTO_CHECK, 1}}},
        SClickCase{"AutoCheckUnticks", ID_AUTO_CHECK, {{ID_AUTO_CHECK, 1}}, {{ID_AUTO_CHECK, 0}}},
        SClickCase{"PlainCheckStays", ID_PLAIN_CHECK, {}, {{ID_PLAIN_CHECK, 0}}},
        SClickCase{"PlainCheckStaysTicked", ID_PLAIN_CHECK, {{ID_PLAIN_CHECK, 1}}, {{ID_PLAIN_CHECK, 1}}},
        SClickCase{"AutoRadioClearsItsGroupOnly", ID_RADIO_B,
                   {{ID_RADIO_A, 1}, {ID_RADIO_PLAIN, 1}, {ID_RADIO_X, 1}},
                   {{ID_RADIO_A, 0}, {ID_RADIO_B, 1}, {ID_RADIO_PLAIN, 0}, {ID_RADIO_X, 1}}},
        SClickCase{"AutoRadioInSecondGroup", ID_RADIO_Y, {{ID_RADIO_X, 1}, {ID_RADIO_A, 1}},
                   {{ID_RADIO_X, 0}, {ID_RADIO_Y, 1}, {ID_RADIO_A, 1}}},
        SClickCase{"PlainRadioChangesNothing", ID_RADIO_PLAIN, {{ID_RADIO_A, 1}},
                   {{ID_RADIO_A, 1}, {ID_RADIO_PLAIN, 0}}}),
    [](const auto& info) { return std::string(info.param.pszName); });

// The group is asked for through its middle member, so the search has to go back to the control
// that opens it as well as forward to its end.
TEST_F(DialogTest, ARadioGroupRunsFromAGroupControlToBeforeTheNext)
{
    std::vector<unsigned> ids;
    for (CControl* pControl : m_dlg.GetGroup(ID_RADIO_B))
        ids.push_back(pControl->GetID());
    EXPECT_EQ(ids, (std::vector<unsigned>{ID_RADIO_A, ID_RADIO_B, ID_RADIO_PLAIN}));
}

TEST_F(DialogTest, LeavingAFieldSendsItsLostFocusOnceToThatField)
{
    // Type takes the whole text the field should have afterwards, not the keys pressed. The first
    // call also moves the focus from 101 to 102; the second finds it there and adds only an edit
    // change.
    m_dlg.Type(ID_USER, "a");
    m_dlg.Type(ID_USER, "ab");
    m_dlg.Type(ID_HOUR, "7");
    m_dlg.Click(ID_MORE);
    // The button already has the focus, so the second click adds just "clicked 120" and no second
    // "kill focus 115".
    m_dlg.Click(ID_MORE);
    EXPECT_EQ(m_dlg.m_trace, (std::vector<std::string>{
                                 "kill focus 101", "set focus 102", "edit change 102",
                                 "edit change 102", "kill focus 102", "set focus 115",
                                 "edit change 115", "kill focus 115", "set focus 120",
                                 "clicked 120", "clicked 120"}));
    EXPECT_EQ(m_dlg.GetControl(ID_USER).GetText(), "AB");
}

TEST_F(DialogTest, AHandlersOwnChangesSendNoNotification)
{
    m_dlg.MoveFocus(ID_HOUR);
    m_dlg.m_trace.clear();
    // On the way out of ID_HOUR its handler writes two texts and ticks ID_AUTO_CHECK, yet the
    // trace holds only the two focus entries.
    m_dlg.MoveFocus(ID_AUTO_CHECK); // the handler sets texts and moves the focus itself
    EXPECT_EQ(m_dlg.m_trace, (std::vector<std::string>{"kill focus 115", "set focus 103"}));
    EXPECT_EQ(m_dlg.GetControl(ID_HOUR).GetText(), "07");
    m_dlg.m_trace.clear();
    // The same rule outside a handler: checks, list selections, added strings and radio buttons
    // set by the program stay silent.
    m_dlg.GetControl(ID_AUTO_CHECK).SetCheck(1);
    m_dlg.GetControl(ID_TIMING).SetCurSel(1);
    m_dlg.GetControl(ID_EVENTS).AddString("x");
    m_dlg.GetControl(ID_EVENTS).SetSel(0);
    m_dlg.CheckRadioButton(ID_RADIO_A, ID_RADIO_PLAIN, ID_RADIO_B);
    EXPECT_TRUE(m_dlg.m_trace.empty());
    EXPECT_EQ(Check(ID_RADIO_B), 1);
}

TEST_F(DialogTest, DropDownRunsItsHandlerBeforeTheListShows)
{
    m_dlg.DropDown(ID_COMMAND);
    // The handler saw the list still closed. This order lets it fill the list just before the user
    // sees it, which is why item 1 can be chosen below.
    EXPECT_FALSE(m_dlg.m_bDroppedWhileHandled);
    EXPECT_TRUE(m_dlg.GetControl(ID_COMMAND).IsDroppedDown());
    EXPECT_EQ(Actions(), std::vector<std::string>{"drop-down 110, 0 items"});
    m_dlg.ChooseItem(ID_COMMAND, 1);
    EXPECT_EQ(m_dlg.GetControl(ID_COMMAND).GetText(), "NQUELLSC");
    EXPECT_FALSE(m_dlg.GetControl(ID_COMMAND).IsDroppedDown());
    EXPECT_EQ(Actions().back(), "selection change 110");
    // Dropping down again runs the handler again.
    m_dlg.m_bFillOnDropDown = false;
    m_dlg.DropDown(ID_COMMAND);
    EXPECT_EQ(Actions().back(), "drop-down 110, 2 items");
}

TEST_F(DialogTest, TypingIntoAComboEditPartDropsItsSelection)
{
    m_dlg.DropDown(ID_COMMAND);
    m_dlg.ChooseItem(ID_COMMAND, 0);
    // The new text only begins like the chosen item, so the combo box no longer has a current item
    // and reports -1.
    m_dlg.Type(ID_COMMAND, "QUELLSCN /LOCAL");
    EXPECT_EQ(m_dlg.GetControl(ID_COMMAND).GetCurSel(), -1);
    EXPECT_EQ(m_dlg.GetControl(ID_COMMAND).GetText(), "QUELLSCN /LOCAL");
    EXPECT_EQ(Actions().back(), "edit change 110");
}

TEST_F(DialogTest, ListSelectionAndDoubleClickNotifyInTheUsersOrder)
{
    CControl& events = m_dlg.GetControl(ID_EVENTS);
    for (int n = 0; n < 5; ++n)
        events.AddString("event " + std::to_string(n));
    m_dlg.SelectItems(ID_EVENTS, {1, 3});
    EXPECT_EQ(events.GetSelItems(), (std::vector<int>{1, 3}));
    // A double-click selects first: item 4 replaces 1 and 3 and sends a selection change of its
    // own, and only then comes "double-clicked 113".
    m_dlg.DoubleClick(ID_EVENTS, 4);
    EXPECT_EQ(events.GetSelItems(), (std::vector<int>{4}));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"selection change 113", "selection change 113",
                                                   "double-clicked 113"}));
    m_dlg.GetControl(ID_TABLES).AddString("INTERNAL");
    m_dlg.ChooseItem(ID_TABLES, 0);
    EXPECT_EQ(m_dlg.GetControl(ID_TABLES).GetCurSel(), 0);
    // Index -1 takes the selection away again instead of counting as out of range.
    m_dlg.ChooseItem(ID_TABLES, -1);
    EXPECT_EQ(m_dlg.GetControl(ID_TABLES).GetCurSel(), -1);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonWithoutMovingTheFocus)
{
    m_dlg.MoveFocus(ID_HOUR);
    m_dlg.m_trace.clear();
    m_dlg.PressEnter();
    // There is no "kill focus 115" here: Enter reaches the default button while the focus stays in
    // the field, so a lost-focus handler does not run.
    EXPECT_EQ(m_dlg.m_trace, (std::vector<std::string>{"clicked 1", "OnOK"}));
    EXPECT_TRUE(m_dlg.IsEnded());
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
}

TEST_F(DialogTest, EnterOnAFocusedPushButtonPressesThatButton)
{
    m_dlg.MoveFocus(ID_MORE);
    m_dlg.PressEnter();
    // The default button gets no click while another push button has the focus, so the dialog
    // stays open.
    EXPECT_EQ(Actions(), std::vector<std::string>{"clicked 120"});
    EXPECT_FALSE(m_dlg.IsEnded());
}

TEST_F(DialogTest, EnterDoesNothingWhileTheDefaultButtonIsDisabled)
{
    // Unlike Click, which throws for a disabled control, Enter is a key the user can press at any
    // time and is quietly ignored.
    m_dlg.GetControl(IDOK).Enable(false);
    m_dlg.PressEnter();
    EXPECT_TRUE(m_dlg.m_trace.empty());
    EXPECT_FALSE(m_dlg.IsEnded());
}

TEST_F(DialogTest, EscapeCancels)
{
    m_dlg.PressEscape();
    EXPECT_EQ(m_dlg.m_trace, (std::vector<std::string>{"clicked 2", "OnCancel"}));
    EXPECT_EQ(m_dlg.GetResult(), IDCANCEL);
}

TEST_F(DialogTest, ActionsNoUserCouldDoFailLoudly)
{
    // std::out_of_range derives from std::logic_error, so the logic_error checks would accept
    // either, while the out_of_range ones, for an index or ID that does not exist, are the
    // stricter.
    EXPECT_THROW(m_dlg.Click(ID_DISABLED), std::logic_error);
    m_dlg.GetControl(ID_MORE).Show(false);
    EXPECT_THROW(m_dlg.Click(ID_MORE), std::logic_error);
    EXPECT_THROW(m_dlg.Type(IDOK, "x"), std::logic_error);
    EXPECT_THROW(m_dlg.Click(ID_NAME), std::logic_error);
    EXPECT_THROW(m_dlg.DropDown(ID_TABLES), std::logic_error);
    EXPECT_THROW(m_dlg.ChooseItem(ID_TIMING, 3), std::out_of_range);
    EXPECT_THROW(m_dlg.SelectItems(ID_TABLES, {0}), std::logic_error);
    EXPECT_THROW(m_dlg.Click(4711), std::out_of_range);
    // Ends the dialog. From here on even a click on an enabled button, or Enter, has to throw.
    m_dlg.Click(IDCANCEL);
    EXPECT_THROW(m_dlg.Click(IDOK), std::logic_error);
    EXPECT_THROW(m_dlg.PressEnter(), std::logic_error);
}

namespace
{
// Writes each call as one line, so a single comparison covers both the kind of event and its
// order.
class CWindowLog : public CWindowListener
{
public:
    void OnControlChanged(CControl& control) override
    {
        m_events.push_back("changed " + std::to_string(control.GetID()));
    }
    void OnFocusChanged(unsigned nOldID, unsigned nNewID) override
    {
        m_events.push_back("focus " + std::to_string(nOldID) + ">" + std::to_string(nNewID));
    }
    void OnWindowEnded(int nResult) override { m_events.push_back("ended " + std::to_string(nResult)); }
    std::vector<std::string> m_events;
};
} // namespace

TEST_F(DialogTest, TheListenerHearsOfChangesFocusAndTheEnd)
{
    CWindowLog log;
    m_dlg.SetListener(&log);
    m_dlg.Type(ID_USER, "abc");
    m_dlg.Type(ID_USER, "abcd"); // still unchanged for the listener until cleared
    // Stands for the window having redrawn the field. A control is reported when its set of
    // changes stops being empty, so "abcd" caused no second "changed 102".
    m_dlg.GetControl(ID_USER).ClearChanges();
    m_dlg.Click(ID_AUTO_CHECK);
    m_dlg.PressEnter();
    EXPECT_EQ(log.m_events, (std::vector<std::string>{"focus 101>102", "changed 102", "focus 102>103",
                                                      "changed 103", "ended 1"}));
    // Nobody cleared this control after the click, so its change is still waiting to be drawn,
    // even though the dialog has ended.
    EXPECT_EQ(m_dlg.GetControl(ID_AUTO_CHECK).GetChanges(), CHANGED_CHECK);
    EXPECT_EQ(m_dlg.GetControl(ID_USER).GetChanges(), 0u);
}
