#pragma once
#include "platform/AddressSanitizer.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Finding a byte in the short texts of a configuration (a line, an item: a few
// dozen bytes), where a call into the C library costs more than the search
// itself. Sixteen bytes at a time where the processor can, never reading
// outside the pages that [p, pEnd) lies in.

namespace ByteSearch
{
// The first byte of [p, pEnd) that is a or b (bIs) or that is neither (!bIs), or pEnd.
template <bool bIs>
inline const char* FindFirst(const char* p, const char* pEnd, char a, char b)
{
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    auto mask = [&](const char* q) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const unsigned nIs =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb))));
        return bIs ? nIs : ~nIs & 0xFFFFu;
    };
    const char* const pBegin = p;
#if !NCV_ADDRESS_SANITIZER
    // Most texts are shorter than sixteen bytes (the sanitizer, which sees the
    // read as a fault, has them searched byte by byte). Sixteen bytes read within one
    // page of memory cannot fault, whatever lies around the text there; the
    // bytes that are not the text's are masked off.
    if (pEnd - p < 16)
    {
        const unsigned nLength = static_cast<unsigned>(pEnd - p);
        if (nLength == 0)
            return pEnd;
        constexpr std::uintptr_t PAGE = 4096; // the smallest there is
        const unsigned nMask = (reinterpret_cast<std::uintptr_t>(p) & (PAGE - 1)) <= PAGE - 16
                                   ? mask(p) & ((1u << nLength) - 1)
                                   : mask(pEnd - 16) >> (16 - nLength); // the page holds the sixteen before pEnd
        return nMask != 0 ? p + __builtin_ctz(nMask) : pEnd;
    }
#endif
    while (pEnd - p >= 16)
    {
        if (const unsigned nMask = mask(p))
            return p + __builtin_ctz(nMask);
        p += 16;
    }
    // The last bytes of a longer text: the sixteen that end it, of which
    // those already searched hold nothing sought.
    if (p < pEnd && pEnd - pBegin >= 16)
    {
        const char* const pLast = pEnd - 16;
        const unsigned nMask = mask(pLast);
        return nMask != 0 ? pLast + __builtin_ctz(nMask) : pEnd;
    }
#endif
    for (; p < pEnd; ++p)
        if ((*p == a || *p == b) == bIs)
            return p;
    return pEnd;
}
} // namespace ByteSearch

// The first byte of [p, pEnd) that is a or b, or pEnd.
inline const char* FindEither(const char* p, const char* pEnd, char a, char b)
{
    return ByteSearch::FindFirst<true>(p, pEnd, a, b);
}

// The first byte of [p, pEnd) that is c, or pEnd.
inline const char* FindByte(const char* p, const char* pEnd, char c)
{
    return ByteSearch::FindFirst<true>(p, pEnd, c, c);
}

// The first byte of [p, pEnd) that is neither a nor b, or pEnd.
inline const char* SkipEither(const char* p, const char* pEnd, char a, char b)
{
    return ByteSearch::FindFirst<false>(p, pEnd, a, b);
}
