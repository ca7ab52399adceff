#pragma once

// Style bits of a frame window (what the window manager is asked to give it).
enum : unsigned
{
    FWS_CAPTION = 1u << 0,
    FWS_SYSMENU = 1u << 1,
    FWS_THICKFRAME = 1u << 2, // a sizing border: the user may resize the window
    FWS_MINIMIZEBOX = 1u << 3,
    FWS_MAXIMIZEBOX = 1u << 4,
    FWS_ADDTOTITLE = 1u << 5, // the title adds the active document's name
    FWS_OVERLAPPEDWINDOW = FWS_CAPTION | FWS_SYSMENU | FWS_THICKFRAME | FWS_MINIMIZEBOX | FWS_MAXIMIZEBOX,
};

// Where and how a frame window is created: PreCreateWindow fills it in.
// Position and size are pixels; -1 leaves them to the window manager.
struct SCreateStruct
{
    int x = -1;
    int y = -1;
    int cx = -1;
    int cy = -1;
    unsigned nStyle = 0;
};

// The dialog base units of the system font, in pixels: a horizontal dialog unit
// is a quarter of the first, a vertical one an eighth of the second. The adapter
// sets them from the font before any frame is created; until then 8 and 16.
struct SDialogBaseUnits
{
    int cx = 8;
    int cy = 16;
};
void SetDialogBaseUnits(SDialogBaseUnits units);
SDialogBaseUnits GetDialogBaseUnits();
// Dialog units to pixels with those base units.
int DialogUnitsToPixelsX(int nUnits);
int DialogUnitsToPixelsY(int nUnits);
