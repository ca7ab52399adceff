// What another local user, a special file or a limit can do to a save: the
// editor often runs as root in folders others may write. A save writes only
// into its own temporary file, replaces only a regular file, follows links as
// the kernel would, leaves other users' files alone and survives a size limit.
#include "config/BuiltInTables.h"
#include "config/ChildProcess.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/SaveResult.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/FileException.h"
#include "platform/FileSizeLimit.h"
#include "platform/SafeSave.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
const std::string ORIGINAL = "; kept\r\n[CORVANE]\r\nEVENT(TITLE=Old)\r\n";
const std::string SECRET = "root's own secret\n";

std::unique_ptr<CZelDoc> NewDocument(const std::string& strTitle)
{
    auto pDoc = std::make_unique<CZelDoc>();
    CReportList sink;
    pDoc->SetReportSink(&sink);
    pDoc->OnNewDocument();
    // The sink lives in this function while the document goes to the caller, so the pointer has to
    // be cleared before returning.
    pDoc->SetReportSink(nullptr);
    pDoc->AppendEvent("TITLE=" + strTitle + ";");
    return pDoc;
}

class SaveAgainstOthers : public testing::Test
{
protected:
    void SetUp() override
    {
        LoadBuiltInTables();
        // A file only root may read or write, in a folder only root may enter.
        fs::create_directory(m_dir.Path() / "private");
        ASSERT_EQ(::chmod((m_dir.Path() / "private").c_str(), 0700), 0);
        WriteFileBytes(Secret(), SECRET);
        ASSERT_EQ(::chmod(Secret().c_str(), 0600), 0);
    }

    std::string Secret() const { return m_dir / "private/SECRET"; }
    // A folder: mode as given, owned by uid.
    fs::path Folder(const std::string& strName, mode_t nMode, uid_t uid)
    {
        const fs::path folder = m_dir.Path() / strName;
        fs::create_directory(folder);
        // Giving a folder to another user needs root, so tests call this after their IsRoot()
        // check. EXPECT is used because ASSERT does not compile in a function that returns a
        // value.
        EXPECT_EQ(::chown(folder.c_str(), uid, uid), 0);
        // chmod is not subject to the umask, which would otherwise turn 0777 into 0755 when it is
        // 022.
        EXPECT_EQ(::chmod(folder.c_str(), nMode), 0);
        return folder;
    }

    CTestDirectory m_dir;
};

// Another user who may write in the folder swaps every temporary file it sees
// for a link to root's secret, as fast as it can, while root saves 200 times.
TEST_F(SaveAgainstOthers, LinkSwappedForTheTemporaryFileNeverGetsTheDocument)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root, and another user to race it";
    // Open to everyone and without the sticky bit, so that the other user may rename over files
    // that root creates in it.
    const fs::path shared = Folder("shared", 0777, 0);
    const std::string strPath = (shared / "F.CFG").string();
    WriteFileBytes(strPath, ORIGINAL);
    ASSERT_EQ(::chown(strPath.c_str(), NOBODY, NOBODY), 0);

    pid_t pidAttacker = ::fork();
    ASSERT_GE(pidAttacker, 0);
    // The child is a copy of the whole test process. It must not leave this block, or it would go
    // on with the test and the fixture's cleanup; it ends through _Exit or by the SIGKILL below.
    if (pidAttacker == 0)
    {
        if (!BecomeUnprivileged())
            std::_Exit(3);
        const std::string strLink = (shared / "link").string();
        for (;;)
        {
            DIR* pDir = ::opendir(shared.c_str());
            if (!pDir)
                std::_Exit(4);
            while (const dirent* pEntry = ::readdir(pDir))
            {
                if (std::strncmp(pEntry->d_name, ".ncvedit-", 9) != 0)
                    continue;
                // symlink fails on a name that exists, whereas rename replaces it in one step, so
                // the link is made beside the temporary file and moved over it. Either call may
                // fail without harm to the test; the loop just goes round again.
                static_cast<void>(::symlink(Secret().c_str(), strLink.c_str()));
                static_cast<void>(::rename(strLink.c_str(), (shared / pEntry->d_name).c_str()));
            }
            ::closedir(pDir);
        }
    }

    int nSaved = 0;
    // Failures are gathered as text, because an ASSERT in the loop would return from the test with
    // the child still running.
    std::string strFailures;
    for (int i = 0; i < 200 && strFailures.empty(); ++i)
    {
        // What the other user may do to the file itself is the kernel's rule,
        // not this test's: each round starts from a regular file.
        if (fs::is_symlink(strPath))
        {
            fs::remove(strPath);
            WriteFileBytes(strPath, ORIGINAL);
        }
        // A new title each round keeps text from an earlier round from passing as this one's: a
        // file left by round 1 does not contain "Round 10".
        const std::string strTitle = "Round " + std::to_string(i);
        auto pDoc = NewDocument(strTitle);
        SSaveResult result = Save(*pDoc, strPath);
        if (ReadFileBytes(Secret()) != SECRET)
            strFailures += "round " + std::to_string(i) + " wrote into the secret\n";
        if (result.bSaved)
        {
            ++nSaved;
            struct stat st;
            // lstat describes the name itself; stat would follow a link and report the secret as a
            // regular file. The child renames only over names with the temporary prefix, so it
            // does not touch the saved file while it is checked.
            if (::lstat(strPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                strFailures += "round " + std::to_string(i) + " reported success but left no regular file\n";
            else if (ReadFileBytes(strPath).find("TITLE=" + strTitle) == std::string::npos)
                strFailures += "round " + std::to_string(i) + " reported success without its text\n";
        }
        else if (result.strError.empty())
            strFailures += "round " + std::to_string(i) + " failed without a reason\n";
    }
    ::kill(pidAttacker, SIGKILL);
    // The child is waited for before the final checks, so that nothing changes the folder any more
    // while the test ends.
    int nStatus;
    ::waitpid(pidAttacker, &nStatus, 0);
    EXPECT_EQ(strFailures, "");
    EXPECT_EQ(ReadFileBytes(Secret()), SECRET);
    EXPECT_GT(nSaved, 0) << "no save got through at all";
}

TEST_F(SaveAgainstOthers, TemporaryNameSwappedJustBeforeTheRenameFailsTheSave)
{
    // The same swap, made at the worst moment by a step hook.
    const std::string strPath = m_dir / "F.CFG";
    WriteFileBytes(strPath, ORIGINAL);
    static std::string s_strLinkTarget;
    // Assigned apart from the declaration, because a static is initialised once per process while
    // the directory belongs to this test. The hook captures nothing and reads its paths from these
    // statics.
    s_strLinkTarget = Secret();
    static std::string s_strDir;
    s_strDir = m_dir.Path().string();
    SetSaveStepHook([](ESaveStep eStep) {
        if (eStep == ESaveStep::Replace)
            for (const auto& entry : fs::directory_iterator(s_strDir))
                if (entry.path().filename().string().starts_with(".ncvedit-"))
                {
                    fs::remove(entry.path());
                    fs::create_symlink(s_strLinkTarget, entry.path());
                }
        return 0;
    });
    auto pDoc = NewDocument("Mine");
    SSaveResult result = Save(*pDoc, strPath);
    // The hook would apply to later saves of the process too, so it is removed before the checks.
    SetSaveStepHook(nullptr);
    EXPECT_FALSE(result.bSaved);
    EXPECT_EQ(result.strError, "its temporary file was replaced by another program");
    EXPECT_EQ(ReadFileBytes(strPath), ORIGINAL);
    EXPECT_EQ(ReadFileBytes(Secret()), SECRET);
    EXPECT_FALSE(fs::is_symlink(strPath));
    EXPECT_TRUE(pDoc->IsModified());
}

// Something that is not a regular file where the configuration should be.
struct SNode
{
    const char* pszName;
    bool bNeedsRoot;
    bool (*fnMake)(const std::string& strPath);
    bool (*fnStillThere)(const struct stat& st);
};

void PrintTo(const SNode& node, std::ostream* pOut)
{
    *pOut << node.pszName;
}

class SaveOverNode : public SaveAgainstOthers, public testing::WithParamInterface<SNode>
{
};

TEST_P(SaveOverNode, IsRefusedAndKeptWithNoBackup)
{
    if (GetParam().bNeedsRoot && !IsRoot())
        GTEST_SKIP() << "needs root to make a device node";
    const std::string strPath = m_dir / "N.CFG";
    if (!GetParam().fnMake(strPath))
        GTEST_SKIP() << "cannot make a " << GetParam().pszName << " here";
    ::alarm(20); // a save that opened a pipe for reading would wait for ever
    // First the node by its own name, then through a link to it. The link is made in the second
    // round, so the first runs without it.
    for (const std::string& strName : {std::string("N.CFG"), std::string("LINK.CFG")})
    {
        SCOPED_TRACE(strName);
        if (strName == "LINK.CFG")
            fs::create_symlink("N.CFG", m_dir.Path() / strName);
        auto pDoc = NewDocument("Mine");
        SSaveResult result = Save(*pDoc, m_dir / strName);
        EXPECT_FALSE(result.bSaved);
        EXPECT_EQ(result.strError, "not a regular file");
        EXPECT_EQ(result.strErrorFile, m_dir / strName);
        EXPECT_TRUE(pDoc->IsModified());
        struct stat st;
        ASSERT_EQ(::lstat(strPath.c_str(), &st), 0);
        EXPECT_TRUE(GetParam().fnStillThere(st));
    }
    ::alarm(0);
    // The exact list shows that neither a backup nor a temporary file was left; private comes from
    // SetUp.
    EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"LINK.CFG", "N.CFG", "private"}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveOverNode,
    testing::Values(SNode{"CopyOfDevNull", true,
                          [](const std::string& strPath) {
                              return ::mknod(strPath.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                          },
                          [](const struct stat& st) { return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3); }},
                    SNode{"Fifo", false,
                          [](const std::string& strPath) { return ::mkfifo(strPath.c_str(), 0666) == 0; },
                          [](const struct stat& st) { return S_ISFIFO(st.st_mode); }}),
    [](const auto& info) { return std::string(info.param.pszName); });

// A link in a sticky folder that anyone may write (such as /tmp), and whose.
struct SSharedLink
{
    const char* pszName;
    uid_t nFolderOwner;
    uid_t nLinkOwner;
    bool bFollowed;
};

void PrintTo(const SSharedLink& link, std::ostream* pOut)
{
    *pOut << link.pszName;
}

class LinkInStickyFolder : public SaveAgainstOthers, public testing::WithParamInterface<SSharedLink>
{
};

TEST_P(LinkInStickyFolder, IsFollowedOnlyByTheKernelsRule)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to make links of other users";
    // Mode 01777 is write access for everyone plus the sticky bit; the rule on links applies where
    // a folder has both.
    const fs::path shared = Folder("tmp", 01777, GetParam().nFolderOwner);
    const std::string strLink = (shared / "L.CFG").string();
    const std::string strTarget = m_dir / "private/ROOTS.CFG";
    WriteFileBytes(strTarget, ORIGINAL);
    ASSERT_EQ(::chmod(strTarget.c_str(), 0600), 0);
    fs::create_symlink(strTarget, strLink);
    // lchown changes the link; chown would follow it and give the target away.
    ASSERT_EQ(::lchown(strLink.c_str(), GetParam().nLinkOwner, GetParam().nLinkOwner), 0);

    auto pDoc = NewDocument("Mine");
    SSaveResult result = Save(*pDoc, strLink);
    // Holds for both outcomes: a save through a link changes the target and keeps the link.
    EXPECT_TRUE(fs::is_symlink(strLink));
    if (GetParam().bFollowed)
    {
        EXPECT_TRUE(result.bSaved) << result.strError;
        EXPECT_NE(ReadFileBytes(strTarget).find("TITLE=Mine"), std::string::npos);
    }
    else
    {
        EXPECT_FALSE(result.bSaved);
        EXPECT_EQ(result.strError, "Permission denied");
        EXPECT_EQ(result.strErrorFile, strLink);
        EXPECT_EQ(ReadFileBytes(strTarget), ORIGINAL);
        EXPECT_EQ(SortedNamesIn(m_dir.Path() / "private"), (std::vector<std::string>{"ROOTS.CFG", "SECRET"}));
    }
}

// The process that saves is root, uid 0. A link is followed if its owner is that process or the
// owner of the folder: NOBODY's link in root's folder meets neither, root's own link meets both,
// and NOBODY's link in NOBODY's folder meets the second.
INSTANTIATE_TEST_SUITE_P(Rows, LinkInStickyFolder,
                         testing::Values(SSharedLink{"AnotherUsersLink", 0, NOBODY, false},
                                         SSharedLink{"OwnLink", 0, 0, true},
                                         SSharedLink{"LinkOfTheFolderOwner", NOBODY, NOBODY, true}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(SaveAgainstOthers, FileSizeLimitFailsTheSaveLikeAFullDisk)
{
    const std::string strPath = m_dir / "F.CFG";
    WriteFileBytes(strPath, ORIGINAL);
    // A lowered hard limit cannot be raised again by an ordinary user, so the limit is set in a
    // child, and later tests keep theirs.
    SChildEnd end = RunChild([&] {
        CChildChecks checks;
        // Writing past the limit raises SIGXFSZ, which ends the process by default; this has to
        // come first so that the write fails with an error instead.
        ReportFileSizeLimitAsError();
        struct rlimit limit;
        limit.rlim_cur = limit.rlim_max = 10000;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return std::string("cannot set a limit");
        CReportList sink;
        CZelDoc doc;
        doc.SetReportSink(&sink);
        doc.OnOpenDocument(strPath);
        // Each event text has at least 36 characters, so 2000 of them come to more than 72,000,
        // far past the limit of 10000 bytes.
        for (int i = 0; i < 2000; ++i)
            doc.AppendEvent("TITLE=event " + std::to_string(i) + ";COMMAND=NQUELLSC SYS:;");
        SSaveResult result = Save(doc, strPath);
        checks.Expect(!result.bSaved, "saved past the limit");
        checks.ExpectEq(result.strError, std::string("File too large"), "error: " + result.strError);
        checks.ExpectEq(ReadFileBytes(strPath), ORIGINAL, "the file changed");
        checks.Expect(doc.IsModified(), "the document looks saved");
        checks.ExpectEq(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"F.CFG", "private"}), "files left");
        return checks.Failures();
    });
    // Two checks are needed: a child killed by a signal may leave no text, which would look like
    // success.
    EXPECT_TRUE(end.Exited()) << "the child ended with status " << end.nStatus;
    EXPECT_EQ(end.strText, "");
}

TEST_F(SaveAgainstOthers, SweepLeavesAnotherUsersFileThatLooksLikeALeftover)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give a file to another user";
    const std::string strTheirs = m_dir / ".ncvedit-Theirs";
    // Both names begin like a temporary file, so the owner is what tells them apart: the chown
    // below covers the first alone.
    const std::string strMine = m_dir / ".ncvedit-Mine01";
    WriteFileBytes(strTheirs, "another user's work");
    WriteFileBytes(strMine, "a killed save's leftover");
    ASSERT_EQ(::chown(strTheirs.c_str(), NOBODY, NOBODY), 0);

    WriteFileBytes(m_dir / "F.CFG", ORIGINAL);
    auto pDoc = NewDocument("Mine");
    ASSERT_TRUE(Save(*pDoc, m_dir / "F.CFG").bSaved);
    EXPECT_EQ(ReadFileBytes(strTheirs), "another user's work");
    EXPECT_FALSE(fs::exists(strMine));
}

TEST_F(SaveAgainstOthers, SaveThatCreatesAFileLosesToOneThatCreatedItFirst)
{
    static std::string s_strPath;
    // The file does not exist yet, so the save starts as one that creates it. The hook then puts
    // another file there at the Replace step, and the save has to give way instead of overwriting
    // it.
    s_strPath = m_dir / "NEW.CFG";
    SetSaveStepHook([](ESaveStep eStep) {
        if (eStep == ESaveStep::Replace)
            WriteFileBytes(s_strPath, "the other save's file");
        return 0;
    });
    auto pDoc = NewDocument("Mine");
    SSaveResult result = Save(*pDoc, s_strPath);
    SetSaveStepHook(nullptr);
    EXPECT_FALSE(result.bSaved);
    EXPECT_EQ(result.strError, "another save of the file finished first");
    EXPECT_EQ(ReadFileBytes(s_strPath), "the other save's file");
    EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"NEW.CFG", "private"}));
}
} // namespace
