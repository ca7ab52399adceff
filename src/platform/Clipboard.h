#pragma once
#include "platform/GlobalBlock.h"
#include "platform/Service.h"

#include <memory>
#include <string>
#include <string_view>

// Where the clipboard's text lives: the system clipboard in the program, memory
// in tests. The text is Windows-1252 and ends at its block's first zero byte.
class CClipboardService
{
public:
    using ServiceInterface = CClipboardService;
    virtual ~CClipboardService() = default;
    // Whether the clipboard offers text.
    virtual bool HasText() = 0;
    // Empties the clipboard and makes the block its text. The block is the
    // clipboard's from then on.
    virtual void SetText(std::unique_ptr<CGlobalBlock> pBlock) = 0;
    // The clipboard's text; nullptr when it offers none. The block stays the
    // clipboard's and lasts until the next GetText or SetText.
    virtual const CGlobalBlock* GetText() = 0;
};

// While none is installed the clipboard is empty: it offers nothing and keeps nothing.
template <>
struct SServiceFallback<CClipboardService>
{
    static CClipboardService* Get();
};

// The service the clipboard commands use; Set returns the one it replaces.
inline CClipboardService* SetClipboardService(CClipboardService* pService) { return InstallService(pService); }
inline CClipboardService* GetClipboardService() { return GetService<CClipboardService>(); }
