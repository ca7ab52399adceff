#pragma once

// Replaces this process by the window program, with the same arguments and
// environment: build/src/window/ncvedit beside the program in the build tree,
// <libexecdir>/ncvedit/ncvedit once installed. It is named ncvedit too, so
// that what it finds beside itself (the help file) is named as ever. Returns
// only when no window program could be started, after saying why on the
// error stream; the result is then the exit status.
int RunWindowProgram(char** argv);
