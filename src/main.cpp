#include "WindowLoader.h"
#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The command-line mode opens no window, needs no display and loads no Qt.
    if (IsCommandLineMode(args))
        return RunCommandLine(args, std::cout, std::cerr);
    return RunWindowModule(argc, argv);
}
