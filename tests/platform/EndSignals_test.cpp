/*
 * Checks how a program ends on SIGTERM, SIGINT and SIGHUP, with and without a window that wants to
 * ask first. Each scenario runs in a forked child, because success usually means that the process
 * dies; the parent then reads the cause from the wait status.
 */
#include "platform/EndSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Runs fnBody in a child and returns how it ended, as waitpid gives it.
template <typename F>
int StatusOfChild(F fnBody)
{
    pid_t pid = ::fork();
    if (pid == 0)
    {
        fnBody();
        // Keeps the child from returning into the test runner, and skips the exit handlers and
        // buffered output it inherited from the parent.
        std::_Exit(0);
    }
    int nStatus = -1;
    ::waitpid(pid, &nStatus, 0);
    return nStatus;
}

TEST(EndSignals, WithoutAWindowEachSignalEndsTheProgramByItself)
{
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP})
    {
        int nStatus = StatusOfChild([nSignal] {
            EndOnSignalsCleanly();
            ::raise(nSignal);
            std::_Exit(3);
        });
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == nSignal) << strsignal(nSignal);
    }
}

TEST(EndSignals, WithAWindowTheFirstIsNotedAndASecondEndsAtOnce)
{
    int nStatus = StatusOfChild([] {
        int fd = WatchEndSignals();
        if (fd < 0)
            std::_Exit(10);
        if (TakeEndSignal() != 0)
            std::_Exit(11);
        ::raise(SIGHUP);
        // Taking a signal also clears it, so the second call must give 0.
        if (TakeEndSignal() != SIGHUP || TakeEndSignal() != 0)
            std::_Exit(12);
        // The user cancelled: the next one is noted again.
        ResumeEndSignals();
        ::raise(SIGTERM);
        if (TakeEndSignal() != SIGTERM)
            std::_Exit(13);
        // While the window asks, another one ends the program.
        ::raise(SIGINT);
        // Reached only if SIGINT was survived. Each step has its own exit code to show where a run
        // failed.
        std::_Exit(14);
    });
    EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGINT)
        << (WIFEXITED(nStatus) ? "exited with " + std::to_string(WEXITSTATUS(nStatus)) : "signalled");
}

TEST(EndSignals, EndBySignalEndsAsTheSignalWould)
{
    int nStatus = StatusOfChild([] {
        WatchEndSignals();
        EndBySignal(SIGTERM);
    });
    EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGTERM);
}
} // namespace
