#pragma once
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

// A growing array of plain values, for the large arrays of a reading that only
// appends. A vector writes all it holds into new memory each time it grows,
// so a run of growths touches about twice the memory finally held; here the
// block grows through realloc, which moves a large block's pages to their new
// place without writing them again.
template <typename T>
class CPlainArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    CPlainArray() = default;
    CPlainArray(const CPlainArray&) = delete;
    CPlainArray& operator=(const CPlainArray&) = delete;
    ~CPlainArray() { std::free(m_pItems); }

    std::size_t size() const { return m_nSize; }
    const T* data() const { return m_pItems; }
    T& operator[](std::size_t n) { return m_pItems[n]; }
    const T& operator[](std::size_t n) const { return m_pItems[n]; }

    void push_back(const T& item)
    {
        if (m_nSize == m_nCapacity)
            Grow(1);
        m_pItems[m_nSize++] = item;
    }
    void append(const T* pItems, std::size_t nCount)
    {
        if (nCount > m_nCapacity - m_nSize)
            Grow(nCount);
        if (nCount > 0)
            std::memcpy(m_pItems + m_nSize, pItems, nCount * sizeof(T));
        m_nSize += nCount;
    }

private:
    void Grow(std::size_t nMore)
    {
        constexpr std::size_t MAX_COUNT = std::numeric_limits<std::size_t>::max() / sizeof(T) / 2;
        if (nMore > MAX_COUNT - m_nSize)
            throw std::bad_alloc();
        std::size_t nCapacity = m_nCapacity < 64 ? 64 : m_nCapacity * 2;
        if (nCapacity < m_nSize + nMore)
            nCapacity = m_nSize + nMore;
        void* pItems = std::realloc(m_pItems, nCapacity * sizeof(T));
        if (!pItems)
            throw std::bad_alloc();
        m_pItems = static_cast<T*>(pItems);
        m_nCapacity = nCapacity;
    }

    T* m_pItems = nullptr;
    std::size_t m_nSize = 0;
    std::size_t m_nCapacity = 0;
};
