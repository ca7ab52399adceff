#pragma once
#include "platform/MDIChildWnd.h"

// A configuration document's window: caption, system menu and minimize box
// only, at the top left of the frame, 246 by 130 dialog units.
class CZelMDIChild : public CMDIChildWnd
{
public:
    bool PreCreateWindow(SCreateStruct& cs) override;
};
