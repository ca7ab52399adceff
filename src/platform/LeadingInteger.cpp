/*
 * Reads the digits as a positive long long, with the sign kept apart, and narrows to int at the
 * end. LeadingInteger relies on a failed read leaving its 0 untouched.
 */
#include "platform/LeadingInteger.h"

#include <climits>

bool ReadLeadingInteger(std::string_view strText, int& nValue)
{
    std::size_t i = 0;
    while (i < strText.size() &&
           (strText[i] == ' ' || (strText[i] >= '\t' && strText[i] <= '\r')))
        ++i;
    bool bNegative = false;
    if (i < strText.size() && (strText[i] == '+' || strText[i] == '-'))
        bNegative = strText[i++] == '-';
    const std::size_t nDigits = i;
    long long nRead = 0;
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
    {
        nRead = nRead * 10 + (strText[i] - '0');
        // Held at one past INT_MAX, so that no run of digits overflows. With a 32-bit int
        // "-2147483648" still comes out exactly, while "2147483648" is lowered to 2147483647
        // below.
        if (nRead > static_cast<long long>(INT_MAX) + 1)
            nRead = static_cast<long long>(INT_MAX) + 1;
    }
    if (i == nDigits)
        return false;
    if (bNegative)
        nRead = -nRead;
    nValue = nRead > INT_MAX ? INT_MAX : static_cast<int>(nRead);
    return true;
}

int LeadingInteger(std::string_view strText)
{
    int nValue = 0;
    ReadLeadingInteger(strText, nValue);
    return nValue;
}
