#include "qt/FrameUnits.h"

#include "qt/DialogUnits.h"

#include <QApplication>

#include <cmath>

SDialogBaseUnits FrameBaseUnits()
{
    // The dialog font is the general font at 8 points; its units follow from
    // the general font's own by the size (no second font to load at start-up).
    const QFont font = QApplication::font();
    const CDialogUnits units(font);
    const double dPoints = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    const double dScale = 8.0 / dPoints;
    return {static_cast<int>(std::lround(units.GetBaseX() * dScale * 8.0 / 6.0)),
            static_cast<int>(std::lround(units.GetBaseY() * dScale * 16.0 / 13.0))};
}
