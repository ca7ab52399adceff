#pragma once

class QMessageBox;

// Makes a message box read in full as it opens: its icon by its kind
// ("Warning"), and the box's description the kind and the message together, so
// that a screen reader announcing the box says what it is about.
void DescribeMessageBox(QMessageBox& box);
