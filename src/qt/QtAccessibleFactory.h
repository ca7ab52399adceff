#pragma once

// Teaches Qt's accessibility what our own widgets are: a group box
// (CQtGroupBox) is a grouping, read by its caption; a radio button whose group
// the model keeps is still a radio button; a menu command has its prompt
// (QtAccessibleMenuItem.h). Installs once; later calls do
// nothing.
void InstallAccessibleFactory();
