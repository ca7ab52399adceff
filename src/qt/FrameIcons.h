#pragma once
#include <QIcon>

// The pictures of the main window: the toolbar buttons and the program's own
// icon. A button takes the icon theme's picture of its name when the theme has
// one, else a drawn one, so no button is ever blank.
QIcon ToolbarIcon(const char* pszThemeName);
// The picture drawn for a toolbar icon name (also for names nobody drew: a
// neutral square), without asking the theme.
QIcon DrawnToolbarIcon(const char* pszThemeName);
// The program's icon: the theme's "ncvedit" when installed, else the same
// picture drawn (a server tower with a shield).
QIcon ApplicationIcon();
