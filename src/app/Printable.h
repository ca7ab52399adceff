#pragma once
#include <string>

// A name or a value as it may stand in a line of the output: control characters,
// which could end the line and forge another, are written as \n, \r, \t or \xHH.
std::string Printable(const std::string& strText);
