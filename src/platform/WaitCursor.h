#pragma once

// The system's wait cursor: shown while the program is busy with something the
// user waits for (the clipboard commands, opening and saving a file).
class CCursorService
{
public:
    virtual ~CCursorService() = default;
    // Shows the wait cursor over every window of the program.
    virtual void BeginWait() = 0;
    // Brings back the cursor that was shown before the matching BeginWait.
    virtual void EndWait() = 0;
};

// Installs the service wait cursors go to; returns the one it replaces.
// nullptr installs the silent service, which shows nothing.
CCursorService* SetCursorService(CCursorService* pService);
CCursorService* GetCursorService();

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

// A cursor service for tests: counts the wait cursors. Installs itself while it lives.
class CWaitCursorRecorder : public CCursorService
{
public:
    CWaitCursorRecorder();
    ~CWaitCursorRecorder() override;
    CWaitCursorRecorder(const CWaitCursorRecorder&) = delete;
    CWaitCursorRecorder& operator=(const CWaitCursorRecorder&) = delete;

    void BeginWait() override;
    void EndWait() override;

    int m_nShown = 0; // BeginWait calls so far
    int m_nDepth = 0; // wait cursors shown now
    int m_nDeepest = 0;

private:
    CCursorService* m_pPrevious;
};
