/*
 * Rewrites a field's text in place: read it, change it, set it again.
 */
#include "platform/FieldNormalizers.h"

#include "platform/Ansi.h"
#include "platform/Control.h"

#include <algorithm>

void PadTwoDigits(CControl& field)
{
    PadWithZeros(2, field);
}

void PadWithZeros(int nWidth, CControl& field)
{
    // Checked before the cast below, which would turn a negative width into a huge one.
    if (nWidth < 0)
        return;
    std::string strText = field.GetText();
    std::size_t nLength = strText.size();
    if (nLength >= static_cast<std::size_t>(nWidth))
        return;
    // Width 3 and "7" give two zeros and then the text, "007".
    field.SetText(std::string(nWidth - nLength, '0') + strText);
}

void UnderscoreFieldText(CControl& field)
{
    std::string strText = field.GetText();
    std::replace(strText.begin(), strText.end(), ' ', '_');
    field.SetText(strText);
}

void UpperCaseFieldText(CControl& field)
{
    field.SetText(AnsiUpperCopy(field.GetText()));
}
