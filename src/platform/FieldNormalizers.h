#pragma once

class CControl;

// What fields do to their text when the user leaves them. Each reads the
// field's text and writes the result back (a change by the program: no notification).

// A text of fewer than two characters gets leading zeros: "" -> "00", "7" -> "07".
void PadTwoDigits(CControl& field);
// Left-pads a text shorter than nWidth with zeros to exactly nWidth; a longer
// text, or a negative width, leaves it as it is.
void PadWithZeros(int nWidth, CControl& field);
// Every space becomes '_'.
void UnderscoreFieldText(CControl& field);
// Upper case in the ANSI character set, accented letters included.
void UpperCaseFieldText(CControl& field);
