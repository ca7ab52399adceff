// The window program: what the program runs when no option is given (it
// handles the command-line mode too, the same way, should it be run itself).
#include "EditorWindow.h"
#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (IsCommandLineMode(args))
        return RunCommandLine(args, std::cout, std::cerr);
    return RunEditorWindow(argc, argv);
}
