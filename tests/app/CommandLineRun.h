#pragma once
#include "app/CommandLine.h"

#include <sstream>
#include <string>
#include <vector>

// One run of the command line, with what it printed, for the command-line tests.
struct SRun
{
    int nStatus;
    std::string strOut;
    std::string strErr;
};

inline SRun RunNcvedit(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    int nStatus = RunCommandLine(args, out, err);
    return {nStatus, out.str(), err.str()};
}
