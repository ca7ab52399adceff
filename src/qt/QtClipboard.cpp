#include "qt/QtClipboard.h"

#include "qt/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <utility>

namespace
{
// From this many characters on, a text is worth keeping for the next copy:
// memory that large comes fresh from the system each time, and its first
// touch costs more than converting the text.
constexpr qsizetype KEPT_TEXT = qsizetype{1} << 20;
} // namespace

CQtClipboard::CQtClipboard(QObject* pParent) : QObject(pParent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // Another text took the place of the one kept: nothing holds it but this.
        if (!m_strGiven.isNull() && m_strGiven.isDetached())
            m_strGiven = QString();
        emit changed();
    });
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
    const std::size_t nSize = pZero ? static_cast<std::size_t>(static_cast<const char*>(pZero) - pData)
                                    : pBlock->GetSize();
    const auto nUnits = static_cast<qsizetype>(nSize);
    QClipboard* pClipboard = QGuiApplication::clipboard();
    QString strText = std::exchange(m_strGiven, QString());
    if (nUnits >= KEPT_TEXT && !strText.isNull())
    {
        // The clipboard lets go of the last text, so that this one can be
        // made in its memory unless someone else still holds it. It stays
        // the program's meanwhile: a clipboard that belonged to no one could
        // be filled by another program (a clipboard manager) at once.
        pClipboard->setMimeData(new QMimeData);
    }
    if (nUnits >= KEPT_TEXT && !strText.isNull() && strText.isDetached() && strText.capacity() >= nUnits)
        strText.resize(nUnits);
    else
        strText = QString(nUnits, Qt::Uninitialized);
    AnsiToUtf16(std::string_view(pData, nSize), reinterpret_cast<char16_t*>(strText.data()));
    pBlock.reset();
    if (nUnits >= KEPT_TEXT)
        m_strGiven = strText;
    pClipboard->setText(strText);
}

const CGlobalBlock* CQtClipboard::GetText()
{
    if (!HasText())
    {
        m_pTaken.reset();
        return nullptr;
    }
    // Converted straight into the block, with room for the ending zero; the
    // last block taken lends its memory.
    const QString strText = QGuiApplication::clipboard()->text();
    const std::size_t nRoom = static_cast<std::size_t>(strText.size()) + 1;
    if (!m_pTaken || !m_pTaken->ReAlloc(nRoom))
        m_pTaken = CGlobalBlock::Alloc(nRoom);
    if (!m_pTaken)
        return nullptr;
    const std::size_t nSize = Utf16ToAnsiReplacing(Utf16Of(strText), m_pTaken->GetData());
    m_pTaken->GetData()[nSize] = '\0';
    m_pTaken->ReAlloc(nSize + 1);
    return m_pTaken.get();
}
