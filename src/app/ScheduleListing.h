#pragma once
#include "config/ReadObserver.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The schedule window's lines of a file's events, made while the file is read:
// set as the document's read observer, it takes the events, so the document
// keeps none, and makes each line while its record is at hand; the response
// tables, which the listing does not show, pass by too. The lines are
// held until WriteTo, so a reading that fails part way has printed nothing.
class CScheduleListing : public CReadObserver
{
public:
    bool TakesEvents() const override { return true; }
    bool TakesTables() const override { return true; }
    void EventTaken(std::string_view strRecord) override;
    void EntryRead(const std::string&, const std::string&, std::size_t, const std::vector<std::size_t>&) override {}

    // Each event's line, numbered from 1, each ended by a line feed;
    // bForTerminal: with the control characters of its text escaped.
    void WriteTo(std::ostream& out, bool bForTerminal = false) const;

private:
    // Lines are kept in texts of about this size: none is ever moved again.
    static constexpr std::size_t PIECE_SIZE = 64 * 1024;

    std::vector<std::string> m_pieces;
    std::size_t m_nEvents = 0;
};
