#pragma once
#include <cstdint>

// What a file was when this program read or wrote it whole: its size, its time
// of change and a digest of its bytes. A save compares it with the file on disk
// to see whether another program has changed the file meanwhile.
struct SFileIdentity
{
    std::int64_t nSize = -1; // -1: nothing known
    std::int64_t nModifiedSeconds = 0;
    std::int64_t nModifiedNanoseconds = 0;
    std::uint64_t nDigest = 0;

    bool IsKnown() const { return nSize >= 0; }
    bool operator==(const SFileIdentity&) const = default;
};
