// Several administrators keep one file: a save that would overwrite what
// another program made of the file since this document read or wrote it asks
// first, and No leaves the other program's version in place.
#include "config/BuiltInTables.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/MessageBox.h"
#include "platform/SafeSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
const std::string ORIGINAL = "[CORVANE]\r\nEVENT(TITLE=Old)\r\n";
const std::string THEIRS = "[CORVANE]\r\nEVENT(TITLE=Theirs)\r\n";

// What another program does to the file; it runs between open and save, or,
// for the rows that say so, while the save runs.
struct SChange
{
    const char* pszName;
    // A plain function pointer, so the rows' lambdas cannot capture anything and get the path as
    // their argument.
    void (*fnChange)(const std::string& strPath);
    bool bWhileSaving = false;
};

void PrintTo(const SChange& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Gives the full time with its nanoseconds, so that SetModified can put back exactly the same
// value.
struct timespec ModifiedAt(const std::string& strPath)
{
    struct stat st;
    ::stat(strPath.c_str(), &st);
    return st.st_mtim;
}

void SetModified(const std::string& strPath, struct timespec when)
{
    // utimensat takes the access time first and the modification time second; both get the same
    // value here.
    struct timespec times[2] = {when, when};
    ::utimensat(AT_FDCWD, strPath.c_str(), times, 0);
}

// The save hook is a plain function that receives just the step, so the path and the pending
// change reach it through these globals.
std::string g_strChangedWhileSaving;
void (*g_fnChangeWhileSaving)(const std::string&) = nullptr;

// Makes the pending change when the save reaches CreateTemp, then clears the pointer. The hook
// stays installed for later saves in the same test, and those must not change the file a second
// time.
int ChangeWhileSaving(ESaveStep eStep)
{
    if (eStep == ESaveStep::CreateTemp && g_fnChangeWhileSaving)
    {
        g_fnChangeWhileSaving(g_strChangedWhileSaving);
        g_fnChangeWhileSaving = nullptr;
    }
    return 0;
}

class ChangedByOthers : public testing::TestWithParam<SChange>
{
protected:
    // The document reads ORIGINAL and then gets an event that is not saved yet. "TITLE=Mine" thus
    // marks this document's version, and finding it in the file tells whether a save went through.
    void SetUp() override
    {
        LoadBuiltInTables();
        WriteFileBytes(Path(), ORIGINAL);
        m_doc.SetReportSink(&m_sink);
        m_doc.OnOpenDocument(Path());
        m_doc.SetPathName(Path());
        m_doc.AppendEvent("TITLE=Mine;");
    }
    // The hook is global and would otherwise still be called during saves in later tests.
    void TearDown() override { SetSaveStepHook(nullptr); }

    std::string Path() const { return m_dir / "F.CFG"; }

    // Lets the other program act, then saves, and returns what WriteConfigFile returned. Rows with
    // bWhileSaving install the hook so that the change happens inside the save; for the others it
    // is done before the save starts.
    bool ChangeAndSave()
    {
        if (GetParam().bWhileSaving)
        {
            g_strChangedWhileSaving = Path();
            g_fnChangeWhileSaving = GetParam().fnChange;
            SetSaveStepHook(&ChangeWhileSaving);
        }
        else
            GetParam().fnChange(Path());
        // For a bWhileSaving row the change has not happened yet, so this still reads ORIGINAL.
        // That is why the tests compare m_strTheirs for the other rows alone.
        m_strTheirs = ReadFileBytes(Path());
        return WriteConfigFile(m_doc, Path(), m_sink);
    }

    // Sorted, because a directory iterator gives the names in no fixed order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CTestDirectory m_dir;
    CReportList m_sink;
    CZelDoc m_doc;
    std::string m_strTheirs;
};

TEST_P(ChangedByOthers, NoKeepsTheirVersionAndTheDocumentModified)
{
    EXPECT_FALSE(ChangeAndSave());
    ASSERT_EQ(m_sink.m_questions.size(), 1u);
    EXPECT_EQ(m_sink.m_questions[0].strText,
              Path() + " has been changed by another program since it was last opened or saved. Save over it?");
    EXPECT_EQ(m_sink.m_questions[0].nIDPrompt, 61u);
    if (!GetParam().bWhileSaving)
    {
        EXPECT_EQ(ReadFileBytes(Path()), m_strTheirs);
    }
    // Checked for the bWhileSaving rows as well: whatever the file holds now, the unsaved event
    // must not be in it.
    EXPECT_EQ(ReadFileBytes(Path()).find("TITLE=Mine"), std::string::npos);
    EXPECT_EQ(Names(), std::vector<std::string>{"F.CFG"}) << "no backup, no temporary file";
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_sink.m_reports.empty());

    // Asked again at the next save: nothing was settled.
    m_sink.m_bAnswer = true;
    // The other program's change is in place by now and the hook has nothing left to do, so the
    // second question comes from the difference that still stands.
    EXPECT_TRUE(WriteConfigFile(m_doc, Path(), m_sink));
    EXPECT_EQ(m_sink.m_questions.size(), 2u);
}

TEST_P(ChangedByOthers, YesSavesAndKeepsTheirVersionAsTheBackup)
{
    m_sink.m_bAnswer = true;
    ASSERT_TRUE(ChangeAndSave());
    ASSERT_EQ(m_sink.m_questions.size(), 1u);
    EXPECT_EQ(m_sink.m_questions[0].nDefaultButton, unsigned(MB_DEFBUTTON1)) << "Yes keeps theirs as the backup";
    EXPECT_NE(ReadFileBytes(Path()).find("TITLE=Mine"), std::string::npos);
    if (!GetParam().bWhileSaving)
    {
        // The backup takes the file's name with the extension 001, and it must hold their bytes,
        // not the ones this document first read.
        EXPECT_EQ(ReadFileBytes(m_dir / "F.001"), m_strTheirs);
    }
    EXPECT_FALSE(m_doc.IsModified());

    // What this document wrote is what it knows now: no question the next time.
    m_doc.AppendEvent("TITLE=Again;");
    // The count stays at 1: the first save renewed what the document knows of the file, so its own
    // output does not look like a foreign change.
    EXPECT_TRUE(WriteConfigFile(m_doc, Path(), m_sink));
    EXPECT_EQ(m_sink.m_questions.size(), 1u);

    // The backup is made once: Yes would now lose their next version for good.
    WriteFileBytes(Path(), THEIRS);
    // F.001 exists by now, so the default moves from the first button to the second, and the No
    // answer has to leave THEIRS in the file.
    m_sink.m_bAnswer = false;
    EXPECT_FALSE(WriteConfigFile(m_doc, Path(), m_sink));
    ASSERT_EQ(m_sink.m_questions.size(), 2u);
    EXPECT_EQ(m_sink.m_questions[1].nDefaultButton, unsigned(MB_DEFBUTTON2)) << "Enter must not lose theirs";
    EXPECT_EQ(ReadFileBytes(Path()), THEIRS);
}

// Each row changes the file in another way, and both tests above expect exactly one question for
// it, whatever the kind of change.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedByOthers,
    testing::Values(
        SChange{"Rewritten", [](const std::string& strPath) { WriteFileBytes(strPath, THEIRS + "; more\r\n"); }},
        SChange{"TouchedOnly",
                [](const std::string& strPath) {
                    // The bytes stay the same and the time alone moves on by five seconds; that is
                    // enough for a question.
                    struct timespec when = ModifiedAt(strPath);
                    when.tv_sec += 5;
                    SetModified(strPath, when);
                }},
        SChange{"SameSizeAndTimeOtherContent",
                [](const std::string& strPath) {
                    // The time is taken before the write and put back after it, and "New" is as
                    // long as "Old". Neither size nor modification time gives the change away, so
                    // a check of those two alone would fail this row.
                    struct timespec when = ModifiedAt(strPath);
                    std::string strOther = ORIGINAL;
                    strOther.replace(strOther.find("Old"), 3, "New");
                    WriteFileBytes(strPath, strOther);
                    SetModified(strPath, when);
                }},
        SChange{"ReplacedByAnotherFile",
                [](const std::string& strPath) {
                    // The rename puts a different file under the old name, instead of changing the
                    // one the document read.
                    WriteFileBytes(strPath + ".new", THEIRS);
                    fs::rename(strPath + ".new", strPath);
                }},
        SChange{"ReplacedWhileSaving",
                [](const std::string& strPath) {
                    // The same replacement, but made from the hook at the CreateTemp step, after
                    // the save has begun.
                    WriteFileBytes(strPath + ".new", THEIRS);
                    fs::rename(strPath + ".new", strPath);
                },
                true},
        SChange{"AppendedToWhileSaving",
                [](const std::string& strPath) {
                    // Adds to the existing file in place, so the name still leads to the same
                    // file, now 10 bytes longer.
                    int fd = ::open(strPath.c_str(), O_WRONLY | O_APPEND);
                    static_cast<void>(::write(fd, "; theirs\r\n", 10));
                    ::close(fd);
                },
                true}),
    [](const auto& info) { return std::string(info.param.pszName); });

class SavedWithoutAsking : public testing::Test
{
protected:
    void SetUp() override
    {
        LoadBuiltInTables();
        m_doc.SetReportSink(&m_sink);
    }

    CTestDirectory m_dir;
    CReportList m_sink;
    CZelDoc m_doc;
};

// The first save creates the file, and the next two go over the document's own output. None of
// them may ask.
TEST_F(SavedWithoutAsking, TheDocumentsOwnSavesAndANewFile)
{
    ASSERT_TRUE(m_doc.OnNewDocument());
    ASSERT_TRUE(WriteConfigFile(m_doc, m_dir / "NEW.CFG", m_sink));
    m_doc.AppendEvent("A=1;");
    ASSERT_TRUE(WriteConfigFile(m_doc, m_dir / "NEW.CFG", m_sink));
    m_doc.AppendEvent("B=2;");
    ASSERT_TRUE(WriteConfigFile(m_doc, m_dir / "NEW.CFG", m_sink));
    EXPECT_TRUE(m_sink.m_questions.empty());
}

TEST_F(SavedWithoutAsking, AnotherFileChosenToSaveOverAndAFileThatVanished)
{
    WriteFileBytes(m_dir / "F.CFG", ORIGINAL);
    WriteFileBytes(m_dir / "OTHER.CFG", THEIRS);
    // The document knows F.CFG, not OTHER.CFG, so the save to OTHER.CFG has no earlier state to
    // compare with.
    m_doc.OnOpenDocument(m_dir / "F.CFG");
    m_doc.SetPathName(m_dir / "F.CFG");
    // Save As over a file the user chose: replacing it is what was asked for.
    ASSERT_TRUE(WriteConfigFile(m_doc, m_dir / "OTHER.CFG", m_sink));
    // Nothing is overwritten where the file has gone.
    WriteFileBytes(m_dir / "F.CFG", THEIRS);
    // Changed first and then removed: a missing file must not raise the question, even though its
    // last content was foreign.
    fs::remove(m_dir / "F.CFG");
    ASSERT_TRUE(WriteConfigFile(m_doc, m_dir / "F.CFG", m_sink));
    EXPECT_TRUE(m_sink.m_questions.empty());
}
} // namespace
