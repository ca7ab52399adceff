/*
 * Cuts a command into words with their positions and upper-cases plain ASCII letters.
 */
#include "scanners/CommandWords.h"

std::vector<SCommandWord> SplitCommandWords(std::string_view strText, std::string_view strSeparators)
{
    std::vector<SCommandWord> words;
    std::size_t nPos = 0;
    while (true)
    {
        std::size_t nStart = strText.find_first_not_of(strSeparators, nPos);
        if (nStart == std::string_view::npos)
            break;
        std::size_t nEnd = strText.find_first_of(strSeparators, nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strText.size();
        // The views point into strText, whose characters must outlive the words. With the
        // separators " /", "A /B" gives "A" at 0 and "B" at 3.
        words.push_back({strText.substr(nStart, nEnd - nStart), nStart});
        nPos = nEnd;
    }
    return words;
}

std::string UpperCaseLettersAToZ(std::string_view strText)
{
    std::string strUpper(strText);
    for (char& ch : strUpper)
    {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return strUpper;
}
