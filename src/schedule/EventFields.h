#pragma once
#include <string>

// Timing kinds, in the order of the Schedule Event dialog's timing list.
enum : int
{
    TIMING_YEARLY = 0,
    TIMING_MONTHLY = 1,
    TIMING_WEEKLY = 2,
    TIMING_DAILY = 3,
    TIMING_HOURLY = 4,
    TIMING_CUSTOM = 5,
};

// Where an event runs.
enum : int
{
    LOCATION_SERVER = 0,
    LOCATION_USER = 1,
};

// Periods of a custom timing, in minutes.
constexpr int PERIOD_MIN = 1;
constexpr int PERIOD_MAX = 1439;

// What the Schedule Event dialog edits of one event.
struct SEventFields
{
    int m_nTiming = TIMING_DAILY;
    int m_nMonth = 0;  // 0 January to 11 December (yearly)
    int m_nDay = 0;    // 0 to 30: day of the month; 0 to 6: Monday to Sunday (weekly)
    int m_nHour = 0;   // 0 to 23
    int m_nMinute = 0; // 0 to 59
    int m_nPeriod = 1; // minutes between runs (custom)
    int m_nLocation = LOCATION_SERVER;
    std::string m_strTitle;
    std::string m_strUser;
    std::string m_strCommand;
    std::string m_strNotify;
    std::string m_strResponse;

    bool operator==(const SEventFields&) const = default;
};
