/*
 * Checks how DecodeEvent turns an event body, a run of KEY=value; items, into the fields of
 * SEventFields. A table of bodies covers the timing: which key decides its kind, and what bad or
 * absent numbers fall back to. Each row passes through one parameterized test that compares six
 * fields, so a row also states which values stay at their defaults. Single tests cover the text
 * fields, the location and keys that begin like another key.
 */
#include "schedule/EventCodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <climits>

namespace
{
struct STimingCase
{
    const char* pszName;
    const char* pszBody;
    // DATE wins over DAY, DAY over TIME, and TIME over PERIOD; with none of them the event is
    // daily. One slash between numbers makes a DATE yearly, while none or two make it monthly. One
    // colon makes a TIME daily, while none or two make it hourly.
    int nTiming;
    int nMonth;
    // Month and day count from zero, so 12/25 is stored as 11 and 24. A number out of range
    // becomes 0, which is the first month or day. For a weekly event this holds the weekday, with
    // Monday as 0.
    int nDay;
    int nHour;
    int nMinute;
    // Minutes: 1 without a PERIOD key, but 0 if its value is unreadable. The upper limit is 1439,
    // one less than a day's 1440. There is no lower limit except that of int: "-1:30" gives -60 +
    // 30 = -30, and huge negative hours stop at INT_MIN.
    int nPeriod;
};

const STimingCase TIMING_CASES[] = {
    {"yearly date and time", "DATE=12/25;TIME=9:5;", TIMING_YEARLY, 11, 24, 9, 5, 1},
    {"day alone is monthly", "DATE=15;", TIMING_MONTHLY, 0, 14, 0, 0, 1},
    {"two slashes are monthly on the second number", "DATE=1/2/3;", TIMING_MONTHLY, 0, 1, 0, 0, 1},
    {"month and day out of range", "DATE=13/40;", TIMING_YEARLY, 0, 0, 0, 0, 1},
    {"month and day zero", "DATE=0/0;", TIMING_YEARLY, 0, 0, 0, 0, 1},
    {"date without digits takes the day from DAY", "DATE=x;DAY=3;", TIMING_MONTHLY, 0, 2, 0, 0, 1},
    {"blank after DATE= contributes nothing", "DATE= 12/25;", TIMING_YEARLY, 0, 0, 0, 0, 1},
    {"date beginning with a slash keeps the first", "DATE=/5;", TIMING_YEARLY, 0, 0, 0, 0, 1},
    {"date with a trailing slash is the day", "DATE=12/;", TIMING_YEARLY, 0, 11, 0, 0, 1},
    {"date wins over DAY", "DAY=3;DATE=4;", TIMING_MONTHLY, 0, 3, 0, 0, 1},
    {"weekday out of range is Monday", "DAY=8;TIME=6:30;", TIMING_WEEKLY, 0, 0, 6, 30, 1},
    {"weekday Sunday", "DAY=7;TIME=23:59;", TIMING_WEEKLY, 0, 6, 23, 59, 1},
    {"weekday with blanks and sign", "DAY=  +2;", TIMING_WEEKLY, 0, 1, 0, 0, 1},
    {"minute alone is hourly", "TIME=45;", TIMING_HOURLY, 0, 0, 0, 45, 1},
    {"hourly minute out of range", "TIME=75;", TIMING_HOURLY, 0, 0, 0, 0, 1},
    {"hour out of range keeps the minute", "TIME=24:10;", TIMING_DAILY, 0, 0, 0, 10, 1},
    {"negative hour and minute", "TIME=-1:-5;", TIMING_DAILY, 0, 0, 0, 0, 1},
    {"two colons are hourly on the leading number", "TIME=1:2:3;", TIMING_HOURLY, 0, 0, 0, 1, 1},
    {"colon counted only up to the semicolon", "TIME=5;X=1:2;", TIMING_HOURLY, 0, 0, 0, 5, 1},
    {"unreadable period is zero", "PERIOD=abc;", TIMING_CUSTOM, 0, 0, 0, 0, 0},
    {"period hours and minutes", "PERIOD=1:30;", TIMING_CUSTOM, 0, 0, 0, 0, 90},
    {"period minutes", "PERIOD=45;", TIMING_CUSTOM, 0, 0, 0, 0, 45},
    {"period too large is clamped", "PERIOD=30:00;", TIMING_CUSTOM, 0, 0, 0, 0, 1439},
    {"period minutes too large is clamped", "PERIOD=5000;", TIMING_CUSTOM, 0, 0, 0, 0, 1439},
    {"negative period stays", "PERIOD=-1:30;", TIMING_CUSTOM, 0, 0, 0, 0, -30},
    {"huge hours do not overflow", "PERIOD=99999999999:0;", TIMING_CUSTOM, 0, 0, 0, 0, 1439},
    {"huge negative hours do not overflow", "PERIOD=-99999999999:0;", TIMING_CUSTOM, 0, 0, 0, 0, INT_MIN},
    {"time wins over period", "PERIOD=90;TIME=1:2;", TIMING_DAILY, 0, 0, 1, 2, 90},
    {"no timing key is daily at midnight", "TITLE=A;", TIMING_DAILY, 0, 0, 0, 0, 1},
    {"empty body", "", TIMING_DAILY, 0, 0, 0, 0, 1},
};

void PrintTo(const STimingCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class EventTimingDecode : public testing::TestWithParam<STimingCase>
{
};

TEST_P(EventTimingDecode, ReadsTimingWithFallbacks)
{
    const STimingCase& c = GetParam();
    SEventFields fields = DecodeEvent(c.pszBody);
    EXPECT_EQ(fields.m_nTiming, c.nTiming);
    EXPECT_EQ(fields.m_nMonth, c.nMonth);
    EXPECT_EQ(fields.m_nDay, c.nDay);
    EXPECT_EQ(fields.m_nHour, c.nHour);
    EXPECT_EQ(fields.m_nMinute, c.nMinute);
    EXPECT_EQ(fields.m_nPeriod, c.nPeriod);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventTimingDecode, testing::ValuesIn(TIMING_CASES),
                         [](const testing::TestParamInfo<STimingCase>& info)
                         {
                             std::string strName;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so blanks and signs become underscores; case names must
                             // still differ after that. The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (const char* p = info.param.pszName; *p; ++p)
                                 strName += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return strName;
                         });

TEST(EventDecode, ReadsTheOtherFieldsTrimmed)
{
    // The unknown GUARDMODE key is passed over, and empty items drop out of the NOTIFY list, which
    // leaves "A,B".
    SEventFields fields = DecodeEvent(
        "GUARDMODE=X;TITLE=  Nightly scan ;COMMAND=QUELLSCN /LOCAL;RESPONSE=QSSTANDARD;"
        "NOTIFY=,,A,,B,;USER=GUEST;");
    EXPECT_EQ(fields.m_strTitle, "Nightly scan");
    EXPECT_EQ(fields.m_strCommand, "QUELLSCN /LOCAL");
    EXPECT_EQ(fields.m_strResponse, "QSSTANDARD");
    EXPECT_EQ(fields.m_strNotify, "A,B");
    EXPECT_EQ(fields.m_nLocation, LOCATION_USER);
    EXPECT_EQ(fields.m_strUser, "GUEST");
}

TEST(EventDecode, UserKeyAloneMakesAWorkstationEvent)
{
    // The presence of the USER key decides the location, not its value, so an empty user name
    // still counts.
    SEventFields workstation = DecodeEvent("TITLE=A;USER=;");
    EXPECT_EQ(workstation.m_nLocation, LOCATION_USER);
    EXPECT_EQ(workstation.m_strUser, "");

    SEventFields server = DecodeEvent("TITLE=A;COMMAND=NQUELLSC SYS:;");
    EXPECT_EQ(server.m_nLocation, LOCATION_SERVER);
}

TEST(EventDecode, NotifyUIsNotTheNotifyList)
{
    // A key has to match as a whole: NOTIFYU begins with NOTIFY but must not fill its field.
    EXPECT_EQ(DecodeEvent("NOTIFYU=SUPERVISOR;").m_strNotify, "");
}

TEST(EventDecode, StoredDescriptionIsIgnored)
{
    // The description's key begins with TIME and its text holds 12:00, which would make the event
    // daily if it were read as a time.
    SEventFields fields = DecodeEvent("TIME=45;TIMEDESC=Daily at 12:00.;");
    EXPECT_EQ(fields.m_nTiming, TIMING_HOURLY);
}

TEST(EventDecode, LongValuesAreReadWhole)
{
    // The three values have different lengths, 5000, 309 and 256, and are compared whole, so a cut
    // in any of these fields would show.
    std::string strTitle(5000, 't');
    std::string strCommand = "QUELLSCN " + std::string(300, 'C');
    std::string strNotify(256, 'N');
    SEventFields fields = DecodeEvent("TITLE=" + strTitle + ";COMMAND=" + strCommand +
                                      ";NOTIFY=" + strNotify + ";TIME=1:0;");
    EXPECT_EQ(fields.m_strTitle, strTitle);
    EXPECT_EQ(fields.m_strCommand, strCommand);
    EXPECT_EQ(fields.m_strNotify, strNotify);
}
} // namespace
