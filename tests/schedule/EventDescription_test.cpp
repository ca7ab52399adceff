/*
 * Checks how DescribeTiming turns event fields into a sentence and into a day that exists in the
 * chosen month. A table row gives a year and fields; the parameterized test fixes the clock in
 * that year, describes the fields and compares text and day. The clock is not an argument of
 * DescribeTiming, yet its year decides about 29th February, so a CFixedClock has to be alive
 * before the call. A separate test moves one clock across New Year.
 */
#include "schedule/EventDescription.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace
{
// Month and day count from 0: month 11 and day 24 mean 25th Dec, and for a weekly timing day 0 is
// Monday. The period is in minutes and shows only in the custom timing's text, so the other rows
// leave it at 1.
SEventFields Timing(int nTiming, int nMonth, int nDay, int nHour, int nMinute, int nPeriod = 1)
{
    SEventFields fields;
    fields.m_nTiming = nTiming;
    fields.m_nMonth = nMonth;
    fields.m_nDay = nDay;
    fields.m_nHour = nHour;
    fields.m_nMinute = nMinute;
    fields.m_nPeriod = nPeriod;
    return fields;
}

struct SDescribeCase
{
    const char* pszName;
    int nYear;
    SEventFields fields;
    const char* pszText;
    // The day handed back counts from 0 too: 31st February goes in as 30 and comes out as 28 in
    // 2024 but as 27 in 2023.
    int nDay;
};

// Among these rows only the yearly ones are cut to the month's length; the monthly one keeps day
// 30 although its month field says February. 1900 and 2000 pin the century rule: a year divisible
// by 100 is a leap year only if 400 divides it too.
const SDescribeCase DESCRIBE_CASES[] = {
    {"yearly", 2023, Timing(TIMING_YEARLY, 11, 24, 9, 5), "Annually on 25th Dec at 09:05.", 24},
    {"31st February in a leap year", 2024, Timing(TIMING_YEARLY, 1, 30, 0, 0),
     "Annually on 29th Feb at 00:00.", 28},
    {"31st February in another year", 2023, Timing(TIMING_YEARLY, 1, 30, 0, 0),
     "Annually on 28th Feb at 00:00.", 27},
    {"29th February in another year", 2023, Timing(TIMING_YEARLY, 1, 28, 0, 0),
     "Annually on 28th Feb at 00:00.", 27},
    {"29th February in a leap year stays", 2024, Timing(TIMING_YEARLY, 1, 28, 0, 0),
     "Annually on 29th Feb at 00:00.", 28},
    {"2000 is a leap year", 2000, Timing(TIMING_YEARLY, 1, 29, 0, 0), "Annually on 29th Feb at 00:00.", 28},
    {"1900 is not a leap year", 1900, Timing(TIMING_YEARLY, 1, 29, 0, 0),
     "Annually on 28th Feb at 00:00.", 27},
    {"31st April", 2023, Timing(TIMING_YEARLY, 3, 30, 12, 0), "Annually on 30th Apr at 12:00.", 29},
    {"31st June", 2023, Timing(TIMING_YEARLY, 5, 30, 12, 0), "Annually on 30th Jun at 12:00.", 29},
    {"31st September", 2023, Timing(TIMING_YEARLY, 8, 30, 12, 0), "Annually on 30th Sep at 12:00.", 29},
    {"31st November", 2023, Timing(TIMING_YEARLY, 10, 30, 12, 0), "Annually on 30th Nov at 12:00.", 29},
    {"30th April stays", 2023, Timing(TIMING_YEARLY, 3, 29, 12, 0), "Annually on 30th Apr at 12:00.", 29},
    {"31st May stays", 2023, Timing(TIMING_YEARLY, 4, 30, 12, 0), "Annually on 31st May at 12:00.", 30},
    {"monthly on the 31st is left alone", 2023, Timing(TIMING_MONTHLY, 1, 30, 12, 0),
     "Monthly on the 31st at 12:00.", 30},
    {"weekly", 2023, Timing(TIMING_WEEKLY, 0, 0, 12, 0), "Weekly on Mon at 12:00.", 0},
    {"weekly Sunday", 2023, Timing(TIMING_WEEKLY, 0, 6, 23, 59), "Weekly on Sun at 23:59.", 6},
    {"daily", 2023, Timing(TIMING_DAILY, 0, 0, 7, 3), "Daily at 07:03.", 0},
    {"hourly", 2023, Timing(TIMING_HOURLY, 0, 0, 0, 5), "Hourly at 05 minutes past.", 0},
    {"custom", 2023, Timing(TIMING_CUSTOM, 0, 0, 0, 0, 90), "Every 90 minutes.", 0},
    {"custom largest", 2023, Timing(TIMING_CUSTOM, 0, 0, 0, 0, 1439), "Every 1439 minutes.", 0},
    {"custom zero", 2023, Timing(TIMING_CUSTOM, 0, 0, 0, 0, 0), "Every 00 minutes.", 0},
    {"weekday index out of the list gives no name", 2023, Timing(TIMING_WEEKLY, 0, 9, 1, 1),
     "Weekly on  at 01:01.", 9},
};

void PrintTo(const SDescribeCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class TimingDescribe : public testing::TestWithParam<SDescribeCase>
{
};

TEST_P(TimingDescribe, DescribesAndPullsTheDayIntoTheMonth)
{
    const SDescribeCase& c = GetParam();
    CFixedClock clock({c.nYear, 3, 1});
    STimingDescription description = DescribeTiming(c.fields);
    EXPECT_EQ(description.strText, c.pszText);
    EXPECT_EQ(description.nDay, c.nDay);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimingDescribe, testing::ValuesIn(DESCRIBE_CASES),
                         [](const testing::TestParamInfo<SDescribeCase>& info)
                         {
                             std::string strName;
                             // GoogleTest wants letters, digits and underscores in these names, so
                             // "31st April" becomes 31st_April. The cast is needed because isalnum
                             // is undefined for negative char values.
                             for (const char* p = info.param.pszName; *p; ++p)
                                 strName += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return strName;
                         });

TEST(TimingDescribe, LeapRuleFollowsTheClock)
{
    SEventFields fields = Timing(TIMING_YEARLY, 1, 30, 0, 0);
    CFixedClock clock({2024, 12, 31});
    EXPECT_EQ(DescribeTiming(fields).nDay, 28);
    // The same fields give another day once the clock reads 2025, so the year must be read at the
    // call and not remembered.
    clock.SetDate({2025, 1, 1});
    EXPECT_EQ(DescribeTiming(fields).nDay, 27);
}
} // namespace
