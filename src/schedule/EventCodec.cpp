#include "schedule/EventCodec.h"

#include "config/EntryRecord.h"
#include "config/NotifyList.h"
#include "schedule/EventKeys.h"
#include "platform/LeadingInteger.h"

#include <array>
#include <climits>

namespace
{
constexpr int DAY_UNSET = -1;

// Where the first item of each key the decoder reads begins, found in one walk
// from item to item, as FindKey would find each in a walk of its own.
class CDecodedKeys
{
public:
    enum EKey : std::size_t { TITLE, COMMAND, RESPONSE, USER, NOTIFY, PERIOD, DATE, DAY, TIME, COUNT };

    static constexpr std::string_view KEYS[COUNT] = {KEY_TITLE, KEY_COMMAND,     KEY_RESPONSE,
                                                     KEY_USER,  KEY_NOTIFY_LIST, KEY_PERIOD,
                                                     KEY_DATE,  KEY_DAY,         KEY_TIME};

    explicit CDecodedKeys(std::string_view strBody) : m_strBody(strBody)
    {
        m_positions.fill(KEY_NOT_FOUND);
        for (std::size_t nItem = 0; nItem < strBody.size();)
        {
            const std::string_view item = strBody.substr(nItem);
            // No key is the start of another: an item begins with one at most.
            for (std::size_t i = 0; i < COUNT; ++i)
            {
                if (item.front() == KEYS[i].front() && item.starts_with(KEYS[i]))
                {
                    if (m_positions[i] == KEY_NOT_FOUND)
                        m_positions[i] = nItem;
                    break;
                }
            }
            const std::size_t nSemicolon = item.find(';');
            if (nSemicolon == std::string_view::npos)
                break;
            nItem += nSemicolon + 1;
        }
    }

    bool Has(EKey eKey) const { return m_positions[eKey] != KEY_NOT_FOUND; }
    // The record from the key's first item on; empty without one.
    std::string_view From(EKey eKey) const { return Has(eKey) ? m_strBody.substr(m_positions[eKey]) : std::string_view(); }

private:
    std::string_view m_strBody;
    std::array<std::size_t, COUNT> m_positions;
};

// The text behind the key up to the end of the record, or an empty view with
// bFound false when the key is absent. Readers stop at the value's ';' themselves.
struct SRawValue
{
    bool bFound = false;
    std::string_view strText;
};

SRawValue FindRawValue(const CDecodedKeys& keys, CDecodedKeys::EKey eKey)
{
    if (!keys.Has(eKey))
        return {};
    return {true, keys.From(eKey).substr(CDecodedKeys::KEYS[eKey].size())};
}

bool HoldsExactlyOne(std::string_view strValue, char c)
{
    return CountCharsInSet(strValue, std::string_view(&c, 1)) == 1;
}

// "H:M" or "M": the hours are read only when the value holds exactly one ':'.
struct SHoursMinutes
{
    bool bHasHours = false;
    int nHours = 0;
    int nMinutes = 0;
};

SHoursMinutes ReadHoursMinutes(std::string_view strValue)
{
    SHoursMinutes result;
    std::string_view strRest = strValue;
    if (HoldsExactlyOne(strValue, ':'))
    {
        result.bHasHours = true;
        result.nHours = LeadingInteger(strValue);
        strRest = strValue.substr(strValue.find(':') + 1);
    }
    result.nMinutes = LeadingInteger(strRest);
    return result;
}

int ClampToInt(long long nValue)
{
    if (nValue > INT_MAX)
        return INT_MAX;
    if (nValue < INT_MIN)
        return INT_MIN;
    return static_cast<int>(nValue);
}

// Reads the digits at the start of strRun (digits and '/' only), moving past them.
bool ReadNumber(std::string_view& strRun, int& nNumber)
{
    std::size_t i = 0;
    long long nValue = 0;
    while (i < strRun.size() && strRun[i] >= '0' && strRun[i] <= '9')
    {
        nValue = nValue * 10 + (strRun[i] - '0');
        if (nValue > INT_MAX)
            nValue = INT_MAX;
        ++i;
    }
    if (i == 0)
        return false;
    nNumber = static_cast<int>(nValue);
    strRun.remove_prefix(i);
    return true;
}

// DATE= "month/day" or "day": sets the month and day indexes unless the value
// does not start with a digit or '/'.
void ReadDate(std::string_view strValue, int& nMonthIndex, int& nDayIndex)
{
    std::size_t nRun = 0;
    while (nRun < strValue.size() &&
           ((strValue[nRun] >= '0' && strValue[nRun] <= '9') || strValue[nRun] == '/'))
        ++nRun;
    if (nRun == 0)
        return;
    std::string_view strRun = strValue.substr(0, nRun);
    int nMonth = 1;
    int nDay = 1;
    int nFirst = 0;
    if (ReadNumber(strRun, nFirst))
    {
        int nSecond = 0;
        if (!strRun.empty() && strRun.front() == '/' &&
            (strRun.remove_prefix(1), ReadNumber(strRun, nSecond)))
        {
            nMonth = nFirst;
            nDay = nSecond;
        }
        else
        {
            nDay = nFirst;
        }
    }
    if (nMonth < 1 || nMonth > 12)
        nMonth = 1;
    if (nDay < 1 || nDay > 31)
        nDay = 1;
    nMonthIndex = nMonth - 1;
    nDayIndex = nDay - 1;
}

// A key the body holds twice keeps no older item ahead of the new one, where
// the next decoding would find it first.
void ReplaceItem(std::string& strBody, std::string_view strKey, std::string_view strValue)
{
    RemoveEveryItem(strBody, strKey);
    AppendItem(strBody, strKey, strValue);
}

std::string HourMinute(int nFirst, int nSecond)
{
    return std::to_string(nFirst) + ':' + std::to_string(nSecond);
}

// The timing items by kind; the time follows a DATE or DAY item directly.
void AppendTiming(std::string& strBody, const SEventFields& fields)
{
    std::string strTime = HourMinute(fields.m_nHour, fields.m_nMinute);
    switch (fields.m_nTiming)
    {
    case TIMING_YEARLY:
        AppendItem(strBody, KEY_DATE,
                   std::to_string(fields.m_nMonth + 1) + '/' + std::to_string(fields.m_nDay + 1));
        AppendItem(strBody, KEY_TIME, strTime);
        break;
    case TIMING_MONTHLY:
        AppendItem(strBody, KEY_DATE, std::to_string(fields.m_nDay + 1));
        AppendItem(strBody, KEY_TIME, strTime);
        break;
    case TIMING_WEEKLY:
        AppendItem(strBody, KEY_DAY, std::to_string(fields.m_nDay + 1));
        AppendItem(strBody, KEY_TIME, strTime);
        break;
    case TIMING_DAILY:
        AppendItem(strBody, KEY_TIME, strTime);
        break;
    case TIMING_HOURLY:
        AppendItem(strBody, KEY_TIME, std::to_string(fields.m_nMinute));
        break;
    case TIMING_CUSTOM:
    {
        int nHours = fields.m_nPeriod / 60;
        int nMinutes = fields.m_nPeriod % 60;
        AppendItem(strBody, KEY_PERIOD,
                   nHours != 0 ? HourMinute(nHours, nMinutes) : std::to_string(nMinutes));
        break;
    }
    default:
        break;
    }
}
} // namespace

SEventFields DecodeEvent(std::string_view strBody)
{
    const CDecodedKeys keys(strBody);
    SEventFields fields;
    // Each read from its key's item on, where its own search finds it at once.
    fields.m_strTitle = GetTrimmedValue(keys.From(CDecodedKeys::TITLE), KEY_TITLE);
    fields.m_strCommand = GetTrimmedValue(keys.From(CDecodedKeys::COMMAND), KEY_COMMAND);
    fields.m_strResponse = GetTrimmedValue(keys.From(CDecodedKeys::RESPONSE), KEY_RESPONSE);

    if (keys.Has(CDecodedKeys::USER))
    {
        fields.m_nLocation = LOCATION_USER;
        fields.m_strUser = GetTrimmedValue(keys.From(CDecodedKeys::USER), KEY_USER);
    }

    fields.m_strNotify = ReadNotifyList(keys.From(CDecodedKeys::NOTIFY));

    int nDay = DAY_UNSET;

    SRawValue period = FindRawValue(keys, CDecodedKeys::PERIOD);
    if (period.bFound)
    {
        SHoursMinutes hm = ReadHoursMinutes(period.strText);
        long long nPeriod = static_cast<long long>(hm.nHours) * 60 + hm.nMinutes;
        fields.m_nPeriod = nPeriod > PERIOD_MAX ? PERIOD_MAX : ClampToInt(nPeriod);
    }

    SRawValue date = FindRawValue(keys, CDecodedKeys::DATE);
    if (date.bFound)
        ReadDate(date.strText, fields.m_nMonth, nDay);

    SRawValue day = FindRawValue(keys, CDecodedKeys::DAY);
    if (nDay == DAY_UNSET && day.bFound)
    {
        int nWeekday = LeadingInteger(day.strText);
        if (nWeekday >= 1 && nWeekday <= 7)
            nDay = nWeekday - 1;
    }
    fields.m_nDay = nDay == DAY_UNSET ? 0 : nDay;

    SRawValue time = FindRawValue(keys, CDecodedKeys::TIME);
    if (time.bFound)
    {
        SHoursMinutes hm = ReadHoursMinutes(time.strText);
        if (hm.bHasHours && hm.nHours >= 0 && hm.nHours <= 23)
            fields.m_nHour = hm.nHours;
        if (hm.nMinutes >= 0 && hm.nMinutes <= 59)
            fields.m_nMinute = hm.nMinutes;
    }

    if (date.bFound)
        fields.m_nTiming = HoldsExactlyOne(date.strText, '/') ? TIMING_YEARLY : TIMING_MONTHLY;
    else if (day.bFound)
        fields.m_nTiming = TIMING_WEEKLY;
    else if (time.bFound)
        fields.m_nTiming = HoldsExactlyOne(time.strText, ':') ? TIMING_DAILY : TIMING_HOURLY;
    else if (period.bFound)
        fields.m_nTiming = TIMING_CUSTOM;
    else
    {
        fields.m_nTiming = TIMING_DAILY;
        fields.m_nMonth = 0;
        fields.m_nDay = 0;
        fields.m_nHour = 0;
        fields.m_nMinute = 0;
        fields.m_nPeriod = 1;
    }
    return fields;
}

void EncodeEvent(std::string& strBody, const SEventFields& fields, std::string_view strDescription)
{
    EndLastItem(strBody);

    ReplaceItem(strBody, KEY_TITLE,
                fields.m_strTitle.empty() ? UNTITLED_EVENT : std::string_view(fields.m_strTitle));

    RemoveEveryItem(strBody, KEY_USER);
    if (fields.m_nLocation == LOCATION_USER)
        AppendItem(strBody, KEY_USER, fields.m_strUser);

    ReplaceItemUnlessEmpty(strBody, KEY_COMMAND, fields.m_strCommand);

    RemoveEveryItem(strBody, KEY_DATE);
    RemoveEveryItem(strBody, KEY_DAY);
    RemoveEveryItem(strBody, KEY_TIME);
    RemoveEveryItem(strBody, KEY_PERIOD);
    AppendTiming(strBody, fields);

    ReplaceItemUnlessEmpty(strBody, KEY_TIMEDESC, strDescription);

    ReplaceNotifyItem(strBody, fields.m_strNotify);

    ReplaceItemUnlessEmpty(strBody, KEY_RESPONSE, fields.m_strResponse);
}
