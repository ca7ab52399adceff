#pragma once

class CQtWindowWidget;

// Gives every control of the window the name a screen reader reads it by
// (AccessibleNameOf), and makes the label that names a field its buddy, so that
// the reader knows which label goes with which field. Names that are already
// right stay untouched: a reader hears of no change that is none.
//
// Runs when the window is made and again whenever a label's or button's text
// changes.
void NameControls(const CQtWindowWidget& window);
