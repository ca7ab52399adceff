#include "schedule/ClipboardFile.h"

#include "config/EntryNames.h"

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

void CClipboardFile::Store(const char* pData, std::size_t nSize)
{
    if (nSize == 0 || !MakeRoom(nSize))
        return;
    std::memcpy(m_pOwnBlock->GetData() + m_nPosition, pData, nSize);
    m_nPosition += nSize;
    m_bLastWasCR = pData[nSize - 1] == '\r';
}

void CClipboardFile::WriteText(std::string_view strText)
{
    while (!strText.empty() && !m_bAbandoned)
    {
        const std::size_t nLF = strText.find('\n');
        if (nLF == std::string_view::npos)
        {
            Store(strText.data(), strText.size());
            return;
        }
        Store(strText.data(), nLF);
        if (m_bLastWasCR)
            Store("\n", 1);
        else
            Store("\r\n", 2);
        strText.remove_prefix(nLF + 1);
    }
}

bool CClipboardFile::ReadLine(std::string& strLine)
{
    strLine.clear();
    const CGlobalBlock* pBlock = m_pTakenBlock ? m_pTakenBlock : m_pOwnBlock.get();
    if (!pBlock || m_nPosition >= m_nCapacity)
        return false;
    const char* p = pBlock->GetData() + m_nPosition;
    // One byte past the longest piece: a carriage return dropped before its
    // line feed makes room for the line feed.
    std::size_t nWindow = std::min(m_nCapacity - m_nPosition, MAX_LINE + 1);
    if (const void* pZero = std::memchr(p, '\0', nWindow))
        nWindow = static_cast<std::size_t>(static_cast<const char*>(pZero) - p);
    // A LF, a CR LF pair or a CR alone ends the line, as in a file: the text
    // holds no CR of its own that a saved file would read as a line end.
    const char* pEnd = std::find_if(p, p + nWindow, [](char c) { return c == '\n' || c == '\r'; });
    const std::size_t nText = static_cast<std::size_t>(pEnd - p);
    if (nText < nWindow && nText < MAX_LINE)
    {
        std::size_t nSkip = 1;
        if (*pEnd == '\r' && nText + 1 < nWindow && p[nText + 1] == '\n')
            nSkip = 2;
        strLine.assign(p, nText);
        strLine += '\n';
        m_nPosition += nText + nSkip;
        CountPiece(strLine);
        return true;
    }
    // No line end that fits: as much of the line as a piece holds.
    const std::size_t nTake = std::min(nWindow, MAX_LINE);
    if (nTake == 0)
        return false;
    strLine.assign(p, nTake);
    m_nPosition += nTake;
    CountPiece(strLine);
    return true;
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
    m_nPosition = 0;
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
    m_nPosition = 0;
}
