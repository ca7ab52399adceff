#pragma once
#include "app/RecordItems.h"
#include "config/ReadObserver.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class CZelDoc;

// ncvedit --list --json: the document as one JSON object (docs/ncvedit-list.schema.json):
// its events with their decoded fields, the four monitors, the global defaults,
// the user and volume lists and the response tables. Texts are UTF-8, from the
// file's Windows-1252.
//
// Set as the document's read observer, it takes the events, so the document
// keeps none, and makes each event's JSON while its record is at hand; Finish
// adds what is read after them. The text goes out in blocks, the first when it
// is full: a reading that fails before then has written nothing.
class CJsonListing : public CReadObserver
{
public:
    // strFile: the file as the listing names it.
    CJsonListing(const std::string& strFile, std::ostream& out);

    bool TakesEvents() const override { return true; }
    void EventTaken(std::string_view strRecord) override;
    void EntryRead(const std::string&, const std::string&, std::size_t, const std::vector<std::size_t>&) override {}

    // After the whole reading of doc: the rest of the object, and all that is
    // still held written out.
    void Finish(const CZelDoc& doc);

private:
    void WriteIfFull();

    static constexpr std::size_t BLOCK_SIZE = 64 * 1024;

    std::ostream& m_out;
    std::string m_strBlock;
    std::size_t m_nEvents = 0;
    // The items of the event at hand, kept for the room they take.
    std::vector<SRecordItem> m_items;
};
