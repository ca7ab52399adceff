#include "app/ZelMDIChild.h"

bool CZelMDIChild::PreCreateWindow(SCreateStruct& cs)
{
    // No sizing border and no maximize box: the schedule window has one size.
    cs.nStyle = FWS_CAPTION | FWS_SYSMENU | FWS_MINIMIZEBOX | FWS_ADDTOTITLE;
    cs.x = 0;
    cs.y = 0;
    cs.cx = DialogUnitsToPixelsX(246);
    cs.cy = DialogUnitsToPixelsY(130);
    return true;
}
