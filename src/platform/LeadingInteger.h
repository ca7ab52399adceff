#pragma once
#include <string_view>

// Reads a number the way the service's C runtime does, for the records and for
// the profile alike: leading white space, an optional sign, then decimal digits
// up to the first other character. A number beyond the range of int gives the
// nearest limit. False, with nValue untouched, when no digit follows.
// (A dialog field is read by the data exchange instead, which refuses anything
// but the number itself.)
bool ReadLeadingInteger(std::string_view strText, int& nValue);

// The same, 0 when no digit follows.
int LeadingInteger(std::string_view strText);
