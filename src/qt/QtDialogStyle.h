#pragma once
#include <QProxyStyle>

// The system's style with check boxes and radio buttons as compact as the
// templates expect (their labels fit the widths the templates give them), and
// the focus shown as a dotted frame that stands out on the grey dialogs (on
// push buttons too, which the system's style may mark like the default one).
class CQtDialogStyle : public QProxyStyle
{
    Q_OBJECT
public:
    int pixelMetric(PixelMetric eMetric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;
    void drawPrimitive(PrimitiveElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    // A push button with the focus gets the dotted frame inside it; a drop-down
    // list with the focus shows its text selected, as a list's line is.
    // A combo box drops its list below itself, as the program's own style has it.
    int styleHint(StyleHint eHint, const QStyleOption* pOption = nullptr, const QWidget* pWidget = nullptr,
                  QStyleHintReturn* pReturn = nullptr) const override;
    void drawControl(ControlElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;

    // The one instance, owned by the application.
    static CQtDialogStyle* Get();
};
