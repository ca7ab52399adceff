/*
 * Checks what --list prints by working out the same text a second way. The expected list comes
 * from opening the file in a document and formatting its events and then its monitors, and the
 * printed list must equal it byte for byte. The error text must equal what --check prints for the
 * same file. The cases are the sample and fixture directories, short sections written to a
 * temporary directory, and a file without the section; a missing file is compared with fixed text.
 */
#include "app/CommandLineRun.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "schedule/EventLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// What --list prints when it lists the document the file opens into.
std::string ListOfTheDocument(const std::string& strFile)
{
    // Declared before the document, so it is destroyed after the document that was given its
    // address.
    CReportList sink;
    CZelDoc doc;
    doc.SetReportSink(&sink);
    doc.OnOpenDocument(strFile);
    std::string strList;
    // The index counts from 0 and the printed number from 1, so the event at index 0 gets number
    // 1.
    for (std::size_t i = 0; i < doc.GetEventList().size(); ++i)
        strList += BuildEventLine(doc.GetEventList()[i], i + 1) + '\n';
    for (const std::string& strLine : BuildMonitorLines(doc))
        strList += strLine + '\n';
    return strList;
}

// The list made while the file is read must be the one the whole document
// gives, with the reports --check prints, and no event left in memory out of
// the list's numbering.
void ExpectListOfTheDocument(const std::string& strFile)
{
    SCOPED_TRACE(strFile);
    // The status of --check is not compared: it is 1 for a file with problems, while --list must
    // return 0 for the same file.
    SRun list = RunNcvedit({"--list", strFile});
    SRun check = RunNcvedit({"--check", strFile});
    EXPECT_EQ(list.nStatus, 0);
    EXPECT_EQ(list.strOut, ListOfTheDocument(strFile));
    EXPECT_EQ(list.strErr, check.strErr);
}

TEST(CommandLineListing, EverySampleAndFixtureListsAsItsDocument)
{
    std::vector<fs::path> files;
    for (const char* pszDir : {NCV_SAMPLES_DIR, NCV_FIXTURES_DIR})
        for (const auto& entry : fs::directory_iterator(pszDir))
            files.push_back(entry.path());
    // With no files found the loop below would pass without comparing anything. The two are
    // counted over both directories together.
    ASSERT_GE(files.size(), 2u);
    for (const fs::path& file : files)
        ExpectListOfTheDocument(file.string());
}

struct SListCase
{
    const char* pszName;
    std::string strSection; // after "[CORVANE]\r\n"
};

class CommandLineListingCases : public testing::TestWithParam<SListCase>
{
};

// Events the reader keeps, drops or leaves alone, each counted as the
// schedule window counts them.
TEST_P(CommandLineListingCases, ListsAsItsDocument)
{
    CTestDirectory dir;
    const std::string strFile = dir / "L.CFG";
    WriteFileBytes(strFile, "[CORVANE]\r\n" + GetParam().strSection);
    ExpectListOfTheDocument(strFile);
}

// Indices divisible by 4 start as a switched-off _EVENT with a USER, the rest as a plain EVENT.
// With 1203 events that makes 301 switched-off ones, and the last title is "Event 1202" on number
// 1203.
std::string ManyEvents(int nEvents)
{
    std::string strText;
    for (int i = 0; i < nEvents; ++i)
        strText += std::string(i % 4 == 0 ? "_EVENT(USER=U;STATUS=OFF;" : "EVENT(") + "TITLE=Event " +
                   std::to_string(i) + ";TIMEDESC=Daily at 12:00.;COMMAND=LOAD X)\r\n";
    return strText;
}

// Each row's name becomes part of a test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineListingCases,
    testing::Values(
        SListCase{"SwitchedOffAndWorkstation", "_EVENT(USER=BOB;STATUS=OFF;TITLE=Off)\r\nEVENT(TITLE=On)\r\n"},
        SListCase{"EmptyAndItemlessEventsStoreNothing",
                  "EVENT()\r\nEVENT(<EMPTY>)\r\nEVENT(TITLE=Kept)\r\nEVENT(=dropped)\r\nEVENT(TITLE=Second)\r\n"},
        SListCase{"DroppedItemsNoted", "EVENT(TITLE=A;=x;TIMEDESC=Now)\r\n"},
        SListCase{"EntryOpenAtTheSectionEnd", "EVENT(TITLE=A)\r\nEVENT(TITLE=B;\r\n[OTHER]\r\nEVENT(TITLE=C)\r\n"},
        SListCase{"EntryReopened", "EVENT(TITLE=A;\r\nEVENT(TITLE=B)\r\n"},
        SListCase{"CommentsAndUnknownEntries", "# EVENT(TITLE=Not)\r\nUNKNOWN(TITLE=No)\r\nEVENT(TITLE=Yes)\r\n"},
        SListCase{"MonitorsAndTablesBetweenEvents",
                  "EVENT(TITLE=A)\r\nALERT(RESPONSE=INTERNAL)\r\nRESPONSE(ID=T;1=A)\r\nRESPONSE(ID=T;1=A)\r\n"
                  "EVENT(TITLE=B)\r\n_MOUNT(STATUS=OFF)\r\n"},
        SListCase{"NumbersPast999", ManyEvents(1203)},
        SListCase{"NoEvents", "CONNECTION(STATUS=ON)\r\n"}),
    [](const testing::TestParamInfo<SListCase>& info) { return std::string(info.param.pszName); });

TEST(CommandLineListing, FileWithoutTheSectionOrFileListsNothingOfIt)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "NONE.CFG", "[OTHER]\r\nEVENT(TITLE=A)\r\n");
    ExpectListOfTheDocument(dir / "NONE.CFG");

    // There is no document to compare with here, so the status, the empty list and the reason are
    // spelled out.
    SRun missing = RunNcvedit({"--list", dir / "MISSING.CFG"});
    EXPECT_EQ(missing.nStatus, 2);
    EXPECT_EQ(missing.strOut, "");
    EXPECT_EQ(missing.strErr, dir / "MISSING.CFG" + ": cannot read: No such file or directory\n");
}
} // namespace
