#include "config/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Fills every block with its own number and checks that none was written over,
// then gives back every other one and takes as many again, then all.
TEST(BlockPool, BlocksOfEverySizeAreTheirOwnAndComeBackUntilTheLastGoes)
{
    for (const std::size_t nSize : {std::size_t{1}, std::size_t{24}, std::size_t{64}, std::size_t{72},
                                    std::size_t{100000}})
    {
        SCOPED_TRACE(nSize);
        CBlockPool pool(nSize);
        // Several chunks' worth of the small blocks.
        const std::size_t nCount = nSize > 1000 ? 3 : 3000;
        std::vector<unsigned char*> blocks;
        for (std::size_t i = 0; i < nCount; ++i)
        {
            auto* p = static_cast<unsigned char*>(pool.Allocate());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
            std::memset(p, static_cast<int>(i & 0xFF), nSize);
            blocks.push_back(p);
        }
        auto check = [&] {
            for (std::size_t i = 0; i < blocks.size(); ++i)
                for (std::size_t n = 0; n < nSize; ++n)
                    ASSERT_EQ(blocks[i][n], static_cast<unsigned char>(i & 0xFF)) << "block " << i;
        };
        check();
        EXPECT_EQ(pool.GetLiveCount(), nCount);

        // The blocks given back are the ones handed out next.
        std::vector<unsigned char*> given;
        for (std::size_t i = 0; i < nCount; i += 2)
        {
            given.push_back(blocks[i]);
            pool.Free(blocks[i]);
        }
        for (std::size_t i = 0; i < nCount; i += 2)
        {
            auto* p = static_cast<unsigned char*>(pool.Allocate());
            EXPECT_NE(std::find(given.begin(), given.end(), p), given.end());
            std::memset(p, static_cast<int>(i & 0xFF), nSize);
            blocks[i] = p;
        }
        check();

        for (unsigned char* p : blocks)
            pool.Free(p);
        EXPECT_EQ(pool.GetLiveCount(), 0u);
        // The chunks went back: the pool starts over.
        void* pAgain = pool.Allocate();
        ASSERT_NE(pAgain, nullptr);
        std::memset(pAgain, 0x5A, nSize);
        pool.Free(pAgain);
        pool.Free(nullptr);
        EXPECT_EQ(pool.GetLiveCount(), 0u);
    }
}
} // namespace
