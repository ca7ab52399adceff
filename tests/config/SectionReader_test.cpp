/*
 * Checks how the text of a [CORVANE] section becomes records in a document and what the user is
 * told on the way. Table-driven cases write a file, open it through CZelDoc and compare the
 * events, the message boxes and whatever else a case looks at. Other tests call ReadSection or
 * ParseEntry with a CReportList, which collects reports and their line numbers instead of showing
 * boxes. Two tests measure one reading against another: a file read in blocks against the same
 * text handed out line by line, and a document that passes its records by against one that keeps
 * them.
 */
#include "config/BuiltInTables.h"
#include "config/ConfigFile.h"
#include "config/ReadObserver.h"
#include "config/ReportSink.h"
#include "config/SectionReader.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "support/ScriptedMessageBox.h"
#include "platform/View.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace
{
using Events = std::deque<std::string>;
using HelpContexts = std::vector<unsigned>;

// The events are compared whole and in order. A box is given by its help context, which is 0x30000
// plus the number of its string. An empty check is not called.
struct SReadCase
{
    const char* pszName;
    std::string strFile;
    Events events;
    HelpContexts boxes;
    std::function<void(const CZelDoc&)> check;
};

// Names the case in test listings.
static void PrintTo(const SReadCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Takes the literal as an array, so that N counts null characters inside it, and N - 1 leaves off
// the terminator. A string made from a plain pointer would end at the first null, and the case
// with \0 in its title would lose the rest of its file.
template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

// A comma follows each name, the last one too, so one text such as "INTERNAL,T," shows number and
// order of the tables.
std::string TableNames(const CZelDoc& doc)
{
    std::string strNames;
    for (const auto& pTable : doc.GetTableList())
        strNames += pTable->m_strName + ",";
    return strNames;
}

const std::string LONG_VALUE = [] {
    // Later pieces of the line begin with '[', '#' and '_': they are text, not
    // a section end, a comment or a marker.
    std::string strValue(243, 'x');
    // The pieces are 255 characters long, and the case puts the 12 characters of EVENT(TITLE=
    // before this value. 12 + 243 = 255 places '[' first in the second piece, 3 + 252 = 255 places
    // '#' first in the third, and 2 + 253 = 255 leaves the closing semicolon to begin the fourth.
    // Changing one of these counts moves the characters away from the piece starts.
    strValue += "[a]";
    strValue += std::string(252, 'y');
    strValue += "#b";
    strValue += std::string(253, 'z');
    return strValue;
}();

// Expected events are in stored form, without line ends and indentation and with a semicolon after
// the last item too: EVENT(A=1; and B=2) on the next line give A=1;B=2;. The expected boxes are
// string 25 for a section header not found, 29 for a duplicate result, 6 for an entry that starts
// inside an open one, and 41 for an entry still open where the section or the file ends.
const std::vector<SReadCase> READ_CASES = {
    {"HeaderWithTrailingTextAccepted", "[CORVANE]   ; ours\nEVENT(A=1)\n", {"A=1;"}, {}, {}},
    {"IndentedHeaderRefused", " [CORVANE]\nEVENT(A=1)\n", {}, {0x30000 + 25}, {}},
    {"LowerCaseHeaderRefused", "[corvane]\nEVENT(A=1)\n", {}, {0x30000 + 25}, {}},
    {"LinesBeforeTheHeaderIgnored", "EVENT(A=0)\n[CORVANE]\nEVENT(A=1)\n", {"A=1;"}, {}, {}},
    {"NextSectionEndsIt", "[CORVANE]\nEVENT(A=1)\n[OTHER]\nEVENT(A=2)\n", {"A=1;"}, {}, {}},
    {"SecondCorvaneSectionNotRead", "[CORVANE]\nEVENT(A=1)\n[CORVANE]\nEVENT(A=2)\n", {"A=1;"}, {}, {}},
    {"CommentInsideAnEntrySkipped",
     "[CORVANE]\nEVENT(A=1;\n# note (with parentheses)\n      B=2)\n",
     {"A=1;B=2;"}, {}, {}},
    {"SpaceBeforeParenthesisIgnoredWithItsLines",
     "[CORVANE]\nEVENT (A=1;\n      B=2)\nEVENT(C=3)\n",
     {"C=3;"}, {}, {}},
    {"UnknownNameIgnored", "[CORVANE]\nOTHER(A=1;\n B=2)\nevent(C=3)\n", {}, {}, {}},
    {"EveryEventAddedInFileOrder",
     "[CORVANE]\r\nEVENT(A=1)\r\n\r\nEVENT(A=2;\r\n      B=3)\r\n_EVENT(STATUS=OFF;A=4)\r\n",
     {"A=1;", "A=2;B=3;", "STATUS=OFF;A=4;"}, {}, {}},
    {"EmptyEntryStoresNothing",
     "[CORVANE]\nEVENT()\nALERT()\n",
     {}, {},
     [](const CZelDoc& doc) { EXPECT_EQ(doc.GetMonitor(MONITOR_ALERT), "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=OFF;"); }},
    {"RepeatedMonitorLastWins",
     "[CORVANE]\n_CONNECTION(A=1;STATUS=OFF)\nCONNECTION(B=2;STATUS=ON)\n",
     {}, {},
     [](const CZelDoc& doc) { EXPECT_EQ(doc.GetMonitor(MONITOR_CONNECTION), "B=2;STATUS=ON;"); }},
    {"RepeatedGlobalDefaultLastWins",
     "[CORVANE]\nUSERLIST(ID=A)\nUSERLIST(ID=B,C)\nVOLUMELIST(VOLUMES=SYS:)\nGLOBAL(X=1)\n",
     {}, {},
     [](const CZelDoc& doc) {
         // The second USERLIST replaces the first as a whole; the two are not merged.
         EXPECT_EQ(doc.GetUsers(), "ID=B,C;");
         EXPECT_EQ(doc.GetVolumes(), "VOLUMES=SYS:;");
         EXPECT_EQ(doc.GetGlobal(), "X=1;");
     }},
    {"OneLineResponseEntries",
     "[CORVANE]\nRESPONSE(ID=MYTABLE)\nRESPONSE(ID=MYTABLE;R=1;A=APPLOG;M=x)\nRESPONSE(ID=INTERNAL)\n",
     {}, {},
     [](const CZelDoc& doc) {
         // The document has INTERNAL before it reads, so the entry naming it adds no second table.
         // An entry with nothing but an ID makes the table and stores no record in it, which is
         // why MYTABLE has just one below.
         EXPECT_EQ(TableNames(doc), "INTERNAL,MYTABLE,");
         EXPECT_EQ(doc.GetTableList().GetAt(1)->m_entries, std::vector<std::string>{"ID=MYTABLE;R=1;A=APPLOG;M=x;"});
     }},
    {"DuplicateResponseReportedAndReadingGoesOn",
     "[CORVANE]\nRESPONSE(ID=T)\nRESPONSE(ID=T;R=1;M=a)\nRESPONSE(ID=T;R=1;M=b)\nEVENT(A=1)\n",
     {"A=1;"}, {0x30000 + 29}, {}},
    // A result is a duplicate when an entry of the table has the item "R=<result>;";
    // the same text inside another item's value is none.
    {"AResultInsideAnEarlierEntrysTextIsNoDuplicate",
     "[CORVANE]\nRESPONSE(ID=T)\nRESPONSE(ID=T;R=5;A=;M=see;R=20)\nRESPONSE(ID=T;R=20;A=;M=b)\n"
     "RESPONSE(ID=T;R=7;A=;M=seeR=2)\nRESPONSE(ID=T;R=2;A=;M=c)\n",
     {}, {0x30000 + 29},
     [](const CZelDoc& doc) {
         // The first entry has R=20 as an item of its own after M=see, so the second entry is the
         // one duplicate and is left out. R=2 goes in, although R=20 begins with the same
         // characters and M=seeR=2 ends with them.
         EXPECT_EQ(doc.GetTableList().GetAt(1)->m_entries,
                   (std::vector<std::string>{"ID=T;R=5;A=;M=see;R=20;", "ID=T;R=7;A=;M=seeR=2;",
                                             "ID=T;R=2;A=;M=c;"}));
     }},
    {"DuplicateChecksComparePrefixedResultsWhole",
     "[CORVANE]\nRESPONSE(ID=T;R=R=5;M=a)\nRESPONSE(ID=T;R=5;M=b)\n"
     "RESPONSE(ID=U;R=1;M=a)\nRESPONSE(ID=U;R=R=1;M=b)\nRESPONSE(ID=U;R=XR=1;M=c)\n"
     "RESPONSE(ID=V;R=R=7;M=a)\nRESPONSE(ID=V;M=xR=R=7;R=9)\nRESPONSE(ID=V;R=R=7;M=c)\n",
     {}, {0x30000 + 29},
     [](const CZelDoc& doc) {
         EXPECT_EQ(TableNames(doc), "INTERNAL,T,U,V,");
         // The first result is the text "R=5" and the second is "5". Compared whole they differ,
         // so both entries stay.
         EXPECT_EQ(doc.GetTableList().GetAt(1)->m_entries,
                   (std::vector<std::string>{"ID=T;R=R=5;M=a;", "ID=T;R=5;M=b;"}));
         EXPECT_EQ(doc.GetTableList().GetAt(2)->m_entries,
                   (std::vector<std::string>{"ID=U;R=1;M=a;", "ID=U;R=R=1;M=b;", "ID=U;R=XR=1;M=c;"}));
         // The third entry repeats the first one's result, "R=7", and causes the single box. The
         // second is kept because its result is 9; the R=R=7 in it belongs to the value of M.
         EXPECT_EQ(doc.GetTableList().GetAt(3)->m_entries,
                   (std::vector<std::string>{"ID=V;R=R=7;M=a;", "ID=V;M=xR=R=7;R=9;"}));
     }},
    {"PlaceholderReadsAsEmptyRecord",
     "[CORVANE]\nDEFAULTUSER(<EMPTY>)\nDEFAULTGROUP(<EMPTY>)\n",
     {}, {},
     [](const CZelDoc& doc) {
         EXPECT_EQ(doc.GetDefaultUser(), "");
         EXPECT_EQ(doc.GetDefaultGroup(), "");
     }},
    {"IndentationAndTextBeforeTheKeyDroppedTrailingSpacesKept",
     "[CORVANE]\nEVENT(A=1  ;\n   lowerB=x y;\n\tC= 3)\n",
     {"A=1  ;B=x y;C= 3;"}, {}, {}},
    {"PieceWithEqualsButNoKeyDropped", "[CORVANE]\nEVENT(A=1;  =lower;=;B=2)\n", {"A=1;B=2;"}, {}, {}},
    {"EventOfDroppedPiecesOnlyStoresNothing", "[CORVANE]\nEVENT(NOTIFYESPONSE)\nEVENT(lower;=)\nEVENT(A=1)\n",
     {"A=1;"}, {}, {}},
    {"TextAfterTheLastParenthesisDropped", "[CORVANE]\nEVENT(A=1) trailing\n", {"A=1;"}, {}, {}},
    {"BracketsStayBrackets", "[CORVANE]\nEVENT(TITLE=Scan [weekly])\n", {"TITLE=Scan [weekly];"}, {}, {}},
    // As a save writes them, so that the saved file reads back the same.
    {"ParenthesesInsideAnEntryReadAsBrackets",
     "[CORVANE]\nEVENT(TITLE=Scan (weekly);C=(x)))\n",
     {"TITLE=Scan [weekly];C=[x]];"}, {}, {}},
    {"MarkedHeaderNameReadAndDropped", "[CORVANE]\n_[CORVANE](A=1)\nEVENT(B=2)\n", {"B=2;"}, {}, {}},
    {"EntryStartWhileOpenReported", "[CORVANE]\nEVENT(A=1;\nEVENT(B=2)\n", {"B=2;"}, {0x30000 + 6}, {}},
    {"EntryOpenAtSectionEndReported", "[CORVANE]\nEVENT(A=1)\nALERT(A=1;\n[NEXT]\n", {"A=1;"}, {0x30000 + 41}, {}},
    {"EntryOpenAtFileEndReported", "[CORVANE]\nEVENT(A=1;", {}, {0x30000 + 41}, {}},
    {"NulAndHighBytesKept",
     Bytes("[CORVANE]\nEVENT(TITLE=Caf\xE9\0\x80;B=\xFF)\n"),
     {Bytes("TITLE=Caf\xE9\0\x80;B=\xFF;")}, {}, {}},
    {"LongValueSurvivesWhatItsPiecesBeginWith",
     "[CORVANE]\nEVENT(TITLE=" + LONG_VALUE + ";\n      B=2)\n",
     {"TITLE=" + LONG_VALUE + ";B=2;"}, {}, {}},
    {"LineOfAHundredThousandCharacters",
     "[CORVANE]\nEVENT(A=" + std::string(100000, 'q') + ")\nEVENT(B=1)\n",
     {"A=" + std::string(100000, 'q') + ";", "B=1;"}, {}, {}},
};

class SectionReaderRead : public testing::TestWithParam<SReadCase>
{
protected:
    void SetUp() override { LoadBuiltInTables(); }
};

TEST_P(SectionReaderRead, StoresCompleteKnownEntries)
{
    const SReadCase& c = GetParam();
    CTestDirectory dir;
    WriteFileBytes(dir / "F.CFG", c.strFile);
    CScriptedMessageBox box;
    // Expect takes the string's number, so the base comes off again: 0x30000 + 25 becomes 25. The
    // boxes are announced before the opening, since they are shown during it.
    for (unsigned nHelpContext : c.boxes)
        box.Expect(nHelpContext - HID_BASE_PROMPT);
    CZelDoc doc;
    // Opening succeeds for the refused headers as well: the user gets a box and the document stays
    // without events.
    ASSERT_TRUE(doc.OnOpenDocument(dir / "F.CFG"));

    // Compared in every case, so a row that lists no events also proves that none was stored.
    EXPECT_EQ(doc.GetEventList(), c.events);
    HelpContexts boxes;
    for (const auto& shown : box.m_boxes)
    {
        boxes.push_back(shown.nHelpContext);
        EXPECT_EQ(shown.nType, MB_OK | MB_ICONEXCLAMATION);
    }
    // Compares number and order, so an announced box that was never shown fails here.
    EXPECT_EQ(boxes, c.boxes);
    if (c.check)
        c.check(doc);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionReaderRead, testing::ValuesIn(READ_CASES),
                         [](const auto& info) { return std::string(info.param.pszName); });

class SectionReader : public testing::Test
{
protected:
    void SetUp() override { LoadBuiltInTables(); }

    // Opens the file as File Open does, expecting the box of string nIDPrompt.
    std::vector<CScriptedMessageBox::SBox> Read(const std::string& strFile, unsigned nIDPrompt)
    {
        WriteFileBytes(m_dir / "F.CFG", strFile);
        CScriptedMessageBox box;
        box.Expect(nIDPrompt);
        // No sink is set on this document, so its reports come as message boxes.
        CZelDoc doc;
        doc.OnOpenDocument(m_dir / "F.CFG");
        return box.m_boxes;
    }

    CTestDirectory m_dir;
};

TEST_F(SectionReader, MessagesHaveTheirExactTexts)
{
    auto boxes = Read("no section here\n", IDS_NO_SECTION_HEADER);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText,
              "Section header [CORVANE] not found.  Possibly not a NetWare Corvane Configration File.");

    boxes = Read("[CORVANE]\nALERT(A=1;\nEVENT(B=2)\r\n", IDS_MISSING_END_OF_SECTION);
    ASSERT_EQ(boxes.size(), 1u);
    // ALERT is still open when the next entry starts. The text quotes the line that opened the new
    // entry, without its CR LF, and names the open entry as the one to be dropped.
    EXPECT_EQ(boxes[0].strText, "Missing end of section!\n\nUnexpected '(' found in line:\n\n"
                                "EVENT(B=2)\n\nThe previous section, \"ALERT\", will be discarded.");
    EXPECT_EQ(boxes[0].nHelpContext, 0x30006u);

    boxes = Read("[CORVANE]\n_MOUNT(A=1;\n[END]\n", IDS_ENTRY_OPEN_AT_SECTION_END);
    ASSERT_EQ(boxes.size(), 1u);
    // The entry is written _MOUNT in the file; the marker in front is not part of the name shown.
    EXPECT_EQ(boxes[0].strText, "Missing end of section!\n\nThe section \"MOUNT\" is not closed "
                                "before the [CORVANE] section ends.\n\nThe section will be discarded.");
    // 0x29 is 41, the same string that the table above expects as 0x30000 + 41.
    EXPECT_EQ(boxes[0].nHelpContext, 0x30029u);
}

// Stands in for a window and only keeps the hint of every update, so that a test can count the
// refreshes.
class CCountingView : public CView
{
public:
    void OnUpdate(CView*, unsigned long lHint) override { m_hints.push_back(lHint); }
    std::vector<unsigned long> m_hints;
};

TEST_F(SectionReader, ReadsFromTheStreamPositionAndRefreshesAllViews)
{
    WriteFileBytes(m_dir / "F.CFG", "[CORVANE]\nEVENT(A=1)\n[CORVANE]\nEVENT(A=2)\n");
    CZelDoc doc;
    CCountingView view;
    doc.AddView(&view);
    CConfigFile file(m_dir / "F.CFG");
    std::string strLine;
    ASSERT_TRUE(file.ReadLine(strLine));
    ASSERT_TRUE(file.ReadLine(strLine)); // past the first section's header and entry

    CReportList sink;
    ReadSection(file, doc, sink);
    // The header is looked for from where the stream stands, so the second section is read here,
    // although opening the whole file would have stopped after the first.
    EXPECT_EQ(doc.GetEventList(), Events{"A=2;"});
    // One update with hint 0 for the whole reading, and not one for every stored record.
    EXPECT_EQ(view.m_hints, std::vector<unsigned long>{0});
    EXPECT_TRUE(sink.m_reports.empty());
    // Reading is no edit, so the document must not count as changed afterwards.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SectionReader, DuplicateCheckSeesEntriesTheTablesHeldBeforeReading)
{
    WriteFileBytes(m_dir / "F.CFG", "[CORVANE]\nRESPONSE(ID=QSEXTENDED;R=20;M=again;A=)\n"
                                    "RESPONSE(ID=QSEXTENDED;R=2;M=new;A=)\n");
    CZelDoc doc;
    // Fills the document with the built-in tables, so QSEXTENDED has entries, one with result 20
    // among them, before a line is read.
    doc.OnNewDocument();
    CReportList sink;
    CConfigFile file(m_dir / "F.CFG");
    ReadSection(file, doc, sink);

    ASSERT_EQ(sink.m_reports.size(), 1u);
    EXPECT_EQ(sink.m_reports[0].nIDPrompt, 29u);
    EXPECT_EQ(sink.m_reports[0].nLine, 2u);
    const CResponseTable& table = *doc.GetTableList().GetAt(2);
    // Eleven built-in entries and one new. R=20 was there already and is only reported, while R=2
    // is appended, although R=20 begins with the same characters.
    ASSERT_EQ(table.m_entries.size(), 12u);
    EXPECT_EQ(table.m_entries.back(), "ID=QSEXTENDED;R=2;M=new;A=;");
}

// Hands out the lines of a text one by one, each in a text of its own, as
// the clipboard's text does.
class CLineByLineStream : public CTextStream
{
public:
    // Cuts the text after each LF, or after MAX_LINE characters where no LF comes sooner. A long
    // line thus arrives as several pieces of which the last alone has the line end, and a text
    // that does not end in LF gives a last piece without one.
    explicit CLineByLineStream(std::string_view strText)
    {
        while (!strText.empty())
        {
            std::size_t nLength = std::min(strText.size(), MAX_LINE);
            // Searches only the characters that fit into one piece, so an LF further on cannot
            // make the piece longer than MAX_LINE.
            std::size_t nLF = strText.substr(0, nLength).find('\n');
            if (nLF != std::string_view::npos)
                nLength = nLF + 1;
            m_pieces.emplace_back(strText.substr(0, nLength));
            strText.remove_prefix(nLength);
        }
    }
    bool ReadLine(std::string& strLine) override
    {
        strLine.clear();
        // At the end the caller's line is left empty and does not keep the last piece.
        if (m_nNext == m_pieces.size())
            return false;
        strLine = m_pieces[m_nNext++];
        // Tells the base class about the piece, so that the line numbers in reports can be
        // compared with those from reading a file.
        CountPiece(strLine);
        return true;
    }
    void WriteText(std::string_view) override {}

private:
    std::vector<std::string> m_pieces;
    std::size_t m_nNext = 0;
};

// Everything a reading leaves: the records and every report and note, with its line.
std::string WhatReadingLeft(const CZelDoc& doc, const CReportList& sink)
{
    std::string strLeft;
    for (const std::string& strEvent : doc.GetEventList())
        strLeft += "event " + strEvent + "\n";
    for (const auto& pTable : doc.GetTableList())
        for (const std::string& strEntry : pTable->m_entries)
            strLeft += "table " + pTable->m_strName + " " + strEntry + "\n";
    for (EMonitor nMonitor : {MONITOR_CONNECTION, MONITOR_ALERT, MONITOR_FILEACCESS, MONITOR_MOUNT})
        strLeft += "monitor " + doc.GetMonitor(nMonitor) + "\n";
    strLeft += "lists " + doc.GetUsers() + "|" + doc.GetVolumes() + "|" + doc.GetGlobal() + "\n";
    // Line numbers go into the text, so a reading that stores the right records but miscounts
    // lines still shows a difference.
    for (const auto* pList : {&sink.m_reports, &sink.m_notes})
        for (const auto& report : *pList)
            strLeft += std::to_string(report.nIDPrompt) + " line " + std::to_string(report.nLine) + ": " +
                       report.strText + "\n";
    return strLeft;
}

struct SBoundaryEntry
{
    const char* pszName;
    std::string strEntry; // LF line ends
};

static void PrintTo(const SBoundaryEntry& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class SectionReaderAtABlockEdge : public testing::TestWithParam<SBoundaryEntry>
{
protected:
    void SetUp() override { LoadBuiltInTables(); }
};

// A file is read in blocks of 64 KiB and an entry kept as a view of its block
// while it can be: an entry that starts at any place around a block's end
// reads as the same entry read line by line, with the same reports and lines.
TEST_P(SectionReaderAtABlockEdge, ReadsAsTheSameTextReadLineByLine)
{
    constexpr std::size_t BLOCK = 64 * 1024;
    CTestDirectory dir;
    for (const char* pszEnd : {"\n", "\r\n"})
    {
        const std::size_t nEnd = std::string_view(pszEnd).size();
        // Tries each distance from 1 to 12 bytes, where the edge falls in or just after the
        // entry's name, and then goes on in steps of 23: 35, 58 and so on up to 403.
        for (std::size_t nBefore = 1; nBefore < 420; nBefore += nBefore < 12 ? 1 : 23)
        {
            // Filler lines bring the entry's start nBefore bytes ahead of the edge.
            std::string strText = "[CORVANE]\nEVENT(TITLE=first;)\n";
            // strText has LF ends while the file may get CR LF, so the bytes are counted apart.
            // The two lines so far have 10 + 20 = 30 characters, which make 30 bytes with LF and
            // 32 with CR LF.
            std::size_t nBytes = strText.size() + 2 * (nEnd - 1); // each line end is nEnd bytes
            const std::string strFill = "# " + std::string(196, 'f') + "\n";
            // Stops with 199 to 398 bytes still to go. Filling up further could leave less than a
            // line end's room, and the unsigned subtraction below would wrap to a huge length.
            while (nBytes + 2 * strFill.size() < BLOCK - nBefore)
            {
                strText += strFill;
                nBytes += strFill.size() + nEnd - 1;
            }
            // This line takes up exactly the rest, so the entry starts at BLOCK - nBefore. With
            // nBefore 1 only its first letter lies in the first block.
            strText += std::string(BLOCK - nBefore - nBytes - nEnd, 'g') + "\n";
            strText += GetParam().strEntry + "EVENT(TITLE=after;)\n";
            // A whole block more, so that reading on overwrites what it can.
            for (std::size_t nAfter = 0; nAfter < BLOCK; nAfter += strFill.size())
                strText += strFill;

            std::string strBytes;
            strBytes.reserve(2 * strText.size());
            for (char c : strText)
            {
                if (c == '\n')
                    strBytes.append(pszEnd);
                else
                    strBytes.push_back(c);
            }
            WriteFileBytes(dir / "F.CFG", strBytes);

            CZelDoc fromFile;
            CReportList fileSink;
            CConfigFile file(dir / "F.CFG");
            ReadSection(file, fromFile, fileSink);
            CZelDoc fromLines;
            CReportList lineSink;
            // Gets the text with LF ends in both rounds, so the CR LF file must leave the same
            // records, reports and line numbers as the LF one.
            CLineByLineStream lines(strText);
            ReadSection(lines, fromLines, lineSink);
            const std::string strLeft = WhatReadingLeft(fromFile, fileSink);
            ASSERT_EQ(strLeft, WhatReadingLeft(fromLines, lineSink))
                << (nEnd == 2 ? "CR LF, " : "LF, ") << nBefore << " bytes before the edge";
            // Two readings that both stopped early would be equal too. The event behind the entry
            // shows that reading went on past the edge.
            ASSERT_NE(strLeft.find("event TITLE=after;"), std::string::npos);
        }
    }
}

// The entries make the reader do different things while they lie across the edge: skip comments
// between items, join the pieces of a long line, drop and note items, find a duplicate, or give up
// an entry because another one starts.
INSTANTIATE_TEST_SUITE_P(
    Entries, SectionReaderAtABlockEdge,
    testing::Values(
        SBoundaryEntry{"WritersLayout", "EVENT(USER=U1;\n      TITLE=Event (one);\n      COMMAND=NQUELLSC SYS:;\n"
                                        "      TIME=12:00;\n      TIMEDESC=Daily at 12:00.)\n\n"},
        SBoundaryEntry{"CommentInside", "EVENT(TITLE=a;\n# a note (with parentheses)\n# and another\n      B=2;\n"
                                        "      C=3)\n"},
        SBoundaryEntry{"FirstLineLongerThanAPiece",
                       "EVENT(TITLE=" + std::string(300, 'x') + ";\n      B=" + std::string(260, 'y') + ")\n"},
        SBoundaryEntry{"DroppedItemsNoted", "EVENT(A=1;\n   =lower;\n  ;\n lower=2;\n      B=2)\n"},
        SBoundaryEntry{"ResponseTableAndDuplicate",
                       "RESPONSE(ID=T;\n R=1;\n M=a)\nRESPONSE(ID=T;\n R=1;\n M=b)\n"},
        SBoundaryEntry{"OpenedAgainBeforeItsEnd", "EVENT(A=1;\n      B=2;\nALERT(STATUS=OFF;\n      X=(1))\n"},
        SBoundaryEntry{"ManyLines", [] {
                           // The entry has 18 + 10 * 12 + 30 * 13 + 11 = 539 bytes with LF ends.
                           // That is more than the largest distance of 403, so it crosses the edge
                           // from every start the test tries.
                           std::string strEntry = "EVENT(TITLE=long;\n";
                           for (int i = 0; i < 40; ++i)
                               strEntry += "      K" + std::to_string(i) + "=v;\n";
                           return strEntry + "      Z=1)\n";
                       }()}),
    [](const auto& info) { return std::string(info.param.pszName); });

// What a reading reports, in order, as one text per report or note.
std::vector<std::string> Reported(const CReportList& sink)
{
    // Reports come before notes, each list in its own order. The icon is part of the text here,
    // which WhatReadingLeft leaves out.
    std::vector<std::string> lines;
    for (const auto* pList : {&sink.m_reports, &sink.m_notes})
        for (const auto& report : *pList)
            lines.push_back(std::to_string(report.nIDPrompt) + ":" + std::to_string(report.nLine) + ":" +
                            std::to_string(report.nIcon) + ":" + report.strText);
    return lines;
}

TEST_F(SectionReader, RecordsPassedByLeaveTheReportsAsAKeepingReadHasThem)
{
    // Events with faults of their own, naming tables that come later, never
    // or by another case, between tables with duplicates and stray items;
    // tables across entries, with results repeated in another item, after
    // blanks, in a header's name, and more of them than a few.
    const char* const files[] = {
        "[CORVANE]\nEVENT(TITLE=a;RESPONSE=LATER;=x;TIME=1:00)\nRESPONSE(ID=LATER;R=1;A=B)\n"
        "RESPONSE(ID=LATER;R=1;A=C)\nEVENT(TITLE=b;RESPONSE=NEVER)\nEVENT(TITLE=c;RESPONSE=later)\n",
        "[CORVANE]\nEVENT(TITLE=open;\nEVENT(TITLE=next)\nRESPONSE(ID=T;X=1)\nEVENT( =1;;TIME=2:00)\n"
        "EVENT(TITLE=(parens))\nEVENT()\nALERT(A=1;\n[END]\n",
        "[CORVANE]\nRESPONSE(R=1;A=no id)\nEVENT(TITLE=last;\n  =dropped;\n  TIME=3:00)\nEVENT(TITLE=open\n",
        "[CORVANE]\nRESPONSE(ID=INTERNAL;R=0;M=own)\nRESPONSE(ID=INTERNAL;R=0;M=again)\n"
        "RESPONSE(ID=A R=1)\nRESPONSE(ID=A R=1;R=1)\nRESPONSE(R=2;ID=B;M=x;R=3;)\nRESPONSE(ID=B;R=3)\n"
        "RESPONSE(ID=B;\n  R= 2;\n  M=y)\nRESPONSE(ID= B ;R=2)\nRESPONSE(ID=b;R=2)\n"
        "RESPONSE(ID=C;R=1;R=2;R=3;R=4;R=5;R=6;R=7)\nRESPONSE(ID=C;R=8;R=9)\nRESPONSE(ID=C;R=9;M=z)\n"
        "RESPONSE(ID=C;R=4)\nRESPONSE(ID=C;M=none)\nRESPONSE(ID=C;M=none)\nRESPONSE(M=a;ID=D)\n",
    };
    for (const char* pszFile : files)
    {
        WriteFileBytes(m_dir / "F.CFG", pszFile);
        CReportList kept, passed;
        CZelDoc keeping, passing;
        keeping.SetReportSink(&kept);
        passing.SetReportSink(&passed);
        CRecordsPassedBy records;
        // Set before the opening, because the records are passed on while the file is read.
        passing.SetReadObserver(&records);
        keeping.OnOpenDocument(m_dir / "F.CFG");
        passing.OnOpenDocument(m_dir / "F.CFG");

        // Makes sure the comparison means something: with keeping, the file must leave an event or
        // a table besides INTERNAL, or it would not matter that the other document has none.
        EXPECT_FALSE(keeping.GetEventList().empty() && keeping.GetTableList().GetCount() == 1) << pszFile;
        EXPECT_TRUE(passing.GetEventList().empty()) << pszFile;
        // Two empty lists would be equal as well, so each file has to cause at least one report or
        // note.
        EXPECT_FALSE(Reported(kept).empty()) << pszFile;
        EXPECT_EQ(Reported(passed), Reported(kept)) << pszFile;
        // The one table a document has before it reads.
        EXPECT_EQ(TableNames(passing), "INTERNAL,") << pszFile;
        // The last file stores an entry in INTERNAL itself. The table's name is there either way,
        // so its entries are what shows whether the record was kept.
        EXPECT_TRUE(passing.GetTableList().GetAt(0)->m_entries.empty()) << pszFile;
    }
}

TEST_F(SectionReader, ParseEntryBuildsTheCanonicalRecord)
{
    CZelDoc doc;
    CReportList sink;
    // The text starts at the parenthesis and may run over several lines. Line ends, indentation
    // and the empty item between the two semicolons drop out, and the last item gets its
    // semicolon, so TIME=1 is stored as TIME=1;.
    ParseEntry("EVENT", "(TITLE=x;\n      COMMAND=y;;\n      TIME=1)\n\n", doc, sink);
    ParseEntry("EVENT", "()\n", doc, sink);
    // An item that already ends in a semicolon gets no second one.
    ParseEntry("EVENT", "(A=1;)", doc, sink);
    // An unknown name, like the empty entry above, stores nothing and is not reported either.
    ParseEntry("OTHER", "(A=1)", doc, sink);
    EXPECT_EQ(doc.GetEventList(), (Events{"TITLE=x;COMMAND=y;TIME=1;", "A=1;"}));
    EXPECT_TRUE(sink.m_reports.empty());
}

TEST_F(SectionReader, EachReportNamesItsStringIconAndTheLineItIsAbout)
{
    struct SReported
    {
        unsigned nIDPrompt;
        std::size_t nLine;
        // Lets the two vectors be compared as a whole, so an additional report or another order
        // fails too.
        bool operator==(const SReported&) const = default;
    };
    WriteFileBytes(m_dir / "F.CFG", "# comment\n[CORVANE]\n"
                                    "RESPONSE(ID=T;R=1;M=a)\n"
                                    "RESPONSE(ID=T;\n  R=1;M=b)\n"  // a duplicate, starting on line 4
                                    "EVENT(A=1;\n"
                                    "EVENT(B=2)\n"                   // line 7 opens while 6 is open
                                    "\n"
                                    "ALERT(A=1;\n"                   // open at the section's end
                                    "[NEXT]\n");
    CZelDoc doc;
    CReportList sink;
    CConfigFile file(m_dir / "F.CFG");
    ReadSection(file, doc, sink);
    std::vector<SReported> reported;
    for (const auto& report : sink.m_reports)
    {
        reported.push_back({report.nIDPrompt, report.nLine});
        EXPECT_EQ(report.nIcon, unsigned(MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(reported, (std::vector<SReported>{{29, 4}, {6, 7}, {41, 9}}));

    WriteFileBytes(m_dir / "N.CFG", "one\ntwo\nthree\n");
    CConfigFile none(m_dir / "N.CFG");
    CReportList noHeader;
    // The document still holds the records of the first file, so only the new sink is looked at
    // here.
    ReadSection(none, doc, noHeader);
    ASSERT_EQ(noHeader.m_reports.size(), 1u);
    EXPECT_EQ(noHeader.m_reports[0].nIDPrompt, 25u);
    EXPECT_EQ(noHeader.m_reports[0].nLine, 3u) << "the last line read";
}
} // namespace
