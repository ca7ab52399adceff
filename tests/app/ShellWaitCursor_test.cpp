// Opening and saving a file show the wait cursor while they work.
#include "ShellFixture.h"

#include "support/WaitCursorRecorder.h"
#include "res/ResourceIds.h"

namespace
{
class ShellWaitCursor : public CShellTest
{
protected:
    void SetUp() override { Start(); }
    // Built before SetUp runs, so the recorder is in place when the program starts.
    CWaitCursorRecorder m_cursor;
};

// m_nShown adds up over both commands, 1 after the open and 2 after the save, while m_nDepth is
// back at 0 after each.
TEST_F(ShellWaitCursor, OpenAndSaveShowTheWaitCursorAndTakeItAwayAgain)
{
    OpenThroughMenu(WriteConfig("SERVER1.CFG"));
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(m_cursor.m_nShown, 1);
    EXPECT_EQ(m_cursor.m_nDepth, 0);

    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
    EXPECT_EQ(m_cursor.m_nShown, 2);
    EXPECT_EQ(m_cursor.m_nDepth, 0);
}

TEST_F(ShellWaitCursor, AFileThatCannotBeOpenedStillTakesTheWaitCursorAway)
{
    // Queued first, since the box appears inside the failing open.
    m_boxes.Expect(IDS_COMMAND_FAILED);
    OpenThroughMenu(m_dir / "MISSING.CFG");
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(m_cursor.m_nShown, 1);
    EXPECT_EQ(m_cursor.m_nDepth, 0);
}
} // namespace
