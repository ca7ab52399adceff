#pragma once
#include <QProxyStyle>

// The system's style with check boxes and radio buttons as compact as the
// templates expect (their labels fit the widths the templates give them), and
// the focus shown as a dotted frame that stands out on the grey dialogs.
class CQtDialogStyle : public QProxyStyle
{
    Q_OBJECT
public:
    int pixelMetric(PixelMetric eMetric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;
    void drawPrimitive(PrimitiveElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;

    // The one instance, owned by the application.
    static CQtDialogStyle* Get();
};
