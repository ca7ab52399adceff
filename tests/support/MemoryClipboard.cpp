/*
 * Keeps the clipboard text as one owned block, which SetText and SetString replace and GetString
 * reads back.
 */
#include "support/MemoryClipboard.h"

#include "platform/GlobalBlock.h"

#include <cstring>
#include <stdexcept>

void CMemoryClipboard::SetText(std::unique_ptr<CGlobalBlock> pBlock)
{
    m_pBlock = std::move(pBlock);
    ++m_nSetCount;
}

void CMemoryClipboard::SetString(std::string_view strText)
{
    std::unique_ptr<CGlobalBlock> pBlock = CGlobalBlock::Alloc(strText.size() + 1);
    if (!pBlock)
        throw std::runtime_error("CMemoryClipboard: no memory for the text");
    std::memcpy(pBlock->GetData(), strText.data(), strText.size());
    // Leaves m_nSetCount alone, since this text does not come from the program.
    m_pBlock = std::move(pBlock);
}

std::string CMemoryClipboard::GetString() const
{
    if (!m_pBlock)
        return std::string();
    const char* pData = m_pBlock->GetData();
    // Bytes after the zero are dropped, so "ab\0x" gives "ab"; without a zero the whole block is
    // the text.
    const void* pZero = std::memchr(pData, 0, m_pBlock->GetSize());
    return std::string(pData, pZero ? static_cast<const char*>(pZero) - pData : m_pBlock->GetSize());
}
