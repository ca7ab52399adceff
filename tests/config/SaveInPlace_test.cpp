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

#include <gtest/gtest.h>

#include <cstdint>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
const std::string ORIGINAL = "; kept\r\n[CORVANE]\r\nEVENT(TITLE=Old)\r\n";

std::string SaveEdited(const std::string& strPath, const std::string& strTitle)
{
    CReportList sink;
    CZelDoc doc;
    doc.SetReportSink(&sink);
    doc.OnOpenDocument(strPath);
    doc.SetPathName(strPath);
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

struct stat StatOf(const std::string& strPath)
{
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
    EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"ALSO.CFG", "F.001", "F.002", "F.CFG"}));
}

TEST_F(SaveInPlace, OrdinaryUserKeepsTheOwnerOfAFileTheyMayWrite)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give the file to another user";
    WriteFileBytes(Path("THEIRS.CFG"), ORIGINAL);
    ASSERT_EQ(::chown(Path("THEIRS.CFG").c_str(), OTHER_USER, OTHER_USER), 0);
    ASSERT_EQ(::chmod(Path("THEIRS.CFG").c_str(), 0666), 0);
    EXPECT_EQ(RunUnprivileged([&] {
                  CChildChecks checks;
                  checks.ExpectEq(SaveEdited(Path("THEIRS.CFG"), "Mine"), std::string(), "the save");
                  return checks.Failures();
              }),
              "");
    const struct stat st = StatOf(Path("THEIRS.CFG"));
    EXPECT_EQ(st.st_uid, OTHER_USER);
    EXPECT_EQ(st.st_gid, OTHER_USER);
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
    auto fnEntry = [&](std::uint16_t nTag, std::uint16_t nPerm, std::uint32_t nId) {
        strAcl.append(reinterpret_cast<const char*>(&nTag), 2);
        strAcl.append(reinterpret_cast<const char*>(&nPerm), 2);
        fnPut32(nId);
    };
    fnPut32(2);                    // version
    fnEntry(0x01, 6, 0xFFFFFFFF);  // owner rw
    fnEntry(0x02, 4, NOBODY);      // nobody r
    fnEntry(0x04, 4, 0xFFFFFFFF);  // group r
    fnEntry(0x10, 4, 0xFFFFFFFF);  // mask r
    fnEntry(0x20, 0, 0xFFFFFFFF);  // others nothing
    return strAcl;
}

TEST_F(SaveInPlace, ExtendedAttributesAndAccessListGoWithTheNewFile)
{
    const std::string strPath = Path("X.CFG");
    WriteFileBytes(strPath, ORIGINAL);
    ASSERT_EQ(::chmod(strPath.c_str(), 0640), 0);
    if (::setxattr(strPath.c_str(), "user.origin", "server 1", 8, 0) != 0)
        GTEST_SKIP() << "no user attributes on this file system";
    const std::string strAcl = AccessList();
    const bool bAcl = ::setxattr(strPath.c_str(), "system.posix_acl_access", strAcl.data(), strAcl.size(), 0) == 0;
    const ino_t nInode = StatOf(strPath).st_ino;

    EXPECT_EQ(SaveEdited(strPath, "New"), "");
    EXPECT_NE(StatOf(strPath).st_ino, nInode) << "saved by rename: nothing stood in its way";
    char szValue[64] = {};
    ASSERT_EQ(::getxattr(strPath.c_str(), "user.origin", szValue, sizeof szValue), 8);
    EXPECT_EQ(std::string(szValue, 8), "server 1");
    if (bAcl)
    {
        std::string strRead(256, '\0');
        ssize_t n = ::getxattr(strPath.c_str(), "system.posix_acl_access", strRead.data(), strRead.size());
        ASSERT_GT(n, 0);
        strRead.resize(static_cast<std::size_t>(n));
        EXPECT_EQ(strRead, strAcl);
    }
    EXPECT_EQ(StatOf(strPath).st_mode & 0777, 0640u);
}

// The writing in place fails part way: what was written is undone from the copy.
int g_nLimit = 0;

int LimitBeforeWritingInPlace(ESaveStep eStep)
{
    if (eStep == ESaveStep::Replace)
    {
        struct rlimit limit;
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
        g_nLimit = static_cast<int>(strBefore.size()) + 100;
        SChildEnd end = RunChild([&] {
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
        EXPECT_EQ(end.strText, "File too large");
        const std::string strNow = ReadFileBytes(Path("F.CFG"));
        EXPECT_EQ(strNow.find("TITLE=new"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(Path("ALSO.CFG")), strNow);
        if (bLaterSave)
        {
            EXPECT_NE(strNow.find("TITLE=saved"), std::string::npos) << "the later save's own old version";
            EXPECT_EQ(ReadFileBytes(Path("F.001")), strOld);
            EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"ALSO.CFG", "F.001", "F.CFG"}));
        }
        else
        {
            EXPECT_EQ(strNow, strOld);
            EXPECT_EQ(SortedNamesIn(m_dir.Path()), (std::vector<std::string>{"ALSO.CFG", "F.CFG"}));
        }
    }
}
} // namespace
