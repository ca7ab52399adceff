#include "config/BuiltInTables.h"
#include "config/ConfigFile.h"
#include "config/ReportSink.h"
#include "config/SectionReader.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "support/ScriptedMessageBox.h"
#include "platform/View.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace
{
using Events = std::deque<std::string>;
using HelpContexts = std::vector<unsigned>;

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

template <std::size_t N>
std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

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
    strValue += "[a]";
    strValue += std::string(252, 'y');
    strValue += "#b";
    strValue += std::string(253, 'z');
    return strValue;
}();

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
         EXPECT_EQ(doc.GetUsers(), "ID=B,C;");
         EXPECT_EQ(doc.GetVolumes(), "VOLUMES=SYS:;");
         EXPECT_EQ(doc.GetGlobal(), "X=1;");
     }},
    {"OneLineResponseEntries",
     "[CORVANE]\nRESPONSE(ID=MYTABLE)\nRESPONSE(ID=MYTABLE;R=1;A=APPLOG;M=x)\nRESPONSE(ID=INTERNAL)\n",
     {}, {},
     [](const CZelDoc& doc) {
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
         EXPECT_EQ(doc.GetTableList().GetAt(1)->m_entries,
                   (std::vector<std::string>{"ID=T;R=R=5;M=a;", "ID=T;R=5;M=b;"}));
         EXPECT_EQ(doc.GetTableList().GetAt(2)->m_entries,
                   (std::vector<std::string>{"ID=U;R=1;M=a;", "ID=U;R=R=1;M=b;", "ID=U;R=XR=1;M=c;"}));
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
    for (unsigned nHelpContext : c.boxes)
        box.Expect(nHelpContext - HID_BASE_PROMPT);
    CZelDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(dir / "F.CFG"));

    EXPECT_EQ(doc.GetEventList(), c.events);
    HelpContexts boxes;
    for (const auto& shown : box.m_boxes)
    {
        boxes.push_back(shown.nHelpContext);
        EXPECT_EQ(shown.nType, MB_OK | MB_ICONEXCLAMATION);
    }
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
    EXPECT_EQ(boxes[0].strText, "Missing end of section!\n\nUnexpected '(' found in line:\n\n"
                                "EVENT(B=2)\n\nThe previous section, \"ALERT\", will be discarded.");
    EXPECT_EQ(boxes[0].nHelpContext, 0x30006u);

    boxes = Read("[CORVANE]\n_MOUNT(A=1;\n[END]\n", IDS_ENTRY_OPEN_AT_SECTION_END);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Missing end of section!\n\nThe section \"MOUNT\" is not closed "
                                "before the [CORVANE] section ends.\n\nThe section will be discarded.");
    EXPECT_EQ(boxes[0].nHelpContext, 0x30029u);
}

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
    CConfigFile file(m_dir / "F.CFG", CConfigFile::modeRead);
    std::string strLine;
    ASSERT_TRUE(file.ReadLine(strLine));
    ASSERT_TRUE(file.ReadLine(strLine)); // past the first section's header and entry

    CReportList sink;
    ReadSection(file, doc, sink);
    EXPECT_EQ(doc.GetEventList(), Events{"A=2;"});
    EXPECT_EQ(view.m_hints, std::vector<unsigned long>{0});
    EXPECT_TRUE(sink.m_reports.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(SectionReader, DuplicateCheckSeesEntriesTheTablesHeldBeforeReading)
{
    WriteFileBytes(m_dir / "F.CFG", "[CORVANE]\nRESPONSE(ID=QSEXTENDED;R=20;M=again;A=)\n"
                                    "RESPONSE(ID=QSEXTENDED;R=2;M=new;A=)\n");
    CZelDoc doc;
    doc.OnNewDocument();
    CReportList sink;
    CConfigFile file(m_dir / "F.CFG", CConfigFile::modeRead);
    ReadSection(file, doc, sink);

    ASSERT_EQ(sink.m_reports.size(), 1u);
    EXPECT_EQ(sink.m_reports[0].nIDPrompt, 29u);
    EXPECT_EQ(sink.m_reports[0].nLine, 2u);
    const CResponseTable& table = *doc.GetTableList().GetAt(2);
    ASSERT_EQ(table.m_entries.size(), 12u);
    EXPECT_EQ(table.m_entries.back(), "ID=QSEXTENDED;R=2;M=new;A=;");
}

TEST_F(SectionReader, ParseEntryBuildsTheCanonicalRecord)
{
    CZelDoc doc;
    CReportList sink;
    ParseEntry("EVENT", "(TITLE=x;\n      COMMAND=y;;\n      TIME=1)\n\n", doc, sink);
    ParseEntry("EVENT", "()\n", doc, sink);
    ParseEntry("EVENT", "(A=1;)", doc, sink);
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
    CConfigFile file(m_dir / "F.CFG", CConfigFile::modeRead);
    ReadSection(file, doc, sink);
    std::vector<SReported> reported;
    for (const auto& report : sink.m_reports)
    {
        reported.push_back({report.nIDPrompt, report.nLine});
        EXPECT_EQ(report.nIcon, unsigned(MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(reported, (std::vector<SReported>{{29, 4}, {6, 7}, {41, 9}}));

    WriteFileBytes(m_dir / "N.CFG", "one\ntwo\nthree\n");
    CConfigFile none(m_dir / "N.CFG", CConfigFile::modeRead);
    CReportList noHeader;
    ReadSection(none, doc, noHeader);
    ASSERT_EQ(noHeader.m_reports.size(), 1u);
    EXPECT_EQ(noHeader.m_reports[0].nIDPrompt, 25u);
    EXPECT_EQ(noHeader.m_reports[0].nLine, 3u) << "the last line read";
}
} // namespace
