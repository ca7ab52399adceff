#pragma once
#include "schedule/EventFields.h"

#include <string>

struct STimingDescription
{
    std::string strText; // e.g. "Annually on 25th Dec at 09:05."
    int nDay;            // the day index, pulled into the month for a yearly timing
};

// The English description of an event's timing. A yearly day that the month does
// not have (the 31st of April, the 30th of February) is pulled back to the month's
// last day, February by this year's leap rule; the dialog shows the corrected day.
STimingDescription DescribeTiming(const SEventFields& fields);
