// File Save and Save As when the file the document was read from has been
// moved or deleted by another program since: its lines outside the section
// cannot be copied any more, so the section is not written alone unasked.
#include "ShellFixture.h"

#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <filesystem>

namespace
{
class ShellGoneFile : public CShellTest
{
protected:
    void SetUp() override
    {
        Start();
        m_strPath = WriteConfig("SERVER1.CFG");
        OpenThroughMenu(m_strPath);
        ActiveView().Click(IDC_ALERTS_ON);
        Frame().OnIdle();
        std::filesystem::rename(m_strPath, m_dir / "MOVED.CFG");
    }

    std::string Moved() const { return m_dir / "MOVED.CFG"; }

    std::string m_strPath;
};

TEST_F(ShellGoneFile, SaveAsksAndNoWritesNothingAndKeepsTheChanges)
{
    m_boxes.Expect(IDS_SOURCE_FILE_GONE, IDNO);
    Frame().OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText,
              m_strPath + " has been moved or deleted by another program since it was opened. Its lines outside "
                          "the [CORVANE] section can no longer be copied. Save the section alone?");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + IDS_SOURCE_FILE_GONE);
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
