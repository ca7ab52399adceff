// Reading is stable: a file opened, saved and opened again gives the same
// document, whatever the file held, and saving that again writes the same bytes.
#include "config/BuiltInTables.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Everything a document holds, as one text that shows where two differ.
std::string Contents(const CZelDoc& doc)
{
    // PrintToString puts each text in quotes and escapes unprintable bytes, so a stray NUL,
    // carriage return or trailing blank shows up in a failed comparison.
    std::ostringstream out;
    for (const std::string& strEvent : doc.GetEventList())
        out << "EVENT " << testing::PrintToString(strEvent) << '\n';
    for (EMonitor eMonitor : {MONITOR_CONNECTION, MONITOR_ALERT, MONITOR_MOUNT, MONITOR_FILEACCESS})
        out << "MONITOR " << testing::PrintToString(doc.GetMonitor(eMonitor)) << '\n';
    // The five records share one label and are told apart by their position, so this order has to
    // stay the same for both documents compared.
    for (const std::string* pRecord : {&doc.GetDefaultUser(), &doc.GetDefaultGroup(), &doc.GetGlobal(),
                                       &doc.GetUsers(), &doc.GetVolumes()})
        out << "GLOBAL " << testing::PrintToString(*pRecord) << '\n';
    for (const auto& pTable : doc.GetTableList())
    {
        // The name gets a line of its own, so a table without entries still counts as a
        // difference. Tables and entries keep their order, which makes a mere change of order a
        // difference too.
        out << "TABLE " << testing::PrintToString(pTable->m_strName) << '\n';
        for (const std::string& strEntry : pTable->m_entries)
            out << "  ENTRY " << testing::PrintToString(strEntry) << '\n';
    }
    return out.str();
}

struct SAwkward
{
    const char* pszName;
    std::string strSection; // the lines after the header, LF for each line end
};

void PrintTo(const SAwkward& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ReadingStable : public testing::TestWithParam<SAwkward>
{
protected:
    void SetUp() override { LoadBuiltInTables(); }

    // The sink is set before the file is opened, so whatever the reading reports lands in m_sink
    // instead of a message box. The documents use a pointer to that member, which outlives them
    // because they are locals of the test body.
    std::unique_ptr<CZelDoc> Open(const std::string& strPath)
    {
        auto pDoc = std::make_unique<CZelDoc>();
        pDoc->SetReportSink(&m_sink);
        pDoc->OnOpenDocument(strPath);
        pDoc->SetPathName(strPath);
        return pDoc;
    }

    CTestDirectory m_dir;
    CReportList m_sink;
};

// The saved text need not equal the input, since a first reading may drop or change items. What
// must hold is that nothing changes any more from the first save on.
TEST_P(ReadingStable, OpenSaveOpenGivesTheSameDocument)
{
    const std::string strPath = m_dir / "F.CFG";
    // The section stands between a comment and another section, which the save has to carry over.
    // The line ends here are bare line feeds, while the checks at the end expect CR LF.
    WriteFileBytes(strPath, "; before\n[CORVANE]\n" + GetParam().strSection + "\n[AFTER]\nK=V\n");
    auto pFirst = Open(strPath);
    ASSERT_TRUE(WriteConfigFile(*pFirst, strPath, m_sink));
    // Taken before the second save, which writes to the same path and would overwrite it.
    const std::string strSaved = ReadFileBytes(strPath);

    auto pSecond = Open(strPath);
    EXPECT_EQ(Contents(*pSecond), Contents(*pFirst)) << strSaved;
    ASSERT_TRUE(WriteConfigFile(*pSecond, strPath, m_sink));
    // Equal contents alone would not show a file that grows or shifts with every save, so the
    // bytes are compared as well.
    EXPECT_EQ(ReadFileBytes(strPath), strSaved);
    EXPECT_TRUE(strSaved.starts_with("; before\r\n[CORVANE]\r\n")) << strSaved;
    EXPECT_TRUE(strSaved.ends_with("[AFTER]\r\nK=V\r\n")) << strSaved;
}

// Long enough to push what follows far along the line: in "EVENT(A=" + LONG + "(y);B=1)" the inner
// parenthesis comes only after 308 characters.
const std::string LONG(300, 'x');

// A case needs only a name and a section, as the expected result comes from the first reading.
// EntryOpenAtTheEnd has no closing parenthesis before the [AFTER] header, which must survive all
// the same. HighBytesAndNul passes its length, 17, because a string built from the bare literal
// would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadingStable,
    testing::Values(
        SAwkward{"KeyBehindItsEquals", "EVENT(x=E)\nEVENT(TITLE=Kept;x=E)"},
        SAwkward{"EqualsFirst", "EVENT(=A;B=1)\nEVENT(==)"},
        SAwkward{"LowerCaseKey", "EVENT(title=x;A=1)\nALERT(status=OFF)"},
        SAwkward{"LowerCaseInFrontOfTheKey", "EVENT(a B=1;.C=2; \t-D=3)"},
        SAwkward{"KeyWithABlank", "EVENT(A B=1)"},
        SAwkward{"EqualsInTheValue", "EVENT(A==1;B=x=y)"},
        SAwkward{"EveryPieceDropped", "EVENT(x=1;=2)\nCONNECTION(x=1)\nGLOBAL(x=1)\nRESPONSE(x=1)"},
        SAwkward{"EmptyEntries", "EVENT()\nALERT()\nUSERLIST()\nRESPONSE()"},
        SAwkward{"Placeholders", "DEFAULTUSER(<EMPTY>)\nDEFAULTGROUP(<EMPTY>;A=1)"},
        SAwkward{"MonitorWithoutSwitch", "CONNECTION(A=1)\nMOUNT(STATUS=OFF)\nFILEACCESS(TITLE=xSTATUS=OFF)"},
        SAwkward{"SemicolonRuns", "EVENT(;;A=1;;;B=2;;)\nEVENT(;)"},
        SAwkward{"BlanksAroundValues", "EVENT(A=1  ;B= 2 ;  C=3)"},
        SAwkward{"ParenthesesInAValue", "EVENT(A=(x)y)\nEVENT(A=x)y)z)\nEVENT(A=((b)"},
        SAwkward{"BracketsInAValue", "EVENT(A=[x]y)"},
        SAwkward{"LineBreaksInAValue", "EVENT(A=1\n   B=2\n)\nEVENT(A=\n)"},
        SAwkward{"CommentInsideAnEntry", "EVENT(A=1;\n# a comment (with parentheses)\n B=2)"},
        SAwkward{"UnknownEntries", "FOO(A=1;\nB=2)\nEVENT (A=1)\n_EVENT(A=2)\n__EVENT(A=3)\n_[CORVANE](A=4)"},
        SAwkward{"EntryOpenAtTheEnd", "EVENT(A=1;\nB=2;"},
        SAwkward{"EntryStartInsideAnEntry", "EVENT(A=1;\nALERT(B=2)"},
        SAwkward{"LongValues", "EVENT(A=" + LONG + LONG + ";B=" + LONG + ")"},
        SAwkward{"LongLineWithAParenthesisLater", "EVENT(A=" + LONG + "(y);B=1)"},
        SAwkward{"LongLineWithABracketLater", "EVENT(A=1;B=" + std::string(247, 'x') + "[not a section)"},
        SAwkward{"HighBytesAndNul", std::string("EVENT(A=\xE9\xFF\0z;B=\x80)", 17)},
        SAwkward{"ResponseRecords",
                 "RESPONSE(ID=T;R=1;M=a)\nRESPONSE(ID=T;R=1;M=b)\nRESPONSE(R=2;M=no table)\n"
                 "RESPONSE(ID= T ;R=3)\nRESPONSE(XID=U;R=1)\nRESPONSE(ID=)\nRESPONSE(ID=INTERNAL)\n"
                 "RESPONSE(ID=QSSTANDARD;R=0;M=x;A=)"},
        // Its header, as a save writes it, must not read as an entry of the table.
        SAwkward{"TableNameHoldingAResult", "RESPONSE(ID=NIGHTLY\xFF R=0;\n         M=x;\n         A=)"},
        SAwkward{"RepeatedGlobals", "GLOBAL(A=1)\nGLOBAL(B=2)\nUSERLIST(ID=A,B)\nVOLUMELIST(VOLUMES=SYS:)"},
        SAwkward{"LoneCarriageReturns", "EVENT(A=1;\r    B=2)\rEVENT(C=3)\r"}),
    [](const auto& info) { return std::string(info.param.pszName); });
} // namespace

namespace
{
TEST(ReadingItems, ItemWithoutAKeyIsLeftOutWholeAndNotedWithItsLine)
{
    LoadBuiltInTables();
    CTestDirectory dir;
    WriteFileBytes(dir / "F.CFG", "; before\r\n"
                                  "[CORVANE]\r\n"
                                  "EVENT(TITLE=Kept;\r\n"
                                  "# a comment inside the entry\r\n"
                                  "      x=E;\r\n"
                                  "      =A;<EMPTY>;\r\n"
                                  "      B=2)\r\n"
                                  "_ALERT(status=OFF)\r\n"
                                  "EVENT(C=(3))\r\n");
    // Declared before the document, so it is destroyed after it.
    CReportList sink;
    CZelDoc doc;
    doc.SetReportSink(&sink);
    doc.OnOpenDocument(dir / "F.CFG");

    // Both the items around a dropped one stay, joined into one record. In the second event the
    // last parenthesis closes the entry and the inner pair is turned into brackets.
    EXPECT_EQ(doc.GetEventList(), (std::deque<std::string>{"TITLE=Kept;B=2;", "C=[3];"}));
    EXPECT_EQ(doc.GetMonitor(MONITOR_ALERT), "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=OFF;")
        << "an entry that keeps no item leaves the default";
    EXPECT_TRUE(sink.m_reports.empty());
    // Stops the test if the count differs, because the lines below index into the notes.
    ASSERT_EQ(sink.m_notes.size(), 3u);
    EXPECT_EQ(sink.m_notes[0].strText, "The item \"x=E\" of EVENT was left out: it has no key in front of its \"=\".");
    EXPECT_EQ(sink.m_notes[0].nLine, 5u);
    EXPECT_EQ(sink.m_notes[0].nIDPrompt, 60u);
    EXPECT_EQ(sink.m_notes[1].strText, "The item \"=A\" of EVENT was left out: it has no key in front of its \"=\".");
    EXPECT_EQ(sink.m_notes[1].nLine, 6u);
    EXPECT_EQ(sink.m_notes[2].strText,
              "The item \"status=OFF\" of ALERT was left out: it has no key in front of its \"=\".");
    EXPECT_EQ(sink.m_notes[2].nLine, 8u);
}

TEST(ReadingItems, WindowIsNotTroubledWithLeftOutItems)
{
    LoadBuiltInTables();
    CTestDirectory dir;
    WriteFileBytes(dir / "F.CFG", "[CORVANE]\r\nEVENT(x=E;A=1)\r\n");
    // Without a sink the document would report through message boxes, so this object has to exist
    // before the file is opened.
    CScriptedMessageBox boxes; // refuses any box
    CZelDoc doc;
    doc.OnOpenDocument(dir / "F.CFG");
    EXPECT_EQ(doc.GetEventList(), std::deque<std::string>{"A=1;"});
    EXPECT_TRUE(boxes.m_boxes.empty());
}
} // namespace

namespace
{
// Sections put together from the pieces that trouble the reader, many times over.
TEST(ReadingStableMix, SectionsMadeOfAwkwardPiecesReadTheSameAfterASave)
{
    LoadBuiltInTables();
    // The NUL piece is built with a count, since the literal "\0" would turn into an empty string.
    const std::vector<std::string> pieces = {
        "EVENT(", "_ALERT(", "CONNECTION(", "RESPONSE(", "GLOBAL(", "DEFAULTUSER(", "FOO(", "(", ")",
        ";", "=", "==", "\n", "\r", "\r\n", "# c", "[X]", "_", "A", "a", " ", "\t", "ID=T", "R=1",
        "STATUS=OFF", "<EMPTY>", "x=E", "\xE9", std::string(1, '\0'), std::string(250, 'v')};
    CTestDirectory dir;
    const std::string strPath = dir / "F.CFG";
    // A fixed seed makes each run go through the same 300 sections, so a failing round can be
    // repeated.
    std::uint32_t nSeed = 12345;
    // A linear congruential generator; the unsigned arithmetic wraps at 32 bits by definition. The
    // low bits of such a generator repeat quickly, so bits 16 to 30 are used, which gives 0 to
    // 32767. The first call yields 21468, and 21468 % 40 makes 28 pieces for the first round.
    auto fnNext = [&nSeed] {
        nSeed = nSeed * 1103515245u + 12345u;
        return (nSeed >> 16) & 0x7FFF;
    };
    for (int nRound = 0; nRound < 300; ++nRound)
    {
        std::string strSection;
        // The length is drawn once, then one number for each piece. A draw of 0 leaves the section
        // empty, which is a case worth reading too.
        for (unsigned n = fnNext() % 40; n > 0; --n)
            strSection += pieces[fnNext() % pieces.size()];
        // No section follows this time, so an entry left open runs into the end of the file unless
        // a piece closes it or starts something new.
        WriteFileBytes(strPath, "[CORVANE]\n" + strSection);
        CReportList sink;
        CZelDoc first;
        first.SetReportSink(&sink);
        first.OnOpenDocument(strPath);
        first.SetPathName(strPath);
        ASSERT_TRUE(WriteConfigFile(first, strPath, sink));
        CZelDoc second;
        second.SetReportSink(&sink);
        second.OnOpenDocument(strPath);
        // The first round that differs ends the test and prints its section with escapes, ready to
        // become a named case above.
        ASSERT_EQ(Contents(second), Contents(first)) << "round " << nRound << ": "
                                                     << testing::PrintToString(strSection);
    }
}
} // namespace
