#pragma once
#include <string>
#include <string_view>

// A name or a value as it may stand in a line of the output: control characters,
// which could end the line and forge another, are written as \n, \r, \t or \xHH.
std::string Printable(const std::string& strText);

// Lines for a terminal: the same, but the tabs between columns and the line
// feeds that end lines stand as they are. Text from a file could otherwise
// send the terminal an escape sequence of its own.
std::string PrintableLines(std::string_view strText);
