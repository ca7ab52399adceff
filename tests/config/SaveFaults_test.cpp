// Saving when the file system is against it: permissions, owners, links, names
// in the way, full disks, sticky directories. Each case ends either saved or
// failed with the system's reason, and never with a file lost or a file left
// over. The permission cases run as an ordinary user, in a child that gives root up.
#include "config/BuiltInTables.h"
#include "config/ChildProcess.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/SaveResult.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/FileException.h"
#include "platform/SafeSave.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Backups and refused files are compared with this text byte for byte, so its CRLF line ends and
// the comment line must come through unchanged too.
const std::string ORIGINAL = "; kept\r\n[CORVANE]\r\nEVENT(TITLE=Old)\r\n";

// The document comes back open and already changed, so a save has something to write. TITLE=New is
// the mark by which the cases tell the new version from ORIGINAL.
std::unique_ptr<CZelDoc> OpenModified(const std::string& strPath)
{
    CReportList sink;
    auto pDoc = std::make_unique<CZelDoc>();
    pDoc->SetReportSink(&sink);
    pDoc->OnOpenDocument(strPath);
    // The sink is a local and the document outlives it, so the pointer has to be cleared before
    // the return.
    pDoc->SetReportSink(nullptr);
    pDoc->SetPathName(strPath);
    pDoc->AppendEvent("TITLE=New;");
    return pDoc;
}

// Every name in a directory, sorted, so that a stray file shows.
std::vector<std::string> NamesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    // The iterator leaves out only "." and "..". Names that start with a dot are listed, so a
    // temporary file left behind shows up as well.
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // The iterator promises no order. Sorting is by character code, digits before letters, so
    // expected lists are written as R.001, R.002, R.CFG.
    std::sort(names.begin(), names.end());
    return names;
}

// Makes one line for a failure message: {"F.001", "F.CFG"} gives "F.001 F.CFG", and an empty list
// gives "".
std::string Joined(const std::vector<std::string>& names)
{
    std::string strResult;
    for (const std::string& strName : names)
        strResult += (strResult.empty() ? "" : " ") + strName;
    return strResult;
}

// The checks of a save that must fail with strReason and leave everything as it was.
void ExpectRefused(CChildChecks& checks, CZelDoc& doc, const std::string& strPath, const std::string& strReason,
                   const std::vector<std::string>& namesBefore)
{
    // Has to be read before the save, as it is what the file is compared with afterwards. The
    // caller's user must therefore be able to read the file.
    std::string strBefore = ReadFileBytes(strPath);
    SSaveResult result = Save(doc, strPath);
    checks.Expect(!result.bSaved, "the save succeeded");
    checks.ExpectEq(result.strError, strReason, "error: " + result.strError);
    checks.ExpectEq(result.strErrorFile, strPath, "the error names " + result.strErrorFile);
    checks.ExpectEq(ReadFileBytes(strPath), strBefore, "the file changed");
    // After a refusal the document must still count as changed and as having no backup, so that a
    // later save tries both again.
    checks.Expect(doc.IsModified() && !doc.IsBackupDone(), "the document looks saved");
    // The whole parent directory is compared, so namesBefore must list everything in it, not just
    // the file being saved.
    std::vector<std::string> names = NamesIn(fs::path(strPath).parent_path());
    checks.ExpectEq(names, namesBefore, "left: " + Joined(names));
}

// Each test gets a directory of its own, which lets a case state the exact names that must be
// there at the end. The cases with a taken backup name build on this fixture too.
class SaveFaults : public testing::Test
{
protected:
    void SetUp() override { LoadBuiltInTables(); }

    std::string Path(const std::string& strName) const { return m_dir / strName; }

    CTestDirectory m_dir;
};

TEST_F(SaveFaults, ReadOnlyFileIsRefusedBeforeAnythingIsWritten)
{
    WriteFileBytes(Path("RO.CFG"), ORIGINAL);
    if (IsRoot())
    {
        // A file made by root belongs to root, and the case would then be about another owner's
        // file, which the next test covers. With the owner changed, it is the mode that refuses.
        ASSERT_EQ(::chown(Path("RO.CFG").c_str(), NOBODY, NOBODY), 0);
    }
    // Set only after the content is written, since an ordinary user could not write it afterwards.
    // A rename asks for write permission on the directory and not on the file, so the refusal has
    // to come from looking at the file's own permissions.
    fs::permissions(Path("RO.CFG"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Failures inside the child are gathered as text and handed back for the parent to report; an
    // empty string means that all checks held.
    EXPECT_EQ(RunUnprivileged([&] {
                  CChildChecks checks;
                  ExpectRefused(checks, *OpenModified(Path("RO.CFG")), Path("RO.CFG"), "Permission denied", {"RO.CFG"});
                  return checks.Failures();
              }),
              "");
}

TEST_F(SaveFaults, FileOfAnotherOwnerThatTheUserMayNotWriteIsRefused)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give the file to another owner";
    WriteFileBytes(Path("ROOT.CFG"), ORIGINAL);
    // Mode 0644: the ordinary user can read the file, so opening works and only the save is
    // refused.
    fs::permissions(Path("ROOT.CFG"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
    EXPECT_EQ(RunUnprivileged([&] {
                  CChildChecks checks;
                  ExpectRefused(checks, *OpenModified(Path("ROOT.CFG")), Path("ROOT.CFG"), "Permission denied", {"ROOT.CFG"});
                  return checks.Failures();
              }),
              "");
    struct stat st;
    ASSERT_EQ(::stat(Path("ROOT.CFG").c_str(), &st), 0);
    // A file put in place by the ordinary user's rename would be a new one with that user as
    // owner. Owner 0 shows that root's file is still the one there.
    EXPECT_EQ(st.st_uid, 0u);
}

TEST_F(SaveFaults, RootSavesAReadOnlyFileOfAnotherOwnerAndKeepsOwnerAndMode)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root";
    WriteFileBytes(Path("KEPT.CFG"), ORIGINAL);
    ASSERT_EQ(::chown(Path("KEPT.CFG").c_str(), OTHER_USER, NOBODY), 0);
    ASSERT_EQ(::chmod(Path("KEPT.CFG").c_str(), 0440), 0);
    auto pDoc = OpenModified(Path("KEPT.CFG"));
    SSaveResult result = Save(*pDoc, Path("KEPT.CFG"));
    ASSERT_TRUE(result.bSaved) << result.strError;

    struct stat st;
    ASSERT_EQ(::stat(Path("KEPT.CFG").c_str(), &st), 0);
    // A new file made by root would belong to root. Owner, group and mode can only match here if
    // the save carries them over from the old file.
    EXPECT_EQ(st.st_uid, OTHER_USER);
    EXPECT_EQ(st.st_gid, NOBODY);
    // The mask drops the file type bits: a regular file has st_mode 0100440, and & 07777 leaves
    // 0440.
    EXPECT_EQ(st.st_mode & 07777, 0440u);
    EXPECT_NE(ReadFileBytes(Path("KEPT.CFG")).find("TITLE=New"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(Path("KEPT.001")), ORIGINAL);
    ASSERT_EQ(::stat(Path("KEPT.001").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, OTHER_USER) << "the backup is the old file itself";
}

TEST_F(SaveFaults, StickyDirectoryRefusesAnotherOwnersFileWithoutAStrayBackup)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to set up a shared directory";
    // A shared directory such as /tmp: anyone may write in it, only the owner of
    // a file may replace it. The file itself is writable by all.
    const fs::path shared = m_dir.Path() / "shared";
    fs::create_directory(shared);
    // Set by chmod because the mode given at creation is cut down by the umask. 01777 is write
    // permission for all plus the sticky bit 01000.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string strPath = (shared / "S.CFG").string();
    WriteFileBytes(strPath, ORIGINAL);
    ASSERT_EQ(::chown(strPath.c_str(), OTHER_USER, OTHER_USER), 0);
    // Writable by all, so a check of the file's own permissions passes and the sticky bit is what
    // refuses. That is why the reason is EPERM, "Operation not permitted", and not EACCES,
    // "Permission denied".
    ASSERT_EQ(::chmod(strPath.c_str(), 0666), 0);

    EXPECT_EQ(RunUnprivileged([&] {
                  CChildChecks checks;
                  auto pDoc = OpenModified(strPath);
                  // A backup that is the old file itself keeps its old owner, so in a sticky
                  // directory this user could not remove it again. The list of names shows that no
                  // S.001 stays behind.
                  ExpectRefused(checks, *pDoc, strPath, "Operation not permitted", {"S.CFG"});
                  // The second try on the same document shows that the first one changed neither
                  // the document's state nor the directory.
                  ExpectRefused(checks, *pDoc, strPath, "Operation not permitted", {"S.CFG"});
                  // A file of one's own there saves as anywhere.
                  const std::string strMine = (shared / "MINE.CFG").string();
                  // Written inside the child, so that it belongs to the ordinary user and the
                  // sticky bit allows replacing it.
                  WriteFileBytes(strMine, ORIGINAL);
                  auto pMine = OpenModified(strMine);
                  SSaveResult result = Save(*pMine, strMine);
                  checks.Expect(result.bSaved, "own file not saved: " + result.strError);
                  checks.ExpectEq(ReadFileBytes((shared / "MINE.001").string()), ORIGINAL, "own backup");
                  return checks.Failures();
              }),
              "");
}

// A step hook that makes the rename over the target fail, as a sticky directory
// or a full directory can.
int FailTheRename(ESaveStep eStep)
{
    // A value other than 0 stands for the errno of the step. At Replace the temporary file is
    // written and the backup made, so the save has both to clear away.
    return eStep == ESaveStep::Replace ? EPERM : 0;
}

TEST_F(SaveFaults, FailedRenameRemovesTheBackupAndTheTemporaryFile)
{
    WriteFileBytes(Path("R.CFG"), ORIGINAL);
    auto pDoc = OpenModified(Path("R.CFG"));
    SetSaveStepHook(&FailTheRename);
    SSaveResult result = Save(*pDoc, Path("R.CFG"));
    // The hook outlives the call that it was set for. Left in place, it would fail the second save
    // below and those of later tests in this process.
    SetSaveStepHook(nullptr);
    EXPECT_FALSE(result.bSaved);
    EXPECT_EQ(result.strError, "Operation not permitted");
    EXPECT_EQ(NamesIn(m_dir.Path()), std::vector<std::string>{"R.CFG"});
    EXPECT_EQ(ReadFileBytes(Path("R.CFG")), ORIGINAL);
    EXPECT_TRUE(pDoc->IsModified());

    // The next save takes the backup number the failed one had made.
    result = Save(*pDoc, Path("R.CFG"));
    // The backup must be R.001 and not R.002: the failed save gave the number back, and the
    // document still needs its first backup.
    ASSERT_TRUE(result.bSaved) << result.strError;
    EXPECT_EQ(NamesIn(m_dir.Path()), (std::vector<std::string>{"R.001", "R.CFG"}));
    EXPECT_EQ(ReadFileBytes(Path("R.001")), ORIGINAL);
}

// Something already has the name R.001.
struct STakenName
{
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* pszName;
    bool bNeedsRoot; // to make a file that an ordinary user cannot read, yet it exists
    // A plain function pointer is enough because the rows' lambdas capture nothing.
    void (*fnTake)(const fs::path& dir);
};

// GoogleTest finds this by argument lookup and prints the row's name in place of the struct's
// bytes.
void PrintTo(const STakenName& taken, std::ostream* pOut)
{
    *pOut << taken.pszName;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from SaveFaults.
class SaveWithBackupNameTaken : public SaveFaults, public testing::WithParamInterface<STakenName>
{
};

TEST_P(SaveWithBackupNameTaken, TakesTheNextNumberAndLeavesTheNameAlone)
{
    GetParam().fnTake(m_dir.Path());
    // symlink_status looks at the link itself. Following it would report the dangling link as not
    // found and fail on the loop.
    const auto stBefore = fs::symlink_status(m_dir.Path() / "R.001");
    // Runs up to twice on the same directory, so it makes its own R.CFG and removes what it made,
    // leaving only R.001 for the next run.
    auto fnChecks = [&] {
        CChildChecks checks;
        const std::string strPath = Path("R.CFG");
        WriteFileBytes(strPath, ORIGINAL);
        auto pDoc = OpenModified(strPath);
        SSaveResult result = Save(*pDoc, strPath);
        checks.Expect(result.bSaved, "not saved: " + result.strError +
                                         (result.messages.empty() ? "" : " " + result.messages[0]));
        checks.ExpectEq(ReadFileBytes(Path("R.002")), ORIGINAL, "the backup");
        checks.Expect(fs::symlink_status(m_dir.Path() / "R.001").type() == stBefore.type(), "R.001 touched");
        checks.ExpectEq(NamesIn(m_dir.Path()), (std::vector<std::string>{"R.001", "R.002", "R.CFG"}),
                        "names: " + Joined(NamesIn(m_dir.Path())));
        // Files left by a first run as root would get in the way of the ordinary user, and a
        // leftover R.002 would push the next backup to R.003.
        fs::remove(strPath);
        fs::remove(Path("R.002"));
        return checks.Failures();
    };
    EXPECT_EQ(fnChecks(), "") << "as this process's user";
    // As root, every row runs a second time as an ordinary user. Otherwise UnreadableFile runs
    // once, as its R.001 would not belong to somebody else.
    if (IsRoot() || !GetParam().bNeedsRoot)
    {
        EXPECT_EQ(RunUnprivileged(fnChecks), "") << "as an ordinary user";
    }
}

// Every row puts something at R.001 that a simple test for an existing, readable file can miss: a
// directory, links that cannot be followed, and a file that cannot be opened.
INSTANTIATE_TEST_SUITE_P(
    Rows, SaveWithBackupNameTaken,
    testing::Values(
        STakenName{"Directory", false, [](const fs::path& dir) { fs::create_directory(dir / "R.001"); }},
        STakenName{"DanglingLink", false,
                   [](const fs::path& dir) { fs::create_symlink(dir / "missing", dir / "R.001"); }},
        STakenName{"LinkLoop", false, [](const fs::path& dir) { fs::create_symlink(dir / "R.001", dir / "R.001"); }},
        STakenName{"UnreadableFile", true,
                   [](const fs::path& dir) {
                       // The content goes in first; once the mode is 0, an ordinary user could no
                       // longer open the file to write it.
                       WriteFileBytes((dir / "R.001").string(), "someone's");
                       fs::permissions(dir / "R.001", fs::perms::none);
                   }}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(SaveFaults, FileReplacedByADirectoryIsNotTouched)
{
    WriteFileBytes(Path("D.CFG"), ORIGINAL);
    auto pDoc = OpenModified(Path("D.CFG"));
    // The swap happens after the document is open, so the save meets a path of another kind than
    // the one it was read from.
    fs::remove(Path("D.CFG"));
    fs::create_directory(m_dir.Path() / "D.CFG");
    WriteFileBytes(Path("D.CFG/inside"), "x");

    SSaveResult result = Save(*pDoc, Path("D.CFG"));
    EXPECT_FALSE(result.bSaved);
    // A rename of a file onto a directory would give "Is a directory". This text shows that the
    // kind of the target is looked at.
    EXPECT_EQ(result.strError, "not a regular file");
    EXPECT_TRUE(fs::is_directory(m_dir.Path() / "D.CFG"));
    EXPECT_EQ(NamesIn(m_dir.Path() / "D.CFG"), std::vector<std::string>{"inside"});
    EXPECT_EQ(NamesIn(m_dir.Path()), std::vector<std::string>{"D.CFG"});
    EXPECT_TRUE(pDoc->IsModified());
}

TEST_F(SaveFaults, DanglingLinkGetsItsFileAndStaysALink)
{
    WriteFileBytes(Path("R.CFG"), ORIGINAL);
    auto pDoc = OpenModified(Path("R.CFG"));
    fs::create_directory(m_dir.Path() / "real");
    // A relative link target counts from the directory that holds the link, so this leads to
    // real/NEW.CFG in the test directory, which does not exist yet.
    fs::create_symlink("real/NEW.CFG", m_dir.Path() / "L.CFG");

    SSaveResult result = Save(*pDoc, Path("L.CFG"));
    ASSERT_TRUE(result.bSaved) << result.strError;
    // A rename onto L.CFG itself would replace the link with a regular file; the new version has
    // to go to the place it points at.
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "L.CFG"));
    EXPECT_NE(ReadFileBytes(Path("real/NEW.CFG")).find("TITLE=New"), std::string::npos);
    // There was no old file, so no backup is expected, and the temporary file must be gone from
    // here.
    EXPECT_EQ(NamesIn(m_dir.Path() / "real"), std::vector<std::string>{"NEW.CFG"});
}

TEST_F(SaveFaults, LinksThatLeadNowhereFailWithTheirReason)
{
    WriteFileBytes(Path("R.CFG"), ORIGINAL);
    auto pDoc = OpenModified(Path("R.CFG"));
    fs::create_symlink("LOOP.CFG", m_dir.Path() / "LOOP.CFG");
    // Unlike the dangling link above, the directory is missing as well, so there is no place to
    // create the file and the reason is ENOENT.
    fs::create_symlink("nodir/X.CFG", m_dir.Path() / "NODIR.CFG");

    SSaveResult result = Save(*pDoc, Path("LOOP.CFG"));
    EXPECT_FALSE(result.bSaved);
    EXPECT_EQ(result.strError, "Too many levels of symbolic links");
    result = Save(*pDoc, Path("NODIR.CFG"));
    EXPECT_FALSE(result.bSaved);
    EXPECT_EQ(result.strError, "No such file or directory");
    EXPECT_EQ(NamesIn(m_dir.Path()), (std::vector<std::string>{"LOOP.CFG", "NODIR.CFG", "R.CFG"}));
    EXPECT_TRUE(pDoc->IsModified());
}

// Runs fnChecks in a child with a file system of its own mounted at dir, as
// strOptions describe; "" when it went well, "skip" when no mount is allowed.
std::string WithOwnMount(const fs::path& dir, const char* pszSource, const char* pszType,
                         const std::string& strOptions, unsigned long nFlags,
                         const std::function<std::string()>& fnChecks)
{
    // The mount belongs to the child's own mount namespace and goes away with it, so the parent
    // has nothing to unmount before the test directory is removed.
    SChildEnd end = RunChild([&] {
        // The order matters: first a namespace of its own, then all mounts made private, and only
        // then the new mount. Without the private step a shared root would pass the mount on to
        // the parent's namespace. The first failure stops the chain.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(pszSource, dir.c_str(), pszType, nFlags, strOptions.c_str()) != 0)
            return std::string("skip");
        return fnChecks();
    });
    // A crash or signal gives a text that is neither "" nor "skip", so the caller's comparison
    // fails and shows it.
    if (!end.Exited())
        return "the child ended with status " + std::to_string(end.nStatus) + "\n" + end.strText;
    return end.strText;
}

TEST_F(SaveFaults, DiskFullDuringTheWriteLeavesTheOldFile)
{
    const fs::path small = m_dir.Path() / "small";
    fs::create_directory(small);
    std::string strResult = WithOwnMount(small, "tmpfs", "tmpfs", "size=32k", 0, [&] {
        CChildChecks checks;
        const std::string strPath = (small / "F.CFG").string();
        WriteFileBytes(strPath, ORIGINAL);
        auto pDoc = OpenModified(strPath);
        // Each event is at least 36 characters, so 2000 of them come to more than 72,000 bytes
        // against the 32,768 of the mount. ORIGINAL alone fits easily.
        for (int i = 0; i < 2000; ++i)
            pDoc->AppendEvent("TITLE=event " + std::to_string(i) + ";COMMAND=NQUELLSC SYS:;");
        ExpectRefused(checks, *pDoc, strPath, "No space left on device", {"F.CFG"});
        return checks.Failures();
    });
    // The skip travels as text because GTEST_SKIP in the child would not reach the parent's test
    // result.
    if (strResult == "skip")
        GTEST_SKIP() << "no file system of its own can be mounted here";
    EXPECT_EQ(strResult, "");
}

TEST_F(SaveFaults, DiskFullDuringTheBackupLeavesTheOldFile)
{
    // Three inodes: the root, the file and the temporary file. The backup link
    // needs a fourth.
    const fs::path small = m_dir.Path() / "small";
    fs::create_directory(small);
    // With 64k there is room for both versions, so it is the inodes that run out. tmpfs counts one
    // for each hard link, which most file systems do not.
    std::string strResult = WithOwnMount(small, "tmpfs", "tmpfs", "size=64k,nr_inodes=3", 0, [&] {
        CChildChecks checks;
        const std::string strPath = (small / "F.CFG").string();
        WriteFileBytes(strPath, ORIGINAL);
        auto pDoc = OpenModified(strPath);
        SSaveResult result = Save(*pDoc, strPath);
        checks.Expect(!result.bSaved, "saved");
        // The size is tested first, as messages[0] must not be read from an empty list. The reason
        // arrives in a reported message here, so ExpectRefused does not fit this case.
        checks.Expect(result.messages.size() == 1 &&
                          result.messages[0] == "Could not rename " + strPath + " to its backup " +
                                                    (small / "F.001").string() +
                                                    ". The file was not saved.\n\nNo space left on device",
                      "message: " + Joined(result.messages));
        checks.ExpectEq(ReadFileBytes(strPath), ORIGINAL, "the file changed");
        // The temporary file had taken the third inode by then, so its absence shows that the
        // failed save removed it.
        checks.ExpectEq(NamesIn(small), std::vector<std::string>{"F.CFG"}, "left: " + Joined(NamesIn(small)));
        checks.Expect(pDoc->IsModified(), "the document looks saved");
        return checks.Failures();
    });
    if (strResult == "skip")
        GTEST_SKIP() << "no file system of its own can be mounted here";
    EXPECT_EQ(strResult, "");
}

TEST_F(SaveFaults, ReadOnlyMountRefusesTheSaveEvenToRoot)
{
    const fs::path mounted = m_dir.Path() / "mounted";
    fs::create_directory(mounted);
    WriteFileBytes((mounted / "F.CFG").string(), ORIGINAL);
    // The directory is bound onto itself, so the F.CFG written before is visible in the mount and
    // only the mount's flags differ.
    std::string strResult = WithOwnMount(mounted, mounted.c_str(), nullptr, "", MS_BIND, [&] {
        // Linux ignores MS_RDONLY on the call that makes a bind mount; it takes a second call with
        // MS_REMOUNT to make it read-only.
        if (::mount("none", mounted.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return std::string("skip");
        CChildChecks checks;
        const std::string strPath = (mounted / "F.CFG").string();
        // Root passes the permission bits but not a read-only mount, so EROFS is the reason
        // expected here.
        ExpectRefused(checks, *OpenModified(strPath), strPath, "Read-only file system", {"F.CFG"});
        return checks.Failures();
    });
    if (strResult == "skip")
        GTEST_SKIP() << "no file system of its own can be mounted here";
    EXPECT_EQ(strResult, "");
}
} // namespace
