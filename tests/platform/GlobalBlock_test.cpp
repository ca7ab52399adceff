/*
 * Resizes a memory block up and down and checks two promises: text that stays inside the block
 * survives, and bytes gained by growing read as zero. ZeroFrom does the second check, from a given
 * offset to the current size. The last test puts a memory limit in force and checks that a refused
 * request changes nothing.
 */
#include "platform/GlobalBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
bool ZeroFrom(const CGlobalBlock& block, std::size_t nFrom)
{
    for (std::size_t i = nFrom; i < block.GetSize(); ++i)
        if (block.GetData()[i] != '\0')
            return false;
    return true;
}

TEST(GlobalBlock, KeepsItsTextAndIsZeroWhereverItGrowsAgain)
{
    // The second round reserves 2 MiB, more than any size asked for later; both rounds must behave
    // alike.
    for (std::size_t nReserved : {std::size_t{0}, std::size_t{1} << 21})
    {
        auto pBlock = CGlobalBlock::Alloc(10);
        ASSERT_NE(pBlock, nullptr);
        EXPECT_TRUE(ZeroFrom(*pBlock, 0));
        std::memset(pBlock->GetData(), 'x', 10);
        // Shrunk, then grown by small steps to far beyond its first size, the
        // text written over each time.
        ASSERT_TRUE(pBlock->ReAlloc(4));
        ASSERT_TRUE(pBlock->Reserve(nReserved));
        EXPECT_EQ(pBlock->GetSize(), 4u);
        for (std::size_t nSize = 16; nSize <= 1 << 20; nSize += nSize / 3)
        {
            ASSERT_TRUE(pBlock->ReAlloc(nSize));
            ASSERT_EQ(pBlock->GetSize(), nSize);
            ASSERT_EQ(std::string(pBlock->GetData(), 4), "xxxx");
            ASSERT_TRUE(ZeroFrom(*pBlock, 4)) << nSize;
            std::memset(pBlock->GetData() + 4, 'z', nSize - 4);
            ASSERT_TRUE(pBlock->ReAlloc(nSize / 2 + 4));
            // With nSize 16 the block is cut to 12, and these 8 bytes are all that follows the
            // text. They survive the next growth, to 21, so without this they would still hold 'z'
            // there.
            std::memset(pBlock->GetData() + 4, 0, nSize / 2);
        }
        EXPECT_TRUE(pBlock->ReAlloc(0));
        EXPECT_EQ(pBlock->GetSize(), 0u);
        EXPECT_TRUE(pBlock->ReAlloc(1 << 20));
        EXPECT_TRUE(ZeroFrom(*pBlock, 0));
    }
}

TEST(GlobalBlock, MemoryThatCannotBeHadLeavesTheBlockAsItWas)
{
    auto pEmpty = CGlobalBlock::Alloc(0);
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->GetSize(), 0u);

    CGlobalMemoryLimit limit(100);
    EXPECT_EQ(CGlobalBlock::Alloc(101), nullptr);
    auto pBlock = CGlobalBlock::Alloc(60);
    ASSERT_NE(pBlock, nullptr);
    std::memset(pBlock->GetData(), 'y', 60);
    EXPECT_FALSE(pBlock->ReAlloc(101));
    EXPECT_EQ(pBlock->GetSize(), 60u);
    EXPECT_EQ(std::string(pBlock->GetData(), 60), std::string(60, 'y'));
    EXPECT_FALSE(pBlock->Reserve(101));
    EXPECT_EQ(std::string(pBlock->GetData(), 60), std::string(60, 'y'));
    // Exactly the limit is allowed, and the 60 bytes already held are not added to the 100.
    EXPECT_TRUE(pBlock->ReAlloc(100));
    EXPECT_TRUE(ZeroFrom(*pBlock, 60));
}
} // namespace
