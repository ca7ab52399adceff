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

bool CClipboardFile::ReadRawBlock(SRawBlock& block)
{
    const CGlobalBlock* pBlock = m_pTakenBlock ? m_pTakenBlock : m_pOwnBlock.get();
    if (!pBlock || m_bTextEnded || m_nPosition >= m_nCapacity)
        return false;
    block.pBegin = pBlock->GetData() + m_nPosition;
    block.pReadable = pBlock->GetData() + m_nCapacity;
    const std::size_t nRaw = std::min(BLOCK_SIZE, m_nCapacity - m_nPosition);
    block.pEnd = block.pBegin + nRaw;
    m_nPosition += nRaw;
    // The text ends at the block's first zero byte.
    if (const void* pZero = std::memchr(block.pBegin, '\0', nRaw))
    {
        block.pEnd = static_cast<const char*>(pZero);
        m_bTextEnded = true;
    }
    return true;
}

void CClipboardFile::ResetReading()
{
    ResetBlocks();
    m_nPosition = 0;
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
