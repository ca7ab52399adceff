// The editor opening, and what it shows of tables and entries; the action boxes.
#include "ResponsesFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Short unsigned names for the box IDs, so that the expected ticks read like the words in an
// action list.
constexpr unsigned APPLOG = IDC_ACTION_APPLOG, CONSOLE = IDC_ACTION_CONSOLE, BROADCAST = IDC_ACTION_BROADCAST,
                   HOLD = IDC_ACTION_HOLD, DISCONNECT = IDC_ACTION_DISCONNECT, LOGOUT = IDC_ACTION_LOGOUT;

using ResponseTablesShow = ResponsesTest;

TEST_F(ResponseTablesShow, FromTheMenuNoTableIsSelected)
{
    Open();
    // The list is sorted by name, whereas the document holds QSSTANDARD before QSEXTENDED.
    EXPECT_THAT(Lines(Tables()), ElementsAre("INTERNAL", "QSEXTENDED", "QSSTANDARD"));
    EXPECT_EQ(Selected(Tables()), "(none)");
    EXPECT_THAT(Lines(Responses()), IsEmpty());
    EXPECT_THAT(Ticked(), IsEmpty());
    EXPECT_FALSE(Dlg().GetControl(IDC_TABLE_RENAME).IsEnabled());
    EXPECT_FALSE(Dlg().GetControl(IDC_TABLE_DELETE).IsEnabled());
    // Nothing to show it, so it stays hidden.
    EXPECT_FALSE(Dlg().GetControl(IDC_LOAD_DEFAULT_TABLES).IsVisible());
    // Opening the editor and filling its lists must not mark the document as changed.
    EXPECT_FALSE(m_doc.IsModified());
}

// The table has no own entries here, so all the lines come from its built-in ones.
TEST_F(ResponseTablesShow, OnInternalItListsTheBuiltInEntriesInResultOrder)
{
    Open("INTERNAL");
    EXPECT_EQ(Selected(Tables()), "INTERNAL");
    EXPECT_FALSE(Dlg().GetControl(IDC_TABLE_RENAME).IsEnabled());
    EXPECT_TRUE(Dlg().GetControl(IDC_TABLE_DELETE).IsEnabled());
    // INTERNAL can't be removed, only emptied of own entries, so the button for deleting a table
    // reads Reset.
    EXPECT_EQ(Dlg().GetControl(IDC_TABLE_DELETE).GetText(), "Reset");

    std::vector<std::string> lines = Lines(Responses());
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0], "    0\tSession OK.\t");
    EXPECT_EQ(lines[1], "32768\t[DIZAVAVI] Local Event Launch Failed.\t");
    // atoi skips the leading blanks and stops at the tab, which leaves the result. Being strictly
    // smaller also rules out the same result listed twice.
    for (std::size_t n = 1; n < lines.size(); ++n)
        EXPECT_LT(std::atoi(lines[n - 1].c_str()), std::atoi(lines[n].c_str())) << lines[n];
    EXPECT_EQ(Selected(Responses()), "(none)");
    EXPECT_THAT(Ticked(), IsEmpty());
}

// The name handed to the editor and the line it must select, "(none)" for no line.
struct SOpenCase
{
    const char* pszName;
    const char* pszGiven;
    const char* pszSelected;
};

class ResponseTablesOpen : public ResponsesTest, public ::testing::WithParamInterface<SOpenCase>
{
};

// The search goes from strict to loose: a name that matches in case and length wins, and otherwise
// the first line in list order that begins with the text in any case.
TEST_P(ResponseTablesOpen, SelectsTheFirstTableBeginningWithTheGivenName)
{
    // Tables that only case tells apart, as a hand-written file may hold them.
    m_doc.CreateTable("qsstandard");
    // No table is called "alarms", so that name can be found only by ignoring case.
    m_doc.CreateTable("Alarms");
    Open(GetParam().pszGiven);
    EXPECT_EQ(Selected(Tables()), GetParam().pszSelected);
}

// "QS" begins three names, and QSEXTENDED is the first of them in the sorted list. The empty
// string would begin every name, so it counts as no name and selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResponseTablesOpen,
    ::testing::Values(SOpenCase{"Exact", "QSEXTENDED", "QSEXTENDED"}, SOpenCase{"Prefix", "QS", "QSEXTENDED"},
                      SOpenCase{"OtherCase", "alarms", "Alarms"}, SOpenCase{"ExactCaseWins", "QSSTANDARD", "QSSTANDARD"},
                      SOpenCase{"ExactLowerCaseWins", "qsstandard", "qsstandard"},
                      SOpenCase{"Unknown", "NOSUCH", "(none)"}, SOpenCase{"Empty", "", "(none)"}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ResponseTablesShow, AnOrdinaryTableCanBeRenamedAndDeleted)
{
    Open();
    ChooseTable("QSSTANDARD");
    EXPECT_TRUE(Dlg().GetControl(IDC_TABLE_RENAME).IsEnabled());
    EXPECT_EQ(Dlg().GetControl(IDC_TABLE_DELETE).GetText(), "Delete");
    EXPECT_THAT(Lines(Responses()), ElementsAre("    0\t[QUELLSCAN] Nothing found.\t",
                                                "    1\t[QUELLSCAN] Problem with disk/file access\t",
                                                "    2\t[QUELLSCAN] Virus Alert\t"));
    // Changing to INTERNAL must turn both buttons back, as their state follows the selected table.
    ChooseTable("INTERNAL");
    EXPECT_FALSE(Dlg().GetControl(IDC_TABLE_RENAME).IsEnabled());
    EXPECT_EQ(Dlg().GetControl(IDC_TABLE_DELETE).GetText(), "Reset");
    EXPECT_EQ(Responses().GetCount(), 32);
}

TEST_F(ResponseTablesShow, TheMessageColumnRunsFromPastFiveDigitsToTheListsEdge)
{
    Open();
    // Two stops: the first starts the message column, the second lies at its far end and serves
    // the tab that closes each line.
    ASSERT_EQ(Responses().GetTabStops().size(), 2u);
    EXPECT_GE(Responses().GetTabStops()[0], 24);
    const SControlTemplate& list = Responses().GetTemplate();
    EXPECT_LE(Responses().GetTabStops()[1], list.cx - 10); // inside the scroll bar
    // Together with the check above, the second stop lies 10 to 20 units short of the list's
    // width; in a list 200 wide that is 180 to 190.
    EXPECT_GE(Responses().GetTabStops()[1], list.cx - 20);
}

// The worked example: an INTERNAL entry changed into an own entry and back.
TEST_F(ResponseTablesShow, ChangingABuiltInEntryMakesAnOwnEntryThatHidesIt)
{
    Open("INTERNAL");
    ChooseResult("49200");
    // APPLOG+CONSOLE+BROADCAST+APPLOGOUT: APPLOGOUT ticks log and log out.
    EXPECT_THAT(Ticked(), ElementsAre(APPLOG, CONSOLE, BROADCAST, LOGOUT));
    EXPECT_FALSE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());

    // The first click on a box while a built-in entry is selected copies the entry into the
    // table's own list and changes the copy.
    Dlg().Click(HOLD);
    CResponseTable& internal = Table("INTERNAL");
    ASSERT_EQ(internal.m_entries.size(), 1u);
    // The copy has lost the "!" and its A= item has moved to the end. The actions are written in a
    // fixed order and not in that of the clicks, and APPLOGOUT has become LOGOUT and APPLOG.
    EXPECT_EQ(internal.m_entries[0],
              "ID=INTERNAL;R=49200;M=[GUARD] Alert - File virus found on workstation.;"
              "A=BROADCAST+CONSOLE+LOGOUT+HOLD+APPLOG;");
    EXPECT_EQ(Selected(Responses()), "49200\t[GUARD] Alert - File virus found on workstation.\t");
    EXPECT_EQ(Responses().GetCount(), 32); // the copy stands in for the built-in entry
    EXPECT_THAT(Ticked(), ElementsAre(APPLOG, CONSOLE, BROADCAST, HOLD, LOGOUT));
    EXPECT_TRUE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).GetText(), "&Reset");

    // Unticking HOLD gives the same actions as the built-in entry has, yet the own entry stays.
    // Only Reset removes it.
    Dlg().Click(HOLD);
    ASSERT_EQ(internal.m_entries.size(), 1u);
    EXPECT_EQ(internal.m_entries[0],
              "ID=INTERNAL;R=49200;M=[GUARD] Alert - File virus found on workstation.;"
              "A=BROADCAST+CONSOLE+LOGOUT+APPLOG;");
    EXPECT_TRUE(m_doc.IsModified());
    // The application's own entry is untouched.
    EXPECT_EQ((*internal.m_pBuiltIn)[16],
              "!ID=INTERNAL;R=49200;A=APPLOG+CONSOLE+BROADCAST+APPLOGOUT;"
              "M=[GUARD] Alert - File virus found on workstation.;");

    // Reset: the built-in entry shows again, selected.
    Dlg().Click(IDC_ENTRY_DELETE);
    // The button now reads Reset but works on the single entry, without a question.
    EXPECT_TRUE(internal.m_entries.empty());
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(Selected(Responses()), "49200\t[GUARD] Alert - File virus found on workstation.\t");
    EXPECT_FALSE(Dlg().GetControl(IDC_ENTRY_DELETE).IsEnabled());
    // The ticks come from the built-in entry again, so HOLD is gone and APPLOGOUT once more ticks
    // two boxes.
    EXPECT_THAT(Ticked(), ElementsAre(APPLOG, CONSOLE, BROADCAST, LOGOUT));
}

// Both commas and plus signs separate actions when read. A click on a box writes the list anew
// with plus signs.
TEST_F(ResponseTablesShow, ACommaListIsReadAndRewrittenWithPlus)
{
    Open("QSEXTENDED");
    ChooseResult("43");
    EXPECT_THAT(Ticked(), ElementsAre(APPLOG, CONSOLE, BROADCAST));
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).GetText(), "&Del");
    const std::vector<std::string> before = Lines(Responses());

    Dlg().Click(DISCONNECT);
    CResponseTable& table = Table("QSEXTENDED");
    // The entry is replaced at its index 5, and only its A= item differs.
    EXPECT_EQ(table.m_entries[5],
              "ID=QSEXTENDED;R=43;M=[QUELLSCAN] Dropper Found In File;A=BROADCAST+CONSOLE+DISCONNECT+APPLOG;");
    EXPECT_EQ(table.m_entries.size(), 11u);
    // Actions are not part of a line's text, so the list has to read the same as before.
    EXPECT_EQ(Lines(Responses()), before);
    EXPECT_EQ(Selected(Responses()), "   43\t[QUELLSCAN] Dropper Found In File\t");
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ResponseTablesShow, NoBoxTickedGivesAnEmptyActionList)
{
    Open("QSSTANDARD");
    ChooseResult("1");
    EXPECT_THAT(Ticked(), ElementsAre(APPLOG, HOLD));
    Dlg().Click(HOLD);
    Dlg().Click(APPLOG);
    // With the last box unticked, the A= item stays as "A=;" and is not taken out.
    EXPECT_EQ(Table("QSSTANDARD").m_entries[1], "ID=QSSTANDARD;R=1;M=[QUELLSCAN] Problem with disk/file access;A=;");
}

// Without a selected entry a click has nothing to write to: the box changes, the document doesn't.
TEST_F(ResponseTablesShow, ABoxClickedWithoutAnEntryChangesOnlyTheBox)
{
    Open();
    Dlg().Click(HOLD);
    ChooseTable("QSSTANDARD");
    EXPECT_THAT(Ticked(), IsEmpty()); // a fill unticks
    Dlg().Click(CONSOLE);
    EXPECT_THAT(Ticked(), ElementsAre(CONSOLE));
    EXPECT_FALSE(m_doc.IsModified());
}

// The missing semicolon must not let new text run on from APPLOG. The rewritten entry ends with
// one.
TEST_F(ResponseTablesShow, AnEntryFromAFileWithoutItsLastSemicolonKeepsItsItemsApart)
{
    ASSERT_TRUE(m_doc.AddEntry("ID=QSSTANDARD;R=7;M=Seven;A=APPLOG"));
    m_doc.SetModifiedFlag(false);
    Open("QSSTANDARD");
    ChooseResult("7");
    EXPECT_THAT(Ticked(), ElementsAre(APPLOG));
    Dlg().Click(CONSOLE);
    EXPECT_EQ(Table("QSSTANDARD").m_entries.back(), "ID=QSSTANDARD;R=7;M=Seven;A=CONSOLE+APPLOG;");
}

// Entries without a result don't hide each other, so both are listed although their first columns
// are the same.
TEST_F(ResponseTablesShow, EntriesWithoutResultAreAlwaysListedAndOwnEntriesComeFirst)
{
    CResponseTable& table = m_doc.CreateTable("ODD");
    m_doc.AppendEntry(table, "ID=ODD;M=first;A=HOLD;");
    m_doc.AppendEntry(table, "ID=ODD;M=second;");
    // The blank after R= is ignored: the entry is listed as 5 and can be chosen as 5. It has no M=
    // item, so its message column is empty.
    m_doc.AppendEntry(table, "ID=ODD;R= 5;A=CONSOLE;");
    Open("ODD");
    EXPECT_THAT(Lines(Responses()), ElementsAre("     \tfirst\t", "     \tsecond\t", "    5\t\t"));
    // Chosen by position, since the first two lines have the same empty result.
    Dlg().ChooseItem(IDC_ENTRIES_LIST, 0);
    EXPECT_THAT(Ticked(), ElementsAre(HOLD));
    ChooseResult("5");
    EXPECT_THAT(Ticked(), ElementsAre(CONSOLE));
}

// An empty result makes the same first column as no result at all.
TEST_F(ResponseTablesShow, AnEmptyResultIsHiddenByAnEntryWithoutOne)
{
    CResponseTable& table = m_doc.CreateTable("ODD");
    m_doc.AppendEntry(table, "ID=ODD;M=none;A=HOLD;");
    m_doc.AppendEntry(table, "ID=ODD;R=;M=empty;A=;");
    // This one follows the entry with the empty result and is still listed, as it has no R= item
    // at all.
    m_doc.AppendEntry(table, "ID=ODD;M=again;A=;");
    Open("ODD");
    // Only the entry with "R=;" is missing. "again" stands before "none" although it was appended
    // later, as lines with the same first column go by their text.
    EXPECT_THAT(Lines(Responses()), ElementsAre("     	again	", "     	none	"));
}

// Result 0 takes the place of a built-in entry and result 7 is new, which gives 32 + 1 = 33 lines.
TEST_F(ResponseTablesShow, AnOwnInternalEntryShowsInPlaceOfTheBuiltInOne)
{
    ASSERT_TRUE(m_doc.AddEntry("ID=INTERNAL;R=0;A=CONSOLE;M=Fine.;"));
    ASSERT_TRUE(m_doc.AddEntry("ID=INTERNAL;R=7;A=;M=Mine.;"));
    Open("INTERNAL");
    std::vector<std::string> lines = Lines(Responses());
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[0], "    0\tFine.\t");
    EXPECT_EQ(lines[1], "    7\tMine.\t");
    ChooseResult("0");
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).GetText(), "&Reset");
    ChooseResult("7");
    // There is no built-in entry 7 to go back to, so the button reads Del and not Reset.
    EXPECT_EQ(Dlg().GetControl(IDC_ENTRY_DELETE).GetText(), "&Del");
}
} // namespace
