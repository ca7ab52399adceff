/*
 * Stands in while no clipboard service is installed: one shared static object offers no text and
 * destroys each block handed to it.
 */
#include "platform/Clipboard.h"

#include "platform/GlobalBlock.h"

namespace
{
class CEmptyClipboard : public CClipboardService
{
public:
    bool HasText() override { return false; }
    void SetText(std::unique_ptr<CGlobalBlock>) override {}
    const CGlobalBlock* GetText() override { return nullptr; }
};

CEmptyClipboard g_empty;
} // namespace

CClipboardService* SServiceFallback<CClipboardService>::Get()
{
    return &g_empty;
}
