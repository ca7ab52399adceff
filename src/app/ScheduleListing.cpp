/*
 * Gathers one text line per event in a row of large strings, then writes them out in order,
 * escaped if they go to a terminal.
 */
#include "app/ScheduleListing.h"

#include "app/Printable.h"
#include "schedule/EventLine.h"

void CScheduleListing::EventTaken(std::string_view strRecord)
{
    // Fullness is tested before a line is added, so a piece may pass PIECE_SIZE by its last line;
    // the extra 1024 bytes reserved usually take that up.
    if (m_pieces.empty() || m_pieces.back().size() >= PIECE_SIZE)
    {
        m_pieces.emplace_back();
        m_pieces.back().reserve(PIECE_SIZE + 1024);
    }
    std::string& strPiece = m_pieces.back();
    AppendEventLine(strPiece, strRecord, ++m_nEvents);
    strPiece += '\n';
}

void CScheduleListing::WriteTo(std::ostream& out, bool bForTerminal) const
{
    for (const std::string& strPiece : m_pieces)
    {
        if (bForTerminal)
        {
            const std::string strShown = PrintableLines(strPiece);
            out.write(strShown.data(), static_cast<std::streamsize>(strShown.size()));
        }
        else
            out.write(strPiece.data(), static_cast<std::streamsize>(strPiece.size()));
    }
}
