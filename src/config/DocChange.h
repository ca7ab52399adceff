#pragma once
#include <cstddef>
#include <string>
#include <vector>

class CZelDoc;

// What taking back or making again one step did: the hint bits its views need,
// the events it touched where the document now holds them (in ascending order),
// and the first position it touched (std::string::npos: no event), which is
// where the events were when they are gone now.
struct SStepResult
{
    unsigned long lHint = 0;
    std::vector<std::size_t> events;
    std::size_t nPlace = std::string::npos;

    void Touch(std::size_t nPosition);
    void Place(std::size_t nPosition);
};

// One change to a document as the history keeps it: enough to take it back and
// to make it again, and no more (an index and the text it replaced, say, never a
// copy of the document).
class CDocChange
{
public:
    virtual ~CDocChange() = default;

    // The document is as the change left it: put it back as it was before.
    virtual void Undo(CZelDoc& doc) = 0;
    // The document is as it was before the change: make the change again.
    virtual void Redo(CZelDoc& doc) = 0;
    // What the change touched, for the views (the hint the edit sent).
    virtual unsigned long Hint() const = 0;
    // Adds the events it touched, as the document holds them after Undo
    // (bUndone) or Redo.
    virtual void Touched(bool /*bUndone*/, SStepResult& /*result*/) const {}
};
