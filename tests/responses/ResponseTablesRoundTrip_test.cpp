// Edits made in the editor survive a save and a reopen: the same tables, in the
// same order, with the same entries and actions.
#include "ResponsesFixture.h"

#include "config/TestDirectory.h"

#include <gmock/gmock.h>

#include <map>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using TableContents = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Copies each table's name and own entries in the document's order. Being a vector of pairs, two
// results are equal only if the order of tables matches too. Built-in entries are not part of it.
TableContents Contents(const CZelDoc& doc)
{
    TableContents contents;
    for (const auto& pTable : doc.GetTableList())
        contents.emplace_back(pTable->m_strName, pTable->m_entries);
    return contents;
}

class ResponseTablesRoundTrip : public ResponsesTest
{
protected:
    // Saves the document, reads the file into a new one and returns it.
    CZelDoc& SaveAndReopen()
    {
        // The path is the same on every call, so a second save in one test overwrites the first
        // file.
        const std::string strPath = m_dir / "ROUND.CFG";
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return a reference.
        EXPECT_TRUE(m_doc.OnSaveDocument(strPath));
        // Replaces the document of an earlier call, and any reference returned by that call is
        // dead from here on.
        m_pReopened = std::make_unique<CZelDoc>();
        EXPECT_TRUE(m_pReopened->OnOpenDocument(strPath));
        return *m_pReopened;
    }

    // What the editor lists for each table of a document.
    std::map<std::string, std::vector<std::string>> Listed(CZelDoc& doc)
    {
        // Keyed by table name, so this compares what is listed and not the order of tables;
        // Contents covers the order.
        std::map<std::string, std::vector<std::string>> listed;
        // A second editor of its own on the given document, apart from the one that the fixture's
        // Dlg() returns.
        CResponseTablesDlg dlg(doc);
        dlg.StartModal();
        CControl& tables = dlg.GetControl(IDC_TABLES_LIST);
        for (int n = 0; n < tables.GetCount(); ++n)
        {
            // Choosing a table refills the entry list, so its lines can be read only after this.
            dlg.ChooseItem(IDC_TABLES_LIST, n);
            listed[tables.GetItemText(n)] = Lines(dlg.GetControl(IDC_ENTRIES_LIST));
        }
        return listed;
    }

    CTestDirectory m_dir;
    // Owned by the fixture so that the reference from SaveAndReopen outlives the call.
    std::unique_ptr<CZelDoc> m_pReopened;
};

// Goes through most kinds of edit in one session, so that one save has to carry them all: copies
// of built-in entries, a comma list, an added entry, a renamed table and a new one.
TEST_F(ResponseTablesRoundTrip, EditedTablesReadBackAsTheyWereLeft)
{
    Open("INTERNAL");
    ChooseResult("49200");
    Dlg().Click(IDC_ACTION_HOLD);
    // Two clicks put the actions back as they were, but the own copy of result 49200 made by the
    // first click stays and must be saved.
    Dlg().Click(IDC_ACTION_HOLD);
    ChooseResult("0");
    ExpectEntry(nullptr, "All well.");
    Dlg().Click(IDC_ENTRY_EDIT);

    ChooseTable("QSEXTENDED");
    ChooseResult("43");
    Dlg().Click(IDC_ACTION_DISCONNECT);
    ChooseResult("48");
    // The message has an equals sign of its own, which reading the file must not take for the
    // start of another item.
    ExpectEntry(nullptr, "[QUELLSCAN] New = result");
    Dlg().Click(IDC_ENTRY_ADD);

    ChooseTable("QSSTANDARD");
    ExpectName("scan results");
    Dlg().Click(IDC_TABLE_RENAME);
    ChooseResult("2");
    // Result 2 had HOLD among its actions, so this click takes it out.
    Dlg().Click(IDC_ACTION_HOLD);

    ExpectName("alarms");
    Dlg().Click(IDC_TABLE_CREATE);
    ExpectEntry("1", "One");
    Dlg().Click(IDC_ENTRY_ADD);
    // Acts on the entry just added, which Add left selected.
    Dlg().Click(IDC_ACTION_CONSOLE);
    Dlg().Click(IDC_TABLES_CLOSE);
    ASSERT_EQ(Dlg().GetTableName(), "ALARMS");

    // Taken after the last edit and before saving, so a change made by the save itself would show
    // up too.
    const TableContents before = Contents(m_doc);
    const auto listedBefore = Listed(m_doc);
    CZelDoc& reopened = SaveAndReopen();
    // The text after << is evaluated only when the check fails, that is when there is a box to
    // index.
    EXPECT_TRUE(m_boxes.m_boxes.empty()) << m_boxes.m_boxes[0].strText;
    EXPECT_EQ(Contents(reopened), before);
    EXPECT_EQ(Listed(reopened), listedBefore);
    // The two own entries are the copy of 49200 and the edited result 0.
    EXPECT_EQ(Table("INTERNAL").m_entries.size(), 2u);
    // Index 3 is the fourth table: the rename kept its place and ALARMS was added at the end.
    EXPECT_THAT(Contents(reopened)[3].second, ElementsAre("ID=ALARMS;R=1;M=One;A=CONSOLE;"));
}

TEST_F(ResponseTablesRoundTrip, ARenamedTableKeepsItsEntriesAfterReopening)
{
    // A table whose file entries were written in another order of items.
    CResponseTable& table = m_doc.CreateTable("OLD");
    // ID= stands third here, and the next entry lacks its last semicolon. A rename must find the
    // ID= item wherever it is.
    m_doc.AppendEntry(table, "R=1;M=one;ID=OLD;A=APPLOG;");
    m_doc.AppendEntry(table, "ID=OLD;R=2;M=two;A=");
    CZelDoc& first = SaveAndReopen();

    // This editor works on the reopened document, so the clicks go to the local dlg and not to
    // Dlg().
    CResponseTablesDlg dlg(first, "OLD");
    dlg.StartModal();
    ExpectName("NEW");
    dlg.Click(IDC_TABLE_RENAME);
    dlg.ChooseItem(IDC_ENTRIES_LIST, 1);
    dlg.Click(IDC_ACTION_CONSOLE);
    // Saved by hand, because SaveAndReopen would save m_doc instead and would destroy the document
    // that dlg still refers to.
    const std::string strPath = m_dir / "RENAMED.CFG";
    ASSERT_TRUE(first.OnSaveDocument(strPath));

    CZelDoc second;
    ASSERT_TRUE(second.OnOpenDocument(strPath));
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    ASSERT_EQ(FindTable(second.GetTableList(), "OLD"), nullptr);
    CResponseTable* pRenamed = FindTable(second.GetTableList(), "NEW");
    ASSERT_NE(pRenamed, nullptr);
    // The new name is put in at the old item's place, leaving ID= third in the first entry. In the
    // second, the empty action list has become A=CONSOLE with its semicolon.
    EXPECT_THAT(pRenamed->m_entries, ElementsAre("R=1;M=one;ID=NEW;A=APPLOG;", "ID=NEW;R=2;M=two;A=CONSOLE;"));
}

TEST_F(ResponseTablesRoundTrip, TablesThatDifferOnlyInCaseStayTwoTables)
{
    // Made directly in the document, because the name dialog turns a typed name into capitals.
    m_doc.AppendEntry(m_doc.CreateTable("alarms"), "ID=alarms;R=1;M=small;A=;");
    Open("QSSTANDARD");
    ExpectName("ALARMS");
    Dlg().Click(IDC_TABLE_RENAME);
    CZelDoc& reopened = SaveAndReopen();
    EXPECT_EQ(Contents(reopened), Contents(m_doc));
    // The counts tell which table is which: the renamed QSSTANDARD brought 3 entries, the small
    // one has 1.
    EXPECT_EQ(FindTable(reopened.GetTableList(), "ALARMS")->m_entries.size(), 3u);
    EXPECT_EQ(FindTable(reopened.GetTableList(), "alarms")->m_entries.size(), 1u);
}

// A reset empties INTERNAL but keeps the table, so its header still has to be in the file.
TEST_F(ResponseTablesRoundTrip, AResetInternalTableIsWrittenAsItsHeaderAlone)
{
    ASSERT_TRUE(m_doc.AddEntry("ID=INTERNAL;R=0;A=CONSOLE;M=Mine.;"));
    Open("INTERNAL");
    m_boxes.Answer(IDOK);
    Dlg().Click(IDC_TABLE_DELETE);
    CZelDoc& reopened = SaveAndReopen();
    EXPECT_THAT(FindTable(reopened.GetTableList(), "INTERNAL")->m_entries, IsEmpty());
    const std::string strFile = ReadFileBytes(m_dir / "ROUND.CFG");
    EXPECT_NE(strFile.find("RESPONSE(ID=INTERNAL)"), std::string::npos);
    // Searches the whole file for the message, so a leftover entry would be found under any table.
    EXPECT_EQ(strFile.find("Mine."), std::string::npos);
}
} // namespace
