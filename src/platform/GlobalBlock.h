#pragma once
#include <cstddef>
#include <memory>

// A movable block of memory, as text travels through the clipboard: zero-filled
// when it is allocated and where it grows. Memory that cannot be had is an
// answer, not an exception, so that the caller can say so and carry on.
class CGlobalBlock
{
public:
    CGlobalBlock() = default;
    ~CGlobalBlock();
    CGlobalBlock(const CGlobalBlock&) = delete;
    CGlobalBlock& operator=(const CGlobalBlock&) = delete;

    // A block of nSize zero bytes; nullptr when the memory cannot be had.
    static std::unique_ptr<CGlobalBlock> Alloc(std::size_t nSize);

    // Grows (new bytes zero) or shrinks the block. False, leaving the block as
    // it was, when the memory cannot be had.
    bool ReAlloc(std::size_t nSize);
    // Makes room for the block to grow to nSize later without moving; its
    // size stays. False when the memory cannot be had, which changes nothing.
    bool Reserve(std::size_t nSize);

    std::size_t GetSize() const { return m_nSize; }
    char* GetData() { return m_pData; }
    const char* GetData() const { return m_pData; }

private:
    char* m_pData = nullptr;
    std::size_t m_nSize = 0;
    // Bytes the memory has room for: a block grown step by step moves a few
    // times only.
    std::size_t m_nRoom = 0;
    // The room from here on is zero still, as it was allocated.
    std::size_t m_nZeroFrom = 0;
};

// For tests: while it lives, a block cannot be allocated or grown beyond
// nMaxSize bytes, as if memory ran out there.
class CGlobalMemoryLimit
{
public:
    explicit CGlobalMemoryLimit(std::size_t nMaxSize);
    ~CGlobalMemoryLimit();
    CGlobalMemoryLimit(const CGlobalMemoryLimit&) = delete;
    CGlobalMemoryLimit& operator=(const CGlobalMemoryLimit&) = delete;

private:
    std::size_t m_nPrevious;
};
