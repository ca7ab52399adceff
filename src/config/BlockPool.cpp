#include "config/BlockPool.h"

#include <new>

namespace
{
// Large enough that a chunk is one of few, small enough to be no burden to a
// small file: 1,000 tables or so.
constexpr std::size_t CHUNK_SIZE = 64 * 1024 - 64;
// The chunk's link comes first, the blocks after it, aligned as they need.
constexpr std::size_t CHUNK_HEADER = alignof(std::max_align_t);
} // namespace

void* CBlockPool::Allocate()
{
    ++m_nLive;
    if (SFreeBlock* pBlock = m_pFree)
    {
        m_pFree = pBlock->pNext;
        return pBlock;
    }
    if (static_cast<std::size_t>(m_pChunkEnd - m_pNextUnused) < m_nSize)
    {
        const std::size_t nChunk = m_nSize + CHUNK_HEADER > CHUNK_SIZE ? m_nSize + CHUNK_HEADER : CHUNK_SIZE;
        char* pChunk;
        try
        {
            pChunk = static_cast<char*>(::operator new(nChunk));
        }
        catch (...)
        {
            --m_nLive;
            throw;
        }
        m_pChunks = new (pChunk) SChunk{m_pChunks};
        m_pNextUnused = pChunk + CHUNK_HEADER;
        m_pChunkEnd = pChunk + nChunk;
    }
    void* pBlock = m_pNextUnused;
    m_pNextUnused += m_nSize;
    return pBlock;
}

void CBlockPool::Free(void* pBlock) noexcept
{
    if (!pBlock)
        return;
    m_pFree = new (pBlock) SFreeBlock{m_pFree};
    if (--m_nLive == 0)
        ReleaseChunks();
}

void CBlockPool::ReleaseChunks() noexcept
{
    while (SChunk* pChunk = m_pChunks)
    {
        m_pChunks = pChunk->pNext;
        ::operator delete(pChunk);
    }
    m_pFree = nullptr;
    m_pNextUnused = m_pChunkEnd = nullptr;
}
