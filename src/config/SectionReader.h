#pragma once
#include <cstddef>
#include <string>

class CReportSink;
class CResponseRecordIndex;
class CTextStream;
class CZelDoc;

// Reads the first [CORVANE] section from the stream's current position into the
// document, telling sink what is wrong with its structure (with the line it is
// about: for an entry, the line it starts on), and refreshes all views.
void ReadSection(CTextStream& stream, CZelDoc& doc, CReportSink& sink);

// Turns one collected entry, "(" to ")" included, into a record and stores it by
// name. A duplicate response entry is reported to sink as about line nLine.
// ReadSection passes one index for all the response records it adds.
void ParseEntry(const std::string& strName, const std::string& strBody, CZelDoc& doc, CReportSink& sink,
                std::size_t nLine = 0, CResponseRecordIndex* pIndex = nullptr);
