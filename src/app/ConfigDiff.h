#pragma once
#include <cstddef>
#include <string>
#include <vector>

class CEntryLines;
class CZelDoc;

// One document to compare, with the lines its file held each record on.
struct SDiffSide
{
    const CZelDoc& doc;
    const CEntryLines& lines;
};

// One line of a difference: '-' for the first document, '+' for the second;
// nLine is the line in that one's file (0: the file does not hold it).
struct SDiffLine
{
    char cSign;
    std::size_t nLine;
    std::string strText;

    bool operator==(const SDiffLine&) const = default;
};

// The differences of one entry: which entry (EVENT "Nightly scan" (server)),
// where it starts in each file (0: not there), and its lines.
struct SDiffGroup
{
    std::string strEntry;
    std::size_t nLineA = 0;
    std::size_t nLineB = 0;
    std::vector<SDiffLine> lines;
};

// Compares two documents by meaning, as the editor reads them: the four
// monitors item by item (switch included), the events matched by title and
// where they run (a repeated title by its place among the events of that
// title), the global defaults, the user and volume lists as sets of names, the
// response tables by name and their own entries by result. Timing compares as
// decoded and shows as both descriptions; a managed item compares by what the
// editor reads of it; every other item compares as text, by key, wherever it
// stands in its record. An entry only one document has is listed whole.
// Nothing for equal documents.
std::vector<SDiffGroup> CompareDocuments(const SDiffSide& a, const SDiffSide& b);
