// This program's own read() stands in for the system's, so that a file's
// reading can fail part way, as on a disk going bad, and the file can be
// replaced while the program reads it.
#include "app/CommandLineRun.h"
#include "config/TestDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Reads still to succeed before one fails with EIO; negative: none fails.
int g_nReadsBeforeFault = -1;
// Reads of files made since the count was last cleared.
int g_nReads = 0;
// When set, renamed over g_strReplaced as the first reading reaches the end
// of the file.
std::string g_strReplacement;
std::string g_strReplaced;
} // namespace

extern "C" ssize_t read(int fd, void* pBuffer, size_t nCount)
{
    if (fd <= 2)
        return static_cast<ssize_t>(::syscall(SYS_read, fd, pBuffer, nCount));
    ++g_nReads;
    if (g_nReadsBeforeFault >= 0 && g_nReadsBeforeFault-- == 0)
    {
        errno = EIO;
        return -1;
    }
    const ssize_t n = static_cast<ssize_t>(::syscall(SYS_read, fd, pBuffer, nCount));
    if (n == 0 && !g_strReplacement.empty())
    {
        std::rename(g_strReplacement.c_str(), g_strReplaced.c_str());
        g_strReplacement.clear();
    }
    return n;
}

namespace
{
SRun RunFailingAfter(std::vector<std::string> args, int nReads)
{
    g_nReadsBeforeFault = nReads;
    g_nReads = 0;
    SRun run = RunNcvedit(args);
    g_nReadsBeforeFault = -1;
    return run;
}

// A file of four 64 KiB blocks and more, with a problem reported from its
// first block.
std::string FileOfManyBlocks()
{
    std::string strText = "[CORVANE]\r\nEVENT(TITLE=First;=dropped)\r\n";
    for (int i = 0; strText.size() < 300 * 1024; ++i)
        strText += "EVENT(TITLE=Event " + std::to_string(i) + ";TIMEDESC=Daily at 12:00.;COMMAND=LOAD X)\r\n";
    return strText;
}

// A reading that fails after the listing's first lines were made prints none
// of them: the reports until then, then why the file could not be read.
TEST(ListReadFault, ReadingThatFailsPartWayPrintsNoLine)
{
    CTestDirectory dir;
    const std::string strFile = dir / "MANY.CFG";
    WriteFileBytes(strFile, FileOfManyBlocks());
    const std::string strDropped = strFile + ":2: ";
    const std::string strFailed = strFile + ": cannot read: " + std::strerror(EIO) + "\n";

    for (const std::vector<std::string>& args : {std::vector<std::string>{"--list", strFile},
                                                 std::vector<std::string>{"--list", "--json", strFile}})
    {
        SCOPED_TRACE(args[1]);
        SRun whole = RunFailingAfter(args, -1);
        ASSERT_EQ(whole.nStatus, 0);
        ASSERT_GT(whole.strOut.size(), 64u * 1024u) << "the lines of one block fill a 64 KiB write";
        ASSERT_EQ(whole.strErr, strFile + ":2: The item \"=dropped\" of EVENT was left out: it has no key in front of its \"=\".\n");

        for (int nReads : {0, 1, 2, 4})
        {
            SCOPED_TRACE(nReads);
            SRun run = RunFailingAfter(args, nReads);
            EXPECT_EQ(run.nStatus, 2);
            EXPECT_EQ(run.strOut, "");
            ASSERT_TRUE(run.strErr.ends_with(strFailed)) << run.strErr;
            // The entry with the dropped item was read before the fault, except
            // when the first read failed.
            EXPECT_EQ(run.strErr.starts_with(strDropped), nReads > 0) << run.strErr;
        }
    }
}

// The JSON listing reads the file twice, the second time only after the first
// read it whole. Should the second fail all the same, what it printed is no
// JSON document, and the status and the reason say so.
TEST(ListReadFault, JsonOfASecondReadingThatFailsIsCutShortOfAnEnd)
{
    CTestDirectory dir;
    const std::string strFile = dir / "MANY.CFG";
    WriteFileBytes(strFile, FileOfManyBlocks());
    const std::vector<std::string> args = {"--list", "--json", strFile};
    RunFailingAfter(args, -1);
    const int nFirstReading = g_nReads / 2;

    SRun run = RunFailingAfter(args, nFirstReading + 2);
    EXPECT_EQ(run.nStatus, 2);
    EXPECT_FALSE(nlohmann::json::accept(run.strOut)) << run.strOut.size();
    EXPECT_TRUE(run.strErr.ends_with(strFile + ": cannot read: " + std::strerror(EIO) + "\n")) << run.strErr;
}

// Replaced between the two readings, the file's reports on the error stream
// belong to one version and the JSON to another: the listing fails.
TEST(ListReadFault, JsonOfAFileReplacedBetweenItsReadingsFails)
{
    CTestDirectory dir;
    const std::string strFile = dir / "S.CFG";
    WriteFileBytes(strFile, "[CORVANE]\r\nEVENT(TITLE=Old;=dropped)\r\n");
    g_strReplacement = dir / "NEW.CFG";
    g_strReplaced = strFile;
    WriteFileBytes(g_strReplacement, "[CORVANE]\r\nEVENT(TITLE=New)\r\n");

    SRun run = RunNcvedit({"--list", "--json", strFile});
    EXPECT_TRUE(g_strReplacement.empty()) << "the file was not replaced";
    g_strReplacement.clear();
    EXPECT_EQ(run.nStatus, 2);
    EXPECT_EQ(run.strErr, strFile + ":2: The item \"=dropped\" of EVENT was left out: it has no key in front of its \"=\".\n" +
                              strFile + ": cannot read: changed while it was read\n");
}
} // namespace
