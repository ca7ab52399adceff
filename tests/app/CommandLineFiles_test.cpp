// The command line given files that are not what they seem: devices, pipes,
// files without the section, a byte order mark, names with line breaks or a
// leading '-', a file-size limit. Each gets a clear message and loses nothing.
#include "app/CommandLine.h"
#include "app/CommandLineRun.h"
#include "config/ChildProcess.h"
#include "config/TestDirectory.h"
#include "config/WorkedExample.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Has a comment ahead of the section and CR LF line ends, so a comparison of bytes shows any
// rewriting.
const std::string ORIGINAL = "; kept\r\n[CORVANE]\r\nEVENT(TITLE=Old)\r\n";

class CommandLineFiles : public testing::Test
{
protected:
    std::string Path(const std::string& strName) const { return m_dir / strName; }
    // The whole directory, so that a stray backup or temporary file shows up too.
    std::vector<std::string> Names() const { return SortedNamesIn(m_dir.Path()); }
    CTestDirectory m_dir;
};

TEST_F(CommandLineFiles, NewAndResaveRefuseADeviceNodeAndLeaveIt)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to make a device node";
    const std::string strNode = Path("NULL.CFG");
    // Being root may not be enough, as a container or a mount can still forbid it; then the test
    // is skipped, not failed.
    if (::mknod(strNode.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    // Both options work on the same node, so the second round also relies on the first having left
    // it alone.
    for (const char* pszOption : {"--new", "--resave"})
    {
        SCOPED_TRACE(pszOption);
        SRun run = RunNcvedit({pszOption, strNode});
        EXPECT_NE(run.nStatus, 0);
        EXPECT_NE(run.strErr.find(strNode + ": cannot "), std::string::npos) << run.strErr;
        EXPECT_NE(run.strErr.find("not a regular file"), std::string::npos) << run.strErr;
        struct stat st;
        ASSERT_EQ(::lstat(strNode.c_str(), &st), 0);
        // Type and device number together: a save that put a regular file under this name would
        // fail the first half.
        EXPECT_TRUE(S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3));
        EXPECT_EQ(Names(), std::vector<std::string>{"NULL.CFG"}) << "no backup of a device";
    }
}

TEST_F(CommandLineFiles, CheckAndListOfPipesAndEndlessDevicesEndAtOnce)
{
    // Opening a pipe for reading waits until somebody writes, and nobody does here; the two
    // devices never come to an end. The alarm turns such a wait into a failure by ending the
    // process.
    ASSERT_EQ(::mkfifo(Path("PIPE.CFG").c_str(), 0666), 0);
    ::alarm(20); // today's hang would end the test here
    for (const std::string& strFile : {Path("PIPE.CFG"), std::string("/dev/zero"), std::string("/dev/urandom")})
    {
        SCOPED_TRACE(strFile);
        SRun run = RunNcvedit({"--check", strFile});
        // Status 2 means that the file could not be read; one that was read but has no section
        // gives 1.
        EXPECT_EQ(run.nStatus, 2);
        EXPECT_EQ(run.strErr, strFile + ": cannot read: not a regular file\n");
        run = RunNcvedit({"--list", strFile});
        EXPECT_EQ(run.nStatus, 2);
        EXPECT_EQ(run.strOut, "");
    }
    // Still under the alarm, since a resave has to read the file first and could wait just as
    // long.
    SRun run = RunNcvedit({"--resave", Path("PIPE.CFG")});
    EXPECT_EQ(run.nStatus, 2);
    ::alarm(0);
    EXPECT_EQ(Names(), std::vector<std::string>{"PIPE.CFG"});
}

TEST_F(CommandLineFiles, ResaveUnderAFileSizeLimitFailsLikeAFullDisk)
{
    std::string strBig = "[CORVANE]\r\n";
    for (int i = 0; i < 500; ++i)
        strBig += "EVENT(TITLE=event " + std::to_string(i) + ";COMMAND=NQUELLSC SYS:)\r\n";
    WriteFileBytes(Path("BIG.CFG"), strBig);
    // The limit is set in a child process, because a lowered hard limit cannot be raised again
    // without privilege and would hold for every later test.
    SChildEnd end = RunChild([&] {
        struct rlimit limit;
        // Exactly the size of the file: a plain copy still fits, but the rewritten events, with a
        // line and indentation for each item, do not.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(strBig.size());
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return std::string("cannot set a limit");
        SRun run = RunNcvedit({"--resave", Path("BIG.CFG")});
        // Handed back as text, because a failed check inside the child would not reach this
        // process.
        return std::to_string(run.nStatus) + " " + run.strErr;
    });
    // Comes first, as going past the limit raises a signal that ends a process which does not
    // ignore it; the text would then be missing for another reason.
    ASSERT_TRUE(end.Exited()) << "ended by signal " << (WIFSIGNALED(end.nStatus) ? WTERMSIG(end.nStatus) : 0);
    EXPECT_EQ(end.strText, "1 " + Path("BIG.CFG") + ": cannot save: File too large\n");
    // The old file is whole and alone in its directory: the failed save left neither a part of the
    // new text nor a backup.
    EXPECT_EQ(ReadFileBytes(Path("BIG.CFG")), strBig);
    EXPECT_EQ(Names(), std::vector<std::string>{"BIG.CFG"});
}

TEST_F(CommandLineFiles, ByteOrderMarkBeforeTheSectionIsReadAsNothingAndWrittenBack)
{
    const std::string BOM = "\xEF\xBB\xBF";
    // Here the mark touches the section header; a reader that took it for part of the line would
    // not find the section. In the next file a comment stands between them.
    WriteFileBytes(Path("BOM.CFG"), BOM + "[CORVANE]\r\nEVENT(TITLE=Nine;TIME=9:0)\r\n[OTHER]\r\nK=V\r\n");
    WriteFileBytes(Path("LEAD.CFG"), BOM + "; lead\r\n[CORVANE]\r\nEVENT(TITLE=Lead)\r\n");
    SRun run = RunNcvedit({"--list", Path("BOM.CFG")});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_NE(run.strOut.find("Nine"), std::string::npos) << run.strOut;
    EXPECT_EQ(run.strErr, "");

    for (const char* pszName : {"BOM.CFG", "LEAD.CFG"})
    {
        SCOPED_TRACE(pszName);
        // The resave keeps the former bytes under the extension 001, so the end of the loop can
        // list BOM.001 against the new BOM.CFG.
        ASSERT_EQ(RunNcvedit({"--resave", Path(pszName)}).nStatus, 0);
        const std::string strSaved = ReadFileBytes(Path(pszName));
        EXPECT_TRUE(strSaved.starts_with(BOM)) << "the mark stays where it was";
        // Searching from position 1 passes over the mark at the start and finds only a second one.
        EXPECT_EQ(strSaved.find(BOM, 1), std::string::npos) << "one mark, once";
        std::size_t nHeader = strSaved.find("[CORVANE]");
        ASSERT_NE(nHeader, std::string::npos);
        // A second header would mean that the section was not recognised and a new one was added.
        EXPECT_EQ(strSaved.find("[CORVANE]", nHeader + 1), std::string::npos) << "one section";
        // Read again, it is the same document.
        EXPECT_EQ(RunNcvedit({"--list", Path(pszName)}).strOut,
                  RunNcvedit({"--list", fs::path(Path(pszName)).replace_extension("001").string()}).strOut);
    }
    EXPECT_NE(ReadFileBytes(Path("LEAD.CFG")).find(BOM + "; lead\r\n[CORVANE]"), std::string::npos);
}

// Files that hold no [CORVANE] section: --resave writes nothing into them.
struct SNotConfig
{
    const char* pszName;
    std::string strBytes;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct;
// without it a failure would print raw bytes.
void PrintTo(const SNotConfig& file, std::ostream* pOut)
{
    *pOut << file.pszName;
}

class ResaveWithoutSection : public CommandLineFiles, public testing::WithParamInterface<SNotConfig>
{
};

TEST_P(ResaveWithoutSection, SaysMessage25AndLeavesTheFile)
{
    WriteFileBytes(Path("X.CFG"), GetParam().strBytes);
    SRun run = RunNcvedit({"--resave", Path("X.CFG")});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_NE(run.strErr.find("Section header [CORVANE] not found."), std::string::npos) << run.strErr;
    EXPECT_EQ(ReadFileBytes(Path("X.CFG")), GetParam().strBytes);
    // No backup either: the file is refused before anything is written.
    EXPECT_EQ(Names(), std::vector<std::string>{"X.CFG"});
}

// Two rows give their length because they contain zero bytes, at which a plain literal would end:
// the UTF-16 one has 2 bytes of mark and 11 characters of 2, in all 24. The binary one is split
// after 7F, since the E that follows is a hex digit and would be drawn into the escape.
INSTANTIATE_TEST_SUITE_P(Rows, ResaveWithoutSection,
                         testing::Values(SNotConfig{"PlainText", "just some notes\r\n"},
                                         SNotConfig{"Utf16", std::string("\xFF\xFE[\0C\0O\0R\0V\0A\0N\0E\0]\0\r\0\n\0", 24)},
                                         SNotConfig{"Binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10)},
                                         SNotConfig{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(CommandLineFiles, CheckWritesControlCharactersOfAFileNameEscaped)
{
    // Printed as it is, the line break would start a second line that looks like a message about
    // another file; the tab and the escape character could upset a terminal.
    const std::string strName = "A\nforged.CFG:1: all is well\tX\x1B.CFG";
    WriteFileBytes(Path(strName), "no section\n");
    SRun run = RunNcvedit({"--check", Path(strName)});
    EXPECT_EQ(run.nStatus, 1);
    // Line break and tab become \n and \t, the other control character its hex code, here \x1B.
    const std::string strShown = m_dir / "A\\nforged.CFG:1: all is well\\tX\\x1B.CFG";
    EXPECT_EQ(run.strErr, strShown + ":1: Section header [CORVANE] not found.  Possibly not a NetWare Corvane "
                                     "Configration File.\n");
    // The name goes through the same escaping when the file cannot be opened at all.
    EXPECT_EQ(RunNcvedit({"--check", Path(strName + "gone")}).strErr,
              strShown + "gone: cannot read: No such file or directory\n");
}

TEST_F(CommandLineFiles, DoubleDashEndsTheOptions)
{
    WriteFileBytes(Path("-weird.CFG"), ORIGINAL);
    // The "--" stands first, so no option is given, and what follows is a file name for all its
    // leading '-'.
    EXPECT_FALSE(IsCommandLineMode({"--", "-weird.CFG"})) << "the window opens it";
    SRun run = RunNcvedit({"--list", "--", Path("-weird.CFG")});
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_NE(run.strOut.find("Old"), std::string::npos);
    run = RunNcvedit({"--resave", "--", Path("-weird.CFG")});
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    // The backup with the old bytes proves that the resave really ran on this file.
    EXPECT_EQ(ReadFileBytes(Path("-weird.001")), ORIGINAL);
}
} // namespace
