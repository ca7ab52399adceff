// Focus notifications: the control that loses the focus hears KillFocus and the
// one that gets it SetFocus, whoever moved it; a handler that moves the focus
// hears of it after it returns.
#include "platform/Dialog.h"

#include "platform/MessageBox.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
enum : unsigned
{
    ID_FIELD = 301, // the one field
    ID_OTHER = 302, // a button after it
    ID_ELSE = 303,  // a second button
};

// The order gives the tab order: Tab leads from the field to ID_OTHER, so a focus that ends on
// ID_ELSE shows that a handler moved it.
const SControlTemplate s_controls[] = {
    {EControlKind::Edit, ID_FIELD, "", 5, 5, 80, 12, WS_TABSTOP | WS_GROUP},
    {EControlKind::PushButton, ID_OTHER, "&Other", 90, 5, 40, 14, WS_TABSTOP | WS_GROUP},
    {EControlKind::PushButton, ID_ELSE, "&Else", 90, 23, 40, 14, WS_TABSTOP},
    {EControlKind::PushButton, IDCANCEL, "Cancel", 90, 41, 40, 14, WS_TABSTOP},
};
const SDialogTemplate s_template = {9301, "Focus", 140, 60, "MS Sans Serif", 8, s_controls, std::size(s_controls)};

// Each handler records itself and then runs what the case gives it.
class CFocusDlg : public CDialog
{
public:
    CFocusDlg() : CDialog(s_template) {}

    std::vector<std::string> m_trace;
    // Keyed by the same text that goes into the trace, such as "kill focus 301". An entry is used
    // up by its first run.
    std::map<std::string, std::function<void(CFocusDlg&)>> m_then;
    std::function<void(CFocusDlg&)> m_fnInit;

    bool OnNotify(ENotify eNotify, unsigned nID) override
    {
        std::string strEvent = std::string(NotifyName(eNotify)) + " " + std::to_string(nID);
        m_trace.push_back(strEvent);
        if (auto it = m_then.find(strEvent); it != m_then.end())
        {
            // Taken out of the map before it runs, so the handler can enter new actions, even for
            // the same event, without their being erased afterwards or the running function being
            // destroyed.
            auto fnThen = std::move(it->second); // once
            m_then.erase(it);
            fnThen(*this);
        }
        // Clicks other than Cancel count as handled. Everything else is reported as unhandled, and
        // the base class is not called from here.
        return eNotify == ENotify::Clicked && nID != IDCANCEL;
    }
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (!m_fnInit)
            return true;
        m_fnInit(*this);
        // False says that the focus has already been chosen, so the dialog does not give it to the
        // first tab stop.
        return false;
    }
};

// The ID is captured by value because the returned function runs long after this call has ended.
auto MoveTo(unsigned nID)
{
    return [nID](CFocusDlg& dlg) { dlg.SetFocus(nID); };
}

struct SFocusCase
{
    const char* pszName;
    // Handlers that act: the notification they follow, and what they do.
    std::vector<std::pair<std::string, std::function<void(CFocusDlg&)>>> then;
    std::function<void(CFocusDlg&)> fnUser; // what the user (or the program, outside handlers) does
    std::vector<std::string> expected;      // the notifications, in order
    unsigned nFocusAfter;
};

void PrintTo(const SFocusCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class FocusNotifyTest : public ::testing::TestWithParam<SFocusCase>
{
};

TEST_P(FocusNotifyTest, NotificationsFollowTheRule)
{
    const SFocusCase& c = GetParam();
    CFocusDlg dlg;
    dlg.StartModal();
    ASSERT_EQ(dlg.GetFocusID(), ID_FIELD);
    dlg.m_trace.clear();
    // Entered only after the start, so the "set focus 301" sent then cannot set off a case's
    // handler.
    for (const auto& [strEvent, fnThen] : c.then)
        dlg.m_then[strEvent] = fnThen;
    c.fnUser(dlg);
    EXPECT_EQ(dlg.m_trace, c.expected);
    EXPECT_EQ(dlg.GetFocusID(), c.nFocusAfter);
}

// A move made inside a handler is told only after that handler returns, and only where the focus
// ended up. Tab goes from 301 towards 302, but the "kill focus 301" handler picks 303: the next
// entry is "set focus 303", and 302 hears neither of a gain nor of a loss. If 302 had already been
// told, as in SetFocusHandlerPassesTheFocusOn, it hears "kill focus 302" first. Ending the dialog
// inside the handler leaves the focus on 302 without telling it.
INSTANTIATE_TEST_SUITE_P(
    OneField, FocusNotifyTest,
    ::testing::Values(
        SFocusCase{"TabOutWithoutHandlers", {}, [](CFocusDlg& d) { d.PressTab(); },
                   {"kill focus 301", "set focus 302"}, ID_OTHER},
        SFocusCase{"LostFocusHandlerMovesTheFocusElsewhere",
                   {{"kill focus 301", MoveTo(ID_ELSE)}},
                   [](CFocusDlg& d) { d.PressTab(); },
                   {"kill focus 301", "set focus 303"}, ID_ELSE},
        SFocusCase{"LostFocusHandlerTakesTheFocusBack",
                   {{"kill focus 301", MoveTo(ID_FIELD)}},
                   [](CFocusDlg& d) { d.MoveFocus(ID_OTHER); },
                   {"kill focus 301", "set focus 301"}, ID_FIELD},
        SFocusCase{"ClickAfterALostFocusHandlerMovedTheFocusIsNotDelivered",
                   {{"kill focus 301", MoveTo(ID_ELSE)}},
                   [](CFocusDlg& d) { d.Click(ID_OTHER); },
                   {"kill focus 301", "set focus 303"}, ID_ELSE},
        SFocusCase{"FocusMovedTwiceInOneHandlerTellsOnlyTheLast",
                   {{"kill focus 301", [](CFocusDlg& d) { d.SetFocus(ID_OTHER); d.SetFocus(ID_ELSE); }}},
                   [](CFocusDlg& d) { d.MoveFocus(ID_OTHER); },
                   {"kill focus 301", "set focus 303"}, ID_ELSE},
        SFocusCase{"ClickHandlerPutsTheFocusIntoTheField",
                   {{"clicked 302", MoveTo(ID_FIELD)}},
                   [](CFocusDlg& d) { d.Click(ID_OTHER); },
                   {"kill focus 301", "set focus 302", "clicked 302", "kill focus 302", "set focus 301"}, ID_FIELD},
        SFocusCase{"SetFocusHandlerPassesTheFocusOn",
                   {{"set focus 302", MoveTo(ID_ELSE)}},
                   [](CFocusDlg& d) { d.MoveFocus(ID_OTHER); },
                   {"kill focus 301", "set focus 302", "kill focus 302", "set focus 303"}, ID_ELSE},
        SFocusCase{"ProgramOutsideAHandlerNotifiesAtOnce", {}, MoveTo(ID_ELSE),
                   {"kill focus 301", "set focus 303"}, ID_ELSE},
        SFocusCase{"ProgramTakingTheFocusAwayFromEveryControl", {}, MoveTo(0), {"kill focus 301"}, 0u},
        SFocusCase{"LostFocusHandlerThatEndsTheDialogStopsTheNotifications",
                   {{"kill focus 301", [](CFocusDlg& d) { d.EndDialog(IDCANCEL); }}},
                   [](CFocusDlg& d) { d.MoveFocus(ID_OTHER); },
                   {"kill focus 301"}, ID_OTHER}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(FocusNotify, FocusSetInTheInitialisationIsToldAfterIt)
{
    CFocusDlg dlg;
    dlg.m_fnInit = [](CFocusDlg& d) {
        d.SetFocus(ID_ELSE);
        // Written after the SetFocus call but expected before "set focus 303", which shows that
        // the notification waits for the initialisation to finish. No control had the focus
        // before, so there is no "kill focus" either.
        d.m_trace.push_back("init done");
    };
    dlg.StartModal();
    EXPECT_EQ(dlg.m_trace, (std::vector<std::string>{"init done", "set focus 303"}));
}

TEST(FocusNotify, AClickWhoseFocusMoveShowedABoxIsLost)
{
    // The box takes the mouse away from the button before it is let go.
    CScriptedMessageBox boxes;
    boxes.Answer(IDOK);
    CFocusDlg dlg;
    dlg.StartModal();
    dlg.m_trace.clear();
    dlg.m_then["kill focus 301"] = [](CFocusDlg&) { ShowMessageBox("Field left empty"); };
    dlg.Click(ID_OTHER);
    // The focus still arrives at the button; only "clicked 302" is missing.
    EXPECT_EQ(dlg.m_trace, (std::vector<std::string>{"kill focus 301", "set focus 302"}));
    EXPECT_EQ(dlg.GetFocusID(), ID_OTHER);

    // The handler with the box was used up by the first click, so this one is delivered in full.
    dlg.Click(ID_ELSE); // no box this time
    EXPECT_EQ(dlg.m_trace.back(), "clicked 303");
}

TEST(FocusNotify, HandlersThatKeepMovingTheFocusFailLoudly)
{
    CFocusDlg dlg;
    dlg.StartModal();
    // Each set-focus handler sends the focus on to the other button, for ever.
    std::function<void(CFocusDlg&)> fnToElse, fnToOther;
    // Handlers run only once, so each one enters its counterpart again before it moves the focus.
    // The references are read when a handler runs, by which time both functions have been
    // assigned.
    fnToElse = [&](CFocusDlg& d) {
        d.m_then["set focus 303"] = fnToOther;
        d.SetFocus(ID_ELSE);
    };
    fnToOther = [&](CFocusDlg& d) {
        d.m_then["set focus 302"] = fnToElse;
        d.SetFocus(ID_OTHER);
    };
    dlg.m_then["set focus 302"] = fnToElse;
    // 302 and 303 would pass the focus back and forth without end; the dialog has to give up with
    // an exception instead of hanging.
    EXPECT_THROW(dlg.MoveFocus(ID_OTHER), std::logic_error);
}
} // namespace
