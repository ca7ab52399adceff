#include "qt/QtTabStopDelegate.h"

#include "platform/Control.h"
#include "qt/DialogUnits.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

CQtTabStopDelegate::CQtTabStopDelegate(const CControl& control, const CDialogUnits& units, QObject* pParent)
    : QStyledItemDelegate(pParent), m_control(control), m_units(units)
{
}

int CQtTabStopDelegate::NextTabStop(int nPixels, const std::vector<int>& tabStops, const CDialogUnits& units)
{
    int nLast = 0;
    int nStep = 32;
    if (tabStops.size() == 1)
        nStep = tabStops[0] > 0 ? tabStops[0] : 32;
    for (std::size_t n = 0; n < tabStops.size() && tabStops.size() > 1; ++n)
    {
        if (units.X(tabStops[n]) > nPixels)
            return units.X(tabStops[n]);
        if (n > 0 && tabStops[n] > tabStops[n - 1])
            nStep = tabStops[n] - tabStops[n - 1];
        nLast = tabStops[n];
    }
    int nUnits = nLast + nStep;
    while (units.X(nUnits) <= nPixels)
        nUnits += nStep;
    return units.X(nUnits);
}

void CQtTabStopDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QString strText = index.data(Qt::DisplayRole).toString();
    if (!strText.contains(QLatin1Char('\t')))
    {
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* pWidget = option.widget;
    QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, pWidget);

    QRect textRect = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &opt, pWidget);
    pPainter->save();
    pPainter->setFont(opt.font);
    bool bSelected = (opt.state & QStyle::State_Selected) != 0;
    QPalette::ColorGroup eGroup = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    pPainter->setPen(opt.palette.color(eGroup, bSelected ? QPalette::HighlightedText : QPalette::Text));
    pPainter->setClipRect(textRect);
    const std::vector<int>& tabStops = m_control.GetTabStops();
    QFontMetrics metrics(opt.font);
    // A column's text that would run past the next tab stop is cut there with an
    // ellipsis, so the columns after it stay in place and readable; the last
    // column is cut at the edge of the list.
    const QStringList parts = strText.split(QLatin1Char('\t'));
    const int nGap = metrics.horizontalAdvance(QLatin1Char(' '));
    int nX = 0;
    for (qsizetype n = 0; n < parts.size(); ++n)
    {
        bool bLast = n + 1 == parts.size();
        int nEnd = bLast ? textRect.width() : NextTabStop(nX, tabStops, m_units) - nGap;
        int nWidth = metrics.horizontalAdvance(parts[n]);
        QString strPart = parts[n];
        if (nX + nWidth > nEnd && nEnd > nX)
        {
            strPart = metrics.elidedText(parts[n], Qt::ElideRight, nEnd - nX);
            nWidth = metrics.horizontalAdvance(strPart);
        }
        QRect partRect(textRect.left() + nX, textRect.top(), nWidth + 1, textRect.height());
        pPainter->drawText(partRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, strPart);
        if (!bLast)
            nX = NextTabStop(std::max(nX, std::min(nX + nWidth, nEnd)), tabStops, m_units);
    }
    pPainter->restore();
}

QSize CQtTabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(QFontMetrics(option.font).height() + 1);
    return size;
}
