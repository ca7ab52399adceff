#pragma once
// Runs part of a test in a forked child: to act as an ordinary user, to be
// killed part way, or to change what only a process of its own may change.
#include <functional>
#include <string>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// The user root becomes in a child, and another user owning files there.
constexpr uid_t NOBODY = 65534;
constexpr uid_t OTHER_USER = 65533;

// What a child found wrong, one line each; empty when all held.
class CChildChecks
{
public:
    bool Expect(bool bHolds, const std::string& strWhat)
    {
        if (!bHolds)
            m_strFailures += strWhat + "\n";
        return bHolds;
    }
    template <typename T, typename U>
    bool ExpectEq(const T& actual, const U& expected, const std::string& strWhat)
    {
        return Expect(actual == expected, strWhat);
    }
    const std::string& Failures() const { return m_strFailures; }

private:
    std::string m_strFailures;
};

struct SChildEnd
{
    int nStatus = 0;      // as waitpid gives it
    std::string strText;  // what the child wrote back
    bool Exited() const { return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0; }
    bool KilledBy(int nSignal) const { return WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == nSignal; }
};

// Whether this process can make a child an ordinary user (it is root), or is one.
inline bool IsRoot()
{
    return ::geteuid() == 0;
}

// Root gives up its rights for good: the child is nobody from here on.
inline bool BecomeUnprivileged()
{
    if (!IsRoot())
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
           ::setresuid(NOBODY, NOBODY, NOBODY) == 0;
}

// Forks; the child runs fnBody, writes its text back and exits 0, unless it is
// ended before.
inline SChildEnd RunChild(const std::function<std::string()>& fnBody)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {-1, "pipe failed"};
    pid_t pid = ::fork();
    if (pid < 0)
        return {-1, "fork failed"};
    if (pid == 0)
    {
        ::close(fds[0]);
        std::string strText = fnBody();
        for (std::size_t n = 0; n < strText.size();)
        {
            ssize_t nDone = ::write(fds[1], strText.data() + n, strText.size() - n);
            if (nDone <= 0)
                break;
            n += static_cast<std::size_t>(nDone);
        }
        std::_Exit(0);
    }
    ::close(fds[1]);
    SChildEnd end;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        end.strText.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    while (::waitpid(pid, &end.nStatus, 0) < 0 && errno == EINTR)
    {
    }
    return end;
}

// Runs fnChecks as an ordinary user (root's child becomes nobody) and returns
// what failed, or how the child ended when it did not end well.
inline std::string RunUnprivileged(const std::function<std::string()>& fnChecks)
{
    SChildEnd end = RunChild([&] {
        if (!BecomeUnprivileged())
            return std::string("could not become an ordinary user");
        return fnChecks();
    });
    if (!end.Exited())
        return "the child ended with status " + std::to_string(end.nStatus) + "\n" + end.strText;
    return end.strText;
}
