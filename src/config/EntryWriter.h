#pragma once
#include <string_view>

class CTextStream;

// Writes one record as an entry NAME(...): one item a line, later lines indented
// under the first, parentheses in values written as brackets, then an empty line.
void WriteEntry(CTextStream& stream, std::string_view strName, std::string_view strRecord);
