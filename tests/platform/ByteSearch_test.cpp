#include "platform/ByteSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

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

// A short text is read sixteen bytes at a time within its page: texts that
// end right before a page no one may read, and that begin right after one.
TEST(ByteSearch, TextsAtTheEdgeOfReadableMemory)
{
    const std::size_t nPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* pMap = ::mmap(nullptr, 3 * nPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pMap, MAP_FAILED);
    char* const pReadable = static_cast<char*>(pMap) + nPage;
    ASSERT_EQ(::mprotect(pMap, nPage, PROT_NONE), 0);
    ASSERT_EQ(::mprotect(pReadable + nPage, nPage, PROT_NONE), 0);
    std::fill(pReadable, pReadable + nPage, 'a');

    const auto isParen = [](char c) { return c == '(' || c == ')'; };
    for (std::size_t nLength = 0; nLength <= 40; ++nLength)
    {
        for (const char* pBegin : {static_cast<const char*>(pReadable), static_cast<const char*>(pReadable + nPage - nLength)})
        {
            const char* const pEnd = pBegin + nLength;
            for (std::size_t nPlace = 0; nPlace <= nLength; ++nPlace)
            {
                char* const pText = const_cast<char*>(pBegin);
                std::fill(pText, pText + nLength, 'a');
                if (nPlace < nLength)
                    pText[nPlace] = ')';
                ASSERT_EQ(FindEither(pBegin, pEnd, '(', ')'), std::find_if(pBegin, pEnd, isParen))
                    << "length " << nLength << ", at " << nPlace;
                ASSERT_EQ(FindByte(pBegin, pEnd, ')'), std::find(pBegin, pEnd, ')'));
                ASSERT_EQ(SkipEither(pBegin, pEnd, 'a', 'b'),
                          std::find_if(pBegin, pEnd, [](char c) { return c != 'a' && c != 'b'; }));
            }
        }
    }
    ::munmap(pMap, 3 * nPage);
}
} // namespace
