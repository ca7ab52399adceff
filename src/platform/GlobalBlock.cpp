#include "platform/GlobalBlock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
std::size_t g_nMaxSize = std::numeric_limits<std::size_t>::max();
}

CGlobalBlock::~CGlobalBlock()
{
    std::free(m_pData);
}

std::unique_ptr<CGlobalBlock> CGlobalBlock::Alloc(std::size_t nSize)
{
    if (nSize > g_nMaxSize)
        return nullptr;
    auto pBlock = std::make_unique<CGlobalBlock>();
    // Fresh memory from the system is zero already: calloc does not write it again.
    pBlock->m_pData = static_cast<char*>(std::calloc(nSize ? nSize : 1, 1));
    if (!pBlock->m_pData)
        return nullptr;
    pBlock->m_nSize = nSize;
    pBlock->m_nRoom = nSize ? nSize : 1;
    pBlock->m_nZeroFrom = nSize;
    return pBlock;
}

bool CGlobalBlock::ReAlloc(std::size_t nSize)
{
    if (nSize > g_nMaxSize)
        return false;
    if (nSize > m_nRoom)
    {
        // Room to grow into, in proportion to the block; a large block moves
        // without a copy (the system remaps its pages).
        const std::size_t nDouble = m_nRoom > std::numeric_limits<std::size_t>::max() / 2 ? nSize : 2 * m_nRoom;
        std::size_t nRoom = std::min(std::max(nSize, nDouble), std::max(nSize, g_nMaxSize));
        void* pData = std::realloc(m_pData, nRoom);
        if (!pData && nRoom > nSize)
            pData = std::realloc(m_pData, nRoom = nSize);
        if (!pData)
            return false;
        m_pData = static_cast<char*>(pData);
        m_nRoom = nRoom;
        m_nZeroFrom = nRoom; // what realloc adds holds anything
    }
    if (nSize > m_nSize)
        std::memset(m_pData + m_nSize, 0, std::min(nSize, m_nZeroFrom) - std::min(m_nSize, m_nZeroFrom));
    m_nSize = nSize;
    m_nZeroFrom = std::max(m_nZeroFrom, nSize);
    return true;
}

bool CGlobalBlock::Reserve(std::size_t nSize)
{
    if (nSize <= m_nRoom || nSize > g_nMaxSize)
        return nSize <= m_nRoom;
    // Zero room of its own, that growing into needs not write again.
    auto* pData = static_cast<char*>(std::calloc(nSize, 1));
    if (!pData)
        return false;
    std::memcpy(pData, m_pData, m_nSize);
    std::free(m_pData);
    m_pData = pData;
    m_nRoom = nSize;
    m_nZeroFrom = m_nSize;
    return true;
}

CGlobalMemoryLimit::CGlobalMemoryLimit(std::size_t nMaxSize) : m_nPrevious(g_nMaxSize)
{
    g_nMaxSize = nMaxSize;
}

CGlobalMemoryLimit::~CGlobalMemoryLimit()
{
    g_nMaxSize = m_nPrevious;
}
