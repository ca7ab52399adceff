// libFuzzer harness for an event record: decoded into the Schedule Event
// dialog's fields, described, and confirmed without changes, as Edit does.
// The input is the record. Checks, in a leap year and in another year:
// - every decoded field is in its range, and the description pulls no day
//   forward;
// - for a plain record (see PlainRecord.h): the encoding ends its last item
//   and is stable after one round, confirming the result again changes
//   nothing (a notify text of separators only takes two rounds); the result
//   decodes as the fields that were confirmed; the items the schedule does
//   not manage come first, byte for byte, in their order.
#include "FuzzCheck.h"
#include "PlainRecord.h"

#include "config/EntryRecord.h"
#include "platform/Clock.h"
#include "schedule/EventCodec.h"
#include "schedule/EventDescription.h"
#include "schedule/EventFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
constexpr std::array<std::string_view, 10> MANAGED_KEYS = {
    "TITLE=", "USER=", "COMMAND=", "DATE=", "DAY=", "TIME=", "PERIOD=", "TIMEDESC=", "NOTIFY=", "RESPONSE="};

bool SameTiming(const SEventFields& a, const SEventFields& b)
{
    if (a.m_nTiming != b.m_nTiming)
        return false;
    switch (a.m_nTiming)
    {
    case TIMING_YEARLY:
        return a.m_nMonth == b.m_nMonth && a.m_nDay == b.m_nDay && a.m_nHour == b.m_nHour &&
               a.m_nMinute == b.m_nMinute;
    case TIMING_MONTHLY:
    case TIMING_WEEKLY:
        return a.m_nDay == b.m_nDay && a.m_nHour == b.m_nHour && a.m_nMinute == b.m_nMinute;
    case TIMING_DAILY:
        return a.m_nHour == b.m_nHour && a.m_nMinute == b.m_nMinute;
    case TIMING_HOURLY:
        return a.m_nMinute == b.m_nMinute;
    default:
        return a.m_nPeriod == b.m_nPeriod;
    }
}

// What the dialog confirms for the record: the decoded fields with the day the
// description settles on, and the description. False when the dialog would
// refuse to confirm them (a period out of range).
bool Confirm(const std::string& strBody, SEventFields& fields, std::string& strDescription)
{
    fields = DecodeEvent(strBody);
    Check(fields.m_nTiming >= TIMING_YEARLY && fields.m_nTiming <= TIMING_CUSTOM, "a timing kind");
    Check(fields.m_nMonth >= 0 && fields.m_nMonth <= 11, "a month");
    Check(fields.m_nDay >= 0 && fields.m_nDay <= 30, "a day");
    Check(fields.m_nHour >= 0 && fields.m_nHour <= 23, "an hour");
    Check(fields.m_nMinute >= 0 && fields.m_nMinute <= 59, "a minute");
    Check(fields.m_nPeriod <= PERIOD_MAX, "a period no longer than a day");
    if (fields.m_nPeriod < PERIOD_MIN)
        return false;
    STimingDescription description = DescribeTiming(fields);
    Check(description.nDay >= 0 && description.nDay <= fields.m_nDay, "a day pulled back, never forward");
    Check(!description.strText.empty() && description.strText.back() == '.', "a description");
    fields.m_nDay = description.nDay;
    strDescription = description.strText;
    return true;
}

// The fields as a confirmed record holds them: the title given a name, the
// notify list as a ',' list that reads back as it is.
SEventFields Stored(SEventFields fields)
{
    if (fields.m_strTitle.empty())
        fields.m_strTitle = "Untitled Event";
    fields.m_strNotify = StoredNotifyList(fields.m_strNotify);
    return fields;
}

bool SameOtherFields(const SEventFields& a, const SEventFields& b)
{
    return a.m_nLocation == b.m_nLocation && a.m_strTitle == b.m_strTitle && a.m_strUser == b.m_strUser &&
           a.m_strCommand == b.m_strCommand && a.m_strNotify == b.m_strNotify && a.m_strResponse == b.m_strResponse;
}

void CheckRoundTrip(const std::string& strInput)
{
    SEventFields fields;
    std::string strDescription;
    if (!Confirm(strInput, fields, strDescription))
        return;
    std::string strOnce = strInput;
    EncodeEvent(strOnce, fields, strDescription);
    if (!IsPlainRecord(strInput, MANAGED_KEYS))
        return;
    Check(!strOnce.empty() && strOnce.back() == ';', "an encoded record ends its last item");

    Check(IsPlainRecord(strOnce, MANAGED_KEYS), "a plain record stays plain");
    Check(strOnce.starts_with(OtherItems(strInput, MANAGED_KEYS)),
          "the items the schedule does not manage come first, unchanged");
    SEventFields again;
    std::string strAgainDescription;
    Check(Confirm(strOnce, again, strAgainDescription), "an encoded record can be confirmed again");
    Check(SameTiming(fields, again), "the encoded timing decodes as it was confirmed");
    Check(SameOtherFields(Stored(fields), again), "the encoded fields decode as they were confirmed");
    CheckEqual(strDescription, strAgainDescription, "the encoded timing is described as it was");
    std::string strTwice = strOnce;
    EncodeEvent(strTwice, again, strAgainDescription);
    // A notify text of separators only is stored as an empty item, which reads
    // as no names: one round more.
    if (!fields.m_strNotify.empty() && again.m_strNotify.empty())
    {
        std::string strThrice = strTwice;
        SEventFields third;
        std::string strThirdDescription;
        Check(Confirm(strTwice, third, strThirdDescription), "an encoded record can be confirmed again");
        EncodeEvent(strThrice, third, strThirdDescription);
        CheckEqual(strTwice, strThrice, "the encoding is stable after two rounds");
        return;
    }
    CheckEqual(strOnce, strTwice, "the encoding is stable after one round");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    for (int nYear : {2024, 2023})
    {
        CFixedClock clock({nYear, 6, 1});
        CheckRoundTrip(strInput);
    }
    return 0;
}
