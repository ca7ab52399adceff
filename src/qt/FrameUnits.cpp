#include "qt/FrameUnits.h"

#include "qt/DialogUnits.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

#include <QApplication>

#include <cmath>

SDialogBaseUnits FrameBaseUnits()
{
    // Measured on the schedule window's own font, so the frames fit it exactly.
    QFont font = QApplication::font();
    if (const SDialogTemplate* pTemplate = FindDialogTemplate(IDD_STATUS))
        font = DialogFont(*pTemplate);
    const CDialogUnits units(font);
    return {static_cast<int>(std::lround(units.GetBaseX() * 8.0 / 6.0)),
            static_cast<int>(std::lround(units.GetBaseY() * 16.0 / 13.0))};
}
