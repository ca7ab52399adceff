/*
 * Turns template units into pixels for one font: the constructor measures two base sizes, and the
 * other methods scale by them.
 */
#include "qt/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <cmath>

CDialogUnits::CDialogUnits(const QFont& font)
{
    QFontMetricsF metrics(font);
    static const QString s_strLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_dBaseX = metrics.horizontalAdvance(s_strLetters) / s_strLetters.size();
    m_dBaseY = std::ceil(metrics.height());
}

int CDialogUnits::X(int nUnits) const
{
    return static_cast<int>(std::lround(nUnits * m_dBaseX / 4.0));
}

int CDialogUnits::Y(int nUnits) const
{
    return static_cast<int>(std::lround(nUnits * m_dBaseY / 8.0));
}

QRect CDialogUnits::Rect(int x, int y, int cx, int cy) const
{
    // Edges are rounded, not sizes, so that controls side by side in units meet in pixels.
    int nLeft = X(x), nTop = Y(y);
    // With a base of 7, x 3 and cx 3 give left 5 (from 5.25) and right 11 (from 10.5): a width of
    // 6, where X(3) alone is 5.
    return QRect(nLeft, nTop, X(x + cx) - nLeft, Y(y + cy) - nTop);
}

QFont DialogFont(const SDialogTemplate& tmpl)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Zero or less keeps the system font's own size; Qt takes only positive point sizes.
    if (tmpl.nFontPoints > 0)
        font.setPointSizeF(tmpl.nFontPoints);
    return font;
}
