#pragma once
#include <QProxyStyle>

// The program's style: the system's, with the pictures that the main window
// shows from its start drawn by the program (FrameIcons.h). The system's own
// come from image files, and reading the first one loads every image format
// plugin, a noticeable part of start-up. A combo box drops its list below
// itself, as tall as its template allows, instead of a menu of every item.
// The menu bar's title that the keys work is drawn highlighted also while its
// menu is closed (after Escape), as it is while the menu shows.
class CQtFrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap eIcon, const QStyleOption* pOption = nullptr,
                       const QWidget* pWidget = nullptr) const override;
    int styleHint(StyleHint eHint, const QStyleOption* pOption = nullptr, const QWidget* pWidget = nullptr,
                  QStyleHintReturn* pReturn = nullptr) const override;
    void drawControl(ControlElement eElement, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
};
