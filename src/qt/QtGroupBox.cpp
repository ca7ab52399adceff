/*
 * Paints an etched frame with its title set into the top edge. The setters ask for a repaint only
 * when a value really changes, and paintEvent works from the stored values alone, so a hidden
 * frame leaves the widget itself visible.
 */
#include "qt/QtGroupBox.h"

#include <QPainter>

CQtGroupBox::CQtGroupBox(QWidget* pParent) : QWidget(pParent)
{
    setFocusPolicy(Qt::NoFocus);
    // Until it holds controls, nothing of the mouse is the frame's.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CQtGroupBox::SetTitle(const QString& strTitle)
{
    if (strTitle == m_strTitle)
        return;
    m_strTitle = strTitle;
    update();
}

void CQtGroupBox::SetDimmed(bool bDimmed)
{
    if (bDimmed == m_bDimmed)
        return;
    m_bDimmed = bDimmed;
    update();
}

void CQtGroupBox::SetFrameShown(bool bShown)
{
    if (bShown == m_bShown)
        return;
    m_bShown = bShown;
    update();
}

void CQtGroupBox::paintEvent(QPaintEvent*)
{
    if (!m_bShown)
        return;
    QPainter painter(this);
    QFontMetrics metrics(font());
    int nTop = metrics.height() / 2;
    // Leaves room for the white copy: at width 100 the grey lines span 0 to 98 and the shifted
    // ones 1 to 99.
    QRect frame = rect().adjusted(0, nTop, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(frame);
    painter.setPen(Qt::white);
    painter.drawRect(frame.translated(1, 1));
    if (m_strTitle.isEmpty())
        return;
    int nIndent = metrics.averageCharWidth();
    QRect textRect(nIndent, 0, width() - 2 * nIndent, metrics.height());
    QRect bounds = metrics.boundingRect(textRect, Qt::AlignLeft | Qt::TextShowMnemonic, m_strTitle);
    // Wipes the frame's top line behind the title, so it must follow the frame and precede the
    // text.
    painter.fillRect(bounds.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(!IsDimmed() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::TextShowMnemonic, m_strTitle);
}
