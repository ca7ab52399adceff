#include "qt/QtLabel.h"

#include <QPainter>
#include <QStyle>

CQtLabel::CQtLabel(Qt::Alignment eAlign, QWidget* pParent) : QWidget(pParent), m_eAlign(eAlign)
{
    setFocusPolicy(Qt::NoFocus);
}

void CQtLabel::SetText(const QString& strText)
{
    if (strText == m_strText)
        return;
    m_strText = strText;
    update();
}

void CQtLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), static_cast<int>(m_eAlign) | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          palette(), isEnabled(), m_strText, QPalette::WindowText);
}
