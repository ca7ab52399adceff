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
    const std::string strUtf8 = AnsiToUtf8(std::string_view(pData, nSize));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(strUtf8.data(), static_cast<qsizetype>(strUtf8.size())));
}

const CGlobalBlock* CQtClipboard::GetText()
{
    m_pTaken.reset();
    if (!HasText())
        return nullptr;
    const std::string strText = FromQStringReplacing(QGuiApplication::clipboard()->text());
    m_pTaken = CGlobalBlock::Alloc(strText.size() + 1);
    if (m_pTaken)
        std::memcpy(m_pTaken->GetData(), strText.data(), strText.size());
    return m_pTaken.get();
}
