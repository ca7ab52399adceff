#pragma once
#include <functional>

class QWidget;

// Runs the editor's window for a command line without options (or with a file
// name): builds the application, shows the main window and runs it until every
// document is closed. fnShown, when given, sees the main window once it is shown
// (the start-up benchmark watches its first paint there).
int RunEditorWindow(int& argc, char** argv, const std::function<void(QWidget&)>& fnShown = {});
