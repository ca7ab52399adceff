#include "platform/BlockTextStream.h"

#include "platform/ByteSearch.h"

#include <algorithm>
#include <cstring>

namespace
{
// Room behind each half of the text, for copying sixteen bytes at a time.
constexpr std::size_t SLACK = 16;
constexpr std::size_t HALF = CBlockTextStream::BLOCK_SIZE + SLACK;
} // namespace

void CBlockTextStream::ResetBlocks()
{
    m_pText = nullptr;
    m_nPos = m_nEnd = 0;
    m_nPieceHalf = -1;
    m_lineEnds.clear();
    m_nNextLineEnd = 0;
    m_bAfterCR = false;
}

bool CBlockTextStream::Fill()
{
    // Not over the last piece handed out: its reader may still take it.
    const unsigned nHalf = m_nPieceHalf == 0 ? 1 : m_nPieceHalf == 1 ? 0 : m_nHalf ^ 1;
    SRawBlock block;
    while (ReadRawBlock(block))
    {
        if (m_in.empty())
            m_in.resize(2 * HALF);
        char* const pText = m_in.data() + nHalf * HALF;
        const char* pIn = block.pBegin;
        const char* const pLimit = block.pEnd;
        if (pIn == pLimit)
            continue; // an empty block: a CR before it still waits for its LF
        // The LF of a pair whose CR ended the last block was written with it.
        if (m_bAfterCR && *pIn == '\n')
            ++pIn;
        m_bAfterCR = false;
        // Where each line ends is noted on the way, for the pieces.
        m_lineEnds.clear();
        m_nNextLineEnd = 0;
        char* pOut = pText;
        while (pIn < pLimit)
        {
            const char* pStop = FindEither(pIn, pLimit, '\r', '\n');
            const auto nCopy = static_cast<std::size_t>(pStop - pIn);
            if (nCopy + SLACK <= static_cast<std::size_t>(block.pReadable - pIn))
            {
                // Sixteen bytes at a time, a few past the text read from the
                // source's memory and written into the half's slack.
                for (std::size_t i = 0; i < nCopy; i += SLACK)
                    std::memcpy(pOut + i, pIn + i, SLACK);
            }
            else
            {
                std::memcpy(pOut, pIn, nCopy);
            }
            pOut += nCopy;
            pIn = pStop;
            if (pIn == pLimit)
                break;
            m_lineEnds.push_back(static_cast<std::uint32_t>(pOut - pText));
            *pOut++ = '\n';
            if (*pIn++ == '\n')
                continue;
            if (pIn == pLimit)
                m_bAfterCR = true; // its LF may start the next block
            else if (*pIn == '\n')
                ++pIn;
        }
        if (pOut == pText)
            continue; // the block held nothing but the LF of a pair
        m_nHalf = nHalf;
        m_pText = pText;
        m_nPos = 0;
        m_nEnd = static_cast<std::size_t>(pOut - pText);
        m_nTextBlock = ++m_nBlocks;
        return true;
    }
    return false;
}

void CBlockTextStream::ReadToEnd()
{
    while (Fill())
        m_nPos = m_nEnd;
}

bool CBlockTextStream::ReadLine(std::string& strLine)
{
    std::string_view piece;
    if (!ReadPiece(piece))
    {
        strLine.clear();
        return false;
    }
    strLine.assign(piece);
    return true;
}

bool CBlockTextStream::ReadPiece(std::string_view& strPiece)
{
    strPiece = {};
    if (m_nPos == m_nEnd && !Fill())
        return false;
    while (m_nNextLineEnd < m_lineEnds.size() && m_lineEnds[m_nNextLineEnd] < m_nPos)
        ++m_nNextLineEnd;
    const std::size_t nLF = m_nNextLineEnd < m_lineEnds.size() ? m_lineEnds[m_nNextLineEnd] : m_nEnd;
    const bool bLineEnds = nLF < m_nEnd && nLF - m_nPos < MAX_LINE;
    if (bLineEnds || m_nEnd - m_nPos >= MAX_LINE)
    {
        // A line end that fits, or as much of the line as a piece holds.
        const std::size_t nLength = bLineEnds ? nLF - m_nPos + 1 : MAX_LINE;
        strPiece = std::string_view(m_pText + m_nPos, nLength);
        m_nPos += nLength;
        m_nPieceHalf = static_cast<int>(m_nHalf);
        SetPieceBlock(m_nTextBlock);
    }
    else
    {
        strPiece = ReadAcrossBlocks();
    }
    CountPiece(strPiece);
    return true;
}

bool CBlockTextStream::ReadToLineStartingWith(char ch, std::string_view& strPiece)
{
    // Lines begin right after a line feed (or at the start): the noted line
    // ends tell where, without a piece for each line passed over.
    m_nPieceHalf = -1;
    for (;;)
    {
        if (m_nPos == m_nEnd && !Fill())
        {
            strPiece = {};
            return false;
        }
        if (NextStartsLine() && m_pText[m_nPos] == ch)
            return ReadPiece(strPiece);
        while (m_nNextLineEnd < m_lineEnds.size() && m_lineEnds[m_nNextLineEnd] < m_nPos)
            ++m_nNextLineEnd;
        // The line starts passed over: where the next piece begins, if it
        // does, and after every line end but the one that ends the text passed.
        std::size_t nLineStarts = NextStartsLine() ? 1 : 0;
        std::size_t nStop = m_nEnd;
        for (std::size_t i = m_nNextLineEnd; i < m_lineEnds.size(); ++i)
        {
            const std::size_t nNext = m_lineEnds[i] + 1;
            if (nNext < m_nEnd && m_pText[nNext] == ch)
            {
                nStop = nNext;
                break;
            }
            if (nNext < m_nEnd)
                ++nLineStarts;
        }
        CountPassedOver(nLineStarts, m_pText[nStop - 1] == '\n');
        m_nPos = nStop;
        if (nStop < m_nEnd)
            return ReadPiece(strPiece);
    }
}

std::string_view CBlockTextStream::ReadAcrossBlocks()
{
    std::string& strPiece = m_across[m_nAcross ^= 1];
    strPiece.clear();
    while (strPiece.size() < MAX_LINE)
    {
        if (m_nPos == m_nEnd && !Fill())
            break;
        const char* p = m_pText + m_nPos;
        const std::size_t n = std::min(m_nEnd - m_nPos, MAX_LINE - strPiece.size());
        const char* pLF = FindByte(p, p + n, '\n');
        if (pLF < p + n)
        {
            const std::size_t nLength = static_cast<std::size_t>(pLF - p) + 1;
            strPiece.append(p, nLength);
            m_nPos += nLength;
            break;
        }
        strPiece.append(p, n);
        m_nPos += n;
    }
    // A text of its own: neither it nor what follows in the block continues
    // another piece.
    m_nPieceHalf = -1;
    SetPieceBlock(++m_nBlocks);
    m_nTextBlock = ++m_nBlocks;
    return strPiece;
}
