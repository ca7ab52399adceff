/*
 * Runs the command line in this process on files in a temporary directory and compares status,
 * output and error text exactly. Status 0 means success, 1 a problem found in a file or a failed
 * save, and 2 a file that cannot be read or wrong use. Most tests write a file, run one option and
 * look at the streams; those that save also look at the bytes and backups left in the directory.
 * The test of a file changed during a save breaks in through a save-step hook, which it has to
 * remove again afterwards.
 */
#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "config/TestDirectory.h"
#include "config/WorkedExample.h"
#include "platform/SafeSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// googletest builds a new fixture for each test, so each starts with a directory of its own and
// backup numbers begin again at 001.
class CommandLine : public testing::Test
{
protected:
    std::string Path(const std::string& strName) const { return m_dir / strName; }
    CTestDirectory m_dir;
};

TEST_F(CommandLine, ModeIsChosenByALeadingOption)
{
    // The first argument decides: an unknown option still selects the mode, while a file name in
    // front of --check does not.
    EXPECT_TRUE(IsCommandLineMode({"--check", "A.CFG"}));
    EXPECT_TRUE(IsCommandLineMode({"-x"}));
    EXPECT_FALSE(IsCommandLineMode({}));
    EXPECT_FALSE(IsCommandLineMode({"SERVER1.CFG", "--check"}));
}

TEST_F(CommandLine, CheckOfACleanFileSaysNothing)
{
    WriteFileBytes(Path("OK.CFG"), WithCrLf(NEW_DOCUMENT_FILE));
    SRun run = RunNcvedit({"--check", Path("OK.CFG")});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.strOut, "");
    EXPECT_EQ(run.strErr, "");
}

TEST_F(CommandLine, CheckReportsEveryProblemOnALineOfItsOwn)
{
    WriteFileBytes(Path("BAD.CFG"), "[CORVANE]\r\n"
                                    "RESPONSE(ID=T)\r\n"
                                    "RESPONSE(ID=T;R=1;\r\n"
                                    "         M=a)\r\n"
                                    "RESPONSE(ID=T;R=1;M=b)\r\n"
                                    "EVENT(A=1;\r\n"
                                    "EVENT(B=2)\r\n"
                                    "ALERT(A=1;\r\n"
                                    "[NEXT]\r\n");
    WriteFileBytes(Path("NONE.CFG"), "no section\n");
    SRun run = RunNcvedit({"--check", Path("BAD.CFG"), Path("NONE.CFG")});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strOut, "");
    EXPECT_EQ(run.strErr,
              Path("BAD.CFG") + ":5: Duplicate Response Table Entry! An entry with result \"R=1\" already "
                                "exists in table T.  The duplicate entry will be ignored.\n" +
                  Path("BAD.CFG") + ":7: Missing end of section! Unexpected '(' found in line: EVENT(B=2) "
                                    "The previous section, \"EVENT\", will be discarded.\n" +
                  Path("BAD.CFG") + ":8: Missing end of section! The section \"ALERT\" is not closed before "
                                    "the [CORVANE] section ends. The section will be discarded.\n" +
                  Path("NONE.CFG") + ":1: Section header [CORVANE] not found.  Possibly not a NetWare "
                                     "Corvane Configration File.\n");
}

TEST_F(CommandLine, CheckNamesEveryItemReadingLeavesOutWithItsLine)
{
    WriteFileBytes(Path("KEYS.CFG"), "[CORVANE]\r\n"
                                     "EVENT(x=E)\r\n"
                                     "EVENT(TITLE=Kept;\r\n"
                                     "      =A;\r\n"
                                     "      <EMPTY>)\r\n");
    SRun run = RunNcvedit({"--check", Path("KEYS.CFG")});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strErr,
              Path("KEYS.CFG") + ":2: The item \"x=E\" of EVENT was left out: it has no key in front of its \"=\".\n" +
                  Path("KEYS.CFG") + ":4: The item \"=A\" of EVENT was left out: it has no key in front of its \"=\".\n");
}

TEST_F(CommandLine, CheckOfAnUnreadableFileGivesTheReasonAndGoesOn)
{
    WriteFileBytes(Path("NONE.CFG"), "");
    SRun run = RunNcvedit({"--check", Path("MISSING.CFG"), Path("NONE.CFG")});
    // The unreadable file sets the status to 2, and the problem found in the next file does not
    // lower it to 1.
    EXPECT_EQ(run.nStatus, 2);
    EXPECT_EQ(run.strErr, Path("MISSING.CFG") + ": cannot read: No such file or directory\n" + Path("NONE.CFG") +
                              ": Section header [CORVANE] not found.  Possibly not a NetWare Corvane "
                              "Configration File.\n");
}

TEST_F(CommandLine, ListPrintsTheScheduleLinesThenTheMonitors)
{
    WriteFileBytes(Path("L.CFG"), "[CORVANE]\r\n"
                                  "EVENT(TITLE=Server Event;\r\n      TIMEDESC=Daily at 12:00.)\r\n"
                                  "_EVENT(USER=BOB;\r\n       STATUS=OFF;\r\n       TITLE=User [x])\r\n"
                                  "ALERT(RESPONSE=INTERNAL)\r\n"
                                  "_MOUNT(STATUS=OFF)\r\n");
    SRun run = RunNcvedit({"--list", Path("L.CFG")});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.strErr, "");
    // The USER item brings the <w> mark, and STATUS=OFF leaves no trace in the event's line. A
    // missing TIMEDESC leaves its column empty but keeps the tabs. Connections and File Access are
    // not in the file and show as Off; the ALERT without a STATUS shows as On.
    EXPECT_EQ(run.strOut, "\t001 - Server Event\tDaily at 12:00.\t\n"
                          "<w>\t002 - User [x]\t\t\n"
                          "Connections: Off\nAlerts: On\nFile Access: Off\nVolumes: Off\n");
}

TEST_F(CommandLine, NewWritesTheNewDocument)
{
    SRun run = RunNcvedit({"--new", Path("N.CFG")});
    EXPECT_EQ(run.nStatus, 0);
    // Joining the two streams lets one comparison show that both are empty.
    EXPECT_EQ(run.strOut + run.strErr, "");
    EXPECT_EQ(ReadFileBytes(Path("N.CFG")), WithCrLf(NEW_DOCUMENT_FILE));
}

TEST_F(CommandLine, ResaveKeepsANumberedBackup)
{
    WriteFileBytes(Path("R.CFG"), WithCrLf(NEW_DOCUMENT_FILE));
    SRun run = RunNcvedit({"--resave", Path("R.CFG")});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.strOut + run.strErr, "");
    // The backup takes the number in place of the extension and holds the bytes from before the
    // save.
    EXPECT_EQ(ReadFileBytes(Path("R.001")), WithCrLf(NEW_DOCUMENT_FILE));
    std::string strSaved = ReadFileBytes(Path("R.CFG"));
    EXPECT_NE(strSaved.find("\r\nDEFAULTUSER()\r\n"), std::string::npos);

    // R.001 exists by now, so the second run has to move on to R.002 and not reuse the first
    // backup.
    run = RunNcvedit({"--resave", Path("R.CFG")});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_TRUE(fs::exists(Path("R.002"))) << "each run is a new document with its own backup";
}

TEST_F(CommandLine, FailedSaveIsReportedWithStatusOne)
{
    // The directories in the path do not exist, and saving does not create them.
    SRun run = RunNcvedit({"--new", Path("NO/DIR/N.CFG")});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strErr, Path("NO/DIR/N.CFG") + ": cannot save: No such file or directory\n");

    // The read fails before anything is saved, so the status is 2 and no empty file appears under
    // that name.
    run = RunNcvedit({"--resave", Path("MISSING.CFG")});
    EXPECT_EQ(run.nStatus, 2);
    EXPECT_EQ(run.strErr, Path("MISSING.CFG") + ": cannot read: No such file or directory\n");
    EXPECT_FALSE(fs::exists(Path("MISSING.CFG")));
}

// Another program adds a line to the file while the resave runs.
std::string g_strAppendTo;

// Runs inside the save, once the document has been read, so the file on disk no longer matches
// what the run loaded.
int AppendWhileSaving(ESaveStep eStep)
{
    if (eStep == ESaveStep::CreateTemp)
    {
        // Opened for appending without truncation, so the bytes already in the file stay and the
        // new line goes after them.
        int fd = ::open(g_strAppendTo.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        // Ten bytes: eight for "; theirs" and two for the line end, without the terminating zero.
        static_cast<void>(::write(fd, "; theirs\r\n", 10));
        ::close(fd);
    }
    return 0;
}

TEST_F(CommandLine, ResaveRefusesAFileAnotherProgramChanged)
{
    const std::string strOriginal = "[CORVANE]\r\nEVENT(TITLE=Old)\r\n";
    WriteFileBytes(Path("F.CFG"), strOriginal);
    g_strAppendTo = Path("F.CFG");
    SetSaveStepHook(&AppendWhileSaving);
    SRun run = RunNcvedit({"--resave", Path("F.CFG")});
    // The hook stays set for the whole process, so without this a later test that saves would
    // append to the file too.
    SetSaveStepHook(nullptr);
    EXPECT_EQ(run.nStatus, 1);
    // The path stands twice: once as the prefix of the error line and once as the start of the
    // message itself. The question gets no answer here, and the run counts as refused.
    EXPECT_EQ(run.strErr, Path("F.CFG") + ": " + Path("F.CFG") +
                              " has been changed by another program since it was last opened or saved. Save over it?\n");
    // The added line must survive, and no backup may be left from the refused save.
    EXPECT_EQ(ReadFileBytes(Path("F.CFG")), strOriginal + "; theirs\r\n");
    EXPECT_FALSE(fs::exists(Path("F.001")));
}

TEST_F(CommandLine, HelpVersionAndWrongUse)
{
    SRun run = RunNcvedit({"--version"});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.strOut, "ncvedit 1.2\n");

    run = RunNcvedit({"--help"});
    EXPECT_EQ(run.nStatus, 0);
    // A search from position 0 that must also match at 0 is a prefix test, so the rest of the help
    // text can change freely.
    EXPECT_EQ(run.strOut.rfind("Usage: ncvedit", 0), 0u);
    EXPECT_EQ(run.strErr, "");

    struct SWrong
    {
        std::vector<std::string> args;
        std::string strProblem;
    };
    // Each row gives the first error line. The usage text must follow it directly on the error
    // stream, with status 2 and nothing on the output.
    for (const SWrong& wrong : std::vector<SWrong>{
             {{"--frobnicate"}, "ncvedit: unknown option '--frobnicate'\n"},
             {{"--check"}, "ncvedit: --check needs at least one FILE\n"},
             {{"--list", "A", "B"}, "ncvedit: --list needs exactly one FILE\n"},
             {{"--new"}, "ncvedit: --new needs exactly one FILE\n"},
             {{"--version", "A"}, "ncvedit: --version takes no FILE\n"}})
    {
        run = RunNcvedit(wrong.args);
        EXPECT_EQ(run.nStatus, 2) << wrong.strProblem;
        EXPECT_EQ(run.strOut, "") << wrong.strProblem;
        EXPECT_EQ(run.strErr.rfind(wrong.strProblem + "Usage: ncvedit", 0), 0u) << run.strErr;
    }
}
} // namespace
