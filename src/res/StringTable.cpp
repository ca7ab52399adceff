#include "res/StringTableData.h"

// The string table, sorted by number. Texts exactly as the program shows them.
const SStringResource g_stringTable[] = {
    {57344, "NetWare Corvane Configuration "},
};

const std::size_t g_nStringTableSize = sizeof(g_stringTable) / sizeof(g_stringTable[0]);
