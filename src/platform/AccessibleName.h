#pragma once
#include <string>

class CControl;

// What a screen reader reads a control by. A field, combo box or list is named
// by its label: the label or frame whose mnemonic leads to it (else the nearest
// label or captioned frame right before it); a button, a label or a frame by
// its own text. The template's table of names (res/AccessibleNames.h) comes
// first, for controls whose text alone would say nothing. No '&' is left, and a
// label's trailing colon goes.
std::string AccessibleNameOf(const CControl& control);

// The label that names a field, combo box or list; nullptr for none (and for
// every other kind of control).
const CControl* LabelOf(const CControl& control);

// strText as it reads: "&&" is one '&', a single '&' is dropped.
std::string WithoutMnemonic(const std::string& strText);
