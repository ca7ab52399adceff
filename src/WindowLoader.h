#pragma once

// The entry of the window module, ncvedit-window.so (WindowModule.cpp).
inline constexpr const char* WINDOW_ENTRY = "NcvRunEditorWindow";
using PFN_RUN_EDITOR_WINDOW = int (*)(int* pArgc, char** argv);

// Loads the window module beside the program (the build tree) or in the
// installed library folder and runs the editor's window in it. Without the
// module, says why on the error stream and returns 1.
int RunWindowModule(int& argc, char** argv);
