#pragma once
#include <iosfwd>
#include <string>

// ncvedit --diff A B: reads both files as the editor does and prints their
// differences by meaning, grouped by entry, like a unified diff:
//
//   --- A
//   +++ B
//   @@ -46 +47 @@ EVENT "Nightly scan" (server)
//   -49: timing: Daily at 02:30.
//   +50: timing: Daily at 03:30.
//
// Each group names its entry and the line it starts on in each file, each line
// of it its line in its own file; 0 is a line the file does not hold (an entry
// only the other has, a default). Nothing for equal documents. Returns 0 when
// they are equal, 1 when they differ, 2 (after saying why on err) when a file
// cannot be read.
int RunDiff(const std::string& strFileA, const std::string& strFileB, std::ostream& out, std::ostream& err);
