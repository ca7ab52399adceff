#pragma once
#include <string>

// How the two scanner option dialogs make command parts of their fields' texts.

// A switch's value: "=" and the text, or nothing for no text.
std::string ValuePart(const std::string& strText);

// The additional options part from its field's text: one blank in front,
// unless the text is empty or begins with one.
std::string OptionsPart(std::string strText);
