#include "app/ScheduleListing.h"

#include "schedule/EventLine.h"

void CScheduleListing::EventTaken(std::string_view strRecord)
{
    if (m_pieces.empty() || m_pieces.back().size() >= PIECE_SIZE)
    {
        m_pieces.emplace_back();
        m_pieces.back().reserve(PIECE_SIZE + 1024);
    }
    std::string& strPiece = m_pieces.back();
    AppendEventLine(strPiece, strRecord, ++m_nEvents);
    strPiece += '\n';
}

void CScheduleListing::WriteTo(std::ostream& out) const
{
    for (const std::string& strPiece : m_pieces)
        out.write(strPiece.data(), static_cast<std::streamsize>(strPiece.size()));
}
