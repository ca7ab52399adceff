#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// ncvedit --check --json FILE...: a JSON array with one object for each file
// (docs/ncvedit-check.schema.json): every problem the editor finds while opening
// it, with its message number, its text (UTF-8, line breaks kept) and its line,
// or why the file cannot be read. Each file's object is written as soon as it
// is read. Returns the exit status of --check: 0 no problem, 1 some, 2 a file
// cannot be read.
int CheckJson(const std::vector<std::string>& files, std::ostream& out);
