#include "platform/BlockTextStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Gives a text in raw blocks of the sizes asked (then BLOCK_SIZE at a time),
// each in memory of exactly its size, so that reading past a block is a fault
// the sanitizer sees.
class CSplitText : public CBlockTextStream
{
public:
    CSplitText(std::string strText, std::vector<std::size_t> sizes) : m_strText(std::move(strText)), m_sizes(std::move(sizes))
    {
    }

    void WriteText(std::string_view) override {}

protected:
    bool ReadRawBlock(SRawBlock& block) override
    {
        if (m_nPos >= m_strText.size())
            return false;
        std::size_t n = m_nSize < m_sizes.size() ? m_sizes[m_nSize++] : BLOCK_SIZE;
        n = std::min(n, m_strText.size() - m_nPos);
        m_pBlock = std::make_unique<char[]>(n);
        std::copy_n(m_strText.data() + m_nPos, n, m_pBlock.get());
        m_nPos += n;
        block.pBegin = m_pBlock.get();
        block.pEnd = block.pReadable = m_pBlock.get() + n;
        return true;
    }

private:
    std::string m_strText;
    std::vector<std::size_t> m_sizes;
    std::size_t m_nSize = 0;
    std::size_t m_nPos = 0;
    std::unique_ptr<char[]> m_pBlock;
};

struct SPiece
{
    std::string strText;
    std::size_t nLine;
    bool bLineStart;
    bool operator==(const SPiece&) const = default;
};

std::vector<std::size_t> Repeated(std::size_t nSize, std::size_t nTimes)
{
    return std::vector<std::size_t>(nTimes, nSize);
}

const std::string TEXT = "A\r\nB\rC\n\r\n" + std::string(300, 'x') + "\r\n\rD";
const std::vector<SPiece> PIECES = {
    {"A\n", 1, true},   {"B\n", 2, true}, {"C\n", 3, true}, {"\n", 4, true},
    {std::string(255, 'x'), 5, true}, {std::string(45, 'x') + "\n", 5, false},
    {"\n", 6, true},    {"D", 7, true},
};
} // namespace

// However the source cuts its text (a CR LF pair split, blocks of one byte,
// empty ones), the pieces, their lines, and the last piece's text when the
// next one has been read, are those of the text read in one block.
TEST(BlockTextStream, PiecesDoNotDependOnHowTheSourceCutsTheText)
{
    const std::vector<std::vector<std::size_t>> splits = {
        {}, Repeated(1, TEXT.size()), {2, 0, 1, 0, 3}, {3, 0, 0, 250, 5}, Repeated(7, 60), {9, 256}, {264, 1},
    };
    for (const auto& sizes : splits)
    {
        SCOPED_TRACE(::testing::PrintToString(sizes));
        CSplitText stream(TEXT, sizes);
        std::vector<SPiece> pieces;
        std::string_view last;
        std::string strLast;
        std::string_view piece;
        while (stream.ReadPiece(piece))
        {
            EXPECT_EQ(last, strLast) << "the piece before this one was overwritten";
            pieces.push_back({std::string(piece), stream.GetLineNumber(), stream.IsLineStart()});
            last = piece;
            strLast = piece;
        }
        EXPECT_EQ(pieces, PIECES);
        EXPECT_FALSE(stream.ReadPiece(piece));
    }
}

TEST(BlockTextStream, ReadingToALineStartCountsTheLinesOfEverySmallBlockPassed)
{
    const std::string strText = "a\r\n[b\r\nc[\r\n\r[X]\r\nd";
    for (const auto& sizes : {std::vector<std::size_t>{}, Repeated(1, strText.size()), {4, 5, 0, 2}})
    {
        SCOPED_TRACE(::testing::PrintToString(sizes));
        CSplitText stream(strText, sizes);
        std::string_view piece;
        ASSERT_TRUE(stream.ReadPiece(piece));
        ASSERT_TRUE(stream.ReadToLineStartingWith('[', piece));
        EXPECT_EQ(piece, "[b\n");
        ASSERT_TRUE(stream.ReadToLineStartingWith('[', piece));
        EXPECT_EQ(piece, "[X]\n");
        EXPECT_EQ(stream.GetLineNumber(), 5u);
        EXPECT_FALSE(stream.ReadToLineStartingWith('[', piece));
    }
}
