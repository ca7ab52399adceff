#include "WindowProgram.h"
#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

// The program a user runs. The command-line mode runs here, opening no window
// and loading no Qt; without an option the window program takes over.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (IsCommandLineMode(args))
    {
        // Only the streams write: they need not keep step with C's.
        std::ios::sync_with_stdio(false);
        SetCommandLineEndsProcess(true);
        return RunCommandLine(args, std::cout, std::cerr);
    }
    return RunWindowProgram(argv);
}
