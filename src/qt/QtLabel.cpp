#include "qt/QtLabel.h"

#include <QPainter>
#include <QStyle>

CQtLabel::CQtLabel(Qt::Alignment eAlign, QWidget* pParent) : QLabel(pParent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(eAlign);
    setFocusPolicy(Qt::NoFocus);
}

void CQtLabel::SetLabelText(const QString& strShown, const QString& strRead)
{
    if (strShown == m_strShown && strRead == text())
        return;
    m_strShown = strShown;
    setText(strRead);
    update();
}

void CQtLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                          isEnabled(), m_strShown, foregroundRole());
}
