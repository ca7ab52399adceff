// This program's own read() stands in for the system's, so that a file's
// reading can fail part way, as on a disk going bad.
#include "app/CommandLineRun.h"
#include "config/TestDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Reads still to succeed before one fails with EIO; negative: none fails.
int g_nReadsBeforeFault = -1;
} // namespace

extern "C" ssize_t read(int fd, void* pBuffer, size_t nCount)
{
    if (fd > 2 && g_nReadsBeforeFault >= 0 && g_nReadsBeforeFault-- == 0)
    {
        errno = EIO;
        return -1;
    }
    return static_cast<ssize_t>(::syscall(SYS_read, fd, pBuffer, nCount));
}

namespace
{
SRun ListFailingAfter(const std::string& strFile, int nReads)
{
    g_nReadsBeforeFault = nReads;
    SRun run = RunNcvedit({"--list", strFile});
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

// A reading that fails after the list's first lines were made prints none of
// them: the reports until then, then why the file could not be read.
TEST(ListReadFault, ReadingThatFailsPartWayPrintsNoLine)
{
    CTestDirectory dir;
    const std::string strFile = dir / "MANY.CFG";
    WriteFileBytes(strFile, FileOfManyBlocks());
    const std::string strDropped = strFile + ":2: ";
    const std::string strFailed = strFile + ": cannot read: " + std::strerror(EIO) + "\n";

    SRun whole = ListFailingAfter(strFile, -1);
    ASSERT_EQ(whole.nStatus, 0);
    ASSERT_GT(whole.strOut.size(), 64u * 1024u) << "the lines of one block fill a 64 KiB write";
    ASSERT_TRUE(whole.strErr.starts_with(strDropped)) << whole.strErr;

    for (int nReads : {0, 1, 2, 4})
    {
        SCOPED_TRACE(nReads);
        SRun run = ListFailingAfter(strFile, nReads);
        EXPECT_EQ(run.nStatus, 2);
        EXPECT_EQ(run.strOut, "");
        ASSERT_TRUE(run.strErr.ends_with(strFailed)) << run.strErr;
        // The entry with the dropped item was read before the fault, except
        // when the first read failed.
        EXPECT_EQ(run.strErr.starts_with(strDropped), nReads > 0) << run.strErr;
    }
}
} // namespace
