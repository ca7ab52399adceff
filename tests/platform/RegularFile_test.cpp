/*
 * Checks that OpenRegularFile hands out a descriptor for regular files alone and returns at once
 * for pipes, devices and folders. One table gives the path, the handling of links and the expected
 * result; the test builds these objects in a temporary folder and runs each row against them. Rows
 * that yield a descriptor are also read, to show that it behaves like an ordinary one.
 */
#include "platform/RegularFile.h"

#include "config/TestDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
struct SOpenCase
{
    const char* pszName; // in the test's folder, or an absolute path
    // With Refuse, a link as the last part of the path fails with ELOOP, even when it leads to a
    // regular file.
    ELinks eLinks;
    bool bOpen;  // a regular file, open
    bool bFound; // opened at all
    // Stays 0 when something was found but is of the wrong kind, so bOpen false with error 0 means
    // "not a regular file".
    int nError;
};

// A regular file, a pipe no program writes to, a folder, links to each, a
// device and names that lead nowhere.
const SOpenCase s_cases[] = {
    {"file", ELinks::Follow, true, true, 0},
    {"fifo", ELinks::Follow, false, true, 0},
    {"folder", ELinks::Follow, false, true, 0},
    {"/dev/null", ELinks::Follow, false, true, 0},
    {"missing", ELinks::Follow, false, false, ENOENT},
    {"file/below", ELinks::Follow, false, false, ENOTDIR},
    {"link-to-file", ELinks::Follow, true, true, 0},
    {"link-to-fifo", ELinks::Follow, false, true, 0},
    {"link-to-folder", ELinks::Follow, false, true, 0},
    {"link-to-null", ELinks::Follow, false, true, 0},
    {"link-to-missing", ELinks::Follow, false, false, ENOENT},
    {"file", ELinks::Refuse, true, true, 0},
    {"fifo", ELinks::Refuse, false, true, 0},
    {"link-to-file", ELinks::Refuse, false, false, ELOOP},
    {"link-to-fifo", ELinks::Refuse, false, false, ELOOP},
};

TEST(RegularFile, OnlyARegularFileOpensAndNothingWaits)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "file", "the content");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "file", dir / "link-to-file");
    fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
    fs::create_symlink(dir / "folder", dir / "link-to-folder");
    fs::create_symlink("/dev/null", dir / "link-to-null");
    // A link can be made to a target that does not exist; following it gives ENOENT.
    fs::create_symlink(dir / "missing", dir / "link-to-missing");

    for (const SOpenCase& c : s_cases)
    {
        const std::string strPath = c.pszName[0] == '/' ? std::string(c.pszName) : dir / c.pszName;
        const std::string strCase = std::string(c.pszName) + (c.eLinks == ELinks::Refuse ? ", links refused" : "");
        SRegularFile file = OpenRegularFile(strPath, c.eLinks);
        EXPECT_EQ(file.fd >= 0, c.bOpen) << strCase;
        EXPECT_EQ(file.bFound, c.bFound) << strCase;
        EXPECT_EQ(file.nError, c.nError) << strCase;
        // Without a descriptor there is nothing to read or close.
        if (file.fd < 0)
            continue;
        // Read as any file: blocking, and not inherited by a program started later.
        EXPECT_EQ(::fcntl(file.fd, F_GETFL) & O_NONBLOCK, 0) << strCase;
        EXPECT_NE(::fcntl(file.fd, F_GETFD) & FD_CLOEXEC, 0) << strCase;
        // "the content" is 11 bytes long. The buffer below holds 16 zeroed bytes, so the text read
        // into it stays terminated for the string comparison.
        EXPECT_EQ(file.st.st_size, 11) << strCase;
        char buffer[16] = {};
        EXPECT_EQ(::read(file.fd, buffer, sizeof buffer), 11) << strCase;
        EXPECT_STREQ(buffer, "the content") << strCase;
        ::close(file.fd);
    }
}
} // namespace
