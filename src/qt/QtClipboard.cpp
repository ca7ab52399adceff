#include "qt/QtClipboard.h"

#include "qt/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>

CQtClipboard::CQtClipboard(QObject* pParent) : QObject(pParent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CQtClipboard::changed);
}

CQtClipboard::~CQtClipboard() = default;

bool CQtClipboard::HasText()
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    return pData && pData->hasText();
}

void CQtClipboard::SetText(std::unique_ptr<CGlobalBlock> pBlock)
{
    m_pTaken.reset();
    if (!pBlock)
        return;
    // The text ends at the block's first zero byte.
    const char* pData = pBlock->GetData();
    const void* pZero = std::memchr(pData, 0, pBlock->GetSize());
    const std::size_t nSize = pZero ? static_cast<const char*>(pZero) - pData : pBlock->GetSize();
    QGuiApplication::clipboard()->setText(ToQString(std::string_view(pData, nSize)));
}

const CGlobalBlock* CQtClipboard::GetText()
{
    m_pTaken.reset();
    if (!HasText())
        return nullptr;
    // Converted straight into the block, with room for the ending zero.
    const QString strText = QGuiApplication::clipboard()->text();
    m_pTaken = CGlobalBlock::Alloc(static_cast<std::size_t>(strText.size()) + 1);
    if (!m_pTaken)
        return nullptr;
    const std::size_t nSize = Utf16ToAnsiReplacing(Utf16Of(strText), m_pTaken->GetData());
    m_pTaken->ReAlloc(nSize + 1);
    return m_pTaken.get();
}
