#pragma once
#include "platform/WaitCursor.h"

// A cursor service for tests: counts the wait cursors. Installs itself while it lives.
class CWaitCursorRecorder : public CCursorService
{
public:
    CWaitCursorRecorder() = default;
    CWaitCursorRecorder(const CWaitCursorRecorder&) = delete;
    CWaitCursorRecorder& operator=(const CWaitCursorRecorder&) = delete;

    void BeginWait() override;
    void EndWait() override;

    int m_nShown = 0; // BeginWait calls so far
    int m_nDepth = 0; // wait cursors shown now
    int m_nDeepest = 0;

private:
    CScopedService<CCursorService> m_installed{this};
};
