/*
 * Puts single records and whole default blocks into a table list and checks which tables and
 * entries come out and what the sink was told. A record with a result of its own becomes an entry,
 * stored as its full text; one without becomes a header, which at most creates the table. Refused
 * duplicates arrive in the sink's m_reports, items that a header drops in its m_notes. Tables
 * named INTERNAL also point to the entries of the built-in list, so SetUp loads that list before a
 * test adds anything.
 */
#include "config/BuiltInTables.h"
#include "config/ResponseTable.h"
#include "platform/MessageBox.h"
#include "config/ReportSink.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class ResponseTableTest : public ::testing::Test
{
protected:
    // A list that is already loaded gains nothing from another call, so this can run before each
    // test, and a test can run alone or in any order.
    void SetUp() override { LoadBuiltInTables(); }

    // The built-in list holds a single table, so index 0 is INTERNAL. It must be a reference:
    // tests compare m_pBuiltIn with the address of this table's m_entries, and a copy would have
    // another address.
    const CResponseTable& BuiltInInternal() const { return *BuiltInTableList().GetAt(0); }

    CReportList m_sink;
    CResponseTableList m_list;
};

TEST_F(ResponseTableTest, HeaderThenEntry)
{
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=MYTABLE;", m_sink));
    ASSERT_EQ(m_list.GetCount(), 1u);
    EXPECT_EQ(m_list.GetAt(0)->m_strName, "MYTABLE");
    EXPECT_TRUE(m_list.GetAt(0)->m_entries.empty());

    EXPECT_TRUE(AddResponseRecord(m_list, "ID=MYTABLE;R=1;A=APPLOG;M=x;", m_sink));
    ASSERT_EQ(m_list.GetCount(), 1u);
    ASSERT_EQ(m_list.GetAt(0)->m_entries.size(), 1u);
    EXPECT_EQ(m_list.GetAt(0)->m_entries[0], "ID=MYTABLE;R=1;A=APPLOG;M=x;");

    // A header of an existing table adds nothing.
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=MYTABLE;", m_sink));
    EXPECT_EQ(m_list.GetCount(), 1u);
    EXPECT_EQ(m_list.GetAt(0)->m_entries.size(), 1u);
    EXPECT_TRUE(m_sink.m_reports.empty());
}

// As a save writes the header of a table whose name holds "R=": read back, it
// is no entry, so the table's own first entry is no duplicate.
TEST_F(ResponseTableTest, ANameHoldingAResultKeyGivesNoResult)
{
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=NIGHTLY R=0;", m_sink));
    // Without the closing ';' the name still reads NIGHTLY R=0, so this finds the table just made;
    // three records leave two tables.
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=NIGHTLY R=0", m_sink));
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=ERROR=1;", m_sink));
    ASSERT_EQ(m_list.GetCount(), 2u);
    EXPECT_EQ(m_list.GetAt(0)->m_strName, "NIGHTLY R=0");
    EXPECT_EQ(m_list.GetAt(1)->m_strName, "ERROR=1");
    EXPECT_TRUE(m_list.GetAt(0)->m_entries.empty());
    EXPECT_TRUE(m_list.GetAt(1)->m_entries.empty());
    // Entries of those tables: their own R= item is their result, so two of them never clash.
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=ERROR=1;R=5;M=x;A=;", m_sink));
    // Searching the raw text for "R=1;" would hit the end of "ID=ERROR=1;" in both records and
    // make the second a duplicate of the first. The results that count are 5 and 6, so both stay.
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=ERROR=1;R=6;M=y;A=;", m_sink));
    EXPECT_EQ(m_list.GetAt(1)->m_entries, (std::vector<std::string>{"ID=ERROR=1;R=5;M=x;A=;", "ID=ERROR=1;R=6;M=y;A=;"}));
    EXPECT_TRUE(m_sink.m_reports.empty());
}

// A record without a result of its own is a header, which keeps only the name:
// what else it held is named, so that --check shows what a save would leave out.
TEST_F(ResponseTableTest, AHeaderWithItemsOfAnEntrySaysWhatItLeavesOut)
{
    // The last argument is the line of the record, which comes back as nLine of the note.
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=NIGHTLY R=0;M=x;A=HOLD;", m_sink, 7));
    EXPECT_TRUE(AddResponseRecord(m_list, "M=y;ID=OTHER;", m_sink, 9));
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=PLAIN;", m_sink, 11));
    ASSERT_EQ(m_list.GetCount(), 3u);
    EXPECT_TRUE(m_list.GetAt(0)->m_entries.empty());
    ASSERT_EQ(m_sink.m_notes.size(), 2u);
    EXPECT_EQ(m_sink.m_notes[0].nIDPrompt, 63u);
    EXPECT_EQ(m_sink.m_notes[0].strText,
              "The items \"M=x;A=HOLD;\" of the table NIGHTLY R=0 were left out: without an \"R=\" item of "
              "their own they read as the table's header, which keeps only its name.");
    EXPECT_EQ(m_sink.m_notes[0].nLine, 7u);
    EXPECT_EQ(m_sink.m_notes[1].nLine, 9u);
    // M=y; stands before ID= here, so items ahead of the name are named in the note just like
    // those behind it.
    EXPECT_NE(m_sink.m_notes[1].strText.find("\"M=y;\" of the table OTHER"), std::string::npos);
    EXPECT_TRUE(m_sink.m_reports.empty());
}

// ID= and R= count only where an item begins, in any order; the same text
// inside a value, or ending a longer key, is no item.
TEST_F(ResponseTableTest, IdAndResultAreItemsWhereverTheyStand)
{
    struct SCase
    {
        const char* pszRecord;
        const char* pszTable; // the table it is filed in
        bool bEntry;          // an entry, not a header
        const char* pszNote;  // what a header says it leaves out, or nullptr
    };
    // An item begins at the start of the record or behind a ';'. In "M=ID=X;ID=T2;R=2;" the first
    // ID= lies inside the value of M, so the table is T2; in "XID=1;ID=T3;R=3;" the first key is
    // XID, so it is T3. In "ID=T9 R=1;" a blank comes before R=, which leaves it part of the name.
    static const SCase s_cases[] = {
        {"R=1;ID=T1;A=;", "T1", true, nullptr},
        {"M=ID=X;ID=T2;R=2;", "T2", true, nullptr},
        {"XID=1;ID=T3;R=3;", "T3", true, nullptr},
        {"A=;R=4;ID=T4;R=5;", "T4", true, nullptr},
        {"ID=T5;R=5", "T5", true, nullptr},
        {"M=R=9;ID=T6;", "T6", false, "\"M=R=9;\" of the table T6"},
        {"ID=T7;M=x R=3;", "T7", false, "\"M=x R=3;\" of the table T7"},
        {"ID=T8", "T8", false, nullptr},
        {"ID=T9 R=1;", "T9 R=1", false, nullptr},
    };
    for (const SCase& row : s_cases)
    {
        CReportList sink;
        CResponseTableList list;
        EXPECT_TRUE(AddResponseRecord(list, row.pszRecord, sink)) << row.pszRecord;
        ASSERT_EQ(list.GetCount(), 1u) << row.pszRecord;
        EXPECT_EQ(list.GetAt(0)->m_strName, row.pszTable) << row.pszRecord;
        EXPECT_EQ(list.GetAt(0)->m_entries.size(), row.bEntry ? 1u : 0u) << row.pszRecord;
        ASSERT_EQ(sink.m_notes.size(), row.pszNote ? 1u : 0u) << row.pszRecord;
        if (row.pszNote)
        {
            EXPECT_NE(sink.m_notes[0].strText.find(row.pszNote), std::string::npos) << sink.m_notes[0].strText;
        }
    }
    // A record's result is its first R= item; every R= item of an entry is a
    // result no later entry may have, one inside a value none.
    EXPECT_TRUE(AddResponseRecord(m_list, "A=;R=4;ID=T;R=5;", m_sink));
    // Refused because of the second R= item of the stored entry, although that entry's own result
    // is 4.
    EXPECT_FALSE(AddResponseRecord(m_list, "ID=T;R=5;", m_sink));
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=T;R=6;M=R=7;", m_sink));
    // Accepted: its own result is 7, and the 7 stored before lies inside the value of M. Its
    // second item R=4 repeats a stored result but does not matter, because a new record is
    // compared by its first R= item alone.
    EXPECT_TRUE(AddResponseRecord(m_list, "R=7;ID=T;R=4;", m_sink));
    EXPECT_FALSE(AddResponseRecord(m_list, "R=4;ID=T;", m_sink));
    EXPECT_EQ(m_list.GetAt(0)->m_entries.size(), 3u);
    ASSERT_EQ(m_sink.m_reports.size(), 2u);
    EXPECT_NE(m_sink.m_reports[1].strText.find("\"R=4\""), std::string::npos);
}

TEST_F(ResponseTableTest, EntryWithoutHeaderCreatesTheTableAndIsKept)
{
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=NEW;R=1;A=;M=x;", m_sink));
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=NEW;R=2;A=;M=y;", m_sink));
    ASSERT_EQ(m_list.GetCount(), 1u);
    const CResponseTable& table = *m_list.GetAt(0);
    EXPECT_EQ(table.m_strName, "NEW");
    ASSERT_EQ(table.m_entries.size(), 2u);
    EXPECT_EQ(table.m_entries[0], "ID=NEW;R=1;A=;M=x;");
    EXPECT_EQ(table.m_entries[1], "ID=NEW;R=2;A=;M=y;");
    // The first entry takes part in the duplicate check like any other.
    EXPECT_FALSE(AddResponseRecord(m_list, "ID=NEW;R=1;A=HOLD;M=again;", m_sink));
    EXPECT_EQ(m_sink.m_reports.size(), 1u);
}

TEST_F(ResponseTableTest, DuplicateResultIsReportedAndDropped)
{
    LoadDefaultTable(m_list, 1024, m_sink);
    CResponseTable& table = *FindTable(m_list, "QSEXTENDED");
    ASSERT_EQ(table.m_entries.size(), 11u);

    // R=2; is not found inside R=20;, R=21; or R=22;.
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=QSEXTENDED;R=2;M=two;A=;", m_sink));
    EXPECT_TRUE(m_sink.m_reports.empty());
    ASSERT_EQ(table.m_entries.size(), 12u);

    EXPECT_FALSE(AddResponseRecord(m_list, "ID=QSEXTENDED;R=20;M=dup;A=;", m_sink));
    ASSERT_EQ(m_sink.m_reports.size(), 1u);
    EXPECT_EQ(m_sink.m_reports[0].strText,
              "Duplicate Response Table Entry!\n\nAn entry with result \"R=20\" already exists in table "
              "QSEXTENDED.  The duplicate entry will be ignored.");
    EXPECT_EQ(m_sink.m_reports[0].nIcon, unsigned(MB_ICONEXCLAMATION));
    EXPECT_EQ(m_sink.m_reports[0].nIDPrompt, 29u);
    EXPECT_EQ(m_sink.m_reports[0].nLine, 0u);
    // A refused record leaves the table as it was: still 12 entries, with R=2 last.
    EXPECT_EQ(table.m_entries.size(), 12u);
    EXPECT_EQ(table.m_entries.back(), "ID=QSEXTENDED;R=2;M=two;A=;");
}

TEST_F(ResponseTableTest, EveryDuplicateShowsItsOwnMessage)
{
    LoadDefaultTable(m_list, 768, m_sink);
    // The second load offers the same three entries again. Each is refused on its own, so there
    // are three messages and still three entries.
    LoadDefaultTable(m_list, 768, m_sink);
    EXPECT_EQ(m_list.GetCount(), 1u);
    EXPECT_EQ(m_list.GetAt(0)->m_entries.size(), 3u);
    ASSERT_EQ(m_sink.m_reports.size(), 3u);
    EXPECT_NE(m_sink.m_reports[2].strText.find("\"R=2\" already exists in table QSSTANDARD."), std::string::npos);
}

TEST_F(ResponseTableTest, TableNamesCompareExactly)
{
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=INTERNAL", m_sink));
    EXPECT_TRUE(AddResponseRecord(m_list, "ID=internal;", m_sink));
    ASSERT_EQ(m_list.GetCount(), 2u);
    EXPECT_EQ(FindTable(m_list, "INTERNAL"), m_list.GetAt(0));
    EXPECT_EQ(FindTable(m_list, "internal"), m_list.GetAt(1));
    EXPECT_EQ(FindTable(m_list, "Internal"), nullptr);
    // Compares addresses, not contents: the table refers to the built-in vector instead of holding
    // a copy. The link depends on the exact name, so "internal" gets none.
    EXPECT_EQ(m_list.GetAt(0)->m_pBuiltIn, &BuiltInInternal().m_entries);
    EXPECT_EQ(m_list.GetAt(1)->m_pBuiltIn, nullptr);
}

struct SNameCase
{
    const char* pszName;
    const char* pszRecord;
    const char* pszTable;
};

TEST_F(ResponseTableTest, NameIsTheTrimmedValueBehindId)
{
    const SNameCase cases[] = {
        {"header without semicolon", "ID=QSSTANDARD", "QSSTANDARD"},
        {"blanks trimmed", "ID=  SPACED\t;", "SPACED"},
        {"entry names its table", "R=1;ID=LATE;A=;M=x;", "LATE"},
    };
    for (const SNameCase& row : cases)
    {
        CResponseTableList list;
        EXPECT_TRUE(AddResponseRecord(list, row.pszRecord, m_sink)) << row.pszName;
        ASSERT_EQ(list.GetCount(), 1u) << row.pszName;
        EXPECT_EQ(list.GetAt(0)->m_strName, row.pszTable) << row.pszName;
    }
}

TEST_F(ResponseTableTest, RecordWithoutIdIsDroppedSilently)
{
    // False also stands for a duplicate, but that one is reported; a record without ID= has no
    // table to belong to and leaves nothing in the sink's reports.
    EXPECT_FALSE(AddResponseRecord(m_list, "R=1;A=;M=x;", m_sink));
    EXPECT_FALSE(AddResponseRecord(m_list, "", m_sink));
    EXPECT_TRUE(m_list.IsEmpty());
    EXPECT_TRUE(m_sink.m_reports.empty());
}

TEST_F(ResponseTableTest, BuiltInListHoldsTheMarkedInternalEntries)
{
    LoadBuiltInTables();  // a second call adds nothing
    const CResponseTableList& builtIn = BuiltInTableList();
    ASSERT_EQ(builtIn.GetCount(), 1u);
    const CResponseTable& table = BuiltInInternal();
    EXPECT_EQ(table.m_strName, "INTERNAL");
    EXPECT_EQ(table.m_pBuiltIn, nullptr);
    ASSERT_EQ(table.m_entries.size(), 32u);
    // rfind with position 0 can match at the start only, so this tests for a prefix: the '!' must
    // be the first character.
    for (const std::string& strEntry : table.m_entries)
        EXPECT_EQ(strEntry.rfind("!ID=INTERNAL;R=", 0), 0u) << strEntry;
    EXPECT_EQ(table.m_entries.front(), "!ID=INTERNAL;R=0;A=;M=Session OK.;");
    EXPECT_EQ(table.m_entries.back(),
              "!ID=INTERNAL;R=49157;A=APPLOG;M=[DIZAVAVI] Protected connection, user in Exclude Group.;");
}

TEST_F(ResponseTableTest, NewDocumentTables)
{
    AddResponseRecord(m_list, "ID=INTERNAL", m_sink);
    LoadDefaultTable(m_list, 768, m_sink);
    LoadDefaultTable(m_list, 1024, m_sink);
    ASSERT_EQ(m_list.GetCount(), 3u);
    EXPECT_EQ(m_list.GetAt(0)->m_strName, "INTERNAL");
    // The 32 built-in entries do not show up here, since m_entries holds just what was added to
    // this list itself.
    EXPECT_TRUE(m_list.GetAt(0)->m_entries.empty());
    EXPECT_EQ(m_list.GetAt(1)->m_strName, "QSSTANDARD");
    EXPECT_EQ(m_list.GetAt(1)->m_entries.size(), 3u);
    EXPECT_EQ(m_list.GetAt(1)->m_entries[0], "ID=QSSTANDARD;R=0;M=[QUELLSCAN] Nothing found.;A=;");
    EXPECT_EQ(m_list.GetAt(1)->m_pBuiltIn, nullptr);
    EXPECT_EQ(m_list.GetAt(2)->m_strName, "QSEXTENDED");
    EXPECT_EQ(m_list.GetAt(2)->m_entries.size(), 11u);
    EXPECT_TRUE(m_sink.m_reports.empty());
}

TEST_F(ResponseTableTest, LoadingTheInternalBlockIntoADocumentGivesOwnEntries)
{
    LoadDefaultTable(m_list, 512, m_sink);
    ASSERT_EQ(m_list.GetCount(), 1u);
    const CResponseTable& table = *m_list.GetAt(0);
    EXPECT_EQ(table.m_pBuiltIn, &BuiltInInternal().m_entries);
    ASSERT_EQ(table.m_entries.size(), 32u);
    // Same text as the first built-in entry less the '!', so these are the list's own 32 entries
    // beside the ones m_pBuiltIn leads to.
    EXPECT_EQ(table.m_entries[0], "ID=INTERNAL;R=0;A=;M=Session OK.;");
}

TEST_F(ResponseTableTest, MissingBlockLoadsNothing)
{
    LoadDefaultTable(m_list, 23, m_sink);
    LoadDefaultTable(m_list, 60000, m_sink);
    EXPECT_TRUE(m_list.IsEmpty());
}

TEST_F(ResponseTableTest, FindEntrySearchesTheChosenList)
{
    AddResponseRecord(m_list, "ID=INTERNAL", m_sink);
    AddResponseRecord(m_list, "ID=INTERNAL;R=0;A=APPLOG;M=Changed.;", m_sink);
    AddResponseRecord(m_list, "ID=OTHER;R=5;A=;M=x;", m_sink);
    AddResponseRecord(m_list, "ID=OTHER;R=6;A=;M=seeR=9;", m_sink);
    const CResponseTable& internal = *m_list.GetAt(0);
    const CResponseTable& other = *m_list.GetAt(1);

    // Both lists give index 0 for R=0, yet for different entries: the own one says "Changed.", the
    // built-in one "Session OK.". The index means nothing without the list it was searched in.
    EXPECT_EQ(FindEntry(internal, "R=0;", EEntryList::Own), 0u);
    EXPECT_EQ(FindEntry(internal, "R=0;", EEntryList::BuiltIn), 0u);
    EXPECT_EQ(FindEntry(internal, "R=49157;", EEntryList::BuiltIn), 31u);
    EXPECT_EQ(FindEntry(internal, "R=49157;", EEntryList::Own), ENTRY_NOT_FOUND);
    EXPECT_EQ(FindEntry(internal, BuiltInInternal().m_entries[5], EEntryList::BuiltIn), 5u);
    // OTHER has no built-in entries to point to, so m_pBuiltIn is null and the search must end as
    // not found instead of following it.
    EXPECT_EQ(FindEntry(other, "R=5;", EEntryList::BuiltIn), ENTRY_NOT_FOUND);
    EXPECT_EQ(FindEntry(other, "R=9;", EEntryList::Own), ENTRY_NOT_FOUND) << "inside a message is no result";
    EXPECT_EQ(FindEntry(internal, "ID=INTERNAL;R=0;", EEntryList::BuiltIn), 0u) << "behind the '!'";
    EXPECT_EQ(FindEntry(other, "r=5;", EEntryList::Own), ENTRY_NOT_FOUND);
}

TEST_F(ResponseTableTest, PrefixAllEntriesMarksEveryOwnEntry)
{
    AddResponseRecord(m_list, "ID=A;R=1;A=;M=x;", m_sink);
    AddResponseRecord(m_list, "ID=B", m_sink);
    AddResponseRecord(m_list, "ID=B;R=2;A=;M=y;", m_sink);
    AddResponseRecord(m_list, "ID=B;R=3;A=;M=z;", m_sink);
    // A header is not stored as an entry, so B has two entries here and R=2 is its first.
    PrefixAllEntries(m_list, "!");
    EXPECT_EQ(m_list.GetAt(0)->m_entries[0], "!ID=A;R=1;A=;M=x;");
    EXPECT_EQ(m_list.GetAt(1)->m_entries[0], "!ID=B;R=2;A=;M=y;");
    EXPECT_EQ(m_list.GetAt(1)->m_entries[1], "!ID=B;R=3;A=;M=z;");
}
} // namespace
