#include "platform/GlobalBlock.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace
{
std::size_t g_nMaxSize = std::numeric_limits<std::size_t>::max();
}

std::unique_ptr<CGlobalBlock> CGlobalBlock::Alloc(std::size_t nSize)
{
    auto pBlock = std::make_unique<CGlobalBlock>();
    if (!pBlock->ReAlloc(nSize))
        return nullptr;
    return pBlock;
}

bool CGlobalBlock::ReAlloc(std::size_t nSize)
{
    if (nSize > g_nMaxSize)
        return false;
    try
    {
        // The vector's own growth is geometric, so a block grown step by step
        // is copied a few times only.
        m_data.resize(nSize);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    catch (const std::length_error&)
    {
        return false;
    }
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
