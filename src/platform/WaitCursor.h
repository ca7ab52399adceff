#pragma once
#include "platform/Service.h"

// The system's wait cursor: shown while the program is busy with something the
// user waits for (the clipboard commands, opening and saving a file).
class CCursorService
{
public:
    using ServiceInterface = CCursorService;
    virtual ~CCursorService() = default;
    // Shows the wait cursor over every window of the program.
    virtual void BeginWait() = 0;
    // Brings back the cursor that was shown before the matching BeginWait.
    virtual void EndWait() = 0;
};

// While none is installed wait cursors go to a silent service that shows nothing.
template <>
struct SServiceFallback<CCursorService>
{
    static CCursorService* Get();
};

// The service wait cursors go to; Set returns the one it replaces.
inline CCursorService* SetCursorService(CCursorService* pService) { return InstallService(pService); }
inline CCursorService* GetCursorService() { return GetService<CCursorService>(); }

// The wait cursor for a scope: shown when it is made, the previous cursor back
// when it goes, also when an exception leaves the scope. Scopes nest.
//
//   CWaitCursor wait;
//   ... the long work ...
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    CCursorService* m_pService; // the one it began with, so it ends there too
};
