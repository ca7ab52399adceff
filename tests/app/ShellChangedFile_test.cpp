// File Save over a file that another program changed since it was opened:
// the user is asked, and No keeps the document modified and the file theirs.
#include "ShellFixture.h"

#include "res/ResourceIds.h"
#include "res/StringIds.h"

namespace
{
const std::string THEIRS = "[CORVANE]\r\nEVENT(TITLE=Theirs)\r\n";

class ShellChangedFile : public CShellTest
{
protected:
    void SetUp() override
    {
        Start();
        m_strPath = WriteConfig("SERVER1.CFG");
        OpenThroughMenu(m_strPath);
        ActiveView().Click(IDC_ALERTS_ON);
        Frame().OnIdle();
        WriteTextFile(m_strPath, THEIRS);
    }

    std::string m_strPath;
};

TEST_F(ShellChangedFile, SaveAsksAndNoKeepsTheirFileAndTheChanges)
{
    m_boxes.Expect(IDS_CHANGED_BY_ANOTHER_PROGRAM, IDNO);
    Frame().OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText,
              m_strPath + " has been changed by another program since it was opened. Save over it?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 61);
    EXPECT_EQ(ReadTextFile(m_strPath), THEIRS);
    EXPECT_TRUE(ActiveDoc().IsModified());
    EXPECT_EQ(Active()->GetTitle(), "SERVER1.CFG*");

    // Exit asks to save; the save is cancelled the same way, and the program stays.
    m_boxes.Expect(IDS_SAVE_CHANGES, IDYES);
    m_boxes.Expect(IDS_CHANGED_BY_ANOTHER_PROGRAM, IDNO);
    EXPECT_FALSE(App().CloseMainFrame());
    EXPECT_EQ(ReadTextFile(m_strPath), THEIRS);
    ASSERT_NE(Active(), nullptr);
    EXPECT_TRUE(ActiveDoc().IsModified());
}

TEST_F(ShellChangedFile, YesSavesOverItKeepingTheirVersionAsTheBackup)
{
    m_boxes.Expect(IDS_CHANGED_BY_ANOTHER_PROGRAM, IDYES);
    Frame().OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_FALSE(ActiveDoc().IsModified());
    EXPECT_NE(ReadTextFile(m_strPath).find("ALERT(RESPONSE=INTERNAL;"), std::string::npos);
    EXPECT_EQ(ReadTextFile(m_dir / "SERVER1.001"), THEIRS);
}
} // namespace
