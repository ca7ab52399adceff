#include "platform/Clipboard.h"

#include "platform/GlobalBlock.h"

#include <cstring>
#include <stdexcept>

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
CClipboardService* g_pService = &g_empty;
} // namespace

CClipboardService* SetClipboardService(CClipboardService* pService)
{
    CClipboardService* pOld = g_pService;
    g_pService = pService ? pService : &g_empty;
    return pOld;
}

CClipboardService* GetClipboardService()
{
    return g_pService;
}

CMemoryClipboard::CMemoryClipboard() : m_pPrevious(SetClipboardService(this)) {}

CMemoryClipboard::~CMemoryClipboard()
{
    SetClipboardService(m_pPrevious);
}

void CMemoryClipboard::SetText(std::unique_ptr<CGlobalBlock> pBlock)
{
    m_pBlock = std::move(pBlock);
    ++m_nSetCount;
}

void CMemoryClipboard::SetString(std::string_view strText)
{
    std::unique_ptr<CGlobalBlock> pBlock = CGlobalBlock::Alloc(strText.size() + 1);
    if (!pBlock)
        throw std::runtime_error("CMemoryClipboard: no memory for the text");
    std::memcpy(pBlock->GetData(), strText.data(), strText.size());
    m_pBlock = std::move(pBlock);
}

std::string CMemoryClipboard::GetString() const
{
    if (!m_pBlock)
        return std::string();
    const char* pData = m_pBlock->GetData();
    const void* pZero = std::memchr(pData, 0, m_pBlock->GetSize());
    return std::string(pData, pZero ? static_cast<const char*>(pZero) - pData : m_pBlock->GetSize());
}
