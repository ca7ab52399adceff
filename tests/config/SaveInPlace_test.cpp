// What a save by rename would lose (the owner of someone else's file, an
// access list, other hard links) it keeps: attributes go with the new file,
// and where owner or links cannot, the file is written in place after its
// backup copy.
#include "config/BuiltInTables.h"
#include "config/ChildProcess.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/FileException.h"
#include "platform/FileSizeLimit.h"
#include "platform/SafeSave.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The comment line and the CR LF ends are there for the byte comparisons: a backup that had been
// read and written anew instead of copied could differ from this text.
const std::string ORIGINAL = "; kept\r\n[CORVANE]\r\nEVENT(TITLE=Old)\r\n";

// Opens the file in a fresh document, appends one event and saves over it, so a call counts as a
// first save and makes its own numbered backup. The outcome is folded into one text: empty when
// all went well, the system's reason when the save throws, a fixed phrase when it returns false or
// leaves the document modified. Callers compare with "", so a failing test prints the cause.
std::string SaveEdited(const std::string& strPath, const std::string& strTitle)
{
    // The document is handed this sink's address, so the sink is declared first and destroyed
    // last.
    CReportList sink;
    CZelDoc doc;
    doc.SetReportSink(&sink);
    doc.OnOpenDocument(strPath);
    doc.SetPathName(strPath);
    // AppendEvent gets the record in its stored form, in which an item ends with a semicolon.
    doc.AppendEvent("TITLE=" + strTitle + ";");
    try
    {
        if (!doc.OnSaveDocument(strPath))
            return "not saved";
    }
    catch (const CFileException& e)
    {
        return e.GetReason();
    }
    return doc.IsModified() ? "still modified" : "";
}

// Asks lstat, so a symbolic link is described itself and not its target. The word struct has to
// stay, because stat is also the name of a function.
struct stat StatOf(const std::string& strPath)
{
    // Zeroed first, so a path that cannot be looked up gives inode 0 and no links instead of stray
    // values.
    struct stat st = {};
    ::lstat(strPath.c_str(), &st);
    return st;
}

class SaveInPlace : public testing::Test
{
protected:
    void SetUp() override { LoadBuiltInTables(); }
    std::string Path(const std::string& strName) const { return m_dir / strName; }
    CTestDirectory m_dir;
};

// A rename would put a new inode under F.CFG and leave ALSO.CFG with the old text. The test
// therefore wants the inode number unchanged and the new event visible under both names.
TEST_F(SaveInPlace, HardLinkedFileKeepsItsOtherNamesAndGetsACopyAsBackup)
{
    WriteFileBytes(Path("F.CFG"), ORIGINAL);
    fs::create_hard_link(Path("F.CFG"), Path("ALSO.CFG"));
    const ino_t nInode = StatOf(Path("F.CFG")).st_ino;

    EXPECT_EQ(SaveEdited(Path("F.CFG"), "First"), "");
    EXPECT_EQ(StatOf(Path("F.CFG")).st_ino, nInode);
    EXPECT_EQ(ReadFileBytes(Path("ALSO.CFG")), ReadFileBytes(Path("F.CFG")));
    EXPECT_NE(ReadFileBytes(Path("ALSO.CFG")).find("TITLE=First"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(Path("F.001")), ORIGINAL);
    // A second link in place of a copy would share the inode, and writing over the file would then
    // change the backup too.
    EXPECT_NE(StatOf(Path("F.001")).st_ino, nInode) << "the backup is a copy";
    EXPECT_EQ(StatOf(Path("F.CFG")).st_nlink, 2u);

    // A later save of the same document has no backup to lean on: a copy
    // beside the file stands in while it is written, and goes afterwards.
    CReportList sink;
    CZelDoc doc;
    doc.SetReportSink(&sink);
    doc.OnOpenDocument(Path("F.CFG"));
    doc.AppendEvent("TITLE=Second;");
    ASSERT_TRUE(doc.OnSaveDocument(Path("F.CFG")));
    doc.AppendEvent("TITLE=Third;");
    ASSERT_TRUE(doc.OnSaveDocument(Path("F.CFG")));
    EXPECT_TRUE(sink.m_questions.empty()) << "its own save in place is no other program's change";
    EXPECT_NE(ReadFileBytes(Path("ALSO.CFG")).find("TITLE=Third"), std::string::npos);
    // Three saves leave two backups: F.001 comes from SaveEdited, F.002 from the first save of
    // this document, and its second save adds none. The full listing also shows that the copy
    // beside the file is gone.
    EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"ALSO.CFG", "F.001", "F.002", "F.CFG"}));
}

// Giving a file away takes root, so the test prepares as root and saves in a child without
// privileges. A replacement file made by that child would belong to the child's user, so the owner
// survives only if the existing file is written.
TEST_F(SaveInPlace, OrdinaryUserKeepsTheOwnerOfAFileTheyMayWrite)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give the file to another user";
    WriteFileBytes(Path("THEIRS.CFG"), ORIGINAL);
    ASSERT_EQ(::chown(Path("THEIRS.CFG").c_str(), OTHER_USER, OTHER_USER), 0);
    // Lets the child write the file although it is not the owner; chmod is not cut down by the
    // umask as a creation mode would be.
    ASSERT_EQ(::chmod(Path("THEIRS.CFG").c_str(), 0666), 0);
    EXPECT_EQ(RunUnprivileged([&] {
                  // An EXPECT failing in a child process would not reach the parent's test result,
                  // so the failures travel back as text, and an empty text means there were none.
                  CChildChecks checks;
                  checks.ExpectEq(SaveEdited(Path("THEIRS.CFG"), "Mine"), std::string(), "the save");
                  return checks.Failures();
              }),
              "");
    const struct stat st = StatOf(Path("THEIRS.CFG"));
    EXPECT_EQ(st.st_uid, OTHER_USER);
    EXPECT_EQ(st.st_gid, OTHER_USER);
    // The mask 07777 takes in the set-user, set-group and sticky bits, so the save must not have
    // added one of them either.
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_NE(ReadFileBytes(Path("THEIRS.CFG")).find("TITLE=Mine"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(Path("THEIRS.001")), ORIGINAL);
    EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"THEIRS.001", "THEIRS.CFG"}));
}

// An access list giving nobody read access, as the kernel stores it.
std::string AccessList()
{
    std::string strAcl;
    auto fnPut32 = [&](std::uint32_t n) { strAcl.append(reinterpret_cast<const char*>(&n), 4); };
    // An entry takes 2 + 2 + 4 = 8 bytes, so with the version in front the five entries below make
    // a list of 4 + 5 * 8 = 44 bytes.
    auto fnEntry = [&](std::uint16_t nTag, std::uint16_t nPerm, std::uint32_t nId) {
        strAcl.append(reinterpret_cast<const char*>(&nTag), 2);
        strAcl.append(reinterpret_cast<const char*>(&nPerm), 2);
        fnPut32(nId);
    };
    fnPut32(2);                    // version
    // Only an entry for a named user or group has an id, the others carry all ones. The kernel
    // refuses a list whose entries are out of this order, or one with a named user but no mask.
    fnEntry(0x01, 6, 0xFFFFFFFF);  // owner rw
    fnEntry(0x02, 4, NOBODY);      // nobody r
    fnEntry(0x04, 4, 0xFFFFFFFF);  // group r
    fnEntry(0x10, 4, 0xFFFFFFFF);  // mask r
    fnEntry(0x20, 0, 0xFFFFFFFF);  // others nothing
    return strAcl;
}

// The counterpart to the in-place tests: the file has one name and belongs to whoever runs the
// test, so a rename is possible. The new inode starts without the old one's attributes, and they
// are there afterwards only if the save carries them over.
TEST_F(SaveInPlace, ExtendedAttributesAndAccessListGoWithTheNewFile)
{
    const std::string strPath = Path("X.CFG");
    WriteFileBytes(strPath, ORIGINAL);
    ASSERT_EQ(::chmod(strPath.c_str(), 0640), 0);
    if (::setxattr(strPath.c_str(), "user.origin", "server 1", 8, 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system";
    const std::string strAcl = AccessList();
    // A file system may take user attributes but no access lists, so a refusal here only leaves
    // out the list's check and does not skip the test.
    const bool bAcl = ::setxattr(strPath.c_str(), "system.posix_acl_access", strAcl.data(), strAcl.size(), 0) == 0;
    const ino_t nInode = StatOf(strPath).st_ino;

    EXPECT_EQ(SaveEdited(strPath, "New"), "");
    EXPECT_NE(StatOf(strPath).st_ino, nInode) << "saved by rename: nothing stood in its way";
    char szValue[64] = {};
    // The value was stored as 8 bytes without a terminator, so the length comes from getxattr and
    // not from the text.
    ASSERT_EQ(::getxattr(strPath.c_str(), "user.origin", szValue, sizeof szValue), 8);
    EXPECT_EQ(std::string(szValue, 8), "server 1");
    if (bAcl)
    {
        std::string strRead(256, '\0');
        ssize_t n = ::getxattr(strPath.c_str(), "system.posix_acl_access", strRead.data(), strRead.size());
        ASSERT_GT(n, 0);
        // Cut to the length that was read, since the comparison would otherwise include the unused
        // null characters of the 256.
        strRead.resize(static_cast<std::size_t>(n));
        EXPECT_EQ(strRead, strAcl);
    }
    // With an access list the group bits of the mode show its mask. Owner 6, mask 4 and others 0
    // give the 0640 set at the start, with or without the list.
    EXPECT_EQ(StatOf(strPath).st_mode & 0777, 0640u);
}

// The writing in place fails part way: what was written is undone from the copy.
int g_nLimit = 0;

// A hook is passed nothing but the step, so the limit comes to it through g_nLimit. Lowering it
// only at Replace keeps what the save wrote earlier, its copy of the old version included, out of
// the limit's reach. Returning 0 lets the save go on.
int LimitBeforeWritingInPlace(ESaveStep eStep)
{
    if (eStep == ESaveStep::Replace)
    {
        struct rlimit limit;
        // Soft and hard limit both drop, for the rest of the process, which is why this hook is
        // set only inside a child.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(g_nLimit);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    return 0;
}

TEST_F(SaveInPlace, WriteFailingPartWayInPlaceWritesTheOldVersionBack)
{
    std::string strOld = "[CORVANE]\r\n";
    for (int i = 0; i < 200; ++i)
        strOld += "EVENT(TITLE=old " + std::to_string(i) + ")\r\n";
    WriteFileBytes(Path("F.CFG"), strOld);
    fs::create_hard_link(Path("F.CFG"), Path("ALSO.CFG"));
    // The first save leans on its backup copy, the later one on a copy beside the file.
    for (bool bLaterSave : {false, true})
    {
        SCOPED_TRACE(bLaterSave ? "a later save" : "the first save");
        const std::string strBefore = ReadFileBytes(Path("F.CFG"));
        // The limit has to let the old version be written back but stop the new one: 100 bytes of
        // room against 200 added events, which need more than 2000. In the later save the 100 must
        // also cover the event that the child's first save adds.
        g_nLimit = static_cast<int>(strBefore.size()) + 100;
        SChildEnd end = RunChild([&] {
            // By default a write past the limit ends the process with SIGXFSZ; the test needs the
            // write to fail with an error, so that the save can undo its work.
            ReportFileSizeLimitAsError();
            CReportList sink;
            CZelDoc doc;
            doc.SetReportSink(&sink);
            doc.OnOpenDocument(Path("F.CFG"));
            if (bLaterSave)
            {
                doc.AppendEvent("TITLE=saved;");
                if (!doc.OnSaveDocument(Path("F.CFG")))
                    return std::string("the first save failed");
            }
            for (int i = 0; i < 200; ++i)
                doc.AppendEvent("TITLE=new " + std::to_string(i) + ";");
            // Set after the child's own first save, so that just the save under test meets the
            // limit.
            SetSaveStepHook(&LimitBeforeWritingInPlace);
            try
            {
                doc.OnSaveDocument(Path("F.CFG"));
            }
            catch (const CFileException& e)
            {
                return e.GetReason();
            }
            return std::string("saved");
        });
        ASSERT_TRUE(end.Exited()) << end.nStatus;
        // The system's text for EFBIG, which shows that the save failed on the limit and not on
        // something else.
        EXPECT_EQ(end.strText, "File too large");
        const std::string strNow = ReadFileBytes(Path("F.CFG"));
        EXPECT_EQ(strNow.find("TITLE=new"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(Path("ALSO.CFG")), strNow);
        if (bLaterSave)
        {
            EXPECT_NE(strNow.find("TITLE=saved"), std::string::npos) << "the later save's own old version";
            // The backup dates from the child's successful first save and holds the text from
            // before it, while the file itself goes back to the version with TITLE=saved.
            EXPECT_EQ(ReadFileBytes(Path("F.001")), strOld);
            EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"ALSO.CFG", "F.001", "F.CFG"}));
        }
        else
        {
            EXPECT_EQ(strNow, strOld);
            // A failed first save leaves no F.001 behind. The second round relies on this, as it
            // expects F.001 to be made by its own child.
            EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"ALSO.CFG", "F.CFG"}));
        }
    }
}
} // namespace

namespace
{
// The copy of the old version that an in-place save keeps beside the file while
// it writes over it, and what is left of it when the save is ended part way.
class LeftOldCopies : public SaveInPlace
{
protected:
    // Goes by the prefix alone, so links and names with an ending of another length are listed
    // too, which the last test needs.
    std::vector<std::string> OldCopies() const
    {
        std::vector<std::string> copies;
        for (const std::string& strName : SortedNamesIn(m_dir.Path()))
            if (strName.starts_with(".ncvedit-old-"))
                copies.push_back(strName);
        return copies;
    }

    // What opening the file reports about left copies, one text each.
    std::vector<std::string> ReportedOnOpening() const
    {
        CReportList sink;
        CZelDoc doc;
        doc.SetReportSink(&sink);
        doc.OnOpenDocument(Path("F.CFG"));
        std::vector<std::string> texts;
        // Other reports are passed over, so what the reader says about a torn file's contents does
        // not count here.
        for (const auto& report : sink.m_reports)
            if (report.nIDPrompt == IDS_OLD_VERSION_LEFT)
                texts.push_back(report.strText);
        return texts;
    }

    // A second save of a hard-linked file (its backup is made already, so the
    // old version goes to a copy beside it) ends the process just before it
    // writes over the file, after fnAtTheEnd has done what the end left.
    SChildEnd EndALaterSaveInPlace(void (*fnAtTheEnd)())
    {
        // The hook captures nothing, so it reaches fnAtTheEnd through a static, which a lambda may
        // use without a capture. It is set before the child starts, so the child finds it filled
        // in.
        static void (*s_fnAtTheEnd)() = nullptr;
        s_fnAtTheEnd = fnAtTheEnd;
        return RunChild([&] {
            CReportList sink;
            CZelDoc doc;
            doc.SetReportSink(&sink);
            doc.OnOpenDocument(Path("F.CFG"));
            doc.AppendEvent("TITLE=first;");
            if (!doc.OnSaveDocument(Path("F.CFG")))
                return std::string("the first save failed");
            doc.AppendEvent("TITLE=second;");
            SetSaveStepHook([](ESaveStep eStep) {
                if (eStep == ESaveStep::WriteInPlace)
                {
                    s_fnAtTheEnd();
                    // _Exit runs no destructors and no exit handlers, so the copy stays as it
                    // would after a kill, while the kernel drops the process's locks. Status 3
                    // tells this end from a child that returned a text.
                    std::_Exit(3);
                }
                return 0;
            });
            doc.OnSaveDocument(Path("F.CFG"));
            return std::string("the second save finished");
        });
    }
};

// The copy still equals the file, so nothing would be lost with it: opening keeps quiet about it,
// and the next save clears it away.
TEST_F(LeftOldCopies, ACopyOfASaveEndedBeforeItWroteIsNotReportedAndTheNextSaveRemovesIt)
{
    WriteFileBytes(Path("F.CFG"), ORIGINAL);
    fs::create_hard_link(Path("F.CFG"), Path("ALSO.CFG"));
    SChildEnd end = EndALaterSaveInPlace([] {});
    ASSERT_TRUE(WIFEXITED(end.nStatus) && WEXITSTATUS(end.nStatus) == 3) << end.nStatus << " " << end.strText;
    ASSERT_EQ(OldCopies().size(), 1u);
    EXPECT_EQ(ReadFileBytes(Path(OldCopies()[0])), ReadFileBytes(Path("F.CFG")));

    EXPECT_EQ(ReportedOnOpening(), std::vector<std::string>{});
    EXPECT_EQ(SaveEdited(Path("F.CFG"), "third"), "");
    EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"ALSO.CFG", "F.001", "F.002", "F.CFG"}));
}

TEST_F(LeftOldCopies, ACopyOfASaveEndedWhileItWroteStaysAndOpeningTheFileNamesIt)
{
    WriteFileBytes(Path("F.CFG"), ORIGINAL);
    fs::create_hard_link(Path("F.CFG"), Path("ALSO.CFG"));
    // The function passed below must convert to a plain pointer and so cannot capture the path.
    // The assignment stands apart because a static is initialized only once, while a repeated run
    // has another directory.
    static std::string s_strTarget;
    s_strTarget = Path("F.CFG");
    SChildEnd end = EndALaterSaveInPlace([] {
        // Part of the new version is over the old one when the machine stops.
        int fd = ::open(s_strTarget.c_str(), O_WRONLY | O_CLOEXEC);
        static_cast<void>(::pwrite(fd, "[CORV", 5, 0));
        ::close(fd);
    });
    ASSERT_TRUE(WIFEXITED(end.nStatus) && WEXITSTATUS(end.nStatus) == 3) << end.nStatus << " " << end.strText;
    ASSERT_EQ(OldCopies().size(), 1u);
    const std::string strCopy = Path(OldCopies()[0]);
    const std::string strOld = ReadFileBytes(strCopy);
    // The copy holds what the ended save was replacing, the result of the child's first save, and
    // not the text from the start of the test.
    EXPECT_NE(strOld.find("TITLE=first"), std::string::npos);
    EXPECT_EQ(strOld.find("TITLE=second"), std::string::npos);

    const std::vector<std::string> reported = ReportedOnOpening();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(strCopy), std::string::npos) << reported[0];
    // Saving the torn file again keeps the copy, whole, and opening still names it.
    EXPECT_EQ(SaveEdited(Path("F.CFG"), "third"), "");
    EXPECT_EQ(OldCopies().size(), 1u);
    EXPECT_EQ(ReadFileBytes(strCopy), strOld);
    EXPECT_EQ(ReportedOnOpening().size(), 1u);
}

// Same01 alone meets all conditions for removal: six characters after the prefix, a regular file,
// the file's own bytes and no lock. Diff01 and Part01 have other bytes, so they are named and
// kept. Held01 is locked, Link01 is a link, and the endings short and Toolong have five and seven
// characters, so these four are neither named nor removed.
TEST_F(LeftOldCopies, OnlyUnheldCopiesOfTheFilesOwnBytesGoAndOnlyOthersAreNamed)
{
    WriteFileBytes(Path("F.CFG"), ORIGINAL);
    const std::string strElse = "[CORVANE]\r\nEVENT(TITLE=Another version)\r\n";
    WriteFileBytes(Path(".ncvedit-old-Same01"), ORIGINAL);      // the save had not begun writing
    WriteFileBytes(Path(".ncvedit-old-Diff01"), strElse);       // may be the only whole old version
    // The 9 bytes are "; kept", CR LF and "[". A copy cut short counts as different although the
    // file begins with the same bytes.
    WriteFileBytes(Path(".ncvedit-old-Part01"), ORIGINAL.substr(0, 9));
    WriteFileBytes(Path(".ncvedit-old-Held01"), ORIGINAL);      // a running save's
    WriteFileBytes(Path(".ncvedit-old-short"), ORIGINAL);       // not one of ours
    WriteFileBytes(Path(".ncvedit-old-Toolong"), ORIGINAL);
    // Read through the link, the bytes equal the file's, so only a look at the link itself keeps
    // it from being treated like Same01.
    fs::create_symlink("F.CFG", m_dir.Path() / ".ncvedit-old-Link01");
    // The lock belongs to this open file and conflicts with another open of it even in the same
    // process. The descriptor therefore stays open until both the opening and the save are done.
    int fdHeld = ::open(Path(".ncvedit-old-Held01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fdHeld, LOCK_EX), 0);

    const std::vector<std::string> reported = ReportedOnOpening();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].find(Path(".ncvedit-old-Diff01")), std::string::npos) << reported[0];
    EXPECT_NE(reported[1].find(Path(".ncvedit-old-Part01")), std::string::npos) << reported[1];
    EXPECT_EQ(SaveEdited(Path("F.CFG"), "New"), "");
    ::close(fdHeld);

    // Names sort by byte value, upper case before lower case, so the ending short comes last.
    EXPECT_EQ(OldCopies(), (std::vector<std::string>{".ncvedit-old-Diff01", ".ncvedit-old-Held01",
                                                     ".ncvedit-old-Link01", ".ncvedit-old-Part01",
                                                     ".ncvedit-old-Toolong", ".ncvedit-old-short"}));
    EXPECT_EQ(ReadFileBytes(Path(".ncvedit-old-Diff01")), strElse);
}
} // namespace
