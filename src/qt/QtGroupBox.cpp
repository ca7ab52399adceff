#include "qt/QtGroupBox.h"

#include <QEvent>
#include <QKeySequence>
#include <QPainter>

CQtGroupBox::CQtGroupBox(QWidget* pParent) : QWidget(pParent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CQtGroupBox::SetTitle(const QString& strTitle)
{
    if (strTitle == m_strTitle)
        return;
    m_strTitle = strTitle;
    UpdateShortcut();
    update();
}

void CQtGroupBox::SetBuddy(QWidget* pBuddy)
{
    m_pBuddy = pBuddy;
    UpdateShortcut();
}

void CQtGroupBox::UpdateShortcut()
{
    if (m_nShortcutID)
        releaseShortcut(m_nShortcutID);
    m_nShortcutID = 0;
    QKeySequence mnemonic = QKeySequence::mnemonic(m_strTitle);
    if (m_pBuddy && !mnemonic.isEmpty())
        m_nShortcutID = grabShortcut(mnemonic);
}

bool CQtGroupBox::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Shortcut && m_pBuddy)
    {
        if (m_pBuddy->isEnabled() && m_pBuddy->isVisible())
            m_pBuddy->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QWidget::event(pEvent);
}

void CQtGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFontMetrics metrics(font());
    int nTop = metrics.height() / 2;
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
    painter.fillRect(bounds.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::TextShowMnemonic, m_strTitle);
}
