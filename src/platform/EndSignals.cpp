/*
 * Handles the three end signals in one of two ways: end at once after removing an unfinished save,
 * or note the first signal through a pipe for the event loop. The handlers share the pipe's
 * descriptors and the g_bNoted flag with the normal code, so the order in which handlers and
 * descriptors change matters. After a noted signal the loop calls TakeEndSignal, then either
 * ResumeEndSignals to stay or EndBySignal to finish.
 */
#include "platform/EndSignals.h"

#include "platform/SafeSave.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr int END_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

int g_fdNoteRead = -1;
int g_fdNoteWrite = -1;
volatile std::sig_atomic_t g_bNoted = 0;

// Only async-signal-safe calls from here on, in both handlers.
void EndNow(int nSignal)
{
    RemoveUnfinishedSave();
    // All three signals are blocked while a handler runs, so the raised one waits and meets the
    // default action restored here.
    std::signal(nSignal, SIG_DFL);
    ::raise(nSignal); // delivered when the handler returns
}

void OnEndSignal(int nSignal)
{
    EndNow(nSignal);
}

void OnEndSignalNoted(int nSignal)
{
    if (g_bNoted || g_fdNoteWrite < 0)
    {
        EndNow(nSignal);
        return;
    }
    g_bNoted = 1;
    // The interrupted code may be about to read errno, which write can change.
    int nSavedErrno = errno;
    unsigned char c = static_cast<unsigned char>(nSignal);
    static_cast<void>(::write(g_fdNoteWrite, &c, 1));
    errno = nSavedErrno;
}

void Install(void (*fnHandler)(int))
{
    struct sigaction action = {};
    action.sa_handler = fnHandler;
    // The save goes on where the signal interrupted it; one handler at a time.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int nSignal : END_SIGNALS)
        sigaddset(&action.sa_mask, nSignal);
    for (int nSignal : END_SIGNALS)
        ::sigaction(nSignal, &action, nullptr);
}

void CloseNotes()
{
    for (int* pfd : {&g_fdNoteRead, &g_fdNoteWrite})
        if (*pfd >= 0)
        {
            ::close(*pfd);
            *pfd = -1;
        }
}
} // namespace

void EndOnSignalsCleanly()
{
    Install(&OnEndSignal);
}

int WatchEndSignals()
{
    // The handler must see either no descriptor or a whole one.
    Install(&OnEndSignal);
    CloseNotes();
    g_bNoted = 0;
    int fds[2];
    // Non-blocking, so that TakeEndSignal returns 0 on an empty pipe instead of waiting;
    // close-on-exec keeps the pipe out of programs started later. On failure the handler that ends
    // at once stays installed.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    g_fdNoteRead = fds[0];
    g_fdNoteWrite = fds[1];
    Install(&OnEndSignalNoted);
    return g_fdNoteRead;
}

int TakeEndSignal()
{
    unsigned char c = 0;
    if (g_fdNoteRead < 0 || ::read(g_fdNoteRead, &c, 1) != 1)
        return 0;
    return c;
}

void ResumeEndSignals()
{
    // Clears only the flag; the byte must have been taken with TakeEndSignal, or the descriptor
    // stays readable.
    g_bNoted = 0;
}

void RestoreEndSignals()
{
    // The handlers go before the descriptors close, so none can write to a closed one.
    for (int nSignal : END_SIGNALS)
        std::signal(nSignal, SIG_DFL);
    CloseNotes();
    g_bNoted = 0;
}

void EndBySignal(int nSignal)
{
    RestoreEndSignals();
    sigset_t set;
    // A blocked signal would stay pending after raise, so it is unblocked first. Should the
    // program still run, it exits with the shell's convention, 143 for SIGTERM (15).
    sigemptyset(&set);
    sigaddset(&set, nSignal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(nSignal);
    std::_Exit(128 + nSignal);
}
