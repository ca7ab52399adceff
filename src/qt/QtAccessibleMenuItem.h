#pragma once

class QAccessibleInterface;
class QAction;
class QObject;
class QString;

// A menu command reads with its status bar prompt as its description, so that
// a screen reader says what the command does as the user moves onto it.
void DescribeMenuCommand(QAction* pAction, const QString& strPrompt);

// The accessible menu item of an action that DescribeMenuCommand described, in
// the menu that shows it; nullptr for any other object (Qt's own item then).
QAccessibleInterface* CreateDescribedMenuItem(QObject* pObject);
