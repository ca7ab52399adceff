/*
 * Passes the begin and end of a scope to one cursor service, a silent one when none is installed.
 */
#include "platform/WaitCursor.h"

namespace
{
class CSilentCursor : public CCursorService
{
public:
    void BeginWait() override {}
    void EndWait() override {}
};

CSilentCursor g_silent;
} // namespace

CCursorService* SServiceFallback<CCursorService>::Get()
{
    return &g_silent;
}

CWaitCursor::CWaitCursor() : m_pService(GetCursorService())
{
    m_pService->BeginWait();
}

CWaitCursor::~CWaitCursor()
{
    m_pService->EndWait();
}
