#include "WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifndef NCV_WINDOW_PROGRAM_FROM_BINDIR
#define NCV_WINDOW_PROGRAM_FROM_BINDIR ""
#endif
#ifndef NCV_WINDOW_PROGRAM_INSTALLED
#define NCV_WINDOW_PROGRAM_INSTALLED ""
#endif

namespace
{
// The folder of the running program, "" when the system does not tell.
std::string ProgramFolder()
{
    std::string strPath(4096, '\0');
    for (;;)
    {
        const ssize_t nLength = ::readlink("/proc/self/exe", strPath.data(), strPath.size());
        if (nLength < 0)
            return {};
        if (static_cast<std::size_t>(nLength) < strPath.size())
        {
            strPath.resize(static_cast<std::size_t>(nLength));
            break;
        }
        strPath.resize(strPath.size() * 2);
    }
    const std::size_t nSlash = strPath.rfind('/');
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash);
}

// Where the window program may be, first found first: where the build leaves
// it; from the installed program to the installed window program (so that a
// staged or moved installation finds its own); where installation put it.
std::vector<std::string> Candidates()
{
    std::vector<std::string> candidates;
    const std::string strFolder = ProgramFolder();
    if (!strFolder.empty())
    {
        candidates.push_back(strFolder + "/window/ncvedit");
        if (*NCV_WINDOW_PROGRAM_FROM_BINDIR)
            candidates.push_back(strFolder + "/" + NCV_WINDOW_PROGRAM_FROM_BINDIR);
    }
    if (*NCV_WINDOW_PROGRAM_INSTALLED)
        candidates.push_back(NCV_WINDOW_PROGRAM_INSTALLED);
    return candidates;
}
} // namespace

int RunWindowProgram(char** argv)
{
    int nError = ENOENT;
    for (const std::string& strPath : Candidates())
    {
        if (::access(strPath.c_str(), X_OK) != 0)
            continue;
        ::execv(strPath.c_str(), argv);
        nError = errno;
    }
    std::fprintf(stderr, "ncvedit: cannot start the window: %s\n", std::strerror(nError));
    return 1;
}
