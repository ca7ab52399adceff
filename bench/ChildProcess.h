#pragma once
// Measuring in a child process: what it allocates does not stay in the benchmark.
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs fn in a child process, so that its memory does not stay in this one.
template <typename Fn>
inline long InChild(Fn fn)
{
    int fds[2];
    if (::pipe(fds) != 0)
        std::abort();
    pid_t pid = ::fork();
    if (pid == 0)
    {
        ::close(fds[0]);
        long nResult = fn();
        if (::write(fds[1], &nResult, sizeof nResult) != sizeof nResult)
            std::_Exit(1);
        std::_Exit(0);
    }
    ::close(fds[1]);
    long nResult = -1;
    if (::read(fds[0], &nResult, sizeof nResult) != sizeof nResult)
        nResult = -1;
    ::close(fds[0]);
    int nStatus;
    ::waitpid(pid, &nStatus, 0);
    return nResult;
}

inline long StatusValue(const char* pszKey)
{
    std::ifstream status("/proc/self/status");
    std::string strKey;
    while (status >> strKey)
    {
        if (strKey == pszKey)
        {
            long nKiB;
            status >> nKiB;
            return nKiB * 1024;
        }
        std::string strRest;
        std::getline(status, strRest);
    }
    return -1;
}

