#include <cstdio>

// Starts either the editor's window or, for the command-line options, the
// command-line mode. Until the window exists, this prints the usage.
int main(int, char**)
{
    std::puts("ncvedit: the editor window is not built yet.");
    return 0;
}
