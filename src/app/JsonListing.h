#pragma once
#include <iosfwd>
#include <string>

class CZelDoc;

// ncvedit --list --json: the document as one JSON object (docs/ncvedit-list.schema.json):
// its events with their decoded fields, the four monitors, the global defaults,
// the user and volume lists and the response tables. Texts are UTF-8, from the
// file's Windows-1252. Written piece by piece, so it takes no memory beyond the
// document's own.
void WriteListingJson(const CZelDoc& doc, const std::string& strFile, std::ostream& out);
