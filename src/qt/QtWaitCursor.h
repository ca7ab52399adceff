#pragma once
#include "platform/WaitCursor.h"

// The wait cursor as Qt's override cursor: over every window of the program,
// and on a stack, so that the cursor shown before comes back.
class CQtWaitCursor : public CCursorService
{
public:
    void BeginWait() override;
    void EndWait() override;
};
