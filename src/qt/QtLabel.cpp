/*
 * Draws a plain text label that cuts its text to the height it has. FitText runs after a change of
 * text, size or font and stores either the lines to draw or an empty string when all of it fits;
 * paintEvent chooses between the two by that string. The text drawn is kept apart from QLabel's
 * text(), which holds the one to be read.
 */
#include "qt/QtLabel.h"

#include "platform/AccessibleName.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

namespace
{
// The lines of strText wrapped at word boundaries into nWidth, as the label draws them.
QStringList WrappedLines(const QString& strText, const QFont& font, int nWidth)
{
    QString strLaidOut = strText;
    // QTextLayout breaks at a line separator, not at '\n'. One character replaces one, so the
    // positions it reports also hold in strText.
    strLaidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(strLaidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        // The width decides where this line ends, so it must be set before the length is read and
        // the next line is created.
        line.setLineWidth(nWidth);
        lines.append(strText.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}
} // namespace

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
    // FitText repaints only when the cut changes; the update after it covers a text that fits both
    // before and after.
    FitText();
    update();
}

void CQtLabel::resizeEvent(QResizeEvent* pEvent)
{
    QLabel::resizeEvent(pEvent);
    FitText();
}

void CQtLabel::changeEvent(QEvent* pEvent)
{
    QLabel::changeEvent(pEvent);
    if (pEvent->type() == QEvent::FontChange)
        FitText();
}

void CQtLabel::FitText()
{
    const QRect rect = contentsRect();
    // With a height and spacing of 16, a label 40 high holds 1 + 24 / 16 = 2 lines.
    const QFontMetrics metrics(font());
    // The first line always shows, however low the label; each further one when it fits whole.
    const int nFitting = 1 + std::max(0, (rect.height() - metrics.height()) / std::max(1, metrics.lineSpacing()));
    const QString strWhole = WithoutMnemonic(m_strShown);
    QString strCut;
    if (!strWhole.isEmpty() && rect.width() > 0)
    {
        QStringList lines = WrappedLines(strWhole, font(), rect.width());
        if (lines.size() > nFitting)
        {
            // With room for 2 of 4 lines, the first stays and the other three become one string
            // again, shortened to one line. The pieces are slices of one text, so they join
            // without a separator; nFitting is at least 1, so the index cannot go negative.
            QString strRest = lines.mid(nFitting - 1).join(QString());
            strRest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            lines.erase(lines.begin() + (nFitting - 1), lines.end());
            for (QString& strLine : lines)
                strLine = strLine.trimmed();
            lines.append(metrics.elidedText(strRest.trimmed(), Qt::ElideRight, rect.width()));
            strCut = lines.join(QLatin1Char('\n'));
        }
    }
    // The tooltip is compared as well, because the whole text can change while the lines that show
    // stay the same.
    if (strCut == m_strCut && toolTip() == (strCut.isEmpty() ? QString() : strWhole))
        return;
    m_strCut = strCut;
    setToolTip(m_strCut.isEmpty() ? QString() : strWhole);
    setAccessibleDescription(m_strCut.isEmpty() ? QString() : strWhole);
    update();
}

void CQtLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_strCut.isEmpty())
    {
        // Already wrapped into the lines that fit; its mnemonic, if any, is not underlined.
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                              m_strCut, foregroundRole());
        return;
    }
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                          isEnabled(), m_strShown, foregroundRole());
}
