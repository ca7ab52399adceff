#pragma once

class CQtWindowWidget;

// Gives every control of the window the name a screen reader reads it by
// (AccessibleNameOf), and makes the label that names a field its buddy, so that
// the reader knows which label goes with which field. A field named by a
// frame's caption or a button's text gets a hidden label of the same name as
// its buddy: Qt reads a combo box by its value and its label by the buddy. Names that are already
// right stay untouched: a reader hears of no change that is none.
//
// Runs when the window is made and again whenever a label's or button's text
// changes.
void NameControls(const CQtWindowWidget& window);
