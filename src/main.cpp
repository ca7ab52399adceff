#include "app/CommandLine.h"
#include "config/BuiltInTables.h"

#include <iostream>
#include <string>
#include <vector>

namespace
{
// The editor's window, for a command line without options.
int RunWindow(const std::vector<std::string>&)
{
    std::cerr << "ncvedit: the editor window comes in a later version; "
                 "the command-line mode is available now.\n\n";
    PrintUsage(std::cerr);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    LoadBuiltInTables();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (IsCommandLineMode(args))
        return RunCommandLine(args, std::cout, std::cerr);
    return RunWindow(args);
}
