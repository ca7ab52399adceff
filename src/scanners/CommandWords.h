#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The word splitting that both scanner command grammars share.

// One word of a command, and where it starts in it.
struct SCommandWord
{
    std::string_view strText;
    std::size_t nStart;
};

// The words of strText: a run of characters from strSeparators counts as one
// separator, and separators before the first word are skipped.
std::vector<SCommandWord> SplitCommandWords(std::string_view strText, std::string_view strSeparators);

// A copy with the letters a to z upper-cased; every other character is kept, so
// each character stays where it was.
std::string UpperCaseLettersAToZ(std::string_view strText);
