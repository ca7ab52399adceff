/*
 * Paints list lines that hold tabs as columns starting at the control's tab stops. LayOut does the
 * measuring, with NextTabStop turning stops in dialog units into pixels; paint draws the columns
 * it returns, and IsCut asks it whether one was shortened. Both take their width from TextRect, so
 * for a tabbed line the answer agrees with the drawing. The control and the units are held by
 * reference and must outlive the delegate.
 */
#include "qt/QtTabStopDelegate.h"

#include "platform/Control.h"
#include "qt/DialogUnits.h"

#include <QAbstractItemView>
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
    // A single stop is an interval: {40} puts stops at 40, 80, 120 units. Zero or less falls back
    // to 32, as the loop at the end needs a positive step.
    if (tabStops.size() == 1)
        nStep = tabStops[0] > 0 ? tabStops[0] : 32;
    for (std::size_t n = 0; n < tabStops.size() && tabStops.size() > 1; ++n)
    {
        if (units.X(tabStops[n]) > nPixels)
            return units.X(tabStops[n]);
        // Remembers the last growing interval for positions beyond the list: {20, 60, 90} goes on
        // at 120, 150. Stops that do not grow leave the step as it was, so it stays positive.
        if (n > 0 && tabStops[n] > tabStops[n - 1])
            nStep = tabStops[n] - tabStops[n - 1];
        nLast = tabStops[n];
    }
    int nUnits = nLast + nStep;
    while (units.X(nUnits) <= nPixels)
        nUnits += nStep;
    return units.X(nUnits);
}

std::vector<CQtTabStopDelegate::SColumn> CQtTabStopDelegate::LayOut(const QString& strText,
                                                                   const QFontMetrics& metrics, int nWidth) const
{
    // Each column ends at the next tab stop, the last one at the edge of the
    // list, and none runs past that edge: a text that does not fit is cut with
    // an ellipsis, so the columns after it stay in place and what shows is
    // plainly not all.
    const std::vector<int>& tabStops = m_control.GetTabStops();
    const QStringList parts = strText.split(QLatin1Char('\t'));
    const int nGap = metrics.horizontalAdvance(QLatin1Char(' '));
    std::vector<SColumn> columns;
    int nX = 0;
    for (qsizetype n = 0; n < parts.size(); ++n)
    {
        // Nothing can be drawn past the edge, but a column with text there is still recorded as
        // cut, so that IsCut reports it. An empty one loses nothing.
        if (nX >= nWidth)
        {
            if (!parts[n].isEmpty())
                columns.push_back({nX, 0, QString(), true});
            continue;
        }
        const bool bLast = n + 1 == parts.size();
        // Stopping a space short of the next stop keeps neighbouring columns apart: with the stop
        // at 80 pixels, a space of 4 and a width of 200, the column ends at 76.
        int nEnd = bLast ? nWidth : std::min(NextTabStop(nX, tabStops, m_units) - nGap, nWidth);
        if (nEnd <= nX)
            nEnd = nWidth; // stops closer than a space: the column may cover the next
        SColumn column{nX, metrics.horizontalAdvance(parts[n]), parts[n], false};
        if (nX + column.nWidth > nEnd)
        {
            column.strShown = metrics.elidedText(parts[n], Qt::ElideRight, nEnd - nX);
            column.nWidth = metrics.horizontalAdvance(column.strShown);
            column.bCut = true;
        }
        columns.push_back(column);
        // The next column starts at the first stop after the shown text. The inner min keeps an
        // ellipsis wider than its room from pushing it further on. An empty column moves on too,
        // since the stop found is beyond nX, so two tabs in a row advance two stops.
        if (!bLast)
            nX = NextTabStop(std::max(nX, std::min(nX + column.nWidth, nEnd)), tabStops, m_units);
    }
    return columns;
}

QRect CQtTabStopDelegate::TextRect(QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    // Fills the caller's option from the index as well; paint and IsCut use its font afterwards,
    // so they pass a copy of their own.
    initStyleOption(&opt, index);
    const QWidget* pWidget = opt.widget;
    QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
    QRect textRect = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &opt, pWidget);
    // A line wider than the list is laid out wider than what shows of it: the
    // list's edge is where the text must end.
    if (const auto* pView = qobject_cast<const QAbstractItemView*>(pWidget))
        textRect.setRight(std::min(textRect.right(), pView->viewport()->width() - 1));
    return textRect;
}

bool CQtTabStopDelegate::IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    const QRect textRect = TextRect(opt, index);
    const auto columns = LayOut(index.data(Qt::DisplayRole).toString(), QFontMetrics(opt.font), textRect.width());
    return std::any_of(columns.begin(), columns.end(), [](const SColumn& c) { return c.bCut; });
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
    const QRect textRect = TextRect(opt, index);
    // Cleared only after TextRect has measured the item with its text. The style then draws the
    // background, selection and the rest, and the columns go on top.
    opt.text.clear();
    const QWidget* pWidget = option.widget;
    QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
    pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, pWidget);

    // The view paints its other items with the same painter, so the font, pen and clip set below
    // must not stay.
    pPainter->save();
    pPainter->setFont(opt.font);
    bool bSelected = (opt.state & QStyle::State_Selected) != 0;
    QPalette::ColorGroup eGroup = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    QColor textColour = opt.palette.color(eGroup, bSelected ? QPalette::HighlightedText : QPalette::Text);
    // A dimmed line (its model gives a foreground) stays dimmed when selected too.
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
    {
        const QColor dimmed = foreground.value<QBrush>().color();
        if (!bSelected)
            textColour = dimmed;
        else
        {
            const QColor back = opt.palette.color(eGroup, QPalette::Highlight);
            // Halfway between the selected text's colour and the highlight behind it: channels of
            // 255 and 55 give 155.
            textColour = QColor((textColour.red() + back.red()) / 2, (textColour.green() + back.green()) / 2,
                                (textColour.blue() + back.blue()) / 2);
        }
    }
    pPainter->setPen(textColour);
    pPainter->setClipRect(textRect);
    for (const SColumn& column : LayOut(strText, QFontMetrics(opt.font), textRect.width()))
    {
        QRect partRect(textRect.left() + column.nX, textRect.top(), column.nWidth + 1, textRect.height());
        pPainter->drawText(partRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, column.strShown);
    }
    pPainter->restore();
}

QSize CQtTabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The width stays the base class's; the height depends on the font alone, which keeps the
    // lines close together.
    size.setHeight(QFontMetrics(option.font).height() + 1);
    return size;
}
