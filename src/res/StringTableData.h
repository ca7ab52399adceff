#pragma once
#include <cstddef>

// One string of the resource string table. Texts are Windows-1252 bytes.
struct SStringResource
{
    unsigned nID;
    const char* pszText;
};

// The whole table, sorted by number.
extern const SStringResource g_stringTable[];
extern const std::size_t g_nStringTableSize;
