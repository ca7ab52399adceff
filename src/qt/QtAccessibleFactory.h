#pragma once

// Teaches Qt's accessibility what our own widgets are: a group box
// (CQtGroupBox) is a grouping, read by its caption. Installs once; later calls
// do nothing.
void InstallAccessibleFactory();
