// The clipboard's text, byte for byte: what Copy writes for documents of every
// kind, and that Paste reads any text as opening the same text as a file does.
#include "StatusClipboardFixture.h"

#include "config/ConfigFile.h"
#include "config/EntryNames.h"
#include "config/MonitorRecord.h"
#include "config/ReportSink.h"
#include "config/ResponseTable.h"
#include "config/SectionReader.h"

#include <xxhash.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace
{
// Everything a read can change in a document, and every report it made.
std::string DescribeDocument(const CZelDoc& doc, const CReportList& reports)
{
    std::ostringstream out;
    for (const std::string& strEvent : doc.GetEventList())
        out << "event " << strEvent << '\n';
    for (EMonitor e : {MONITOR_CONNECTION, MONITOR_ALERT, MONITOR_MOUNT, MONITOR_FILEACCESS})
        out << "monitor " << doc.GetMonitor(e) << '\n';
    out << "users " << doc.GetUsers() << "\nvolumes " << doc.GetVolumes() << '\n';
    const CResponseTableList& tables = doc.GetTableList();
    for (std::size_t i = 0; i < tables.GetCount(); ++i)
    {
        out << "table " << tables.GetAt(i)->m_strName << '\n';
        for (const std::string& strEntry : tables.GetAt(i)->m_entries)
            out << "  " << strEntry << '\n';
    }
    for (const CReportList::SReport& report : reports.m_reports)
        out << "report " << report.nIDPrompt << " line " << report.nLine << " icon " << report.nIcon << ": "
            << report.strText << '\n';
    for (const CReportList::SReport& report : reports.m_notes)
        out << "note " << report.nIDPrompt << " line " << report.nLine << ": " << report.strText << '\n';
    return out.str();
}

struct SPasteCase
{
    const char* pszName;
    std::string strText;
};

void PrintTo(const SPasteCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// A text of many lines of every length and every line end, that crosses the
// reader's blocks at every kind of place.
std::string MixedText(unsigned nSeed, std::size_t nSize)
{
    std::mt19937 random(nSeed);
    const char* const ends[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r"};
    std::string strText = "[CORVANE]\r\n";
    int nEntry = 0;
    while (strText.size() < nSize)
    {
        strText += (random() % 5 == 0 ? "_EVENT(TITLE=" : "EVENT(TITLE=") + std::to_string(++nEntry) + ";";
        const unsigned nItems = random() % 6;
        for (unsigned i = 0; i < nItems; ++i)
        {
            strText += ends[random() % std::size(ends)];
            // Lengths around a piece's limit, and far beyond it.
            const std::size_t nLength = random() % 4 == 0 ? 250 + random() % 12 : random() % 700;
            strText += "      KEY" + std::to_string(i) + "=";
            for (std::size_t n = 0; n < nLength; ++n)
                strText += static_cast<char>(random() % 3 == 0 ? 0x20 + random() % 0xE0 : 'a' + random() % 26);
            strText += ';';
        }
        // Now and then an entry left open, which is reported with its line's number.
        if (random() % 11 != 0)
            strText += ")";
        strText += ends[random() % std::size(ends)];
        if (random() % 9 == 0)
            strText += "# a comment (with parentheses\r\n";
    }
    return strText;
}

// nPad bytes of a value, so that what follows it lands where the reader's
// blocks meet.
std::string Padded(std::size_t nAt, std::string_view strThere)
{
    std::string strText = "[CORVANE]\r\nEVENT(TITLE=";
    strText += std::string(nAt - strText.size(), 'p');
    strText += strThere;
    // An entry left open after it is reported with its line's number.
    strText += "TIME=1:0)\r\nEVENT(TITLE=Open;\r\nEVENT(TITLE=After)\r\n";
    return strText;
}

std::vector<SPasteCase> PasteCases()
{
    std::vector<SPasteCase> cases = {
        {"CarriageReturnsAlone", "[CORVANE]\rEVENT(TITLE=A;\r      TIME=1:0)\r\rEVENT(TITLE=B)"},
        {"NoFinalLineEnd", "[CORVANE]\r\nEVENT(TITLE=A;\r\n      TIME=1:0)"},
        {"EntryCutOff", "[CORVANE]\r\nEVENT(TITLE=A;\r\n      TIME=1:0"},
        {"ZeroByteEndsTheText", "[CORVANE]\r\nEVENT(TITLE=A)\r\nEVENT(TITLE=B\0C)\r\nEVENT(TITLE=D)\r\n"s},
        {"ZeroByteAfterACarriageReturn", "[CORVANE]\r\nEVENT(TITLE=A)\r\0\nEVENT(TITLE=D)\r\n"s},
        {"ByteOrderMark", "\xEF\xBB\xBF[CORVANE]\r\nEVENT(TITLE=\xEF\xBB\xBFX)\r\n"},
        {"LinesAtThePieceLimit", "[CORVANE]\r\nEVENT(TITLE=" + std::string(242, 'a') + ";\r\n      TIME=" +
                                     std::string(244, 'b') + "\r\n;NOTIFYU=" + std::string(247, 'c') +
                                     "\r\r\n)\r\n"},
        {"LongValuesAndComments", "[CORVANE]\r\n#" + std::string(600, '(') + "\r\nEVENT(TITLE=" +
                                      std::string(1000, 'L') + ";\r\n      COMMAND=" + std::string(300, 'x') +
                                      "(y)\r\n      TIME=1:0)\r\n"},
        {"EntryLeftOpenAndSectionEnd",
         "[CORVANE]\r\nEVENT(TITLE=Open;\r\nEVENT(TITLE=Closed)\r\n[NEXT]\r\nEVENT(TITLE=After)\r\n"},
        {"NoHeader", "EVENT(TITLE=Stray)\r\n [CORVANE]\r\n"},
        {"MonitorsListsAndTables", "[CORVANE]\r\nCONNECTION(RESPONSE=QSSTANDARD;STATUS=ON)\r\n"
                                   "USERLIST(ID=ALICE,BOB)\r\nRESPONSE(ID=QSSTANDARD;R=0;M=Again;A=)\r\n"
                                   "RESPONSE(ID=NEW;R=7;M=m)\r\nEVENT(TITLE=E)\r\n"},
        {"HeaderInPieces", "[CORVANE]" + std::string(300, ' ') + "\r\n" + std::string(255, 'q') +
                               "[CORVANE]\r\nEVENT(TITLE=Q)\r\n"},
    };
    std::string strEveryByte = "[CORVANE]\r\nEVENT(TITLE=";
    for (int i = 1; i < 256; ++i)
        strEveryByte += static_cast<char>(i);
    cases.push_back({"EveryByte", strEveryByte + ")\r\n"});
    // Where the reader's blocks meet: a pair split, a line end just before or
    // after, a long line across, a zero byte right there.
    for (std::size_t nAt : {std::size_t{65535}, std::size_t{65536}, std::size_t{131071}})
    {
        const std::string strAt = std::to_string(nAt);
        cases.push_back({"PairAcrossBlocksAt", Padded(nAt - 1, ";\r\n")});
        cases.push_back({"CarriageReturnAloneAt", Padded(nAt - 1, ";\r")});
        cases.push_back({"LineEndAt", Padded(nAt, ";\n")});
        cases.push_back({"LongLineAcross", Padded(nAt - 100, std::string(400, 'z') + ";\r\n")});
        cases.push_back({"ZeroByteAt", Padded(nAt, "\0;\r\n"s)});
    }
    std::ifstream sample(NCV_SAMPLES_DIR "/SERVER1.CFG", std::ios::binary);
    cases.push_back({"Sample", std::string(std::istreambuf_iterator<char>(sample), {})});
    cases.push_back({"Mixed1", MixedText(1, 200000)});
    cases.push_back({"Mixed2", MixedText(2, 300000)});
    return cases;
}

class ClipboardPaste : public ::testing::TestWithParam<SPasteCase>
{
protected:
    CScriptedMessageBox m_boxes;
    CMemoryClipboard m_clipboard;
};

TEST_P(ClipboardPaste, ReadsTheTextAsOpeningItAsAFileDoes)
{
    const std::string& strText = GetParam().strText;
    SScheduleWindow pasted;
    CReportList pastedReports;
    pasted.doc.SetReportSink(&pastedReports);
    m_clipboard.SetString(strText);
    pasted.Run(ID_EDIT_PASTE);

    // The file holds the text up to its first zero byte, where the clipboard's ends.
    // A file of its own: the cases may run side by side, each in a process.
    const fs::path path = fs::path(::testing::TempDir()) / ("ClipboardPaste" + std::to_string(::getpid()) + ".CFG");
    std::ofstream(path, std::ios::binary) << strText.substr(0, strText.find('\0'));
    SScheduleWindow opened;
    CReportList openedReports;
    {
        CConfigFile file(path.string());
        ReadSection(file, opened.doc, openedReports);
    }
    fs::remove(path);

    EXPECT_EQ(DescribeDocument(pasted.doc, pastedReports), DescribeDocument(opened.doc, openedReports));
    EXPECT_EQ(pasted.List().GetCount(), static_cast<int>(opened.doc.GetEventList().size()));
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, ClipboardPaste, ::testing::ValuesIn(PasteCases()),
                         [](const auto& info) { return info.param.pszName + std::to_string(info.index); });

// --- Copy

// Events of the benchmark's kind.
std::vector<std::string> ScheduleEvents(int nEvents)
{
    std::vector<std::string> events;
    for (int i = 0; i < nEvents; ++i)
        events.push_back(std::string(i % 3 == 0 ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
                         "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event (number) " + std::to_string(i) +
                         ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" + std::to_string(i % 10) + ".TXT;TIME=12:" +
                         std::to_string(i % 60) + ";TIMEDESC=Daily at 12:00.;" + (i % 7 == 0 ? "STATUS=OFF;" : ""));
    return events;
}

// Values no editor would write, as a document can still hold them.
std::vector<std::string> HostileEvents()
{
    std::string strHigh;
    for (int i = 0x80; i < 0x100; ++i)
        strHigh += static_cast<char>(i);
    std::vector<std::string> events = {
        "TITLE=" + strHigh + ";",
        "TITLE=Undefined \x81\x8D\x8F\x90\x9D;COMMAND=\x80\x9F\xFF;",
        "TITLE=Line\nfeed;COMMAND=Carriage\rreturn;TIMEDESC=Pair\r\nend;NOTIFYU=\n\n\r\r;",
        "TITLE=" + std::string(5000, 'v') + ";COMMAND=" + std::string(300, '(') + std::string(300, ')') + ";",
        "STATUS=OFF;TITLE=(off) [first];",
        "TITLE=Controls \x01\x02\x1F\x7F;",
        "TITLE=;;;",
        "",
    };
    std::string strLowBytes = "TITLE=";
    for (int i = 1; i < 0x80; ++i)
        strLowBytes += static_cast<char>(i);
    events.push_back(strLowBytes + ";");
    return events;
}

// The events of the sample server's file.
std::vector<std::string> SampleEvents()
{
    CZelDoc doc;
    doc.OnNewDocument();
    CReportList reports;
    CConfigFile file(NCV_SAMPLES_DIR "/SERVER1.CFG");
    ReadSection(file, doc, reports);
    return std::vector<std::string>(doc.GetEventList().begin(), doc.GetEventList().end());
}

struct SCopyCase
{
    const char* pszName;
    std::vector<std::string> events;
    std::size_t nSize;
    std::uint64_t nDigest; // of the text, as Copy has always written it
};

void PrintTo(const SCopyCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ClipboardCopy : public StatusClipboardTest, public ::testing::WithParamInterface<SCopyCase>
{
};

TEST_P(ClipboardCopy, WritesTheSameBytesItAlwaysHas)
{
    m_window.SetEvents(GetParam().events);
    m_window.Run(ID_EDIT_SELECT_ALL);
    m_window.Run(ID_EDIT_COPY);
    const std::string strText = m_clipboard.GetString();
    EXPECT_EQ(strText.size(), GetParam().nSize);
    EXPECT_EQ(XXH3_64bits(strText.data(), strText.size()), GetParam().nDigest)
        << std::hex << XXH3_64bits(strText.data(), strText.size());
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Documents, ClipboardCopy,
                         ::testing::Values(SCopyCase{"OneEvent", ScheduleEvents(1), 239, 0x3069ce5e6a0df2be},
                                           SCopyCase{"TenThousandEvents", ScheduleEvents(10000), 2002146, 0xa13d07bf7d88ab71},
                                           SCopyCase{"HostileValues", HostileEvents(), 6232, 0x3a97831459c75ab5},
                                           SCopyCase{"Sample", SampleEvents(), 2503, 0x335964b0892ed118}),
                         [](const auto& info) { return std::string(info.param.pszName); });
} // namespace
