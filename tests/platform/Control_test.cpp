/*
 * Checks how the control model keeps items, selection, text, caret line and change flags when a
 * program alters them. Each test gets a new window model built from s_main, fetches controls by
 * id, changes them and reads the state back. Many expectations depend on the calls before them,
 * because positions shift as lines come and go and change flags gather until they are cleared.
 */
#include "platform/Control.h"

#include "platform/ControlModelTemplates.h"
#include "platform/WindowModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace test_templates;

namespace
{
// Keeps one entry for each notification, in the order they arrive, so repeated reports of the same
// control would show up as repeated ids.
class CChangeLog : public CWindowListener
{
public:
    void OnControlChanged(CControl& control) override { m_changed.push_back(control.GetID()); }
    std::vector<unsigned> m_changed;
};

class ControlTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so m_window already exists. Google Test makes a
    // new fixture for each test, so no item or selection carries over to the next.
    ControlTest() { m_window.CreateControls(); }

    // Copies the item texts in list order, so that a whole list can be compared in one
    // expectation.
    std::vector<std::string> Texts(unsigned nID)
    {
        std::vector<std::string> texts;
        for (const CControl::SItem& item : m_window.GetControl(nID).GetItems())
            texts.push_back(item.strText);
        return texts;
    }

    CWindowModel m_window{s_main};
};
} // namespace

TEST_F(ControlTest, ControlsComeFromTheTemplateInOrderWithTheirStyles)
{
    ASSERT_EQ(m_window.GetControls().size(), std::size(s_controls));
    // Row 0 of the template is the "&Name:" label, so the first edit field is at index 1.
    EXPECT_EQ(m_window.GetControls()[1]->GetID(), ID_NAME);
    EXPECT_EQ(m_window.GetControl(1).GetText(), "OK");
    EXPECT_FALSE(m_window.GetControl(ID_DISABLED).IsEnabled());
    EXPECT_TRUE(m_window.GetControl(ID_USER).IsUpperCase());
    EXPECT_TRUE(m_window.GetControl(ID_EVENTS).IsMultipleSel());
    EXPECT_TRUE(m_window.GetControl(ID_GROUPS).IsSorted());
    EXPECT_FALSE(m_window.GetControl(ID_TIMING).HasEditPart());
    // The null that ends s_timingItems must not turn into a fourth item.
    EXPECT_EQ(Texts(ID_TIMING), (std::vector<std::string>{"Yearly", "Monthly", "Weekly"}));
}

TEST_F(ControlTest, AWrongIdFailsLoudly)
{
    EXPECT_THROW(m_window.GetControl(4711), std::out_of_range);
    // The template does hold controls with IDC_STATIC, a label and a group box, yet looking them
    // up by that id throws. They can be reached through GetControls.
    EXPECT_THROW(m_window.GetControl(IDC_STATIC), std::out_of_range);
    EXPECT_FALSE(m_window.HasControl(4711));
    // A window model has no controls until CreateControls is called, so even an id from its
    // template is unknown.
    CWindowModel notCreated(s_main);
    EXPECT_THROW(notCreated.GetControl(ID_NAME), std::out_of_range);
}

TEST_F(ControlTest, AWrongKindOrIndexFailsLoudly)
{
    CControl& list = m_window.GetControl(ID_TABLES);
    // The list is still empty, so even index 0 is out of range.
    EXPECT_THROW(list.GetItemText(0), std::out_of_range);
    list.AddString("A");
    EXPECT_THROW(list.GetItemText(1), std::out_of_range);
    // GetCurSel reports no selection as -1, so the test uses -2 as the bad index.
    EXPECT_THROW(list.SetCurSel(-2), std::out_of_range);
    EXPECT_THROW(list.SetSel(0), std::logic_error); // single selection
    EXPECT_THROW(m_window.GetControl(ID_NAME).AddString("x"), std::logic_error);
    EXPECT_THROW(m_window.GetControl(ID_NAME).SetCheck(1), std::logic_error);
}

TEST_F(ControlTest, SortedListsOrderWithoutRegardToCaseAndKeepEqualTextsInArrivalOrder)
{
    CControl& list = m_window.GetControl(ID_TABLES);
    // "internal" arrives before "INTERNAL" and stays ahead of it, since the two count as equal. An
    // order by character codes would put all the upper-case texts before "alpha".
    for (const char* psz : {"QSSTANDARD", "internal", "QSEXTENDED", "INTERNAL", "alpha"})
        list.AddString(psz);
    EXPECT_EQ(Texts(ID_TABLES),
              (std::vector<std::string>{"alpha", "internal", "INTERNAL", "QSEXTENDED", "QSSTANDARD"}));
    // An unsorted list keeps the order of arrival; InsertString never sorts.
    CControl& events = m_window.GetControl(ID_EVENTS);
    events.AddString("b");
    events.AddString("a");
    events.InsertString(0, "c");
    EXPECT_EQ(Texts(ID_EVENTS), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ControlTest, FindSearchesAfterTheStartWrappingRoundIgnoringCase)
{
    CControl& combo = m_window.GetControl(ID_COMMAND);
    for (const char* psz : {"SYS:", "SYS:PUBLIC", "VOL1:", "sys:etc"})
        combo.AddString(psz);
    EXPECT_EQ(combo.FindString(-1, "sys"), 0);
    EXPECT_EQ(combo.FindString(0, "sys"), 1);
    EXPECT_EQ(combo.FindString(1, "SYS"), 3);
    EXPECT_EQ(combo.FindString(3, "sys"), 0); // wraps round
    EXPECT_EQ(combo.FindString(-1, "VOL2"), -1);
    EXPECT_EQ(combo.FindStringExact(-1, "sys:etc"), 3);
    EXPECT_EQ(combo.FindStringExact(-1, "SYS:ETC"), 3);
    // An exact search compares the whole text, so the beginning that satisfies FindString is not
    // enough here.
    EXPECT_EQ(combo.FindStringExact(-1, "SYS"), -1);
}

TEST_F(ControlTest, AComboBoxEditPartFollowsItsSelectionAndResetEmptiesIt)
{
    CControl& combo = m_window.GetControl(ID_COMMAND);
    combo.AddString("QUELLSCN");
    combo.AddString("NQUELLSC");
    // Selecting a line copies its text into the edit part, which can then be overwritten by
    // SetText.
    combo.SetCurSel(1);
    EXPECT_EQ(combo.GetText(), "NQUELLSC");
    combo.SetText("typed");
    EXPECT_EQ(combo.GetText(), "typed");
    combo.ResetContent();
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
}

TEST_F(ControlTest, ADropDownListsTextIsItsSelectedItem)
{
    CControl& timing = m_window.GetControl(ID_TIMING);
    EXPECT_EQ(timing.GetText(), "");
    timing.SetCurSel(2);
    EXPECT_EQ(timing.GetText(), "Weekly");
    timing.SetText("monthly");
    EXPECT_EQ(timing.GetCurSel(), 1);
    timing.SetText("Hourly");
    EXPECT_EQ(timing.GetCurSel(), -1);
}

TEST_F(ControlTest, DeletingAndInsertingKeepTheSelectionOnItsItem)
{
    CControl& list = m_window.GetControl(ID_TABLES);
    for (const char* psz : {"A", "B", "C", "D"})
        list.AddString(psz);
    // The selected line C moves from 2 to 1 when A is deleted and back to 2 when "0" is inserted
    // above it. Deleting C itself leaves nothing selected; the selection does not pass to a
    // neighbour.
    list.SetCurSel(2); // C
    list.DeleteString(0);
    EXPECT_EQ(list.GetCurSel(), 1);
    list.InsertString(0, "0");
    EXPECT_EQ(list.GetItemText(list.GetCurSel()), "C");
    list.DeleteString(list.GetCurSel());
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST_F(ControlTest, MultipleSelectionListsKeepEveryLinesStateAndItemData)
{
    CControl& list = m_window.GetControl(ID_EVENTS);
    for (int n = 0; n < 6; ++n)
        list.SetItemData(list.AddString("line " + std::to_string(n)), 100 + n);
    list.SetSel(4);
    list.SetSel(1);
    list.SetSel(5);
    list.SetSel(5, false);
    // The indexes come back in list order, not in the order of selection: 4 was selected before 1.
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{1, 4}));
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetItemData(4), 104);
    // Index -1 addresses all lines at once.
    list.SetSel(-1, true);
    EXPECT_EQ(list.GetSelCount(), 6);
    // In a multiple-selection list SetCurSel replaces the whole selection, so the other five lines
    // are let go.
    list.SetCurSel(3);
    EXPECT_EQ(list.GetSelItems(), (std::vector<int>{3}));
    list.SetTabStops({20, 120});
    EXPECT_EQ(list.GetTabStops(), (std::vector<int>{20, 120}));
}

TEST_F(ControlTest, TheTopIndexStaysInsideTheList)
{
    CControl& list = m_window.GetControl(ID_EVENTS);
    for (int n = 0; n < 10; ++n)
        list.AddString("x");
    list.SetTopIndex(9);
    EXPECT_EQ(list.GetTopIndex(), 9);
    // Ten lines allow a top index up to 9. Deleting the last line leaves 0 to 8, so the top index
    // is pulled back to 8 and 9 is refused from then on.
    list.DeleteString(9);
    EXPECT_EQ(list.GetTopIndex(), 8);
    EXPECT_THROW(list.SetTopIndex(9), std::out_of_range);
    list.ResetContent();
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ControlTest, TheKeyboardLineFollowsItsLineAndSurvivesARefill)
{
    CControl& list = m_window.GetControl(ID_EVENTS);
    EXPECT_EQ(list.GetCaretIndex(), -1);
    for (int n = 0; n < 10; ++n)
        list.AddString("x");
    // Adding lines has already set CHANGED_ITEMS; without clearing, the exact comparison of flags
    // below would fail.
    list.ClearChanges();
    list.SetCaretIndex(5);
    EXPECT_EQ(list.GetChanges(), CHANGED_CARET | CHANGED_LINE_SHOWN);
    // The caret stays on its line: a line inserted above moves it from 5 to 6, and one deleted
    // above moves it back to 5.
    list.InsertString(0, "y");
    EXPECT_EQ(list.GetCaretIndex(), 6);
    list.DeleteString(1);
    EXPECT_EQ(list.GetCaretIndex(), 5);
    EXPECT_THROW(list.SetCaretIndex(10), std::out_of_range);

    list.ResetContent();
    EXPECT_EQ(list.GetCaretIndex(), -1) << "no line to be on";
    for (int n = 0; n < 3; ++n)
        list.AddString("x");
    EXPECT_EQ(list.GetCaretIndex(), -1) << "line 5 is gone";
    for (int n = 0; n < 7; ++n)
        list.AddString("x");
    EXPECT_EQ(list.GetCaretIndex(), 5);
}

TEST_F(ControlTest, TheLineTheProgramSelectsOrMakesTheKeyboardsIsShownUnlessItSetsTheTopLineAfter)
{
    CControl& list = m_window.GetControl(ID_EVENTS);
    for (int n = 0; n < 40; ++n)
        list.AddString("line");
    EXPECT_EQ(list.GetLineToShow(), -1);
    list.SetSel(30);
    EXPECT_EQ(list.GetLineToShow(), 30);
    // The latest call decides: an explicit top line cancels the pending line to show, and a later
    // caret or selection call sets a new one.
    list.SetTopIndex(2);
    EXPECT_EQ(list.GetLineToShow(), -1) << "the top line set last";
    list.SetCaretIndex(35);
    EXPECT_EQ(list.GetLineToShow(), 35);
    list.SetSel(12, false);
    EXPECT_EQ(list.GetLineToShow(), 35) << "a line let go is not shown";
    // A refill, as after a delete: the line selected after it is shown.
    list.ResetContent();
    EXPECT_EQ(list.GetLineToShow(), -1);
    for (int n = 0; n < 20; ++n)
        list.AddString("line");
    EXPECT_EQ(list.GetLineToShow(), -1) << "line 35 is gone";
    list.SetCurSel(17);
    EXPECT_EQ(list.GetLineToShow(), 17);
    EXPECT_EQ(list.GetTopIndex(), 0) << "the adapter scrolls; the model keeps the top line it was given";
}

TEST_F(ControlTest, TypedTextIsFilteredByTheFieldsStyleAndLimit)
{
    CControl& user = m_window.GetControl(ID_USER);
    user.LimitText(8);
    EXPECT_EQ(user.FilterTyped("backup"), "BACKUP");
    // The letter t is not a hex digit and so ends the escape before it; each literal holds three
    // characters.
    EXPECT_EQ(user.FilterTyped("\xE9t\xE9"), "\xC9T\xC9"); // été -> ÉTÉ
    EXPECT_EQ(user.FilterTyped("supervisor"), "SUPERVIS");
    CControl& name = m_window.GetControl(ID_NAME);
    // Refused characters are dropped one by one and the rest of the typed text is kept.
    name.RefuseChars(";");
    EXPECT_EQ(name.FilterTyped("a;b;c"), "abc");
    // The program's own text is neither cut nor upper-cased.
    user.SetText("a much longer text");
    EXPECT_EQ(user.GetText(), "a much longer text");
}

TEST_F(ControlTest, TheListenerHearsOfAControlOnceUntilItsChangesAreCleared)
{
    CChangeLog log;
    m_window.SetListener(&log);
    CControl& list = m_window.GetControl(ID_EVENTS);
    // A thousand added lines and a selection make a single entry, because the control still has
    // uncleared changes after the first one.
    for (int n = 0; n < 1000; ++n)
        list.AddString("line");
    list.SetSel(3);
    m_window.GetControl(ID_NAME).SetText("x");
    EXPECT_EQ(log.m_changed, (std::vector<unsigned>{ID_EVENTS, ID_NAME}));
    EXPECT_EQ(list.GetChanges(), CHANGED_ITEMS | CHANGED_SELECTION | CHANGED_LINE_SHOWN);
    list.ClearChanges();
    list.SetSel(4);
    // The last entry was ID_NAME before, so this proves that clearing the changes lets the list
    // report again.
    EXPECT_EQ(log.m_changed.back(), ID_EVENTS);
    EXPECT_EQ(list.GetChanges(), CHANGED_SELECTION | CHANGED_LINE_SHOWN);
    list.ClearChanges();
    list.SetSel(-1, true);
    EXPECT_EQ(list.GetChanges(), CHANGED_SELECTION) << "selecting every line shows none of them";
    // Setting what is already there is no change.
    unsigned long nRevision = m_window.GetControl(ID_NAME).GetRevision();
    m_window.GetControl(ID_NAME).SetText("x");
    m_window.GetControl(ID_NAME).Enable(true);
    EXPECT_EQ(m_window.GetControl(ID_NAME).GetRevision(), nRevision);
}

TEST_F(ControlTest, CreatingTheControlsReportsNoChanges)
{
    // Creation also fills ID_TIMING and disables ID_DISABLED, and neither may count as a change.
    for (const auto& pControl : m_window.GetControls())
        EXPECT_EQ(pControl->GetChanges(), 0u) << pControl->GetID();
}

TEST_F(ControlTest, AHundredThousandLinesFillSelectAndReadBack)
{
    CControl& list = m_window.GetControl(ID_EVENTS);
    constexpr int LINES = 100000;
    for (int n = 0; n < LINES; ++n)
        list.SetItemData(list.AddString("\t001 - Event\tDaily at 12:00.\t"), n);
    list.SetSel(-1, true);
    list.SetSel(50000, false);
    std::vector<int> selected = list.GetSelItems();
    ASSERT_EQ(selected.size(), static_cast<std::size_t>(LINES - 1));
    EXPECT_EQ(selected[50000], 50001);
    EXPECT_EQ(list.GetItemData(LINES - 1), LINES - 1);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ControlModel, EveryTemplateOfTheProgramCreatesItsControls)
{
    std::size_t nCount = 0;
    const SDialogTemplate* const* ppTemplates = AllDialogTemplates(nCount);
    for (std::size_t n = 0; n < nCount; ++n)
    {
        CWindowModel window(*ppTemplates[n]);
        // The template number in the message tells which one failed, since the loop goes on after
        // a failure.
        EXPECT_NO_THROW(window.CreateControls()) << "template " << ppTemplates[n]->nID;
        EXPECT_EQ(window.GetControls().size(), ppTemplates[n]->nControls);
    }
}
