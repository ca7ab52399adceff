#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CReportSink;
class CResponseChecker;
class CResponseRecordIndex;
class CTextStream;
class CZelDoc;

// Reads the first [CORVANE] section from the stream's current position into the
// document, telling sink what is wrong with its structure (with the line it is
// about: for an entry, the line it starts on), and refreshes all views.
void ReadSection(CTextStream& stream, CZelDoc& doc, CReportSink& sink);

// Where a line of the file begins in an entry's collected body.
struct SBodyLine
{
    std::size_t nOffset; // in the body
    std::size_t nLine;   // in the file
};

// Turns one collected entry, "(" to ")" included, into a record and stores it by
// name. An item that has no key in front of its "=" is left out, as a whole, and
// noted to sink with its line; parentheses inside values become brackets, as
// the writer writes them; an entry that keeps no item stores nothing. So a
// record read, written and read again is the same record.
//
// A duplicate response entry is reported to sink as about line nLine, where the
// entry starts; pLines, when given, places each item on its own line.
// ReadSection passes one index for all the response records it adds, and one
// text, pRecord, to build each record in: what is stored is then a copy of the
// record's own size, and a run of entries needs no text of its own for each.
// With pChecker a response record is checked by it instead, and not stored.
void ParseEntry(const std::string& strName, std::string_view strBody, CZelDoc& doc, CReportSink& sink,
                std::size_t nLine = 0, CResponseRecordIndex* pIndex = nullptr,
                const std::vector<SBodyLine>* pLines = nullptr, std::string* pRecord = nullptr,
                CResponseChecker* pChecker = nullptr);
