#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// A line source and sink: the configuration file on disk and the clipboard text
// both carry entries this way.
class CTextStream
{
public:
    // The longest piece ReadLine returns, line feed included.
    static constexpr std::size_t MAX_LINE = 255;

    virtual ~CTextStream() = default;

    // The next piece of a line: at most MAX_LINE characters, ending with its line
    // feed when that fits. A longer line comes in several pieces. Returns false at
    // the end, leaving strLine empty.
    virtual bool ReadLine(std::string& strLine) = 0;

    // The next piece as ReadLine gives it, as text the stream keeps: a file
    // hands out its buffer without a copy. The text stays valid until the call
    // after the next one begins, so that a reader can still take it when the
    // next piece does not follow it. Pieces of one block (GetPieceBlock) that
    // touch in memory are one text.
    virtual bool ReadPiece(std::string_view& strPiece)
    {
        std::string& strKept = m_kept[m_nKept ^= 1];
        strPiece = {};
        if (!ReadLine(strKept))
            return false;
        strPiece = strKept;
        SetPieceBlock(GetPieceBlock() + 1); // each in a text of its own
        return true;
    }

    // The block the last piece of ReadPiece lies in.
    std::size_t GetPieceBlock() const { return m_nPieceBlock; }

    // Writes strText; each line feed becomes the platform's line end.
    virtual void WriteText(std::string_view strText) = 0;

    // The number (from 1) of the physical line the last piece came from; 0 before
    // the first piece. Messages use it to name the line.
    std::size_t GetLineNumber() const { return m_nLineNumber; }

    // Whether the last piece begins its physical line (false for the later pieces
    // of a long line).
    bool IsLineStart() const { return m_bLineStart; }

protected:
    // Every implementation passes each piece it returns through here.
    void CountPiece(std::string_view strPiece)
    {
        m_bLineStart = m_bNextStartsLine;
        if (m_bLineStart)
            ++m_nLineNumber;
        m_bNextStartsLine = !strPiece.empty() && strPiece.back() == '\n';
    }

    // A stream that starts over on other text counts its lines from the first again.
    void ResetLineCount()
    {
        m_nLineNumber = 0;
        m_bLineStart = true;
        m_bNextStartsLine = true;
    }

    void SetPieceBlock(std::size_t nBlock) { m_nPieceBlock = nBlock; }

    // Whether the next piece begins its physical line.
    bool NextStartsLine() const { return m_bNextStartsLine; }
    // Counts text passed over without handing it out as pieces: nLineStarts
    // lines began in it, and it ended with a line feed or not.
    void CountPassedOver(std::size_t nLineStarts, bool bEndsLine)
    {
        m_nLineNumber += nLineStarts;
        m_bNextStartsLine = bEndsLine;
    }

private:
    std::size_t m_nLineNumber = 0;
    bool m_bLineStart = true;
    bool m_bNextStartsLine = true;
    std::size_t m_nPieceBlock = 0;
    // The last two pieces of ReadPiece's own.
    std::string m_kept[2];
    unsigned m_nKept = 0;
};
