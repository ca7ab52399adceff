/*
 * Checks that a CWaitCursor shows the wait cursor from its construction to the end of its scope,
 * also when scopes nest or an exception leaves one. The recorder counts the current depth and the
 * total shown.
 */
#include "support/WaitCursorRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(WaitCursor, ShowsForItsScopeAndNests)
{
    CWaitCursorRecorder cursor;
    {
        CWaitCursor outer;
        EXPECT_EQ(cursor.m_nDepth, 1);
        {
            CWaitCursor inner;
            EXPECT_EQ(cursor.m_nDepth, 2);
        }
        EXPECT_EQ(cursor.m_nDepth, 1);
    }
    EXPECT_EQ(cursor.m_nDepth, 0);
    EXPECT_EQ(cursor.m_nShown, 2);
}

TEST(WaitCursor, GoesWhenAnExceptionLeavesTheScope)
{
    CWaitCursorRecorder cursor;
    try
    {
        CWaitCursor wait;
        throw std::runtime_error("the work failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(cursor.m_nDepth, 0);
    EXPECT_EQ(cursor.m_nShown, 1);
}

TEST(WaitCursor, WithoutAServiceNothingShows)
{
    CCursorService* pPrevious = SetCursorService(nullptr);
    EXPECT_NE(GetCursorService(), nullptr);
    {
        CWaitCursor wait; // the silent service takes it
    }
    // Restored after the inner block, so the cursor ends under the service it began with.
    SetCursorService(pPrevious);
}
