// The window as a module of its own, which the program loads only when it
// opens a window, so that the command-line mode never loads Qt.
#include "EditorWindow.h"
#include "WindowLoader.h"

extern "C" __attribute__((visibility("default"))) int NcvRunEditorWindow(int* pArgc, char** argv)
{
    return RunEditorWindow(*pArgc, argv);
}
