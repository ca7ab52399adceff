/*
 * Turns field texts into command parts by adding a leading separator only where one is needed.
 */
#include "scanners/ScanFields.h"

std::string ValuePart(const std::string& strText)
{
    return strText.empty() ? std::string() : "=" + strText;
}

std::string OptionsPart(std::string strText)
{
    if (!strText.empty() && strText.front() != ' ')
        strText.insert(strText.begin(), ' ');
    return strText;
}
