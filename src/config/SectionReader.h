#pragma once
#include <cstddef>
#include <string>

class CResponseRecordIndex;
class CTextStream;
class CZelDoc;

// Reads the first [CORVANE] section from the stream's current position into the
// document, reporting what is wrong with its structure, and refreshes all views.
void ReadSection(CTextStream& stream, CZelDoc& doc);

// Turns one collected entry, "(" to ")" included, into a record and stores it by
// name. ReadSection passes one index for all the response records it adds.
void ParseEntry(const std::string& strName, const std::string& strBody, CZelDoc& doc,
                CResponseRecordIndex* pIndex = nullptr);

// While ReadSection runs: the number of the line that a message shown now is
// about (for an entry, the line it starts on). 0 otherwise.
std::size_t GetReportLine();
