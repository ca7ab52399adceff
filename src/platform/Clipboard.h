#pragma once
#include "platform/GlobalBlock.h"

#include <memory>
#include <string>
#include <string_view>

// Where the clipboard's text lives: the system clipboard in the program, memory
// in tests. The text is Windows-1252 and ends at its block's first zero byte.
class CClipboardService
{
public:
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

// Installs the service the clipboard commands use; returns the one it replaces.
// nullptr installs the empty clipboard, which offers nothing and keeps nothing.
CClipboardService* SetClipboardService(CClipboardService* pService);
CClipboardService* GetClipboardService();

// A clipboard for tests, in memory. Installs itself while it lives.
class CMemoryClipboard : public CClipboardService
{
public:
    CMemoryClipboard();
    ~CMemoryClipboard() override;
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
    CClipboardService* m_pPrevious;
};
