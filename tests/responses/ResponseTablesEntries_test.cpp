// Adding, editing and deleting the entries of a table.
#include "ResponsesFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using ResponseTablesEntries = ResponsesTest;

// The whole text of the box for result 48, with %1 left where the table's name goes.
constexpr const char* DUPLICATE_48 =
    "Duplicate Response Table Entry!\n\nAn entry with result \"R=48;\" already exists in table %1.  "
    "The duplicate entry will be ignored.";

// Fills in the table's name, so that one text serves tests on different tables; "INTERNAL" gives
// "already exists in table INTERNAL."
std::string Duplicate48(const std::string& strTable)
{
    std::string strText = DUPLICATE_48;
    strText.replace(strText.find("%1"), 2, strTable);
    return strText;
}

// The proposal comes from the selected line, here 48 + 1 = 49, and not from the highest result in
// the table.
TEST_F(ResponseTablesEntries, AddProposesTheSelectedResultPlusOne)
{
    Open("QSEXTENDED");
    ChooseResult("48");
    // The entry dialog runs inside the click on Add, so what to type has to be queued first. A
    // nullptr result leaves the proposed one standing.
    ExpectEntry(nullptr, "[QUELLSCAN] Something new");
    Dlg().Click(IDC_ENTRY_ADD);
    EXPECT_EQ(m_strShown, "49");
    EXPECT_EQ(m_strShownMessage, "");
    // The new entry goes to the end of the table's own list, with an empty A= item. The editor's
    // list shows it in its sorted place.
    EXPECT_EQ(Table("QSEXTENDED").m_entries.back(), "ID=QSEXTENDED;R=49;M=[QUELLSCAN] Something new;A=;");
    EXPECT_EQ(Selected(Responses()), "   49\t[QUELLSCAN] Something new\t");
    EXPECT_THAT(Ticked(), IsEmpty());
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ResponseTablesEntries, TypingIntoTheProposedResultReplacesIt)
{
    Open("QSEXTENDED");
    ChooseResult("48");
    m_runner.Expect<CResponseEntryDlg>(IDD_RESPONSE_ENTRY, [](CResponseEntryDlg& dlg) {
        CControl& result = dlg.GetControl(IDC_ENTRY_RESULT);
        // A failed ASSERT leaves only this lambda, so the steps below it, the click on OK among
        // them, would not run.
        ASSERT_EQ(dlg.GetFocusID(), IDC_ENTRY_RESULT);
        // The selection covers both characters of "49", so the first key typed replaces the
        // proposal instead of extending it.
        EXPECT_EQ(result.GetEditSel(), (SEditSel{0, 2})) << "49, selected";
        // What the window hands on when 5 and then 0 are typed over the selection.
        dlg.Type(IDC_ENTRY_RESULT, "5");
        dlg.Type(IDC_ENTRY_RESULT, "50");
        dlg.Type(IDC_ENTRY_MESSAGE, "fifty");
        dlg.Click(IDOK);
    });
    Dlg().Click(IDC_ENTRY_ADD);
    // The result is 50, with nothing left of the proposed 49 in front of it.
    EXPECT_EQ(Table("QSEXTENDED").m_entries.back(), "ID=QSEXTENDED;R=50;M=fifty;A=;");
}

// One run of AddProposes: the line chosen beforehand and the result the dialog must then offer.
struct SProposalCase
{
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters, digits or underscores.
    const char* pszName;
    const char* pszSelected; // result to choose, nullptr: none
    const char* pszProposed;
};

// Joins the editor fixture with a parameter, which TEST_P needs.
class ResponseTablesProposal : public ResponsesTest, public ::testing::WithParamInterface<SProposalCase>
{
};

TEST_P(ResponseTablesProposal, AddProposes)
{
    // The entries are stored out of result order and one has no result, so the proposal can't be
    // mistaken for one taken from the last or the first entry.
    CResponseTable& table = m_doc.CreateTable("T");
    m_doc.AppendEntry(table, "ID=T;R=65535;M=last;A=;");
    m_doc.AppendEntry(table, "ID=T;R=300;M=three hundred;A=;");
    m_doc.AppendEntry(table, "ID=T;M=no result;A=;");
    Open("T");
    if (GetParam().pszSelected)
        ChooseResult(GetParam().pszSelected);
    // Cancel is enough here, since only the proposed number is looked at and the table should not
    // grow.
    ExpectEntry(nullptr, nullptr, IDCANCEL);
    Dlg().Click(IDC_ENTRY_ADD);
    EXPECT_EQ(m_strShown, GetParam().pszProposed);
}

// Results stay within 0 to 65535: 300 proposes 301, but 65535 + 1 goes back to 0. The empty string
// chooses the line without a result, which offers 0 just as no selection does.
INSTANTIATE_TEST_SUITE_P(Cases, ResponseTablesProposal,
                         ::testing::Values(SProposalCase{"NothingSelected", nullptr, "0"},
                                           SProposalCase{"Next", "300", "301"},
                                           SProposalCase{"WrapsAfter65535", "65535", "0"},
                                           SProposalCase{"EntryWithoutResult", "", "0"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The refusal comes after OK in the entry dialog: the box appears, the table keeps its 11 entries
// and the document stays unmodified.
TEST_F(ResponseTablesEntries, AddingAResultTheTableHasIsRefusedWithMessage29)
{
    m_boxes.Expect(IDS_DUPLICATE_ENTRY);
    Open("QSEXTENDED");
    ExpectEntry("48", "again");
    Dlg().Click(IDC_ENTRY_ADD);
    // An ASSERT, because the lines below index the first box.
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 29u);
    // The text for Add quotes the item without its semicolon, "R=48", while the one for Edit
    // quotes "R=48;". That is why this test doesn't compare with Duplicate48.
    EXPECT_NE(m_boxes.m_boxes[0].strText.find("\"R=48\""), std::string::npos);
    EXPECT_EQ(Table("QSEXTENDED").m_entries.size(), 11u);
    EXPECT_EQ(Selected(Responses()), "(none)");
    EXPECT_FALSE(m_doc.IsModified());
}

// Add has two ways to do nothing: the button is off without a table, and a cancelled dialog drops
// what was typed.
TEST_F(ResponseTablesEntries, AddWithoutATableOrCancelledChangesNothing)
{
    Open();
    EXPECT_FALSE(Dlg().GetControl(IDC_ENTRY_ADD).IsEnabled()); // no table: nothing to add to
    ChooseTable("QSSTANDARD");
    ExpectEntry("9", "x", IDCANCEL);
    Dlg().Click(IDC_ENTRY_ADD);
    EXPECT_EQ(Table("QSSTANDARD").m_entries.size(), 3u);
    EXPECT_FALSE(m_doc.IsModified());
    // One dialog opened, so the unchanged table is due to Cancel and not to a click that had no
    // effect.
    EXPECT_THAT(m_runner.GetOpened(), ElementsAre(IDD_RESPONSE_ENTRY));
}

// Only the table's own entries count as duplicates. Result 32768 exists as a built-in entry, yet
// adding it is allowed and raises no box.
TEST_F(ResponseTablesEntries, AnEntryAddedToInternalHidesTheBuiltInOne)
{
    Open("INTERNAL");
    ChooseResult("32768");
    ExpectEntry("32768", "Mine");
    Dlg().Click(IDC_ENTRY_ADD);
    EXPECT_EQ(Selected(Responses()), "32768\tMine\t");
    // Still 32 lines: the own entry takes the place of the built-in one with the same result
    // instead of standing beside it.
    EXPECT_EQ(Responses().GetCount(), 32);
    // The button reads Reset, because removing the own entry would bring the built-in one back.
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).GetText(), "&Reset");
}

// An edit removes R= and M= and appends both with their new values, while the other items keep
// their order.
TEST_F(ResponseTablesEntries, EditRewritesResultAndMessageAtTheEnd)
{
    Open("QSEXTENDED");
    ChooseResult("47");
    ExpectEntry("50", "Partition virus");
    Dlg().Click(IDC_ENTRY_EDIT);
    EXPECT_EQ(m_strShown, "47");
    EXPECT_EQ(m_strShownMessage, "[QUELLSCAN] Virus Found In Partition Sector");
    // The entry keeps its index in the table. Its action list also keeps its commas, as an edit
    // doesn't touch A=; only a click on an action box rewrites it with plus signs.
    EXPECT_EQ(Table("QSEXTENDED").m_entries[9], "ID=QSEXTENDED;A=APPLOG,CONSOLE,BROADCAST;R=50;M=Partition virus;");
    EXPECT_EQ(Selected(Responses()), "   50\tPartition virus\t");
    EXPECT_THAT(Ticked(), ElementsAre(IDC_ACTION_APPLOG, IDC_ACTION_CONSOLE, IDC_ACTION_BROADCAST));
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ResponseTablesEntries, DoubleClickingAnEntryEditsIt)
{
    Open("QSSTANDARD");
    ExpectEntry(nullptr, "Clean");
    Dlg().DoubleClick(IDC_ENTRIES_LIST, 0);
    EXPECT_EQ(m_strShown, "0");
    EXPECT_EQ(Table("QSSTANDARD").m_entries[0], "ID=QSSTANDARD;A=;R=0;M=Clean;");
}

// Built-in entries are never written to. The edit makes an own entry from the built-in one,
// without its leading "!", and changes that.
TEST_F(ResponseTablesEntries, EditingABuiltInEntryChangesAnOwnCopy)
{
    Open("INTERNAL");
    ChooseResult("0");
    ExpectEntry(nullptr, "All well.");
    Dlg().Click(IDC_ENTRY_EDIT);
    EXPECT_EQ(m_strShownMessage, "Session OK.");
    CResponseTable& internal = Table("INTERNAL");
    // From "!ID=INTERNAL;R=0;A=;M=Session OK.;" the items ID= and A= remain, followed by the new
    // R= and M=.
    EXPECT_THAT(internal.m_entries, ElementsAre("ID=INTERNAL;A=;R=0;M=All well.;"));
    // The built-in text still holds its old message, which is what a later reset will show.
    EXPECT_EQ((*internal.m_pBuiltIn)[0], "!ID=INTERNAL;R=0;A=;M=Session OK.;");
    EXPECT_EQ(Selected(Responses()), "    0\tAll well.\t");
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).GetText(), "&Reset");
}

// An edit to a result that another entry holds is refused as a whole: the typed message "x" is
// dropped along with the result.
TEST_F(ResponseTablesEntries, EditingToAResultAnotherOwnEntryHasShowsMessage29)
{
    m_boxes.Expect(IDS_DUPLICATE_ENTRY);
    Open("QSEXTENDED");
    ChooseResult("47");
    // A copy, since a reference to the live entries would match itself whatever the edit did.
    const std::vector<std::string> before = Table("QSEXTENDED").m_entries;
    ExpectEntry("48", "x");
    Dlg().Click(IDC_ENTRY_EDIT);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, Duplicate48("QSEXTENDED"));
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 29u);
    EXPECT_EQ(Table("QSEXTENDED").m_entries, before);
    EXPECT_FALSE(m_doc.IsModified());
}

// The check also covers the case where the edited entry is not in the own list yet. Built-in 0
// changed to 48 would become a second own entry with result 48.
TEST_F(ResponseTablesEntries, EditingABuiltInEntryToAnOwnEntrysResultShowsMessage29)
{
    m_boxes.Expect(IDS_DUPLICATE_ENTRY);
    ASSERT_TRUE(m_doc.AddEntry("ID=INTERNAL;R=48;A=;M=Own.;"));
    // Clears the mark left by the setup, so that the last check speaks of the edit alone.
    m_doc.SetModifiedFlag(false);
    Open("INTERNAL");
    ChooseResult("0");
    ExpectEntry("48", "x");
    Dlg().Click(IDC_ENTRY_EDIT);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, Duplicate48("INTERNAL"));
    // No half-made copy of result 0 is left behind by the refused edit.
    EXPECT_THAT(Table("INTERNAL").m_entries, ElementsAre("ID=INTERNAL;R=48;A=;M=Own.;"));
    EXPECT_FALSE(m_doc.IsModified());
}

// Two sides of one rule: the duplicate check runs when the typed result differs from the entry's
// present one.
TEST_F(ResponseTablesEntries, KeepingTheResultNeedsNoCheckAndAnEntryWithoutOneGetsChecked)
{
    m_boxes.Expect(IDS_DUPLICATE_ENTRY);
    CResponseTable& table = m_doc.CreateTable("T");
    m_doc.AppendEntry(table, "ID=T;R=3;M=three;A=;");
    m_doc.AppendEntry(table, "ID=T;M=none;A=;");
    Open("T");
    ChooseResult("3");
    // Result 3 stays 3. A check here would find the edited entry itself and refuse a mere change
    // of message.
    ExpectEntry("3", "THREE");
    Dlg().Click(IDC_ENTRY_EDIT);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(table.m_entries[0], "ID=T;A=;R=3;M=THREE;");

    // The entry without R= would take result 3 and become the table's second.
    Dlg().ChooseItem(IDC_ENTRIES_LIST, 0);
    // A line without a result has five blanks in the first column and sorts before the numbered
    // ones, hence item 0.
    ASSERT_EQ(Selected(Responses()), "     \tnone\t");
    ExpectEntry("3", "none");
    Dlg().Click(IDC_ENTRY_EDIT);
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    // The refused entry still has no R= item.
    EXPECT_EQ(table.m_entries[1], "ID=T;M=none;A=;");
}

TEST_F(ResponseTablesEntries, EditWithoutAnEntryOrCancelledChangesNothing)
{
    Open("QSSTANDARD");
    EXPECT_FALSE(Dlg().GetControl(IDC_ENTRY_EDIT).IsEnabled()); // no entry: nothing to edit
    ChooseResult("2");
    ExpectEntry("5", "x", IDCANCEL);
    Dlg().Click(IDC_ENTRY_EDIT);
    // M= still stands before A= and the actions keep their old order, so the entry was not
    // rewritten with equal values.
    EXPECT_EQ(Table("QSSTANDARD").m_entries[2], "ID=QSSTANDARD;R=2;M=[QUELLSCAN] Virus Alert;A=CONSOLE+HOLD+APPLOG;");
    EXPECT_FALSE(m_doc.IsModified());
}

// Deleting a single entry is done at once, unlike deleting a table, which asks first.
TEST_F(ResponseTablesEntries, DeletingAnOwnEntryAsksNothingAndSelectsNothing)
{
    Open("QSSTANDARD");
    ChooseResult("1");
    EXPECT_TRUE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).GetText(), "&Del");
    Dlg().Click(IDC_ENTRY_DELETE);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_THAT(Lines(Responses()),
                ElementsAre("    0\t[QUELLSCAN] Nothing found.\t", "    2\t[QUELLSCAN] Virus Alert\t"));
    EXPECT_EQ(Table("QSSTANDARD").m_entries.size(), 2u);
    // The selection does not move on to a neighbour, so a second click on Del can't remove another
    // entry.
    EXPECT_EQ(Selected(Responses()), "(none)");
    EXPECT_TRUE(m_doc.IsModified());
}

// The button's state must not carry over from the built-in entry or come alive with the change of
// table alone; it needs an own entry to be selected.
TEST_F(ResponseTablesEntries, AfterABuiltInEntryTheDeleteButtonWaitsForAnOwnOne)
{
    Open("INTERNAL");
    ChooseResult("0");
    EXPECT_FALSE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());
    ChooseTable("QSSTANDARD");
    EXPECT_FALSE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());
    ChooseResult("0");
    EXPECT_TRUE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());
}

TEST_F(ResponseTablesEntries, DelGreyedUnderTheFocusHandsItToTheResponsesSoEnterStillCloses)
{
    Open("QSSTANDARD");
    ChooseResult("1");
    // The letter comes from the button's text "&Del". The mnemonic puts the focus on the button
    // and clicks it, and the deletion then greys that same button.
    ASSERT_TRUE(Dlg().PressMnemonic('d'));
    EXPECT_EQ(Table("QSSTANDARD").m_entries.size(), 2u);
    EXPECT_FALSE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());
    // A greyed button can't handle keys, so the focus goes to the entry list. From there Enter
    // reaches Close, the default button.
    EXPECT_EQ(Dlg().GetFocusID(), static_cast<unsigned>(IDC_ENTRIES_LIST));
    Dlg().PressEnter();
    EXPECT_TRUE(Dlg().IsEnded());
    EXPECT_EQ(Dlg().GetTableName(), "QSSTANDARD");
}

// The entry buttons are live only while there is something for them to act on:
// Add needs a table, Edit an entry, Del an own entry.
struct SEntryButtonsCase
{
    const char* pszName;
    // The empty string opens the editor with no table selected.
    const char* pszOpen;            // the table the editor is opened on
    // The steps run in order, and later ones rely on the selection that earlier ones made.
    std::vector<std::string> steps; // "table X" / "result N" chooses a line, "del" deletes the entry
    // Expected state of Add, Edit and Del after the last step.
    bool bAdd, bEdit, bDelete;
};

class ResponseTablesEntryButtons : public ResponsesTest, public ::testing::WithParamInterface<SEntryButtonsCase>
{
};

// Replays the case's steps and then looks at the three buttons together, so each case checks one
// whole state.
TEST_P(ResponseTablesEntryButtons, AreGreyedWithNothingToActOn)
{
    Open(GetParam().pszOpen);
    for (const std::string& strStep : GetParam().steps)
    {
        // rfind with position 0 matches only at the start, which makes it a test for a prefix. The
        // offsets 6 and 7 are the lengths of "table " and "result ", so "result 48" chooses 48.
        if (strStep.rfind("table ", 0) == 0)
            ChooseTable(strStep.substr(6));
        else if (strStep.rfind("result ", 0) == 0)
            ChooseResult(strStep.substr(7));
        else if (strStep == "del")
            Dlg().Click(IDC_ENTRY_DELETE);
        else
            FAIL() << "unknown step " << strStep;
    }
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_ADD).IsEnabled(), GetParam().bAdd);
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_EDIT).IsEnabled(), GetParam().bEdit);
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled(), GetParam().bDelete);
}

// A change of table drops the chosen entry, so Edit and Del go off until an entry of the new table
// is chosen. A built-in entry can be edited, by way of a copy, but not deleted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResponseTablesEntryButtons,
    ::testing::Values(SEntryButtonsCase{"FromTheMenu", "", {}, false, false, false},
                      SEntryButtonsCase{"TableWithoutEntry", "QSSTANDARD", {}, true, false, false},
                      SEntryButtonsCase{"OwnEntry", "QSSTANDARD", {"result 1"}, true, true, true},
                      SEntryButtonsCase{"BuiltInEntry", "INTERNAL", {"result 0"}, true, true, false},
                      SEntryButtonsCase{"OwnEntryDeleted", "QSSTANDARD", {"result 1", "del"}, true, false, false},
                      SEntryButtonsCase{"OtherTableChosen", "QSSTANDARD", {"result 1", "table QSEXTENDED"},
                                        true, false, false},
                      SEntryButtonsCase{"EntryOfTheOtherTable", "QSSTANDARD",
                                        {"result 1", "table QSEXTENDED", "result 48"}, true, true, true}),
    [](const auto& info) { return std::string(info.param.pszName); });
} // namespace
