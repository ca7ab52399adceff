// Creating, renaming, deleting and resetting tables; loading the defaults; how
// the editor ends and what it hands back.
#include "ResponsesFixture.h"

#include "support/HelpRecorder.h"
#include "platform/WinApp.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using ResponseTablesTables = ResponsesTest;

// The typed name is turned into capitals. The table goes to the end of the document's list but to
// its sorted place in the editor's.
TEST_F(ResponseTablesTables, CreateAddsTheTypedTableAndSelectsIt)
{
    Open();
    ExpectName("my table");
    Dlg().Click(IDC_TABLE_CREATE);
    EXPECT_EQ(m_strShown, "");
    EXPECT_THAT(TableNames(), ElementsAre("INTERNAL", "QSSTANDARD", "QSEXTENDED", "MY TABLE"));
    EXPECT_THAT(Lines(Tables()), ElementsAre("INTERNAL", "MY TABLE", "QSEXTENDED", "QSSTANDARD"));
    EXPECT_EQ(Selected(Tables()), "MY TABLE");
    EXPECT_TRUE(Dlg().GetControl(IDC_TABLE_RENAME).IsEnabled());
    EXPECT_EQ(Dlg().GetControl(IDC_TABLE_DELETE).GetText(), "Delete");
    EXPECT_THAT(Lines(Responses()), IsEmpty());
    // A created table has no built-in entries, so its list starts empty.
    EXPECT_EQ(Table("MY TABLE").m_pBuiltIn, nullptr);
    EXPECT_TRUE(m_doc.IsModified());
}

// The name is compared after it was turned into capitals, so "qsstandard" finds QSSTANDARD. Unlike
// a rename, this is no error: the existing table is selected with its 3 entries.
TEST_F(ResponseTablesTables, CreatingAnExistingNameSelectsThatTable)
{
    Open();
    ExpectName("qsstandard");
    Dlg().Click(IDC_TABLE_CREATE);
    EXPECT_EQ(m_doc.GetTableList().GetCount(), 3u);
    EXPECT_EQ(Selected(Tables()), "QSSTANDARD");
    EXPECT_EQ(Responses().GetCount(), 3);
}

TEST_F(ResponseTablesTables, CreatedNamesAreTrimmedAsTheFileWillReadThem)
{
    Open();
    ExpectName("  alarms  ");
    Dlg().Click(IDC_TABLE_CREATE);
    EXPECT_EQ(Selected(Tables()), "ALARMS");
    // Entries added to it find it by their ID= item.
    ExpectEntry("1", "one");
    Dlg().Click(IDC_ENTRY_ADD);
    EXPECT_THAT(Table("ALARMS").m_entries, ElementsAre("ID=ALARMS;R=1;M=one;A=;"));
    // Three tables and the new one: the added entry went into ALARMS and made no further table for
    // a name with blanks.
    EXPECT_EQ(m_doc.GetTableList().GetCount(), 4u);
}

// One way to leave the name dialog without giving a usable name.
struct SNoTableCase
{
    const char* pszName;
    const char* pszTyped;
    // The button that closes the name dialog.
    int nButton;
};

class ResponseTablesCreateNothing : public ResponsesTest, public ::testing::WithParamInterface<SNoTableCase>
{
};

TEST_P(ResponseTablesCreateNothing, CreateMakesNoTable)
{
    Open("QSSTANDARD");
    ExpectName(GetParam().pszTyped, GetParam().nButton);
    Dlg().Click(IDC_TABLE_CREATE);
    EXPECT_EQ(m_doc.GetTableList().GetCount(), 3u);
    // The table chosen before stays chosen, so a failed Create leaves the user where he was.
    EXPECT_EQ(Selected(Tables()), "QSSTANDARD");
    EXPECT_FALSE(m_doc.IsModified());
}

// Three blanks are trimmed to an empty name and so count the same as nothing typed. "NEW" would do
// as a name, but Cancel drops it.
INSTANTIATE_TEST_SUITE_P(Cases, ResponseTablesCreateNothing,
                         ::testing::Values(SNoTableCase{"EmptyName", "", IDOK},
                                           SNoTableCase{"BlankName", "   ", IDOK},
                                           SNoTableCase{"Cancelled", "NEW", IDCANCEL}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A table's name is also held in the ID= item of each of its entries, so a rename has to rewrite
// those as well.
TEST_F(ResponseTablesTables, RenameGivesTheTableAndItsEntriesTheNewName)
{
    Open("QSSTANDARD");
    ExpectName("scan results");
    Dlg().Click(IDC_TABLE_RENAME);
    EXPECT_EQ(m_strShown, "QSSTANDARD");
    // The renamed table keeps its second place in the document; only the editor's sorted list
    // moves it.
    EXPECT_THAT(TableNames(), ElementsAre("INTERNAL", "SCAN RESULTS", "QSEXTENDED"));
    EXPECT_EQ(Selected(Tables()), "SCAN RESULTS");
    EXPECT_EQ(Table("SCAN RESULTS").m_entries[0], "ID=SCAN RESULTS;R=0;M=[QUELLSCAN] Nothing found.;A=;");
    EXPECT_EQ(Responses().GetCount(), 3);
    // The entry list is filled again after a rename, which drops any chosen entry.
    EXPECT_EQ(Selected(Responses()), "(none)");
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ResponseTablesTables, TheBuiltInTableCannotBeRenamed)
{
    m_boxes.Expect(IDS_NO_RENAME_BUILTIN_TABLE);
    Open("INTERNAL");
    // The button is off, but a double click on the line still asks.
    Dlg().DoubleClick(IDC_TABLES_LIST, Tables().GetCurSel());
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "You are not allowed to delete or rename\nthe INTERNAL Response Table!");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 22u);
    // The refusal comes before the name dialog, so no name is ever asked for.
    EXPECT_THAT(m_runner.GetOpened(), IsEmpty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ResponseTablesTables, DoubleClickingATableRenamesIt)
{
    Open();
    // Queued before the table is chosen, but used only when the double click opens the name
    // dialog.
    ExpectName("QSOTHER");
    ChooseTable("QSEXTENDED");
    Dlg().DoubleClick(IDC_TABLES_LIST, Tables().GetCurSel());
    EXPECT_EQ(Selected(Tables()), "QSOTHER");
}

// The name is judged after the dialog has closed. On a clash the box appears and a new name dialog
// opens, until a name is accepted or the user cancels.
TEST_F(ResponseTablesTables, RenamingToTheNameOfAnotherTableIsRefused)
{
    m_boxes.Expect(IDS_TABLE_NAME_EXISTS);
    Open("QSSTANDARD");
    ExpectName("QSEXTENDED");
    // The name dialog opens again with the typed name selected; Cancel there leaves it all.
    m_runner.Expect<CTableNameDlg>(IDD_TABLE_NAME, [](CTableNameDlg& dlg) {
        CControl& name = dlg.GetControl(IDC_TABLE_NAME);
        EXPECT_EQ(name.GetText(), "QSEXTENDED");
        EXPECT_EQ(dlg.GetFocusID(), IDC_TABLE_NAME);
        // From 0 to 10 covers all ten letters of QSEXTENDED, so typing replaces the refused name.
        EXPECT_EQ(name.GetEditSel(), (SEditSel{0, 10}));
        dlg.Click(IDCANCEL);
    });
    Dlg().Click(IDC_TABLE_RENAME);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "A Response Table named QSEXTENDED already exists.");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 44u);
    EXPECT_THAT(TableNames(), ElementsAre("INTERNAL", "QSSTANDARD", "QSEXTENDED"));
    // The table still has its entries under the old name, so nothing was rewritten before the
    // clash was found.
    EXPECT_EQ(Table("QSSTANDARD").m_entries.size(), 3u);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ResponseTablesTables, ARefusedNameCanBeCorrectedInTheNameDialogThatOpensAgain)
{
    m_boxes.Expect(IDS_TABLE_NAME_EXISTS);
    Open("QSSTANDARD");
    ExpectName("qsextended");
    // This name begins with that of an existing table and is accepted, as whole names are
    // compared.
    ExpectName("QSEXTENDED2");
    Dlg().Click(IDC_TABLE_RENAME);
    // "qsextended" comes back in capitals, the form in which it was compared.
    EXPECT_EQ(m_strShown, "QSEXTENDED") << "the second dialog shows what was typed in the first";
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_THAT(TableNames(), ElementsAre("INTERNAL", "QSEXTENDED2", "QSEXTENDED"));
    EXPECT_EQ(Selected(Tables()), "QSEXTENDED2");
    EXPECT_TRUE(m_doc.IsModified());
}

// The clash test minds case, so ALARMS and alarms can stand side by side. A file may hold such
// names, though the name dialog itself yields only capitals.
TEST_F(ResponseTablesTables, NamesThatDifferOnlyInCaseStayApart)
{
    m_doc.CreateTable("alarms");
    m_doc.SetModifiedFlag(false);
    Open("QSSTANDARD");
    ExpectName("ALARMS");
    Dlg().Click(IDC_TABLE_RENAME);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_THAT(TableNames(), ElementsAre("INTERNAL", "ALARMS", "QSEXTENDED", "alarms"));
    EXPECT_EQ(Selected(Tables()), "ALARMS");
    // Three entries show that the selection is on the renamed table and not on the empty "alarms".
    EXPECT_EQ(Responses().GetCount(), 3);
}

// Each click uses up one queued dialog, so the two have to be given in the order of the clicks.
TEST_F(ResponseTablesTables, RenameToAnEmptyNameOrCancelledChangesNothing)
{
    Open("QSSTANDARD");
    ExpectName("  ");
    Dlg().Click(IDC_TABLE_RENAME);
    ExpectName("OTHER", IDCANCEL);
    Dlg().Click(IDC_TABLE_RENAME);
    EXPECT_THAT(TableNames(), ElementsAre("INTERNAL", "QSSTANDARD", "QSEXTENDED"));
    EXPECT_FALSE(m_doc.IsModified());
}

// The same click twice, first cancelled and then confirmed, shows that the answer alone decides.
TEST_F(ResponseTablesTables, DeleteAsksAndRemovesTheTable)
{
    Open("QSSTANDARD");
    m_boxes.Answer(IDCANCEL);
    Dlg().Click(IDC_TABLE_DELETE);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText,
              "Are you sure you want to Delete\nthe QSSTANDARD Response Table\nand all its messages?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 21u);
    EXPECT_EQ(m_doc.GetTableList().GetCount(), 3u);
    EXPECT_FALSE(m_doc.IsModified());

    m_boxes.Answer(IDOK);
    Dlg().Click(IDC_TABLE_DELETE);
    EXPECT_THAT(TableNames(), ElementsAre("INTERNAL", "QSEXTENDED"));
    EXPECT_THAT(Lines(Tables()), ElementsAre("INTERNAL", "QSEXTENDED"));
    // No other table is selected in place of the deleted one, so Delete goes off and a further
    // click can't hit a neighbour.
    EXPECT_EQ(Selected(Tables()), "(none)");
    EXPECT_FALSE(Dlg().GetControl(IDC_TABLE_DELETE).IsEnabled());
    EXPECT_THAT(Lines(Responses()), IsEmpty());
    EXPECT_TRUE(m_doc.IsModified());
}

// INTERNAL goes through the same button and question as other tables, but it is emptied and not
// removed.
TEST_F(ResponseTablesTables, ResetOfInternalRemovesItsOwnEntriesAndKeepsItSelected)
{
    ASSERT_TRUE(m_doc.AddEntry("ID=INTERNAL;R=0;A=CONSOLE;M=Mine.;"));
    ASSERT_TRUE(m_doc.AddEntry("ID=INTERNAL;R=7;A=;M=Seven.;"));
    // The two entries added above are setup; the flag is cleared so that it tells about the reset.
    m_doc.SetModifiedFlag(false);
    Open("INTERNAL");
    m_boxes.Answer(IDOK);
    Dlg().Click(IDC_TABLE_DELETE);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText,
              "Are you sure you want to Reset\nthe INTERNAL Response Table\nand all its messages?");
    EXPECT_TRUE(Table("INTERNAL").m_entries.empty());
    EXPECT_EQ(m_doc.GetTableList().GetCount(), 3u);
    EXPECT_EQ(Selected(Tables()), "INTERNAL");
    EXPECT_EQ(Dlg().GetControl(IDC_TABLE_DELETE).GetText(), "Reset");
    // Result 7 is gone and the built-in result 0 shows again, so the count is back from 33 to 32.
    ASSERT_EQ(Responses().GetCount(), 32);
    EXPECT_EQ(Lines(Responses())[0], "    0\tSession OK.\t");
    EXPECT_TRUE(m_doc.IsModified());
}

// The setup covers three cases: a foreign table that must survive, a default table that is
// missing, and one whose entry was changed.
TEST_F(ResponseTablesTables, LoadDefaultTablesReplacesTheThreeDefaults)
{
    m_doc.CreateTable("MINE");
    m_doc.DeleteTable(Table("QSSTANDARD"));
    m_doc.ChangeEntry(Table("QSEXTENDED"), 0, "ID=QSEXTENDED;R=0;M=changed;A=;");
    m_doc.SetModifiedFlag(false);
    Open("QSEXTENDED");
    // Hidden in the template and shown by nothing: only a test can reach it.
    Dlg().GetControl(IDC_LOAD_DEFAULT_TABLES).Show();

    m_boxes.Answer(IDCANCEL);
    Dlg().Click(IDC_LOAD_DEFAULT_TABLES);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText,
              "Are you sure you want to load the default INTERNAL, QSSTANDARD and QSEXTENDED Response Tables?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_FALSE(m_doc.IsModified());

    m_boxes.Answer(IDOK);
    Dlg().Click(IDC_LOAD_DEFAULT_TABLES);
    // The three defaults are taken out and added anew at the end, which moves MINE to the front.
    // The deleted QSSTANDARD is back.
    EXPECT_THAT(TableNames(), ElementsAre("MINE", "INTERNAL", "QSSTANDARD", "QSEXTENDED"));
    // The defaults for INTERNAL are loaded as 32 own entries. Its built-in ones alone would leave
    // this list empty.
    EXPECT_EQ(Table("INTERNAL").m_entries.size(), 32u);
    EXPECT_EQ(Table("QSEXTENDED").m_entries[0], "ID=QSEXTENDED;R=0;M=[QUELLSCAN] No Virus Found;A=;");
    EXPECT_EQ(Selected(Tables()), "(none)");
    EXPECT_THAT(Lines(Responses()), IsEmpty());
    EXPECT_TRUE(m_doc.IsModified());
}

// --- ending the editor

TEST_F(ResponseTablesTables, CloseWithNothingSelectedHandsBackAnEmptyName)
{
    // No line matches this name, so nothing is selected, and Close must not hand the unknown name
    // back.
    Open("NOSUCH");
    Dlg().Click(IDC_TABLES_CLOSE);
    EXPECT_TRUE(Dlg().IsEnded());
    EXPECT_EQ(Dlg().GetTableName(), "");
}

// The name returned is that of the line selected at the end, not the one the editor was opened
// with.
TEST_F(ResponseTablesTables, CloseAndEnterHandBackTheSelectedTable)
{
    Open("INTERNAL");
    ChooseTable("QSEXTENDED");
    Dlg().Click(IDC_TABLES_CLOSE);
    EXPECT_EQ(Dlg().GetTableName(), "QSEXTENDED");

    // "qs" alone would select QSEXTENDED, so the next line is needed to show that the user's
    // choice counts.
    Open("qs");
    ChooseTable("QSSTANDARD");
    ChooseResult("1");
    Dlg().PressEnter(); // the list has the focus: Close is the default button
    EXPECT_TRUE(Dlg().IsEnded());
    EXPECT_EQ(Dlg().GetTableName(), "QSSTANDARD");
}

TEST_F(ResponseTablesTables, EscapeHandsBackTheNameItWasGivenAndUndoesNothing)
{
    Open("qs");
    ChooseTable("INTERNAL");
    ChooseResult("0");
    // Makes an own copy of the built-in result 0, the change that Escape must leave in place.
    Dlg().Click(IDC_ACTION_HOLD);
    Dlg().PressEscape();
    EXPECT_TRUE(Dlg().IsEnded());
    // Exactly the text given, not the full name QSEXTENDED that it had selected. Escape takes back
    // the choice of a table but not the edits, which go to the document as they are made.
    EXPECT_EQ(Dlg().GetTableName(), "qs");
    EXPECT_EQ(Table("INTERNAL").m_entries.size(), 1u);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ResponseTablesTables, ThroughDoModalTheCallerReadsTheNameAfterwards)
{
    // The lambda plays the user and runs while DoModal below is waiting, so it must be set up
    // first.
    m_runner.Expect<CResponseTablesDlg>(IDD_RESPONSE_TABLES, [](CResponseTablesDlg& dlg) {
        dlg.ChooseItem(IDC_TABLES_LIST, 2); // QSSTANDARD
        dlg.Click(IDC_TABLES_CLOSE);
    });
    CResponseTablesDlg dlg(m_doc, "INTERNAL");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The dialog object outlives its window, so the name can still be read after DoModal has
    // returned.
    EXPECT_EQ(dlg.GetTableName(), "QSSTANDARD");
}

TEST_F(ResponseTablesTables, HelpOpensTheEditorsTopic)
{
    CWinApp app;
    CHelpRecorder help;
    Open();
    Dlg().Click(IDC_HELP_BUTTON);
    EXPECT_THAT(help.m_requests, ElementsAre(CHelpRecorder::SRequest{CHelpRecorder::EKind::Context, 0x20014}));
    // Asking for help leaves the editor open, unlike Close, Enter and Escape.
    EXPECT_FALSE(Dlg().IsEnded());
}
} // namespace
