// The wait cursor is Qt's override cursor for its scope, and the cursor before it comes back.
#include "platform/WaitCursor.h"
#include "qt/QtWaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// No override counts as the arrow here, so tests that must see the stack empty compare
// overrideCursor() with nullptr.
Qt::CursorShape Shown()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
}

class CQtWaitCursorTest : public ::testing::Test
{
protected:
    void SetUp() override { m_pPrevious = SetCursorService(&m_cursor); }
    void TearDown() override
    {
        // m_cursor dies with the fixture, so the service from before goes back in while m_cursor
        // still exists.
        SetCursorService(m_pPrevious);
        // Override cursors form a stack kept by the application, which outlives the test; emptying
        // it keeps a failed test's cursors out of the next.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    CQtWaitCursor m_cursor;
    CCursorService* m_pPrevious = nullptr;
};

TEST_F(CQtWaitCursorTest, ShowsTheWaitCursorForItsScopeAndGivesBackTheOneBefore)
{
    QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor)); // context-help mode, say
    {
        CWaitCursor wait;
        EXPECT_EQ(Shown(), Qt::WaitCursor);
        {
            CWaitCursor inner;
            EXPECT_EQ(Shown(), Qt::WaitCursor);
        }
        // The end of the inner scope must uncover the outer wait cursor, not the context-help one
        // below it.
        EXPECT_EQ(Shown(), Qt::WaitCursor);
    }
    EXPECT_EQ(Shown(), Qt::WhatsThisCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CQtWaitCursorTest, AnExceptionTakesTheWaitCursorAwayToo)
{
    try
    {
        CWaitCursor wait;
        ASSERT_EQ(Shown(), Qt::WaitCursor);
        throw std::runtime_error("the paste failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
} // namespace
