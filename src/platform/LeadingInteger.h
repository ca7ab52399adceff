#pragma once
#include <string_view>

// Reads a number the way the service's C runtime does: leading white space, an
// optional sign, then decimal digits up to the first other character. 0 when no
// digit follows. A number beyond the range of int gives the nearest limit.
int LeadingInteger(std::string_view strText);
