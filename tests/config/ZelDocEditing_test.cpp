/*
 * Runs single edits on a new document and checks three things after them: the stored text or
 * tables, the modified mark, and the hints sent to the views. A fixture holds the document with
 * two recording views attached, so a hint that reached just one of them would show. The hint lists
 * grow over a whole test, so a check for one exact hint needs either the first edit or cleared
 * lists. Edits with a bad index or a foreign table are expected to throw, while removing events
 * that are not there is expected to do nothing.
 */
#include "config/BuiltInTables.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "support/ScriptedMessageBox.h"
#include "platform/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::ElementsAre;

namespace
{
// Records every update the document sends it.
class CHintRecorder : public CView
{
public:
    void OnUpdate(CView*, unsigned long lHint) override { m_hints.push_back(lHint); }
    std::vector<unsigned long> m_hints;
};

class ZelDocEditing : public testing::Test
{
protected:
    // The views are attached after OnNewDocument, so nothing it may send is recorded and the first
    // edit of a test gives the first hint.
    void SetUp() override
    {
        LoadBuiltInTables();
        m_doc.OnNewDocument();
        m_doc.AddView(&m_first);
        m_doc.AddView(&m_second);
    }

    // Every view heard exactly this one hint, and the document is modified.
    void ExpectChanged(unsigned long lHint)
    {
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_THAT(m_first.m_hints, ElementsAre(lHint));
        EXPECT_THAT(m_second.m_hints, ElementsAre(lHint));
    }

    // Throws for an unknown name, so a test stops with that name instead of using a null pointer.
    CResponseTable& Table(const char* pszName)
    {
        CResponseTable* pTable = FindTable(m_doc.GetTableList(), pszName);
        if (!pTable)
            throw std::logic_error(std::string("no table ") + pszName);
        return *pTable;
    }

    // Declared before the document, so it is constructed first and destroyed after it.
    CScriptedMessageBox m_box;
    CZelDoc m_doc;
    CHintRecorder m_first;
    CHintRecorder m_second;
};

// The list goes from A, B to C, B and then to C alone: four edits, so four hints, and index 5 is
// past the end.
TEST_F(ZelDocEditing, EventOperationsMarkModifiedAndTellEveryView)
{
    EXPECT_EQ(m_doc.AppendEvent("TITLE=A;"), 0u);
    ExpectChanged(HINT_EVENTS);
    m_doc.AppendEvent("TITLE=B;");
    m_doc.ReplaceEvent(0, "TITLE=C;");
    m_doc.RemoveEvents({1});
    EXPECT_THAT(m_doc.GetEventList(), ElementsAre("TITLE=C;"));
    EXPECT_THAT(m_first.m_hints, ElementsAre(HINT_EVENTS, HINT_EVENTS, HINT_EVENTS, HINT_EVENTS));
    EXPECT_THROW(m_doc.ReplaceEvent(5, "X=1;"), std::out_of_range);
}

// RemoveEvents accepts an index that is not there, whereas ReplaceEvent throws for one.
TEST_F(ZelDocEditing, RemovingNothingChangesNothing)
{
    m_doc.RemoveEvents({});
    m_doc.RemoveEvents({7}); // no such event
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_first.m_hints.empty());
}

TEST_F(ZelDocEditing, EachMonitorHasItsOwnHint)
{
    const std::pair<EMonitor, unsigned long> monitors[] = {{MONITOR_CONNECTION, HINT_CONNECTION},
                                                           {MONITOR_ALERT, HINT_ALERT},
                                                           {MONITOR_MOUNT, HINT_MOUNT},
                                                           {MONITOR_FILEACCESS, HINT_FILEACCESS}};
    for (auto [eMonitor, lHint] : monitors)
    {
        // ExpectChanged wants exactly one hint, so those of the monitor before must go first.
        m_first.m_hints.clear();
        m_second.m_hints.clear();
        const std::string strSame = m_doc.GetMonitor(eMonitor);
        // Cleared here so that the mark found afterwards can only come from this SetMonitor.
        m_doc.SetModifiedFlag(false);
        m_doc.SetMonitor(eMonitor, strSame); // a confirmed dialog counts even unchanged
        ExpectChanged(lHint);
    }
}

TEST_F(ZelDocEditing, ListsAreSetWhole)
{
    m_doc.SetUserList("ID=GUEST,SUPERVISOR,BACKUP;");
    m_doc.SetVolumeList("VOLUMES=SYS:,VOL1:;");
    EXPECT_EQ(m_doc.GetUsers(), "ID=GUEST,SUPERVISOR,BACKUP;");
    EXPECT_EQ(m_doc.GetVolumes(), "VOLUMES=SYS:,VOL1:;");
    EXPECT_THAT(m_first.m_hints, ElementsAre(HINT_LISTS, HINT_LISTS));
}

// The name is compared with case, so "mine" is a second table. A new document starts with three
// tables; MINE and mine make five, and the repeated call adds none.
TEST_F(ZelDocEditing, CreateFindsATableOfExactlyThatNameOrAddsOne)
{
    CResponseTable& table = m_doc.CreateTable("MINE");
    ExpectChanged(HINT_TABLES);
    EXPECT_EQ(&m_doc.CreateTable("MINE"), &table);
    EXPECT_NE(&m_doc.CreateTable("mine"), &table);
    EXPECT_EQ(m_doc.GetTableList().GetCount(), 5u);
}

// Each entry carries its table's name in its ID item, so a rename has to rewrite the entries too.
// Otherwise the reopened file would not give the same entries under SERVERS.
TEST_F(ZelDocEditing, RenameTakesTheEntriesAlongThroughASaveAndAReopen)
{
    CTestDirectory dir;
    CResponseTable& table = Table("QSSTANDARD");
    const std::size_t nEntries = table.m_entries.size();
    m_doc.RenameTable(table, "SERVERS");
    ExpectChanged(HINT_TABLES);
    // A search with rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(table.m_entries[0].rfind("ID=SERVERS;R=", 0), 0u) << table.m_entries[0];

    ASSERT_TRUE(m_doc.OnSaveDocument(dir / "R.CFG"));
    CZelDoc reopened;
    reopened.OnOpenDocument(dir / "R.CFG");
    EXPECT_EQ(FindTable(reopened.GetTableList(), "QSSTANDARD"), nullptr);
    ASSERT_NE(FindTable(reopened.GetTableList(), "SERVERS"), nullptr);
    EXPECT_EQ(FindTable(reopened.GetTableList(), "SERVERS")->m_entries, table.m_entries);
    EXPECT_EQ(nEntries, table.m_entries.size());
}

// The ID item is found wherever it stands, here second in one entry and without a closing
// semicolon in the other. Only its value changes, even though the new name is longer.
TEST_F(ZelDocEditing, RenameKeepsTheOtherItemsOfAnEntryInTheirPlaces)
{
    CResponseTable& table = m_doc.CreateTable("OLD");
    m_doc.AppendEntry(table, "A=HOLD;ID=OLD;R=5;M=five;");
    m_doc.AppendEntry(table, "ID=OLD");
    m_doc.RenameTable(table, "NEWER");
    EXPECT_THAT(table.m_entries, ElementsAre("A=HOLD;ID=NEWER;R=5;M=five;", "ID=NEWER"));
}

// A reset empties the table's own entries but leaves its link to the built-in ones, which must
// stay filled.
TEST_F(ZelDocEditing, ResetKeepsTheTableAndDeleteDestroysIt)
{
    CResponseTable& internal = Table("INTERNAL");
    m_doc.AppendEntry(internal, "ID=INTERNAL;R=0;A=HOLD;M=Session OK.;");
    m_doc.ResetTable(internal);
    EXPECT_TRUE(internal.m_entries.empty());
    ASSERT_NE(internal.m_pBuiltIn, nullptr);
    EXPECT_FALSE(internal.m_pBuiltIn->empty());

    m_doc.DeleteTable(Table("QSEXTENDED"));
    EXPECT_EQ(FindTable(m_doc.GetTableList(), "QSEXTENDED"), nullptr);
    // This table was never in the document's list, so there is nothing to delete and the call must
    // throw.
    CResponseTable stranger("STRANGER");
    EXPECT_THROW(m_doc.DeleteTable(stranger), std::invalid_argument);
}

// AddEntry takes the table from the ID item and makes it if needed. A second entry with R=7 in
// that table is refused with one message box, returns false and leaves the document unmodified.
TEST_F(ZelDocEditing, EntriesAreAddedChangedAndDeleted)
{
    EXPECT_TRUE(m_doc.AddEntry("ID=NEWTABLE;R=7;M=seven;A=;"));
    CResponseTable& table = Table("NEWTABLE");
    EXPECT_THAT(table.m_entries, ElementsAre("ID=NEWTABLE;R=7;M=seven;A=;"));

    m_doc.SetModifiedFlag(false);
    // The answer has to be queued before the call that opens the box.
    m_box.Answer(IDOK);
    EXPECT_FALSE(m_doc.AddEntry("ID=NEWTABLE;R=7;M=again;A=;"));
    EXPECT_FALSE(m_doc.IsModified());
    ASSERT_EQ(m_box.m_boxes.size(), 1u);
    EXPECT_EQ(m_box.m_boxes[0].nHelpContext, 0x30000u + 29);

    m_doc.ChangeEntry(table, 0, "ID=NEWTABLE;R=8;M=eight;A=;");
    EXPECT_THAT(table.m_entries, ElementsAre("ID=NEWTABLE;R=8;M=eight;A=;"));
    m_doc.DeleteEntry(table, 0);
    EXPECT_TRUE(table.m_entries.empty());
    EXPECT_THROW(m_doc.DeleteEntry(table, 0), std::out_of_range);
    EXPECT_THROW(m_doc.ChangeEntry(table, 3, "ID=NEWTABLE;"), std::out_of_range);
}

// MINE ends up ahead of the three defaults, which shows that the namesakes are taken out and the
// new tables added at the end. References to the old tables must not be used after the load, so
// they are looked up again by name.
TEST_F(ZelDocEditing, DefaultTablesReplaceTheirNamesakesAndLeaveOthers)
{
    m_doc.CreateTable("MINE");
    m_doc.ResetTable(Table("QSSTANDARD"));
    m_doc.LoadDefaultTables();
    EXPECT_TRUE(m_doc.IsModified());
    std::vector<std::string> names;
    for (const auto& pTable : m_doc.GetTableList())
        names.push_back(pTable->m_strName);
    EXPECT_THAT(names, ElementsAre("MINE", "INTERNAL", "QSSTANDARD", "QSEXTENDED"));
    // INTERNAL now holds the built-in entries as its own.
    EXPECT_EQ(Table("INTERNAL").m_entries.size(), Table("INTERNAL").m_pBuiltIn->size());
    EXPECT_FALSE(Table("QSSTANDARD").m_entries.empty());
}
} // namespace
