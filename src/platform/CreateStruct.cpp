/*
 * Holds one set of dialog base units for the whole program; conversions use integer division,
 * which drops fractions of a pixel.
 */
#include "platform/CreateStruct.h"

namespace
{
SDialogBaseUnits s_units;
}

void SetDialogBaseUnits(SDialogBaseUnits units)
{
    s_units = units;
}

SDialogBaseUnits GetDialogBaseUnits()
{
    return s_units;
}

int DialogUnitsToPixelsX(int nUnits)
{
    return nUnits * s_units.cx / 4;
}

int DialogUnitsToPixelsY(int nUnits)
{
    return nUnits * s_units.cy / 8;
}
