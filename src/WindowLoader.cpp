#include "WindowLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#ifndef NCV_WINDOW_MODULE_FROM_BINDIR
#define NCV_WINDOW_MODULE_FROM_BINDIR ""
#endif
#ifndef NCV_WINDOW_MODULE_INSTALLED
#define NCV_WINDOW_MODULE_INSTALLED ""
#endif

namespace
{
constexpr const char* MODULE_NAME = "ncvedit-window.so";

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

// Where the module may be, first found first: beside the program, where the
// build leaves both; from the installed program to the installed module (so a
// staged or moved installation finds its own); where installation put it.
std::vector<std::string> Candidates()
{
    std::vector<std::string> candidates;
    const std::string strFolder = ProgramFolder();
    if (!strFolder.empty())
    {
        candidates.push_back(strFolder + "/" + MODULE_NAME);
        if (*NCV_WINDOW_MODULE_FROM_BINDIR)
            candidates.push_back(strFolder + "/" + NCV_WINDOW_MODULE_FROM_BINDIR);
    }
    if (*NCV_WINDOW_MODULE_INSTALLED)
        candidates.push_back(NCV_WINDOW_MODULE_INSTALLED);
    return candidates;
}
} // namespace

int RunWindowModule(int& argc, char** argv)
{
    std::string strWhy = "not found";
    for (const std::string& strPath : Candidates())
    {
        if (::access(strPath.c_str(), F_OK) != 0)
            continue;
        void* pModule = ::dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!pModule)
        {
            const char* pszError = ::dlerror();
            strWhy = pszError ? pszError : strPath + ": cannot be loaded";
            continue;
        }
        auto pfnRun = reinterpret_cast<PFN_RUN_EDITOR_WINDOW>(::dlsym(pModule, WINDOW_ENTRY));
        if (!pfnRun)
        {
            strWhy = strPath + ": no " + WINDOW_ENTRY;
            continue;
        }
        // The module stays loaded to the end: its objects live until exit.
        return pfnRun(&argc, argv);
    }
    std::fprintf(stderr, "ncvedit: cannot start the window: %s (%s)\n", MODULE_NAME, strWhy.c_str());
    return 1;
}
