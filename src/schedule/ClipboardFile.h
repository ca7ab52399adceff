#pragma once
#include "platform/BlockTextStream.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CGlobalBlock;

// The text stream over one zero-filled block of memory that is handed to the
// clipboard or taken from it: copied events are written into it by the entry
// writer, pasted ones read from it by the section reader, as with a file.
// Reading gives the pieces of lines as a file does: a line feed, a carriage
// return and line feed pair, or a carriage return alone ends the line and
// comes back as one line feed; a zero byte or the end of the block ends
// reading.
class CClipboardFile : public CBlockTextStream
{
public:
    // Allocates a first block of nGrowBytes, the step it grows by. 0: an
    // object that only reads the clipboard and never writes.
    explicit CClipboardFile(std::size_t nGrowBytes);
    // Frees the object's own block, never one handed to or taken from the clipboard.
    ~CClipboardFile() override;
    CClipboardFile(const CClipboardFile&) = delete;
    CClipboardFile& operator=(const CClipboardFile&) = delete;

    // Appends the text; a line feed that does not follow a carriage return just
    // written is stored as CR LF. The block grows by the growth step before it
    // fills, so at least one zero byte always follows the text. When growing
    // fails, string 28 is shown and the copy abandoned: the object holds no
    // block from then on, so nothing more is written and nothing reaches the
    // clipboard.
    void WriteText(std::string_view strText) override;
    // Room for about nBytes of text, had at once, so that the block grows
    // into it by its steps without moving; nothing when it cannot be had.
    void Reserve(std::size_t nBytes);

    // With a block only: the clipboard is emptied and the block becomes its
    // text; it is the clipboard's from then on.
    void HandToClipboard();
    // Frees the object's own block and reads the clipboard's text from its
    // start; without text there is no block, which ends reading at once. The
    // block stays the clipboard's and is used until Release.
    void TakeFromClipboard();
    // Lets go of the clipboard's block without freeing it.
    void Release();

    bool HasBlock() const { return m_pOwnBlock || m_pTakenBlock; }
    // Bytes in the block (a taken block: its size); 0 without one.
    std::size_t GetCapacity() const { return m_nCapacity; }
    std::size_t GetPosition() const { return m_nPosition; }

private:
    // Room for nBytes more and the zero byte after them; false when the copy
    // was abandoned.
    bool MakeRoom(std::size_t nBytes);
    void Abandon();
    // The next bytes of the block, up to its first zero byte; false at the text's end.
    bool ReadRawBlock(SRawBlock& block) override;
    void ResetReading();

    std::size_t m_nCapacity = 0;
    std::size_t m_nGrowBytes;
    std::size_t m_nPosition = 0;
    std::unique_ptr<CGlobalBlock> m_pOwnBlock;
    const CGlobalBlock* m_pTakenBlock = nullptr;
    bool m_bAbandoned = false;
    bool m_bLastWasCR = false; // the last byte written was a carriage return
    bool m_bTextEnded = false; // the zero byte that ends the text has been met
};
