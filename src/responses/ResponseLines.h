#pragma once
#include <cstddef>
#include <string>
#include <vector>

class CResponseTable;

// One line of the editor's responses list and the entry it stands for.
struct SResponseLine
{
    std::string strText; // EntryLine of the entry
    bool bBuiltIn;       // a built-in entry (the table's m_pBuiltIn), else an own one
    std::size_t nIndex;  // the entry's position in its list
};

// The lines of a table's entries in the order of the sorted list (by text,
// ignoring case; equal texts in the order below): its own entries, then its
// built-in ones, each left out when an earlier entry has the same result, so
// that an own entry hides the built-in entry it stands for. Entries without an
// R= item are always listed.
std::vector<SResponseLine> BuildResponseLines(const CResponseTable& table);
