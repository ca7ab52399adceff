#include "platform/WaitCursor.h"

#include <algorithm>

namespace
{
class CSilentCursor : public CCursorService
{
public:
    void BeginWait() override {}
    void EndWait() override {}
};

CSilentCursor g_silent;
CCursorService* g_pService = &g_silent;
} // namespace

CCursorService* SetCursorService(CCursorService* pService)
{
    CCursorService* pOld = g_pService;
    g_pService = pService ? pService : &g_silent;
    return pOld;
}

CCursorService* GetCursorService()
{
    return g_pService;
}

CWaitCursor::CWaitCursor() : m_pService(g_pService)
{
    m_pService->BeginWait();
}

CWaitCursor::~CWaitCursor()
{
    m_pService->EndWait();
}

CWaitCursorRecorder::CWaitCursorRecorder() : m_pPrevious(SetCursorService(this)) {}

CWaitCursorRecorder::~CWaitCursorRecorder()
{
    SetCursorService(m_pPrevious);
}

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
