/*
 * Builds one English sentence from an event's timing fields, with a form for each timing kind. Day
 * names come from comma-separated string resources and month names from the table here. A name
 * index out of range yields empty text, and the rest of the sentence is still built. Only a yearly
 * timing corrects the day, and it must do so before the day's name is looked up.
 */
#include "schedule/EventDescription.h"

#include "platform/Clock.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

#include <array>
#include <string_view>

namespace
{
constexpr std::array<std::string_view, 12> MONTH_NAMES = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr int FEBRUARY = 1;

// Item nIndex of a comma-separated name list; empty when there is no such item.
std::string NameAt(std::string_view strNames, int nIndex)
{
    if (nIndex < 0)
        return {};
    std::size_t nStart = 0;
    for (int i = 0; i < nIndex; ++i)
    {
        // Each pass skips one name: for "a,b,c" and index 2, nStart ends at 4, the "c".
        nStart = strNames.find(',', nStart);
        if (nStart == std::string_view::npos)
            return {};
        ++nStart;
    }
    // For the last name find returns npos; the count is then still larger than the rest, and
    // substr cuts it at the end.
    return std::string(strNames.substr(nStart, strNames.find(',', nStart) - nStart));
}

std::string MonthName(int nMonth)
{
    if (nMonth < 0 || nMonth >= static_cast<int>(MONTH_NAMES.size()))
        return {};
    return std::string(MONTH_NAMES[nMonth]);
}

// "%02i": at least two digits, more when the number needs them.
std::string TwoDigits(int nNumber)
{
    // Negative numbers must not reach the digit arithmetic; they go to to_string.
    if (nNumber >= 0 && nNumber < 10)
        return {'0', static_cast<char>('0' + nNumber)};
    return std::to_string(nNumber);
}

int LastDayIndex(int nMonth)
{
    switch (nMonth)
    {
    case FEBRUARY:
        // Day indexes count from 0, so 28 stands for the 29th.
        return IsLeapYear(GetClock().GetLocalDate().nYear) ? 28 : 27;
    case 3:  // April
    case 5:  // June
    case 8:  // September
    case 10: // November
        return 29;
    default:
        return 30;
    }
}

std::string At(int nHour, int nMinute)
{
    return " at " + TwoDigits(nHour) + ':' + TwoDigits(nMinute) + '.';
}
} // namespace

STimingDescription DescribeTiming(const SEventFields& fields)
{
    STimingDescription result{{}, fields.m_nDay};
    switch (fields.m_nTiming)
    {
    case TIMING_YEARLY:
    {
        int nLast = LastDayIndex(fields.m_nMonth);
        // Month 3 with day 30, the 31st of April, becomes day 29, named as the 30th.
        if (result.nDay > nLast)
            result.nDay = nLast;
        result.strText = "Annually on " + NameAt(LoadString(IDS_ORDINAL_DAY_NAMES), result.nDay) +
                         ' ' + MonthName(fields.m_nMonth) + At(fields.m_nHour, fields.m_nMinute);
        break;
    }
    // No month is known here, so the day stays as given, even one that short months lack.
    case TIMING_MONTHLY:
        result.strText = "Monthly on the " + NameAt(LoadString(IDS_ORDINAL_DAY_NAMES), result.nDay) +
                         At(fields.m_nHour, fields.m_nMinute);
        break;
    case TIMING_WEEKLY:
        result.strText = "Weekly on " + NameAt(LoadString(IDS_WEEKDAY_NAMES), result.nDay) +
                         At(fields.m_nHour, fields.m_nMinute);
        break;
    case TIMING_DAILY:
        result.strText = "Daily" + At(fields.m_nHour, fields.m_nMinute);
        break;
    case TIMING_HOURLY:
        result.strText = "Hourly at " + TwoDigits(fields.m_nMinute) + " minutes past.";
        break;
    case TIMING_CUSTOM:
        // The period is not split into hours: 90 gives "Every 90 minutes.", 5 gives "Every 05
        // minutes."
        result.strText = "Every " + TwoDigits(fields.m_nPeriod) + " minutes.";
        break;
    // An unknown kind leaves the text empty and the day unchanged.
    default:
        break;
    }
    return result;
}
