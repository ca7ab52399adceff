#pragma once
#include <cstddef>

// Blocks of one size for objects made by the hundred thousand and kept for a
// document's life, such as the response tables of a large file: carved from
// large chunks, without the heap's own bookkeeping in front of each block.
// Blocks given back are handed out again first; when the last one is back, the
// chunks go back to the heap. Used from the program's one thread only.
//
// Nothing to do when it is destroyed: a pool that lives as long as the program
// can outlive every object whose blocks it holds.
class CBlockPool
{
public:
    // Blocks of nSize bytes, aligned as the heap aligns.
    explicit constexpr CBlockPool(std::size_t nSize)
        : m_nSize((nSize + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1))
    {
    }
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;

    void* Allocate();
    void Free(void* pBlock) noexcept;

    std::size_t GetLiveCount() const { return m_nLive; }

private:
    struct SFreeBlock
    {
        SFreeBlock* pNext;
    };
    struct SChunk
    {
        SChunk* pNext;
    };

    void ReleaseChunks() noexcept;

    std::size_t m_nSize;
    SFreeBlock* m_pFree = nullptr;
    SChunk* m_pChunks = nullptr;
    char* m_pNextUnused = nullptr; // in the newest chunk
    char* m_pChunkEnd = nullptr;
    std::size_t m_nLive = 0;
};
