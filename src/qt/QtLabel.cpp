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

void CQtLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), foregroundRole());
}
