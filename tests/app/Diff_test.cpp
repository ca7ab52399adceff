/*
 * Compares pairs of configuration files through --diff and checks the status and both streams.
 * Equal documents give 0 and no output, differences give 1 with the text, and a file that cannot
 * be read or a wrong number of files gives 2. Most cases are rows of one table, which a single
 * parameterized test writes out as A.CFG and B.CFG and runs; it adds the two heading lines itself,
 * because they hold temporary paths. The tests after it cover failures, a sample against its own
 * resave, the end-of-options mark and file names with control characters.
 */
#include "app/CommandLine.h"
#include "config/TestDirectory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// A plain aggregate, so the rows can be written as brace lists in the order of the fields. The
// error text comes last and has a default, which lets rows that expect no report leave it out.
struct SDiffCase
{
    const char* pszName;
    std::string strA;    // the files, line feeds for their line ends
    std::string strB;
    std::string strDiff; // what follows the --- and +++ lines, nothing when equal
    std::string strErr = ""; // {A} and {B} stand for the files' paths
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. It makes a failing row show by its name; otherwise googletest would fall back to dumping
// the bytes of the object.
void PrintTo(const SDiffCase& diffCase, std::ostream* pStream)
{
    *pStream << diffCase.pszName;
}

// Line 1 of every file is the section header, so an entry's line is easy to count.
std::string Section(const std::string& strBody)
{
    return "[CORVANE]\n" + strBody;
}

const SDiffCase s_cases[] = {
    {"EqualDocuments",
     Section("EVENT(TITLE=Scan;COMMAND=NQUELLSC SYS:;TIME=12:0;TIMEDESC=Daily at 12:00.)\n"),
     Section("EVENT(TITLE=Scan;COMMAND=NQUELLSC SYS:;TIME=12:0;TIMEDESC=Daily at 12:00.)\n"),
     ""},
    {"EqualByMeaningWhateverTheOrderAndTheSpelling",
     "[OTHER]\nA=1\n" +
         Section("EVENT(TITLE=Scan;NOTIFY=A,,B,;TIME=12:00;TIMEDESC=Daily at 12:00.)\n"
                 "EVENT(TITLE=Other;USER=GUEST;TIME=1:0)\n"
                 "CONNECTION(WHEN=NEWUSER+STARTUP;GUARDMODE=WAITIFWINDOWS;STATUS=ON)\n"
                 "ALERT(RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=OFF)\n"
                 "USERLIST(ID=GUEST,SUPERVISOR,GUEST)\n"
                 "RESPONSE(ID=T)\n"
                 "RESPONSE(ID=T;R=1;A=APPLOG,CONSOLE;M=x)\n"),
     Section("\n\n"
             "USERLIST(ID=SUPERVISOR,GUEST)\n"
             "CONNECTION(STATUS=ON;GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;WHEN=STARTUP+NEWUSER)\n"
             "RESPONSE(ID=T)\n"
             "RESPONSE(M=x;ID=T;A=CONSOLE+APPLOG;R=1)\n"
             "EVENT(USER=GUEST;TIME=1:0;TITLE=Other)\n"
             "EVENT(TIME=12:0;\n"
             "      TITLE=Scan;\n"
             "      TIMEDESC=Daily at 12:00.;\n"
             "      NOTIFY=A,B)\n") +
         "[OTHER]\nA=2\n",
     ""},
    {"TimingShowsAsBothDescriptions",
     Section("EVENT(TITLE=Scan;TIME=2:30;TIMEDESC=Daily at 02:30.)\n"),
     Section("\n"
             "EVENT(TITLE=Scan;\n"
             "      DATE=12/25;TIME=9:5;\n"
             "      TIMEDESC=Annually on 25th Dec at 09:05.)\n"),
     "@@ -2 +3 @@ EVENT \"Scan\" (server)\n"
     "-2: timing: Daily at 02:30.\n"
     "+4: timing: Annually on 25th Dec at 09:05.\n"},
    {"AStaleDescriptionCountsWhenTheTimingIsTheSame",
     Section("EVENT(TITLE=Scan;TIME=2:30;TIMEDESC=Daily at 02:30.)\n"),
     Section("EVENT(TITLE=Scan;TIME=2:30;TIMEDESC=At night)\n"),
     "@@ -2 +2 @@ EVENT \"Scan\" (server)\n"
     "-2: TIMEDESC=Daily at 02:30.\n"
     "+2: TIMEDESC=At night\n"},
    {"EveryManagedItemOfAnEvent",
     Section("EVENT(TITLE=Scan;USER=GUEST;COMMAND=QUELLSCN /LOCAL;NOTIFY=A;RESPONSE=QSSTANDARD;TIME=1:0)\n"),
     Section("_EVENT(STATUS=OFF;\n"
             "      TITLE=Scan;\n"
             "      USER=ADMIN;\n"
             "      COMMAND=QUELLSCN C:;\n"
             "      TIME=1:0;\n"
             "      RESPONSE=QSEXTENDED)\n"),
     "@@ -2 +2 @@ EVENT \"Scan\" (workstation)\n"
     "-2: switch: on\n"
     "+2: switch: off\n"
     "-2: USER=GUEST\n"
     "+4: USER=ADMIN\n"
     "-2: COMMAND=QUELLSCN /LOCAL\n"
     "+5: COMMAND=QUELLSCN C:\n"
     "-2: NOTIFY=A\n"
     "+2: NOTIFY=\n"
     "-2: RESPONSE=QSSTANDARD\n"
     "+7: RESPONSE=QSEXTENDED\n"},
    {"OtherItemsCompareAsTextByKey",
     Section("EVENT(GUARDMODE=WAITIFPENDING;NOTIFYU=SUPERVISOR;TITLE=Scan;TIME=1:0;X=1;X=2)\n"),
     Section("EVENT(TITLE=Scan;\n"
             "      X=1;\n"
             "      TIME=1:0;\n"
             "      GUARDMODE=WAITIFPENDING+WAITIFWINDOWS)\n"),
     "@@ -2 +2 @@ EVENT \"Scan\" (server)\n"
     "-2: GUARDMODE=WAITIFPENDING\n"
     "+5: GUARDMODE=WAITIFPENDING+WAITIFWINDOWS\n"
     "-2: NOTIFYU=SUPERVISOR\n"
     "-2: X=2\n"},
    {"EventsOnlyInOneAreListedWhole",
     Section("EVENT(TITLE=Old;\n"
             "      TIME=1:0)\n"
             "EVENT(TITLE=Kept;TIME=1:0)\n"),
     Section("EVENT(TITLE=Kept;TIME=1:0)\n"
             "EVENT(TITLE=New;USER=GUEST;\n"
             "      DAY=3)\n"),
     "@@ -2 +0 @@ EVENT \"Old\" (server)\n"
     "-2: TITLE=Old\n"
     "-3: TIME=1:0\n"
     "@@ -0 +3 @@ EVENT \"New\" (workstation)\n"
     "+3: TITLE=New\n"
     "+3: USER=GUEST\n"
     "+4: DAY=3\n"},
    {"WhereAnEventRunsIsPartOfWhichEventItIs",
     Section("EVENT(TITLE=Scan;TIME=1:0)\n"),
     Section("EVENT(TITLE=Scan;USER=;TIME=1:0)\n"),
     "@@ -2 +0 @@ EVENT \"Scan\" (server)\n"
     "-2: TITLE=Scan\n"
     "-2: TIME=1:0\n"
     "@@ -0 +2 @@ EVENT \"Scan\" (workstation)\n"
     "+2: TITLE=Scan\n"
     "+2: USER=\n"
     "+2: TIME=1:0\n"},
    {"RepeatedTitlesMatchByTheirPlaceAmongThatTitle",
     Section("EVENT(TITLE=Backup;COMMAND=NQUELLSC SYS:)\n"
             "EVENT(TITLE=Other)\n"
             "EVENT(TITLE=Backup;COMMAND=NQUELLSC VOL1:)\n"),
     Section("EVENT(TITLE=Backup;COMMAND=NQUELLSC SYS:)\n"
             "EVENT(TITLE=Backup;COMMAND=NQUELLSC VOL2:)\n"
             "EVENT(TITLE=Other)\n"
             "EVENT(TITLE=Backup;COMMAND=NQUELLSC VOL3:)\n"),
     "@@ -4 +3 @@ EVENT \"Backup\" (server) #2\n"
     "-4: COMMAND=NQUELLSC VOL1:\n"
     "+3: COMMAND=NQUELLSC VOL2:\n"
     "@@ -0 +5 @@ EVENT \"Backup\" (server) #3\n"
     "+5: TITLE=Backup\n"
     "+5: COMMAND=NQUELLSC VOL3:\n"},
    {"MonitorsByItemWithTheirSwitches",
     Section("CONNECTION(WHEN=NEWUSER;RTIMEOUT=5;INCLUDE=STAFF)\n"
             "_FILEACCESS(STATUS=OFF;SCANON=READWRITE;ALERTMSG=found %virusname%)\n"),
     Section("_CONNECTION(WHEN=STARTUP;\n"
             "           RTIMEOUT=1:30;\n"
             "           STATUS=OFF;\n"
             "           INCLUDE=STAFF)\n"
             "FILEACCESS(SCANON=readonly;ALERTMSG=found %virusname% at %time%;STATUS=ON)\n"),
     "@@ -3 +6 @@ FILEACCESS\n"
     "-3: switch: off\n"
     "+6: switch: on\n"
     "-3: SCANON=READWRITE\n"
     "+6: SCANON=NONE\n"
     "-3: ALERTMSG=found %virusname%\n"
     "+6: ALERTMSG=found %virusname% at %time%\n"
     "@@ -2 +2 @@ CONNECTION\n"
     "-2: switch: on\n"
     "+4: switch: off\n"
     "-2: WHEN=NEWUSER\n"
     "+2: WHEN=STARTUP\n"
     "-2: RTIMEOUT=5\n"
     "+3: RTIMEOUT=90\n"},
    {"AnEventIsSwitchedOffByItsOwnStatusItemOnlyNotByTextInAValue",
     Section("EVENT(TITLE=Run STATUS=OFF now;TIME=1:0;TIMEDESC=Daily at 01:00.;XSTATUS=OFF)\n"),
     Section("_EVENT(TITLE=Run STATUS=OFF now;TIME=1:0;TIMEDESC=Daily at 01:00.;XSTATUS=OFF;STATUS=OFF)\n"),
     "@@ -2 +2 @@ EVENT \"Run STATUS=OFF now\" (server)\n"
     "-2: switch: on\n"
     "+2: switch: off\n"},
    {"AMonitorTheFileDoesNotHoldIsItsDefault",
     Section(""),
     Section("MOUNT(RESPONSE=QSSTANDARD;WHEN=ANYVOLMOUNT+STARTUP;NOTIFY=SUPERVISOR;COMMAND=NQUELLSC %VOLID /MUTANTS;"
             "STATUS=OFF)\n"),
     "@@ -0 +2 @@ MOUNT\n"
     "-0: COMMAND=NQUELLSC %VOLID\n"
     "+2: COMMAND=NQUELLSC %VOLID /MUTANTS\n"},
    {"UserAndVolumeListsAsSetsOfNames",
     Section("USERLIST(ID=GUEST,SUPERVISOR,JSMITH)\n"
             "VOLUMELIST(VOLUMES=SYS:,VOL1:)\n"),
     Section("VOLUMELIST(VOLUMES=VOL1:,SYS:)\n"
             "USERLIST(ID=SUPERVISOR,ADMIN,GUEST)\n"),
     "@@ -2 +3 @@ USERLIST\n"
     "-2: user JSMITH\n"
     "+3: user ADMIN\n"},
    {"GlobalDefaultsAsText",
     Section("GLOBAL(CONBASETIMEOUT=2000;CONPROPTIMEOUT=1000)\n"
             "DEFAULTUSER(NAME=GUEST)\n"),
     Section("GLOBAL(CONPROPTIMEOUT=1000;\n"
             "       CONBASETIMEOUT=3000)\n"),
     "@@ -3 +0 @@ DEFAULTUSER\n"
     "-3: NAME=GUEST\n"
     "@@ -2 +2 @@ GLOBAL\n"
     "-2: CONBASETIMEOUT=2000\n"
     "+3: CONBASETIMEOUT=3000\n"},
    {"ResponseTablesByNameThenEntriesByResult",
     Section("RESPONSE(ID=T)\n"
             "RESPONSE(ID=OLD)\n"
             "RESPONSE(ID=T;R=1;A=APPLOG;M=Problem)\n"
             "RESPONSE(ID=T;R=2;A=APPLOG+CONSOLE;M=Virus)\n"
             "RESPONSE(ID=T;R=3;A=;M=Gone)\n"
             "RESPONSE(ID=OLD;R=0;A=;M=x)\n"),
     Section("RESPONSE(ID=T)\n"
             "RESPONSE(ID=NEW)\n"
             "RESPONSE(ID=T;R=2;A=CONSOLE+HOLD;M=Virus)\n"
             "RESPONSE(ID=T;\n"
             "         R=1;\n"
             "         M=A problem;\n"
             "         A=APPLOG)\n"
             "RESPONSE(ID=T;R=4;A=HOLD;M=Added)\n"),
     "@@ -4 +5 @@ RESPONSE T R=1\n"
     "-4: M=Problem\n"
     "+7: M=A problem\n"
     "@@ -5 +4 @@ RESPONSE T R=2\n"
     "-5: A=APPLOG+CONSOLE\n"
     "+4: A=CONSOLE+HOLD\n"
     "@@ -6 +0 @@ RESPONSE T R=3\n"
     "-6: ID=T\n"
     "-6: R=3\n"
     "-6: A=\n"
     "-6: M=Gone\n"
     "@@ -0 +9 @@ RESPONSE T R=4\n"
     "+9: ID=T\n"
     "+9: R=4\n"
     "+9: A=HOLD\n"
     "+9: M=Added\n"
     "@@ -3 +0 @@ RESPONSE OLD\n"
     "-3: ID=OLD\n"
     "@@ -7 +0 @@ RESPONSE OLD R=0\n"
     "-7: ID=OLD\n"
     "-7: R=0\n"
     "-7: A=\n"
     "-7: M=x\n"
     "@@ -0 +3 @@ RESPONSE NEW\n"
     "+3: ID=NEW\n"},
    {"ARefusedDuplicateEntryTakesNoLine",
     Section("RESPONSE(ID=T)\n"
             "RESPONSE(ID=T;R=1;A=;M=a)\n"
             "RESPONSE(ID=T;R=1;A=;M=b)\n"
             "RESPONSE(ID=T;R=2;A=;M=c)\n"),
     Section("RESPONSE(ID=T)\n"
             "RESPONSE(ID=T;R=2;A=;M=d)\n"),
     "@@ -3 +0 @@ RESPONSE T R=1\n"
     "-3: ID=T\n"
     "-3: R=1\n"
     "-3: A=\n"
     "-3: M=a\n"
     "@@ -5 +3 @@ RESPONSE T R=2\n"
     "-5: M=c\n"
     "+3: M=d\n",
     "{A}: 1 problem found while reading (--check lists them)\n"},
    {"AValueOverLinesStaysOnOneLine",
     Section("EVENT(TITLE=Scan;COMMAND=NQUELLSC\n"
             "   SYS:)\n"),
     Section("EVENT(TITLE=Scan;COMMAND=NQUELLSC SYS:)\n"),
     "@@ -2 +2 @@ EVENT \"Scan\" (server)\n"
     "-2: COMMAND=NQUELLSC\\n   SYS:\n"
     "+2: COMMAND=NQUELLSC SYS:\n"},
};

class DiffCases : public testing::TestWithParam<SDiffCase>
{
protected:
    // Made anew for each row, so the same two file names can be used every time.
    CTestDirectory m_dir;
};

TEST_P(DiffCases, PrintsEachDifferenceUnderItsEntryWithItsLines)
{
    const SDiffCase& diffCase = GetParam();
    const std::string strA = m_dir / "A.CFG";
    const std::string strB = m_dir / "B.CFG";
    // The rows are written with bare line feeds and get the line ends of a real file here. Line
    // numbers stay as counted in the row.
    WriteFileBytes(strA, WithCrLf(diffCase.strA));
    WriteFileBytes(strB, WithCrLf(diffCase.strB));
    // Kept apart because a report about reading a file must not get into the difference text.
    std::ostringstream out, err;
    int nStatus = RunCommandLine({"--diff", strA, strB}, out, err);
    // For equal documents not even the two headings may be printed. Equality goes by meaning: the
    // row with reordered items, repeated names and 12:00 against 12:0 ends up here as well.
    if (diffCase.strDiff.empty())
    {
        EXPECT_EQ(nStatus, 0);
        EXPECT_EQ(out.str(), "");
    }
    else
    {
        EXPECT_EQ(nStatus, 1);
        // Values are expected in their normalized form, not always as the file spells them: in the
        // monitor row RTIMEOUT=1:30 must come out as 90.
        EXPECT_EQ(out.str(), "--- " + strA + "\n+++ " + strB + "\n" + diffCase.strDiff);
    }
    // A copy, because the parameter is const and the marks are replaced in place.
    std::string strErr = diffCase.strErr;
    // Each mark is replaced until none is found. "{A}: 1 problem..." matches at 0, its three
    // characters become the path of A.CFG, and the next search ends the loop. This relies on the
    // path not containing the mark itself.
    for (const auto& [strMark, strPath] : {std::pair{std::string("{A}"), strA}, std::pair{std::string("{B}"), strB}})
        for (std::size_t n; (n = strErr.find(strMark)) != std::string::npos;)
            strErr.replace(n, strMark.size(), strPath);
    // Compared for every row, so an unexpected report fails a row that gives no error text.
    EXPECT_EQ(err.str(), strErr);
}

// The row's name becomes the end of the test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Diff, DiffCases, testing::ValuesIn(s_cases),
                         [](const testing::TestParamInfo<SDiffCase>& info) { return info.param.pszName; });

// A is readable and B is missing, so the headings could in principle be printed before the failure
// is noticed. The empty output shows that nothing is written until both files have been read.
TEST(Diff, AFileThatCannotBeReadIsTroubleWithItsReason)
{
    CTestDirectory dir;
    const std::string strA = dir / "A.CFG";
    WriteFileBytes(strA, "[CORVANE]\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--diff", strA, dir / "MISSING.CFG"}, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), dir / "MISSING.CFG" + ": cannot read: No such file or directory\n");
}

TEST(Diff, NeedsExactlyTwoFiles)
{
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine({"--diff", "A.CFG"}, out, err), 2);
    // Just the first line is compared; what follows it on the error stream is left open.
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "ncvedit: --diff needs exactly two FILEs");
}

TEST(Diff, TheSampleAgainstItsResaveIsEqual)
{
    CTestDirectory dir;
    const std::string strCopy = dir / "SERVER1.CFG";
    // The resave rewrites its file in place and puts a backup beside it, so it works on a copy and
    // the sample stays as it is.
    WriteFileBytes(strCopy, ReadFileBytes(NCV_SAMPLES_DIR "/SERVER1.CFG"));
    std::ostringstream out, err;
    // Has to succeed before going on: without the resave there is no SERVER1.001 for the next line
    // to read.
    ASSERT_EQ(RunCommandLine({"--resave", strCopy}, out, err), 0);
    // The backup holds the bytes from before the save, so this compares the document with what
    // saving made of it. The layout may change, but the meaning may not.
    EXPECT_EQ(RunCommandLine({"--diff", dir / "SERVER1.001", strCopy}, out, err), 0) << out.str();
    // The stream served both runs, so this also shows that the resave printed nothing.
    EXPECT_EQ(out.str(), "");
}
} // namespace

namespace
{
TEST(Diff, TakesFilesWhoseNamesBeginWithADashAfterTheEndOfOptions)
{
    CTestDirectory dir;
    const std::string strA = (dir.Path() / "-A.CFG").string();
    const std::string strB = (dir.Path() / "-B.CFG").string();
    WriteFileBytes(strA, "[CORVANE]\r\nEVENT(TITLE=Scan;TIME=1:0)\r\n");
    WriteFileBytes(strB, "[CORVANE]\r\nEVENT(TITLE=Scan;TIME=2:0)\r\n");
    std::ostringstream out, err;
    // The "--" must not be counted as a file, since --diff accepts exactly two.
    EXPECT_EQ(RunCommandLine({"--diff", "--", strA, strB}, out, err), 1) << err.str();
    // Neither file has a TIMEDESC, so the wording has to come from TIME itself: 1:0 becomes "Daily
    // at 01:00." and 2:0 becomes "Daily at 02:00."
    EXPECT_NE(out.str().find("-2: timing: Daily at 01:00.\n+2: timing: Daily at 02:00.\n"), std::string::npos);
    // New streams, because the first ones already hold the difference text.
    std::ostringstream json, jsonErr;
    // Here the mark follows a second option, so it must end the options wherever they stop and not
    // just in second place.
    EXPECT_EQ(RunCommandLine({"--list", "--json", "--", strA}, json, jsonErr), 0) << jsonErr.str();
    EXPECT_NE(json.str().find("\"title\":\"Scan\""), std::string::npos);
}

TEST(Diff, NamesWithControlCharactersStayOnTheirLines)
{
    CTestDirectory dir;
    // The name holds a real line feed. The file is not created, so the name gets into an error
    // message.
    const std::string strA = dir / "A\nB.CFG";
    std::ostringstream out, err;
    // The same missing file is given twice and must be reported twice, so the first failure does
    // not stop the second file from being tried.
    EXPECT_EQ(RunCommandLine({"--diff", strA, strA}, out, err), 2);
    // The line feed must come out as a backslash and an "n", which keeps each report on one line.
    // The slash binds tighter than the plus, so each whole report is appended to the directory's
    // path before the two are joined.
    EXPECT_EQ(err.str(), dir / "A\\nB.CFG: cannot read: No such file or directory\n" +
                             dir / "A\\nB.CFG: cannot read: No such file or directory\n");
}
} // namespace
