#include "platform/ByteSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{
// Every length up to past three blocks of sixteen, the text alone in a block
// of memory of its own size (so that a read past either end is seen by the
// sanitizer build), with the searched bytes at every place, once and twice.
template <typename FnSearch, typename FnPlain>
void ExpectSameAsPlainSearch(FnSearch fnSearch, FnPlain fnPlain, char chFill, const std::string& strPlaced)
{
    for (std::size_t nLength = 0; nLength <= 50; ++nLength)
    {
        for (std::size_t nFirst = 0; nFirst <= nLength; ++nFirst)
        {
            for (std::size_t nSecond : {nFirst, nFirst + 1, nFirst + 7, nFirst + 16, nLength})
            {
                std::unique_ptr<char[]> pText(new char[std::max<std::size_t>(nLength, 1)]);
                std::fill(pText.get(), pText.get() + nLength, chFill);
                for (std::size_t i = 0; i < nLength; ++i)
                    if ((i * 7) % 5 == 0)
                        pText[i] = static_cast<char>(chFill + 1 + i % 3); // other bytes around
                if (nFirst < nLength)
                    pText[nFirst] = strPlaced[0];
                if (nSecond < nLength)
                    pText[nSecond] = strPlaced[1];
                const char* pBegin = pText.get();
                const char* pEnd = pBegin + nLength;
                for (std::size_t nStart : {std::size_t{0}, std::size_t{1}, nLength / 2})
                {
                    if (nStart > nLength)
                        continue;
                    ASSERT_EQ(fnSearch(pBegin + nStart, pEnd) - pBegin, fnPlain(pBegin + nStart, pEnd) - pBegin)
                        << "length " << nLength << ", placed at " << nFirst << " and " << nSecond << ", from "
                        << nStart;
                }
            }
        }
    }
}

TEST(ByteSearch, FindsWhatAPlainSearchFinds)
{
    ExpectSameAsPlainSearch([](const char* p, const char* pEnd) { return FindEither(p, pEnd, '(', ')'); },
                            [](const char* p, const char* pEnd) {
                                return std::find_if(p, pEnd, [](char c) { return c == '(' || c == ')'; });
                            },
                            'a', ")(");
    ExpectSameAsPlainSearch([](const char* p, const char* pEnd) { return FindByte(p, pEnd, ';'); },
                            [](const char* p, const char* pEnd) { return std::find(p, pEnd, ';'); }, 'k', ";;");
    // High bytes are searched as bytes, not as negative numbers.
    ExpectSameAsPlainSearch([](const char* p, const char* pEnd) { return FindEither(p, pEnd, '\xE9', '\0'); },
                            [](const char* p, const char* pEnd) {
                                return std::find_if(p, pEnd, [](char c) { return c == '\xE9' || c == '\0'; });
                            },
                            '\x80', std::string("\0\xE9", 2));
}

TEST(ByteSearch, SkipsWhatAPlainSearchSkips)
{
    // The text is made of the skipped bytes, with others placed in it.
    ExpectSameAsPlainSearch([](const char* p, const char* pEnd) { return SkipEither(p, pEnd, ' ', ' ' + 1); },
                            [](const char* p, const char* pEnd) {
                                return std::find_if(p, pEnd, [](char c) { return c != ' ' && c != ' ' + 1; });
                            },
                            ' ', "Kx");
}
} // namespace
