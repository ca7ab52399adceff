#pragma once

// What the day list of the Schedule Event dialog holds.
enum : int
{
    DAY_NAMES_NONE = -1,    // not filled since the dialog opened
    DAY_NAMES_ORDINAL = 0,  // "1st" to "31st"
    DAY_NAMES_WEEKDAYS = 1, // "Mon" to "Sun"
};

// Which timing controls a timing kind uses. Labels are only enabled or
// disabled; the fields are shown or hidden.
struct STimingLayout
{
    bool bMonth;       // month list and its label
    int nDayNames;     // day list and its label, "&Date" or "&Day"; DAY_NAMES_NONE: neither
    bool bHour;
    bool bMinute;      // the "&Time" label is enabled with the hour or the minute
    bool bPeriod;      // period field and its label
    unsigned nFocusID; // where the focus goes when the user changes the kind
    bool bSelectText;  // the focused field's text is selected
};

// The layout of a timing kind (TIMING_YEARLY...); a kind out of range lays out as Daily.
const STimingLayout& GetTimingLayout(int nTiming);

// The label of the day list for its names.
const char* DayLabel(int nDayNames);
