/*
 * Tracks how deeply wait cursors nest; an unmatched EndWait leaves the depth at 0.
 */
#include "support/WaitCursorRecorder.h"

#include <algorithm>

void CWaitCursorRecorder::BeginWait()
{
    ++m_nShown;
    m_nDeepest = std::max(m_nDeepest, ++m_nDepth);
}

void CWaitCursorRecorder::EndWait()
{
    if (m_nDepth > 0)
        --m_nDepth;
}
