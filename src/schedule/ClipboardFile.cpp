#include "schedule/ClipboardFile.h"

#include "config/EntryNames.h"

#include "platform/ByteSearch.h"
#include "platform/Clipboard.h"
#include "platform/GlobalBlock.h"
#include "platform/MessageBox.h"
#include "res/StringIds.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace
{
// Room behind each half of the text read, for copying sixteen bytes at a time.
constexpr std::size_t SLACK = 16;
constexpr std::size_t HALF = CClipboardFile::READ_BLOCK + SLACK;
} // namespace

CClipboardFile::CClipboardFile(std::size_t nGrowBytes) : m_nGrowBytes(nGrowBytes)
{
    if (nGrowBytes == 0)
        return;
    m_pOwnBlock = CGlobalBlock::Alloc(nGrowBytes);
    if (m_pOwnBlock)
        m_nCapacity = nGrowBytes;
}

CClipboardFile::~CClipboardFile() = default;

bool CClipboardFile::MakeRoom(std::size_t nBytes)
{
    // A reader, a taken block or an abandoned copy: nothing is written.
    if (m_bAbandoned || m_nGrowBytes == 0 || m_pTakenBlock)
        return false;
    const std::size_t nNeeded = m_nPosition + nBytes + 1;
    if (m_pOwnBlock && nNeeded <= m_nCapacity)
        return true;
    // Whole growth steps, as many as the text needs, in one go.
    const std::size_t nSteps = (nNeeded - m_nCapacity + m_nGrowBytes - 1) / m_nGrowBytes;
    const std::size_t nSize = m_nCapacity + nSteps * m_nGrowBytes;
    bool bGrown = false;
    if (m_pOwnBlock)
        bGrown = m_pOwnBlock->ReAlloc(nSize);
    else if ((m_pOwnBlock = CGlobalBlock::Alloc(nSize))) // the first block could not be had
        bGrown = true;
    if (!bGrown)
    {
        Abandon();
        return false;
    }
    m_nCapacity = nSize;
    return true;
}

void CClipboardFile::Abandon()
{
    m_pOwnBlock.reset();
    m_nCapacity = 0;
    m_nPosition = 0;
    m_bAbandoned = true;
    ShowMessageBox(IDS_OUT_OF_MEMORY, MB_OK | MB_ICONEXCLAMATION);
}

void CClipboardFile::WriteText(std::string_view strText)
{
    if (strText.empty() || m_bAbandoned)
        return;
    // Room for the text with a CR before each line feed that lacks one, made
    // once; then the text goes in line by line.
    const char* const pBegin = strText.data();
    const char* const pEnd = pBegin + strText.size();
    auto afterCR = [&](const char* pLF) { return pLF == pBegin ? m_bLastWasCR : pLF[-1] == '\r'; };
    std::size_t nAdded = 0;
    for (const char* pLF = FindByte(pBegin, pEnd, '\n'); pLF < pEnd; pLF = FindByte(pLF + 1, pEnd, '\n'))
        nAdded += afterCR(pLF) ? 0 : 1;
    if (!MakeRoom(strText.size() + nAdded))
        return;
    char* const pStart = m_pOwnBlock->GetData() + m_nPosition;
    char* pOut = pStart;
    for (const char* p = pBegin; p < pEnd;)
    {
        const char* pLF = FindByte(p, pEnd, '\n');
        std::memcpy(pOut, p, static_cast<std::size_t>(pLF - p));
        pOut += pLF - p;
        if (pLF == pEnd)
            break;
        if (!afterCR(pLF))
            *pOut++ = '\r';
        *pOut++ = '\n';
        p = pLF + 1;
    }
    m_nPosition += static_cast<std::size_t>(pOut - pStart);
    m_bLastWasCR = strText.back() == '\r';
}

void CClipboardFile::Reserve(std::size_t nBytes)
{
    if (m_pOwnBlock && !m_pTakenBlock && m_nGrowBytes != 0)
        m_pOwnBlock->Reserve(nBytes + 1);
}

bool CClipboardFile::ReadLine(std::string& strLine)
{
    std::string_view strPiece;
    if (!ReadPiece(strPiece))
    {
        strLine.clear();
        return false;
    }
    strLine.assign(strPiece);
    return true;
}

bool CClipboardFile::FillLines()
{
    const CGlobalBlock* pBlock = m_pTakenBlock ? m_pTakenBlock : m_pOwnBlock.get();
    if (!pBlock)
        return false;
    if (m_lines.empty())
        m_lines.resize(2 * HALF);
    // Not over the last piece handed out: its reader may still take it.
    const unsigned nHalf = m_nPieceHalf == 0 ? 1 : m_nPieceHalf == 1 ? 0 : m_nHalf ^ 1;
    char* const pText = m_lines.data() + nHalf * HALF;
    for (;;)
    {
        if (m_bTextEnded || m_nPosition >= m_nCapacity)
            return false;
        const char* pIn = pBlock->GetData() + m_nPosition;
        const char* const pBlockEnd = pBlock->GetData() + m_nCapacity;
        const std::size_t nRaw = std::min(READ_BLOCK, m_nCapacity - m_nPosition);
        const char* pLimit = pIn + nRaw;
        m_nPosition += nRaw;
        // The text ends at the block's first zero byte.
        if (const void* pZero = std::memchr(pIn, '\0', nRaw))
        {
            pLimit = static_cast<const char*>(pZero);
            m_bTextEnded = true;
        }
        // The LF of a pair whose CR ended the last block was written with it.
        if (m_bAfterCR && pIn < pLimit && *pIn == '\n')
            ++pIn;
        m_bAfterCR = false;
        // A LF, a CR LF pair or a CR alone ends the line, as in a file: the
        // text holds no CR of its own that a saved file would read as a line end.
        // Where each line ends is noted on the way, for the pieces.
        m_lineEnds.clear();
        m_nNextLineEnd = 0;
        char* pOut = pText;
        while (pIn < pLimit)
        {
            const char* pStop = FindEither(pIn, pLimit, '\r', '\n');
            const auto nCopy = static_cast<std::size_t>(pStop - pIn);
            if (nCopy + SLACK <= static_cast<std::size_t>(pBlockEnd - pIn))
            {
                // A line's text is short: sixteen bytes at a time, a few past
                // it read from the block and written into the half's slack.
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
            continue; // the block held only the LF of a pair
        m_nHalf = nHalf;
        m_pText = pText;
        m_nTextPos = 0;
        m_nTextEnd = static_cast<std::size_t>(pOut - pText);
        m_nTextBlock = ++m_nBlocks;
        return true;
    }
}

bool CClipboardFile::ReadPiece(std::string_view& strPiece)
{
    strPiece = {};
    if (m_nTextPos == m_nTextEnd && !FillLines())
        return false;
    while (m_nNextLineEnd < m_lineEnds.size() && m_lineEnds[m_nNextLineEnd] < m_nTextPos)
        ++m_nNextLineEnd;
    const std::size_t nLF = m_nNextLineEnd < m_lineEnds.size() ? m_lineEnds[m_nNextLineEnd] : m_nTextEnd;
    const bool bLineEnds = nLF < m_nTextEnd && nLF - m_nTextPos < MAX_LINE;
    if (bLineEnds || m_nTextEnd - m_nTextPos >= MAX_LINE)
    {
        // A line end that fits, or as much of the line as a piece holds.
        const std::size_t nLength = bLineEnds ? nLF - m_nTextPos + 1 : MAX_LINE;
        strPiece = std::string_view(m_pText + m_nTextPos, nLength);
        m_nTextPos += nLength;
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

std::string_view CClipboardFile::ReadAcrossBlocks()
{
    std::string& strPiece = m_across[m_nAcross ^= 1];
    strPiece.clear();
    while (strPiece.size() < MAX_LINE)
    {
        if (m_nTextPos == m_nTextEnd && !FillLines())
            break;
        const char* p = m_pText + m_nTextPos;
        const std::size_t n = std::min(m_nTextEnd - m_nTextPos, MAX_LINE - strPiece.size());
        const char* pLF = FindByte(p, p + n, '\n');
        if (pLF < p + n)
        {
            const std::size_t nLength = static_cast<std::size_t>(pLF - p) + 1;
            strPiece.append(p, nLength);
            m_nTextPos += nLength;
            break;
        }
        strPiece.append(p, n);
        m_nTextPos += n;
    }
    // A text of its own: neither it nor what follows in the block continues
    // another piece.
    m_nPieceHalf = -1;
    SetPieceBlock(++m_nBlocks);
    m_nTextBlock = ++m_nBlocks;
    return strPiece;
}

void CClipboardFile::ResetReading()
{
    m_nPosition = 0;
    m_pText = nullptr;
    m_nTextPos = 0;
    m_nTextEnd = 0;
    m_nPieceHalf = -1;
    m_bAfterCR = false;
    m_bTextEnded = false;
}

void CClipboardFile::HandToClipboard()
{
    if (!m_pOwnBlock)
        return;
    GetClipboardService()->SetText(std::move(m_pOwnBlock));
    m_nCapacity = 0;
    m_nPosition = 0;
}

void CClipboardFile::TakeFromClipboard()
{
    m_pOwnBlock.reset();
    ResetReading();
    m_bLastWasCR = false;
    ResetLineCount();
    m_pTakenBlock = GetClipboardService()->GetText();
    m_nCapacity = m_pTakenBlock ? m_pTakenBlock->GetSize() : 0;
    // A byte order mark in front of the text is no character of its first
    // line, as in a file.
    if (m_nCapacity >= BYTE_ORDER_MARK.size() &&
        std::string_view(m_pTakenBlock->GetData(), BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK)
        m_nPosition = BYTE_ORDER_MARK.size();
}

void CClipboardFile::Release()
{
    m_pTakenBlock = nullptr;
    m_nCapacity = 0;
    ResetReading();
}
