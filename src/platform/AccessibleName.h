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

// The captioned frame a control lies in, by the template's rectangles (a combo
// box by its closed box, not its drop-down list): the innermost one, which a
// reader names as the grouping the control belongs to. nullptr for none; a
// frame without a caption groups nothing.
const CControl* FrameAround(const CControl& control);

// strText as it reads: "&&" is one '&', a single '&' is dropped.
std::string WithoutMnemonic(const std::string& strText);

// The same for any string of characters (the adapter's QString): every text
// that shows a mnemonic reads by this one rule.
template <class Text>
Text WithoutMnemonic(const Text& strText)
{
    using Char = typename Text::value_type;
    const Char chMnemonic = Char(u'&');
    Text strShown;
    strShown.reserve(strText.size());
    for (decltype(strText.size()) n = 0; n < strText.size(); ++n)
    {
        if (strText[n] != chMnemonic)
            strShown += strText[n];
        else if (n + 1 < strText.size() && strText[n + 1] == chMnemonic)
            strShown += strText[++n];
    }
    return strShown;
}
