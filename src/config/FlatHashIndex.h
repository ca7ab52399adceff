#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Item numbers filed under hash codes in one array (open addressing; the
// probe steps 1, 2, 3, ... slots on, which reaches every slot of a power of
// two and leaves a crowded stretch sooner than steps of one), for the indexes
// that a run of additions builds and throws away: one allocation however many
// items, and a probe that usually stays in one cache line. Items are only
// added, each key once. The caller keeps the keys and tells, through its
// equality test, whether an item filed under the same code is the one asked for.
class CFlatHashIndex
{
public:
    static constexpr std::uint32_t NO_ITEM = UINT32_MAX;

    // The item filed under nHash for which fnEqual(item) holds, or NO_ITEM.
    template <typename Fn>
    std::uint32_t Find(std::size_t nFullHash, Fn&& fnEqual) const
    {
        if (m_slots.empty())
            return NO_ITEM;
        const std::uint32_t nHash = Fold(nFullHash);
        const std::size_t nMask = m_slots.size() - 1;
        for (std::size_t i = nHash & nMask, nStep = 1;; i = (i + nStep++) & nMask)
        {
            const SSlot& slot = m_slots[i];
            if (slot.nItem == NO_ITEM)
                return NO_ITEM;
            if (slot.nHash == nHash && fnEqual(slot.nItem))
                return slot.nItem;
        }
    }

    // Files nItem under nHash; no item filed before has the same key.
    void Add(std::size_t nHash, std::uint32_t nItem)
    {
        if ((m_nCount + 1) * 2 > m_slots.size())
            Grow();
        Place(Fold(nHash), nItem);
        ++m_nCount;
    }

    // Starts the load of the slot where nHash is looked for first: a slot is
    // mostly a cache miss, which work done meanwhile can hide.
    void Prefetch(std::size_t nHash) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[Fold(nHash) & (m_slots.size() - 1)]);
    }

private:
    // Eight bytes: the code folded to 32 bits, which also places the slot.
    struct SSlot
    {
        std::uint32_t nHash = 0;
        std::uint32_t nItem = NO_ITEM;
    };

    static std::uint32_t Fold(std::size_t nHash)
    {
        return static_cast<std::uint32_t>(nHash ^ (static_cast<std::uint64_t>(nHash) >> 32));
    }

    void Place(std::uint32_t nHash, std::uint32_t nItem)
    {
        const std::size_t nMask = m_slots.size() - 1;
        std::size_t i = nHash & nMask;
        for (std::size_t nStep = 1; m_slots[i].nItem != NO_ITEM; ++nStep)
            i = (i + nStep) & nMask;
        m_slots[i] = SSlot{nHash, nItem};
    }

    // Twice the slots, at most half of them in use.
    void Grow()
    {
        std::vector<SSlot> old(m_slots.empty() ? 32 : m_slots.size() * 2);
        old.swap(m_slots);
        for (const SSlot& slot : old)
            if (slot.nItem != NO_ITEM)
                Place(slot.nHash, slot.nItem);
    }

    std::vector<SSlot> m_slots;
    std::size_t m_nCount = 0;
};

// A code for texts that mostly differ in their last character (TABLE1, TABLE2,
// ...; R=1, R=2, ...): it comes from the rest of the text, with the last
// character's low bits below, so that such texts are filed side by side and a
// run of them touches one cache line rather than one each. No more than 32
// bits: the index places a slot by the low ones.
inline std::uint32_t HashOfSeries(std::string_view strText)
{
    const std::size_t nRest = std::hash<std::string_view>{}(strText.substr(0, strText.empty() ? 0 : strText.size() - 1));
    const unsigned nLast = strText.empty() ? 0 : static_cast<unsigned char>(strText.back()) & 0xFu;
    return static_cast<std::uint32_t>(nRest) << 4 | nLast;
}
