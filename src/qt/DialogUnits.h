#pragma once
#include "res/DialogTemplate.h"

#include <QFont>
#include <QRect>
#include <QSize>

// Dialog units of a font: a horizontal unit is a quarter of the average width of
// the letters A-Z and a-z, a vertical unit an eighth of the font's height, so a
// template laid out in them scales with the font.
class CDialogUnits
{
public:
    explicit CDialogUnits(const QFont& font);

    double GetBaseX() const { return m_dBaseX; }
    double GetBaseY() const { return m_dBaseY; }

    int X(int nUnits) const;
    int Y(int nUnits) const;
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const { return {X(cx), Y(cy)}; }

private:
    double m_dBaseX;
    double m_dBaseY;
};

// The font a template's windows are drawn in: the system's general font at the
// template's point size (the face a template names is not there on this system).
QFont DialogFont(const SDialogTemplate& tmpl);
