// File Save over a file that another program changed, moved or deleted since
// it was opened: the user is asked, and No keeps the document modified and
// the file theirs. A file that has gone took its lines outside the section
// with it, so the section is not written alone unasked.
#include "ShellFixture.h"

#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <filesystem>

namespace
{
const std::string THEIRS = "[CORVANE]\r\nEVENT(TITLE=Theirs)\r\n";

// SERVER1.CFG open with an unsaved change.
class ShellEditedFile : public CShellTest
{
protected:
    void SetUp() override
    {
        Start();
        m_strPath = WriteConfig("SERVER1.CFG");
        OpenThroughMenu(m_strPath);
        ActiveView().Click(IDC_ALERTS_ON);
        Frame().OnIdle();
    }

    // The one box shown so far asks strText, Yes or No with the default
    // nDefaultButton, with the help of its string.
    void ExpectOneQuestion(unsigned nIDPrompt, const std::string& strText, unsigned nDefaultButton)
    {
        ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes.m_boxes[0].strText, strText);
        EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_YESNO | MB_ICONQUESTION | nDefaultButton));
        EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + nIDPrompt);
    }

    std::string m_strPath;
};

class ShellChangedFile : public ShellEditedFile
{
protected:
    void SetUp() override
    {
        ShellEditedFile::SetUp();
        WriteTextFile(m_strPath, THEIRS);
    }
};

class ShellGoneFile : public ShellEditedFile
{
protected:
    void SetUp() override
    {
        ShellEditedFile::SetUp();
        std::filesystem::rename(m_strPath, Moved());
    }

    std::string Moved() const { return m_dir / "MOVED.CFG"; }
};

TEST_F(ShellChangedFile, SaveAsksAndNoKeepsTheirFileAndTheChanges)
{
    m_boxes.Expect(IDS_CHANGED_BY_ANOTHER_PROGRAM, IDNO);
    Frame().OnCommand(ID_FILE_SAVE);
    ExpectOneQuestion(IDS_CHANGED_BY_ANOTHER_PROGRAM,
                      m_strPath + " has been changed by another program since it was last opened or saved. Save over it?",
                      MB_DEFBUTTON1);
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

TEST_F(ShellGoneFile, SaveAsksAndNoWritesNothingAndKeepsTheChanges)
{
    m_boxes.Expect(IDS_SOURCE_FILE_GONE, IDNO);
    Frame().OnCommand(ID_FILE_SAVE);
    ExpectOneQuestion(IDS_SOURCE_FILE_GONE,
                      m_strPath + " has been moved or deleted by another program since it was last opened or saved. Its lines "
                                  "outside the [CORVANE] section can no longer be copied. Save the section alone?",
                      MB_DEFBUTTON2);
    EXPECT_FALSE(std::filesystem::exists(m_strPath));
    EXPECT_TRUE(ActiveDoc().IsModified());
    EXPECT_EQ(ReadTextFile(Moved()), SAMPLE_CONFIG);

    // Once the file is back, the save copies its lines as usual and asks nothing.
    std::filesystem::rename(Moved(), m_strPath);
    Frame().OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_FALSE(ActiveDoc().IsModified());
    const std::string strSaved = ReadTextFile(m_strPath);
    EXPECT_EQ(strSaved.rfind("; kept as it is\r\n[OTHER]\r\nKEY=VALUE\r\n[CORVANE]", 0), 0u) << strSaved;
}

TEST_F(ShellGoneFile, YesSavesTheSectionAlone)
{
    m_boxes.Expect(IDS_SOURCE_FILE_GONE, IDYES);
    Frame().OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_FALSE(ActiveDoc().IsModified());
    const std::string strSaved = ReadTextFile(m_strPath);
    EXPECT_EQ(strSaved.rfind("[CORVANE]", 0), 0u) << strSaved;
    EXPECT_NE(strSaved.find("ALERT(RESPONSE=INTERNAL;"), std::string::npos);
}

TEST_F(ShellGoneFile, SaveAsUnderANewNameAsksTooAndNoCreatesNoFile)
{
    const std::string strCopy = m_dir / "COPY.CFG";
    m_fileDialog.Choose(strCopy);
    m_boxes.Expect(IDS_SOURCE_FILE_GONE, IDNO);
    Frame().OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(strCopy));
    EXPECT_TRUE(ActiveDoc().IsModified());
}
} // namespace
