/*
 * Overrides a few answers of the wrapped style and passes the rest on to QProxyStyle. The
 * indicator sizes and label gaps are only ever lowered, and drawControl sends a push button's
 * focus frame through this class's own drawPrimitive, so both look the same. Get needs the
 * QApplication to exist, since that becomes the owner.
 */
#include "qt/QtDialogStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

int CQtDialogStyle::pixelMetric(PixelMetric eMetric, const QStyleOption* pOption, const QWidget* pWidget) const
{
    switch (eMetric)
    {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // A ceiling, not a fixed size: a base style's 16 becomes 13, while 12 stays 12.
        return std::min(13, QProxyStyle::pixelMetric(eMetric, pOption, pWidget));
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return std::min(4, QProxyStyle::pixelMetric(eMetric, pOption, pWidget));
    default:
        return QProxyStyle::pixelMetric(eMetric, pOption, pWidget);
    }
}

void CQtDialogStyle::drawPrimitive(PrimitiveElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                                   const QWidget* pWidget) const
{
    if (eElement == PE_FrameFocusRect && pOption)
    {
        pPainter->save();
        QPen pen(pOption->palette.color(QPalette::WindowText), 1, Qt::DotLine);
        pPainter->setPen(pen);
        pPainter->setBrush(Qt::NoBrush);
        // A one-pixel pen makes drawRect cover one pixel more each way, so a 20 by 10 rect is cut
        // to 19 by 9 to paint exactly 20 by 10.
        pPainter->drawRect(pOption->rect.adjusted(0, 0, -1, -1));
        pPainter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(eElement, pOption, pPainter, pWidget);
}

int CQtDialogStyle::styleHint(StyleHint eHint, const QStyleOption* pOption, const QWidget* pWidget,
                              QStyleHintReturn* pReturn) const
{
    if (eHint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(eHint, pOption, pWidget, pReturn);
}

void CQtDialogStyle::drawControl(ControlElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                                 const QWidget* pWidget) const
{
    const bool bFocus = pOption && (pOption->state & State_HasFocus);
    if (eElement == CE_PushButton && bFocus)
    {
        // The button goes first, or its face would cover the frame.
        QProxyStyle::drawControl(eElement, pOption, pPainter, pWidget);
        QStyleOptionFocusRect focus;
        // The qualified call copies just the common part (state, rect, palette) and leaves the
        // focus option's own type and version alone.
        focus.QStyleOption::operator=(*pOption);
        focus.rect = subElementRect(SE_PushButtonFocusRect, pOption, pWidget).adjusted(1, 1, -1, -1);
        drawPrimitive(PE_FrameFocusRect, &focus, pPainter, pWidget);
        return;
    }
    const auto* pCombo = qstyleoption_cast<const QStyleOptionComboBox*>(pOption);
    if (eElement == CE_ComboBoxLabel && bFocus && pCombo && !pCombo->editable)
    {
        QStyleOptionComboBox label = *pCombo;
        const QRect rect = subControlRect(CC_ComboBox, pCombo, SC_ComboBoxEditField, pWidget);
        // Painted before the label, which then draws its text over the highlight.
        pPainter->fillRect(rect.adjusted(0, 1, 0, -1), pCombo->palette.brush(QPalette::Highlight));
        // Both text roles change, so the colour holds whichever one the base style draws with.
        label.palette.setBrush(QPalette::ButtonText, pCombo->palette.brush(QPalette::HighlightedText));
        label.palette.setBrush(QPalette::Text, pCombo->palette.brush(QPalette::HighlightedText));
        QProxyStyle::drawControl(eElement, &label, pPainter, pWidget);
        return;
    }
    QProxyStyle::drawControl(eElement, pOption, pPainter, pWidget);
}

CQtDialogStyle* CQtDialogStyle::Get()
{
    // The pointer clears itself when the application deletes the style, so a later call makes a
    // new one instead of returning a dangling pointer.
    static QPointer<CQtDialogStyle> s_pStyle;
    if (!s_pStyle)
    {
        s_pStyle = new CQtDialogStyle;
        s_pStyle->setParent(qApp);
    }
    return s_pStyle;
}
