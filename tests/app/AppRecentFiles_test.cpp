/*
 * Runs the recent-file list through its whole life: read from the profile at start, changed by
 * each opening, shown as menu items, written back on the way. Each test drives the frame as a user
 * would and then compares the list in memory with the profile on disk. What the program is to find
 * at start has to be in the profile before Start() is called. The save hook and its counter are
 * global, so the test that uses them resets the one and takes off the other.
 */
#include "ShellFixture.h"

#include "platform/ProfileFile.h"
#include "platform/SafeSave.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
class AppRecentFiles : public CShellTest
{
protected:
    // Opens the profile afresh at each call, so it sees what has reached the disk and not what the
    // program still holds in memory.
    std::vector<std::string> Profiled()
    {
        CProfileFile profile(ProfilePath());
        std::vector<std::string> values;
        // A key that is not there reads as empty, as the program reads it.
        for (const char* pszKey : {"File1", "File2", "File3", "File4"})
            values.push_back(profile.GetString("Recent File List", pszKey, ""));
        // The default differs here: "-" says that there is no fifth key at all, where an empty one
        // would also mean a list grown too long.
        values.push_back(profile.GetString("Recent File List", "File5", "-"));
        return values;
    }

    const std::vector<std::string>& Files() { return App().GetRecentFileList()->GetFiles(); }
};

// Global because the hook is a plain function and can carry no state of its own.
int g_nProfileSaves = 0;

// Counts one step alone, so a save that passes several steps still counts once. Returning 0 lets
// the save go on.
int CountSaves(ESaveStep eStep)
{
    if (eStep == ESaveStep::Replace)
        ++g_nProfileSaves;
    return 0;
}

TEST_F(AppRecentFiles, OpeningAFileRewritesTheListInOneSave)
{
    Start();
    for (const char* pszName : {"A.CFG", "B.CFG", "C.CFG"})
        OpenThroughMenu(WriteConfig(pszName));
    const std::string strD = WriteConfig("D.CFG");
    // Reset after the first three openings, so only the fourth can count.
    g_nProfileSaves = 0;
    SetSaveStepHook(&CountSaves);
    OpenThroughMenu(strD); // all four keys move
    SetSaveStepHook(nullptr);
    EXPECT_EQ(g_nProfileSaves, 1);
    EXPECT_THAT(Profiled(), ElementsAre(m_dir / "D.CFG", m_dir / "C.CFG", m_dir / "B.CFG", m_dir / "A.CFG", "-"));
}

TEST_F(AppRecentFiles, NewestFirstFourAtMostKeptInTheProfile)
{
    Start();
    for (const char* pszName : {"A.CFG", "B.CFG", "C.CFG", "D.CFG", "E.CFG"})
        OpenThroughMenu(WriteConfig(pszName));
    EXPECT_THAT(Files(), ElementsAre(m_dir / "E.CFG", m_dir / "D.CFG", m_dir / "C.CFG", m_dir / "B.CFG"));
    EXPECT_THAT(Profiled(), ElementsAre(m_dir / "E.CFG", m_dir / "D.CFG", m_dir / "C.CFG", m_dir / "B.CFG", "-"));

    // Opening one again moves it up instead of listing it twice.
    OpenThroughMenu(m_dir / "C.CFG");
    // C was third: it goes to the front, E and D each move down one, and B keeps the fourth place.
    EXPECT_THAT(Files(), ElementsAre(m_dir / "C.CFG", m_dir / "E.CFG", m_dir / "D.CFG", m_dir / "B.CFG"));
}

TEST_F(AppRecentFiles, ReadAtStartAndShownAsMenuItems)
{
    CProfileFile profile(ProfilePath());
    ASSERT_TRUE(profile.WriteString("Recent File List", "File1", m_dir / "A&B.CFG"));
    ASSERT_TRUE(profile.WriteString("Recent File List", "File2", m_dir / "C.CFG"));
    Start();
    EXPECT_THAT(Files(), ElementsAre(m_dir / "A&B.CFG", m_dir / "C.CFG"));

    CCmdUI first(ID_FILE_MRU_FILE1);
    Frame().UpdateCommand(first);
    EXPECT_TRUE(first.IsEnabled());
    // The ampersand of the name is doubled so that the menu shows it; the single one before the 1
    // makes the digit the access key.
    EXPECT_EQ(first.GetText(), "&1 " + (m_dir / "A&&B.CFG"));
    CCmdUI third(ID_FILE_MRU_FILE3);
    Frame().UpdateCommand(third);
    EXPECT_FALSE(third.IsEnabled());
}

TEST_F(AppRecentFiles, EmptyListLeavesTheFirstItemGrey)
{
    Start();
    CCmdUI first(ID_FILE_MRU_FILE1);
    Frame().UpdateCommand(first);
    EXPECT_FALSE(first.IsEnabled());
    // The update leaves the text alone, so the item keeps what the menu gave it.
    EXPECT_FALSE(first.IsTextSet());
    EXPECT_FALSE(Frame().OnCommand(ID_FILE_MRU_FILE1));
}

TEST_F(AppRecentFiles, ChoosingAnEntryOpensIt)
{
    std::string strPath = WriteConfig("A.CFG");
    CProfileFile(ProfilePath()).WriteString("Recent File List", "File1", strPath);
    Start();
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_MRU_FILE1));
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(ActiveDoc().GetPathName(), strPath);
    // The path comes from the list, so no file dialog is asked.
    EXPECT_TRUE(m_fileDialog.m_asked.empty());
}

TEST_F(AppRecentFiles, EntryThatNoLongerOpensIsReportedAndLeavesTheList)
{
    // Neither file is created. B.CFG stays listed all the same: an entry is tried only when it is
    // chosen.
    CProfileFile profile(ProfilePath());
    profile.WriteString("Recent File List", "File1", m_dir / "GONE.CFG");
    profile.WriteString("Recent File List", "File2", m_dir / "B.CFG");
    Start();
    m_boxes.Expect(IDS_COMMAND_FAILED);
    // True although the opening fails: the command was handled, and the box tells the rest.
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_MRU_FILE1));
    EXPECT_THAT(BoxTexts(), ElementsAre("Command failed.\n\n" + (m_dir / "GONE.CFG") + ": No such file or directory"));
    EXPECT_THAT(Files(), ElementsAre(m_dir / "B.CFG"));
    // B.CFG moves up to File1, and the key it left reads as empty.
    EXPECT_THAT(Profiled(), ElementsAre(m_dir / "B.CFG", "", "", "", "-"));
    EXPECT_TRUE(m_listener.Saw("recent files"));
}

TEST_F(AppRecentFiles, WrittenBackWhenTheProgramEnds)
{
    Start();
    OpenThroughMenu(WriteConfig("A.CFG"));
    ::unlink(ProfilePath().c_str());
    // The profile was deleted after the opening had written it, so whatever is found there now was
    // written by the close.
    EXPECT_TRUE(Frame().OnClose());
    EXPECT_THAT(Profiled(), ElementsAre(m_dir / "A.CFG", "", "", "", "-"));
    EXPECT_THAT(Frame().GetChildren(), IsEmpty());
    EXPECT_TRUE(m_listener.Saw("closed"));
}
} // namespace
