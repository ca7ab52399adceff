// Paste into the schedule window: the clipboard text read as a file is.
#include "StatusClipboardFixture.h"

using ::testing::ElementsAre;

namespace
{
// Copy and paste happen in two separate windows with their own documents, so the events travel
// only as clipboard text.
TEST_F(StatusClipboardTest, PasteAppendsUnselectedAfterTheLastEventAndTwiceAppendsTwice)
{
    m_window.SetEvents(Numbered(3));
    // Positions count from zero, so this picks Event 1 and Event 3 and leaves a gap that the
    // copied text must skip.
    m_window.Select({0, 2});
    m_window.Run(ID_EDIT_COPY);

    SScheduleWindow other;
    other.SetEvents({"TITLE=Own;"});
    other.Select({0});
    other.Run(ID_EDIT_PASTE);

    EXPECT_THAT(other.Events(), ElementsAre("TITLE=Own;", "TITLE=Event 1;COMMAND=NQUELLSC SYS:;",
                                            "TITLE=Event 3;COMMAND=NQUELLSC SYS:;"));
    EXPECT_EQ(other.List().GetCount(), 3);
    // Position 2 shows as 003 because the list numbers from one, and the tabs after the title hold
    // the place of a missing timing.
    EXPECT_EQ(other.List().GetItemText(2), "\t003 - Event 3\t\t");
    // The event selected before the paste loses its selection too.
    EXPECT_EQ(other.List().GetSelCount(), 0);
    EXPECT_TRUE(other.doc.IsModified());
    EXPECT_FALSE(m_window.doc.IsModified());

    // Events have no duplicate check: 3 + 2 = 5, and the same two records land again at positions
    // 3 and 4.
    other.Run(ID_EDIT_PASTE);
    EXPECT_EQ(other.Events().size(), 5u);
    EXPECT_EQ(other.Events()[3], "TITLE=Event 1;COMMAND=NQUELLSC SYS:;");
    EXPECT_EQ(other.Events()[4], "TITLE=Event 3;COMMAND=NQUELLSC SYS:;");
    EXPECT_EQ(other.List().GetCount(), 5);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    // The clipboard keeps its text for later pastes.
    EXPECT_EQ(m_clipboard.GetSetCount(), 1);
    EXPECT_TRUE(m_clipboard.HasText());
}

TEST_F(StatusClipboardTest, PastedMonitorAndListEntriesReplaceTheDocumentsAsOpeningWould)
{
    // The document keeps the text between the parentheses and closes its last item with a
    // semicolon, so ID=ALICE,BOB is stored as ID=ALICE,BOB;.
    m_clipboard.SetString("[CORVANE]\r\n"
                          "CONNECTION(RESPONSE=QSSTANDARD;STATUS=ON;WHEN=NEWUSER)\r\n"
                          "USERLIST(ID=ALICE,BOB)\r\n"
                          "EVENT(TITLE=With a monitor)\r\n");
    m_window.Run(ID_EDIT_PASTE);

    EXPECT_EQ(m_window.doc.GetMonitor(MONITOR_CONNECTION), "RESPONSE=QSSTANDARD;STATUS=ON;WHEN=NEWUSER;");
    EXPECT_EQ(m_window.view.GetControl(IDC_CONNECTIONS_ON).GetCheck(), 1);
    EXPECT_EQ(m_window.view.GetControl(IDC_CONNECTIONS_OFF).GetCheck(), 0);
    EXPECT_EQ(m_window.doc.GetUsers(), "ID=ALICE,BOB;");
    EXPECT_THAT(m_window.Events(), ElementsAre("TITLE=With a monitor;"));
}

TEST_F(StatusClipboardTest, PastedResponseEntriesJoinTheirTablesWithTheDuplicateCheck)
{
    // One entry for each outcome: R=0 collides with a result the table already has, R=7 is new to
    // it, and PASTED names a table that is created.
    m_clipboard.SetString("[CORVANE]\r\n"
                          "RESPONSE(ID=QSSTANDARD;R=0;M=Again;A=)\r\n"
                          "RESPONSE(ID=QSSTANDARD;R=7;M=New;A=APPLOG)\r\n"
                          "RESPONSE(ID=PASTED)\r\n");
    // The answer is queued first because the box opens inside the Run call.
    m_boxes.Answer(IDOK); // OK to the box it shows
    m_window.Run(ID_EDIT_PASTE);

    EXPECT_THAT(BoxTexts(), ElementsAre("Duplicate Response Table Entry!\n\nAn entry with result \"R=0\" already exists "
                                        "in table QSSTANDARD.  The duplicate entry will be ignored."));
    const CResponseTable* pTable = FindTable(m_window.doc.GetTableList(), "QSSTANDARD");
    ASSERT_NE(pTable, nullptr);
    // The three entries the table had plus R=7 make four; the refused R=0 is not counted.
    EXPECT_EQ(pTable->m_entries.size(), 4u);
    EXPECT_EQ(pTable->m_entries.back(), "ID=QSSTANDARD;R=7;M=New;A=APPLOG;");
    EXPECT_NE(FindTable(m_window.doc.GetTableList(), "PASTED"), nullptr);
    EXPECT_TRUE(m_window.doc.IsModified());
}

TEST_F(StatusClipboardTest, BareLineFeedsPasteLikeCarriageReturnLineFeeds)
{
    // Both entries run over two lines. The break and the indentation vanish when they are joined,
    // so TITLE=A; and TIME=1:0 become one record.
    const std::string strText = "[CORVANE]\n\nEVENT(TITLE=A;\n      TIME=1:0)\n\n_EVENT(TITLE=B;\n      STATUS=OFF)\n";
    m_clipboard.SetString(strText);
    m_window.Run(ID_EDIT_PASTE);

    SScheduleWindow crlf;
    std::string strCrLf;
    // Builds the same text with the other line ends. The source holds no carriage return, so none
    // is doubled.
    for (char c : strText)
        strCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    m_clipboard.SetString(strCrLf);
    crlf.Run(ID_EDIT_PASTE);

    EXPECT_THAT(m_window.Events(), ElementsAre("TITLE=A;TIME=1:0;", "TITLE=B;STATUS=OFF;"));
    EXPECT_EQ(crlf.Events(), m_window.Events());
}

TEST_F(StatusClipboardTest, TextWithoutTheHeaderAddsNothingButMarksTheDocumentModified)
{
    m_window.SetEvents({"TITLE=Own;"});
    // The header must start its line and match in case: the indented one and the lower-case one
    // both fail, so neither EVENT is read.
    m_clipboard.SetString("EVENT(TITLE=Stray)\r\n [CORVANE]\r\n[corvane]\r\nEVENT(TITLE=Stray too)\r\n");
    m_boxes.Answer(IDOK); // OK to the box it shows
    m_window.Run(ID_EDIT_PASTE);

    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText,
              "Section header [CORVANE] not found.  Possibly not a NetWare Corvane Configration File.");
    EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    EXPECT_THAT(m_window.Events(), ElementsAre("TITLE=Own;"));
    // The flag is set although the event list is exactly what it was.
    EXPECT_TRUE(m_window.doc.IsModified());
}

TEST_F(StatusClipboardTest, AnEntryLeftOpenIsReportedAsWhenAFileIsRead)
{
    // The first EVENT has no closing parenthesis before the next one starts, so it is reported and
    // dropped, and reading goes on with the second. [NEXT] ends the section, which keeps After
    // out.
    m_clipboard.SetString("[CORVANE]\r\nEVENT(TITLE=Open;\r\nEVENT(TITLE=Closed)\r\n[NEXT]\r\nEVENT(TITLE=After)\r\n");
    m_boxes.Answer(IDOK); // OK to the box it shows
    m_window.Run(ID_EDIT_PASTE);

    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_NE(m_boxes.m_boxes[0].strText.find("Missing end of section!"), std::string::npos);
    // The box quotes the line at which the missing end was noticed, not the entry left open.
    EXPECT_NE(m_boxes.m_boxes[0].strText.find("EVENT(TITLE=Closed)"), std::string::npos);
    EXPECT_THAT(m_window.Events(), ElementsAre("TITLE=Closed;"));
}

} // namespace
