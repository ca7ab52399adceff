// Entries and tables whose names or messages hold the text of a key: the text
// is part of its value, never an item of its own.
#include "ResponsesFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
using ResponseKeysInValues = ResponsesTest;

// Both messages contain the text "A=": "DATA=BAD" ends its first word in it, and "A=APPLOG" spells
// a whole action item. Ticking must rewrite the real A= item at the end of the entry and leave the
// message alone.
TEST_F(ResponseKeysInValues, TickingAnActionKeepsAMessageThatHoldsAKeysText)
{
    CResponseTable& table = m_doc.CreateTable("T");
    m_doc.AppendEntry(table, "ID=T;R=1;M=Set DATA=BAD;A=;");
    m_doc.AppendEntry(table, "ID=T;R=2;M=see A=APPLOG here;A=;");
    Open("T");
    EXPECT_THAT(Lines(Responses()), ElementsAre("    1\tSet DATA=BAD\t", "    2\tsee A=APPLOG here\t"));

    ChooseResult("2");
    EXPECT_TRUE(Ticked().empty()) << "the message names no action";
    Dlg().Click(IDC_ACTION_HOLD);
    ChooseResult("1");
    Dlg().Click(IDC_ACTION_HOLD);

    // Only the last item of each entry has changed, from "A=;" to "A=HOLD;".
    EXPECT_THAT(table.m_entries, ElementsAre("ID=T;R=1;M=Set DATA=BAD;A=HOLD;", "ID=T;R=2;M=see A=APPLOG here;A=HOLD;"));
}

TEST_F(ResponseKeysInValues, ATableNamedWithAKeysTextKeepsEveryEntryAddedToIt)
{
    // Each name ends its word in the key of another item: DATA= holds A=, ERROR= holds R= and
    // ITEM= holds M=. "ID=ERROR=1;" must therefore not be read as result 1.
    for (const std::string strName : {"DATA=X", "ERROR=1", "ITEM=1"})
    {
        SCOPED_TRACE(strName);
        Open();
        ExpectName(strName.c_str());
        Dlg().Click(IDC_TABLE_CREATE);
        ExpectEntry("5", "first");
        Dlg().Click(IDC_ENTRY_ADD);
        ExpectEntry("6", "second");
        Dlg().Click(IDC_ENTRY_ADD);
        Dlg().Click(IDC_ACTION_HOLD);
        ExpectEntry(nullptr, "changed");
        Dlg().Click(IDC_ENTRY_EDIT);

        const std::string strID = "ID=" + strName + ";";
        // HOLD acts on result 6 because the entry just added is the selected one. The edit then
        // takes R= and M= out and appends them, which puts A=HOLD first.
        EXPECT_THAT(Table(strName).m_entries,
                    ElementsAre(strID + "R=5;M=first;A=;", strID + "A=HOLD;R=6;M=changed;"));
        EXPECT_THAT(Lines(Responses()), ElementsAre("    5\tfirst\t", "    6\tchanged\t"));
        EXPECT_TRUE(m_boxes.m_boxes.empty());
    }
}
} // namespace
