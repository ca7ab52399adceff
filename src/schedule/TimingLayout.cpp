#include "schedule/TimingLayout.h"

#include "res/ResourceIds.h"
#include "schedule/EventFields.h"

namespace
{
// By timing kind, in the order of the timing list.
const STimingLayout s_layouts[] = {
    // month  day names            hour   minute period focus             select
    {true, DAY_NAMES_ORDINAL, true, true, false, IDC_EVENT_MONTH, false},   // Yearly
    {false, DAY_NAMES_ORDINAL, true, true, false, IDC_EVENT_DAY, false},    // Monthly
    {false, DAY_NAMES_WEEKDAYS, true, true, false, IDC_EVENT_DAY, false},   // Weekly
    {false, DAY_NAMES_NONE, true, true, false, IDC_EVENT_HOUR, true},       // Daily
    {false, DAY_NAMES_NONE, false, true, false, IDC_EVENT_MINUTE, true},    // Hourly
    {false, DAY_NAMES_NONE, false, false, true, IDC_EVENT_PERIOD, true},    // Custom
};
static_assert(sizeof(s_layouts) / sizeof(s_layouts[0]) == TIMING_CUSTOM + 1);
} // namespace

const STimingLayout& GetTimingLayout(int nTiming)
{
    if (nTiming < TIMING_YEARLY || nTiming > TIMING_CUSTOM)
        nTiming = TIMING_DAILY;
    return s_layouts[nTiming];
}

const char* DayLabel(int nDayNames)
{
    return nDayNames == DAY_NAMES_WEEKDAYS ? "&Day" : "&Date";
}
