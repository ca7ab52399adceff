// A save ended part way, by a crash or a signal: the path always holds the old
// or the new file whole, a backup made is whole, and what is left over goes at
// the next save.
#include "config/BuiltInTables.h"
#include "config/ChildProcess.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/EndSignals.h"
#include "platform/FileException.h"
#include "platform/SafeSave.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
const std::string ORIGINAL = "; kept\r\n[CORVANE]\r\nEVENT(TITLE=Old)\r\n[AFTER]\r\nK=V\r\n";

std::unique_ptr<CZelDoc> OpenEdited(const std::string& strPath, int nEvents = 1)
{
    CReportList sink;
    auto pDoc = std::make_unique<CZelDoc>();
    pDoc->SetReportSink(&sink);
    pDoc->OnOpenDocument(strPath);
    pDoc->SetReportSink(nullptr);
    pDoc->SetPathName(strPath);
    for (int i = 0; i < nEvents; ++i)
        pDoc->AppendEvent("TITLE=New " + std::to_string(i) + ";COMMAND=NQUELLSC SYS:;");
    return pDoc;
}

bool Save(CZelDoc& doc, const std::string& strPath)
{
    CReportList sink;
    doc.SetReportSink(&sink);
    bool bSaved = false;
    try
    {
        bSaved = doc.OnSaveDocument(strPath);
    }
    catch (const CFileException&)
    {
    }
    doc.SetReportSink(nullptr);
    return bSaved;
}

std::vector<std::string> TempFilesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(".ncvedit-"))
            names.push_back(entry.path().filename().string());
    return names;
}

// The hook of the child: at g_eStep the process gets g_nSignal.
ESaveStep g_eStep;
int g_nSignal;

int SignalAtStep(ESaveStep eStep)
{
    if (eStep == g_eStep)
        ::raise(g_nSignal);
    return 0;
}

struct SStepCase
{
    const char* pszName;
    ESaveStep eStep;
    bool bSecondSave; // the document's backup is made already: this save makes none
    bool bNewFileThere; // the path holds the new version when the save ends there
};

void PrintTo(const SStepCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class SaveEndedAtAStep : public testing::TestWithParam<SStepCase>
{
protected:
    void SetUp() override
    {
        LoadBuiltInTables();
        // What the document's first and second save give when they end well.
        WriteFileBytes(m_reference / "F.CFG", ORIGINAL);
        auto pDoc = OpenEdited(m_reference / "F.CFG");
        ASSERT_TRUE(Save(*pDoc, m_reference / "F.CFG"));
        m_strFirst = ReadFileBytes(m_reference / "F.CFG");
        pDoc->AppendEvent("TITLE=Second;");
        ASSERT_TRUE(Save(*pDoc, m_reference / "F.CFG"));
        m_strSecond = ReadFileBytes(m_reference / "F.CFG");
        WriteFileBytes(Path("F.CFG"), ORIGINAL);
    }

    std::string Path(const std::string& strName) const { return m_dir / strName; }

    // The version the ended save replaces, and the one it writes.
    const std::string& Old() const { return GetParam().bSecondSave ? m_strFirst : ORIGINAL; }
    const std::string& New() const { return GetParam().bSecondSave ? m_strSecond : m_strFirst; }

    // Saves in a child that gets nSignal at the case's step.
    SChildEnd SaveEndedBy(int nSignal, bool bCleanEnd)
    {
        g_eStep = GetParam().eStep;
        g_nSignal = nSignal;
        return RunChild([&] {
            if (bCleanEnd)
                EndOnSignalsCleanly();
            auto pDoc = OpenEdited(Path("F.CFG"));
            if (GetParam().bSecondSave)
            {
                // The first save of the document makes its backup.
                if (!Save(*pDoc, Path("F.CFG")))
                    return std::string("the first save failed");
                pDoc->AppendEvent("TITLE=Second;");
            }
            SetSaveStepHook(&SignalAtStep);
            Save(*pDoc, Path("F.CFG"));
            return std::string("the save was not ended");
        });
    }

    CTestDirectory m_dir;
    CTestDirectory m_reference;
    std::string m_strFirst;
    std::string m_strSecond;
};

TEST_P(SaveEndedAtAStep, KilledLeavesTheOldOrTheNewFileWholeAndTheBackupWhole)
{
    SChildEnd end = SaveEndedBy(SIGKILL, false);
    ASSERT_TRUE(end.KilledBy(SIGKILL)) << end.strText;

    EXPECT_EQ(ReadFileBytes(Path("F.CFG")), GetParam().bNewFileThere ? New() : Old());
    const bool bBackupMade = GetParam().bSecondSave || (GetParam().eStep != ESaveStep::CreateTemp &&
                                                        GetParam().eStep != ESaveStep::MakeBackup);
    ASSERT_EQ(fs::exists(Path("F.001")), bBackupMade);
    if (bBackupMade)
    {
        EXPECT_EQ(ReadFileBytes(Path("F.001")), ORIGINAL);
    }
    const bool bTempLeft = GetParam().eStep == ESaveStep::MakeBackup || GetParam().eStep == ESaveStep::Replace;
    EXPECT_EQ(TempFilesIn(m_dir.Path()).size(), bTempLeft ? 1u : 0u);

    // What the killed save left, a later save removes, and it saves well.
    auto pDoc = OpenEdited(Path("F.CFG"));
    ASSERT_TRUE(Save(*pDoc, Path("F.CFG")));
    EXPECT_EQ(TempFilesIn(m_dir.Path()), std::vector<std::string>{});
}

TEST_P(SaveEndedAtAStep, EndedBySignalLeavesNoTemporaryFileNorBackupOfItsOwn)
{
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP})
    {
        SCOPED_TRACE(strsignal(nSignal));
        WriteFileBytes(Path("F.CFG"), ORIGINAL);
        SChildEnd end = SaveEndedBy(nSignal, true);
        ASSERT_TRUE(end.KilledBy(nSignal)) << end.strText;

        EXPECT_EQ(ReadFileBytes(Path("F.CFG")), GetParam().bNewFileThere ? New() : Old());
        EXPECT_EQ(TempFilesIn(m_dir.Path()), std::vector<std::string>{}) << "the signal left its temporary file";
        // Once the new version is in place, its backup belongs to it.
        const bool bBackupKept = GetParam().bSecondSave || GetParam().bNewFileThere;
        ASSERT_EQ(fs::exists(Path("F.001")), bBackupKept);
        if (bBackupKept)
        {
            EXPECT_EQ(ReadFileBytes(Path("F.001")), ORIGINAL);
        }
        fs::remove(Path("F.001"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveEndedAtAStep,
    testing::Values(SStepCase{"BeforeTheTemporaryFile", ESaveStep::CreateTemp, false, false},
                    SStepCase{"TemporaryFileWritten", ESaveStep::MakeBackup, false, false},
                    SStepCase{"BackupMade", ESaveStep::Replace, false, false},
                    SStepCase{"Renamed", ESaveStep::SyncDirectory, false, true},
                    SStepCase{"LaterSaveWritten", ESaveStep::Replace, true, false},
                    SStepCase{"LaterSaveRenamed", ESaveStep::SyncDirectory, true, true}),
    [](const auto& info) { return std::string(info.param.pszName); });

class StaleTempFiles : public testing::Test
{
protected:
    void SetUp() override { LoadBuiltInTables(); }

    std::string Path(const std::string& strName) const { return m_dir / strName; }

    CTestDirectory m_dir;
};

TEST_F(StaleTempFiles, KilledWhileWritingAndNextSaveCleansUp)
{
    // The child announces its temporary file is about to be made, then writes a
    // large document; it is killed once the writing has begun (or the save has
    // ended), wherever it is by then. Killed before it wrote a byte, it would
    // leave an empty temporary file, which the next save rightly leaves alone
    // for a while: it may be one that a running save has just created.
    WriteFileBytes(Path("F.CFG"), ORIGINAL);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        static int s_fdNote;
        s_fdNote = fds[1];
        auto pDoc = OpenEdited(Path("F.CFG"), 50000);
        SetSaveStepHook([](ESaveStep eStep) {
            if (eStep == ESaveStep::CreateTemp)
                static_cast<void>(::write(s_fdNote, "c", 1));
            return 0;
        });
        Save(*pDoc, Path("F.CFG"));
        ::pause();
        std::_Exit(0);
    }
    ::close(fds[1]);
    char c;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    auto fnWritingBegun = [&] {
        for (const std::string& strName : TempFilesIn(m_dir.Path()))
        {
            std::error_code ec;
            if (fs::file_size(m_dir.Path() / strName, ec) > 0 && !ec)
                return true;
        }
        return ReadFileBytes(Path("F.CFG")) != ORIGINAL;
    };
    for (int nWaited = 0; !fnWritingBegun() && nWaited < 10000; ++nWaited)
        ::usleep(1000);
    ::kill(pid, SIGKILL);
    int nStatus;
    ::waitpid(pid, &nStatus, 0);
    ::close(fds[0]);

    const std::string strNow = ReadFileBytes(Path("F.CFG"));
    EXPECT_TRUE(strNow == ORIGINAL || strNow.find("TITLE=New 49999") != std::string::npos);
    EXPECT_LE(TempFilesIn(m_dir.Path()).size(), 1u);
    auto pDoc = OpenEdited(Path("F.CFG"));
    ASSERT_TRUE(Save(*pDoc, Path("F.CFG")));
    EXPECT_EQ(TempFilesIn(m_dir.Path()), std::vector<std::string>{});
}

TEST_F(StaleTempFiles, TemporaryFileOfASaveStillRunningIsLeftAlone)
{
    // The child stops just before its rename and waits to be let go on.
    WriteFileBytes(Path("F.CFG"), ORIGINAL);
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        static int s_fdNote;
        static int s_fdWait;
        s_fdNote = toParent[1];
        s_fdWait = toChild[0];
        auto pDoc = OpenEdited(Path("F.CFG"));
        pDoc->AppendEvent("TITLE=Child;");
        SetSaveStepHook([](ESaveStep eStep) {
            if (eStep == ESaveStep::Replace)
            {
                char c;
                static_cast<void>(::write(s_fdNote, "r", 1));
                static_cast<void>(::read(s_fdWait, &c, 1));
            }
            return 0;
        });
        // The other save of F.CFG below finishes while this one waits.
        CReportList sink;
        pDoc->SetReportSink(&sink);
        try
        {
            pDoc->OnSaveDocument(Path("F.CFG"));
        }
        catch (const CFileException& e)
        {
            std::_Exit(e.GetReason() == ANOTHER_SAVE_FINISHED ? 0 : 2);
        }
        std::_Exit(1);
    }
    char c;
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    ASSERT_EQ(TempFilesIn(m_dir.Path()).size(), 1u);

    // Another editor saves another file there, then the same file.
    WriteFileBytes(Path("G.CFG"), ORIGINAL);
    auto pOther = OpenEdited(Path("G.CFG"));
    EXPECT_TRUE(Save(*pOther, Path("G.CFG")));
    EXPECT_EQ(TempFilesIn(m_dir.Path()).size(), 1u) << "the running save's temporary file was removed";
    auto pSame = OpenEdited(Path("F.CFG"));
    EXPECT_TRUE(Save(*pSame, Path("F.CFG")));
    EXPECT_EQ(TempFilesIn(m_dir.Path()).size(), 1u);

    ASSERT_EQ(::write(toChild[1], "g", 1), 1);
    int nStatus;
    ::waitpid(pid, &nStatus, 0);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0)
        << "the running save did not say that another save finished first";
    EXPECT_EQ(ReadFileBytes(Path("F.CFG")).find("TITLE=Child"), std::string::npos);
    EXPECT_EQ(TempFilesIn(m_dir.Path()), std::vector<std::string>{});
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        ::close(fd);
}

TEST_F(StaleTempFiles, OnlyUnheldTemporaryFilesWithContentOrAgeGo)
{
    auto fnMake = [&](const std::string& strName, const std::string& strContent, time_t nAge) {
        WriteFileBytes(Path(strName), strContent);
        struct timespec times[2] = {{std::time(nullptr) - nAge, 0}, {std::time(nullptr) - nAge, 0}};
        ::utimensat(AT_FDCWD, Path(strName).c_str(), times, 0);
    };
    fnMake(".ncvedit-Stale1", "left by a killed save", 0);
    fnMake(".ncvedit-Empty1", "", 0);       // may have just been made by a save
    fnMake(".ncvedit-Empty2", "", 3600);    // made long ago and never written
    fnMake(".ncvedit-Held01", "being written", 3600);
    fnMake(".ncvedit-short", "not one of ours", 3600);
    fnMake(".ncvedit-Toolong", "not one of ours", 3600);
    fnMake("ncvedit-Plain1", "not one of ours", 3600);
    fs::create_directory(m_dir.Path() / ".ncvedit-Dir001");
    fs::create_symlink("F.CFG", m_dir.Path() / ".ncvedit-Link01");
    // The lock is held through another open of the file, as another program's is.
    int fdHeld = ::open(Path(".ncvedit-Held01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fdHeld, LOCK_EX), 0);

    RemoveStaleTempFiles(m_dir.Path().string());
    ::close(fdHeld);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".ncvedit-Dir001", ".ncvedit-Empty1", ".ncvedit-Held01",
                                               ".ncvedit-Link01", ".ncvedit-Toolong", ".ncvedit-short",
                                               "ncvedit-Plain1"}));
}
} // namespace
