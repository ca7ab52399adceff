#pragma once
#include "platform/TextStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The reading side of a text stream whose bytes come a block at a time from a
// source of its own (a disk file, a block of memory): each block has its line
// ends made line feeds (a CR LF pair, also one split over two blocks, and a CR
// alone become one LF) and the pieces are handed out as views of it. Two
// halves hold the converted text, so that the last piece handed out survives
// the next block; a piece that runs on past a block is put together in a text
// of its own.
class CBlockTextStream : public CTextStream
{
public:
    // The most bytes a source gives at a time.
    static constexpr std::size_t BLOCK_SIZE = 65536;

    bool ReadLine(std::string& strLine) override;
    // A piece within one block is a view of the converted text; one that goes
    // on in the next block is put together in a text of its own.
    bool ReadPiece(std::string_view& strPiece) override;
    // Reads on to the first piece that begins a line with ch, as ReadPiece would
    // one piece after the other, and gives it; false at the end. Pieces
    // handed out before are gone.
    bool ReadToLineStartingWith(char ch, std::string_view& strPiece);

protected:
    // Raw bytes from the source: pBegin to pEnd is text; pReadable, at or after
    // pEnd, is where the memory that may be read ends.
    struct SRawBlock
    {
        const char* pBegin = nullptr;
        const char* pEnd = nullptr;
        const char* pReadable = nullptr;
    };

    // The source's next bytes, at most BLOCK_SIZE of them and perhaps none,
    // valid until the next call; false at the end of its text.
    virtual bool ReadRawBlock(SRawBlock& block) = 0;

    // The next block of text, into the half that does not hold the last piece;
    // false at the end.
    bool Fill();
    // Reads the source to its end, handing out nothing.
    void ReadToEnd();
    // Forgets what was read, to read a source from its start.
    void ResetBlocks();

private:
    // The rest of a line that goes on past the current block, up to a piece.
    std::string_view ReadAcrossBlocks();

    // Two halves of BLOCK_SIZE bytes and slack; m_pText + m_nPos to m_nEnd is unread.
    std::vector<char> m_in;
    const char* m_pText = nullptr;
    std::size_t m_nPos = 0;
    std::size_t m_nEnd = 0;
    unsigned m_nHalf = 0;         // the half m_pText is in
    int m_nPieceHalf = -1;        // the half the last piece is in; -1: a text of its own
    std::size_t m_nBlocks = 0;    // blocks numbered so far (pieces' GetPieceBlock)
    std::size_t m_nTextBlock = 0; // the number of the text in the current half
    // Where the current half's lines end, in order; m_nNextLineEnd: the first
    // at or after m_nPos, or one before it.
    std::vector<std::uint32_t> m_lineEnds;
    std::size_t m_nNextLineEnd = 0;
    std::string m_across[2]; // the last two pieces that went on past a block
    unsigned m_nAcross = 0;
    bool m_bAfterCR = false; // the last block ended with a CR: a LF that follows is its pair
};
