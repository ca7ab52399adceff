#pragma once
#include "platform/Clipboard.h"

#include <memory>
#include <string>
#include <string_view>

// A clipboard for tests, in memory. Installs itself while it lives.
class CMemoryClipboard : public CClipboardService
{
public:
    CMemoryClipboard() = default;
    CMemoryClipboard(const CMemoryClipboard&) = delete;
    CMemoryClipboard& operator=(const CMemoryClipboard&) = delete;

    bool HasText() override { return m_pBlock != nullptr; }
    void SetText(std::unique_ptr<CGlobalBlock> pBlock) override;
    const CGlobalBlock* GetText() override { return m_pBlock.get(); }

    // Text that another program puts on the clipboard, with its zero byte.
    void SetString(std::string_view strText);
    // Another program empties the clipboard.
    void Empty() { m_pBlock.reset(); }
    // The text up to the block's first zero byte; empty when there is none.
    std::string GetString() const;
    const CGlobalBlock* GetBlock() const { return m_pBlock.get(); }
    // How often the program set the clipboard's text.
    int GetSetCount() const { return m_nSetCount; }

private:
    std::unique_ptr<CGlobalBlock> m_pBlock;
    int m_nSetCount = 0;
    CScopedService<CClipboardService> m_installed{this};
};
