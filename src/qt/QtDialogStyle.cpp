#include "qt/QtDialogStyle.h"

#include <QApplication>
#include <QPointer>

int CQtDialogStyle::pixelMetric(PixelMetric eMetric, const QStyleOption* pOption, const QWidget* pWidget) const
{
    switch (eMetric)
    {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return std::min(13, QProxyStyle::pixelMetric(eMetric, pOption, pWidget));
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return std::min(4, QProxyStyle::pixelMetric(eMetric, pOption, pWidget));
    default:
        return QProxyStyle::pixelMetric(eMetric, pOption, pWidget);
    }
}

CQtDialogStyle* CQtDialogStyle::Get()
{
    static QPointer<CQtDialogStyle> s_pStyle;
    if (!s_pStyle)
    {
        s_pStyle = new CQtDialogStyle;
        s_pStyle->setParent(qApp);
    }
    return s_pStyle;
}
