#pragma once
#include <QIcon>

// The pictures of the main window, drawn by the program itself: the same on
// every desktop, never blank, and no icon theme to search at start-up.

// The toolbar picture of an icon name from the toolbar resource (a name nobody
// drew gets a neutral square).
QIcon ToolbarIcon(const char* pszIconName);
// The program's icon: a server tower with a shield.
QIcon ApplicationIcon();
// The button of a toolbar or menu bar whose items do not all fit.
QIcon ExtensionIcon();
