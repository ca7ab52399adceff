#pragma once
#include "platform/CreateStruct.h"

// The base units frames are sized in: those of the system font the windows
// were laid out against, a third wider and a quarter taller than the 8-point
// dialog font's (8 by 16 pixels beside 6 by 13). So a document window holds its
// schedule window and the main window its document window, whatever font this
// desktop has. Needs the QApplication.
SDialogBaseUnits FrameBaseUnits();
