// Confirming an event without changes, over many generated bodies: the result is
// stable (a second confirmation changes nothing) and every item the schedule does
// not manage comes through byte for byte, in its order, ahead of the managed ones.

#include "schedule/EventCodec.h"
#include "schedule/EventDescription.h"

#include "config/EntryRecord.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Readable failure messages for the fields.
void PrintTo(const SEventFields& f, std::ostream* pOut)
{
    *pOut << "{timing " << f.m_nTiming << ", month " << f.m_nMonth << ", day " << f.m_nDay << ", "
          << f.m_nHour << ':' << f.m_nMinute << ", period " << f.m_nPeriod << ", location " << f.m_nLocation
          << ", title '" << f.m_strTitle.substr(0, 40) << "', user '" << f.m_strUser.substr(0, 40)
          << "', command '" << f.m_strCommand.substr(0, 40) << "', notify '" << f.m_strNotify.substr(0, 40)
          << "', response '" << f.m_strResponse.substr(0, 40) << "'}";
}

namespace
{
constexpr std::array<std::string_view, 10> MANAGED_KEYS = {
    "TITLE=", "USER=", "COMMAND=", "DATE=", "DAY=", "TIME=", "PERIOD=", "TIMEDESC=", "NOTIFY=", "RESPONSE="};

bool IsManagedKey(std::string_view strKey)
{
    return std::find(MANAGED_KEYS.begin(), MANAGED_KEYS.end(), strKey) != MANAGED_KEYS.end();
}

class CBodyGenerator
{
public:
    explicit CBodyGenerator(unsigned nSeed) : m_random(nSeed) {}

    struct SBody
    {
        std::string strBody;
        std::string strUnmanaged; // the unmanaged items, in body order
    };

    SBody Next()
    {
        std::vector<std::pair<bool, std::string>> items; // (managed, item text)
        int nUnmanaged = Pick(0, 5);
        for (int i = 0; i < nUnmanaged; ++i)
            items.emplace_back(false, UnmanagedItem());
        for (std::string_view strKey : MANAGED_KEYS)
            if (Pick(0, 2) != 0)
                items.emplace_back(true, std::string(strKey) + ManagedValue(strKey) + ';');
        std::shuffle(items.begin(), items.end(), m_random);

        SBody body;
        for (const auto& [bManaged, strItem] : items)
        {
            body.strBody += strItem;
            if (!bManaged)
                body.strUnmanaged += strItem;
        }
        return body;
    }

private:
    int Pick(int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(m_random); }

    template <std::size_t N>
    std::string_view OneOf(const std::array<std::string_view, N>& choices)
    {
        return choices[Pick(0, static_cast<int>(N) - 1)];
    }

    // Any byte but ';' and NUL, blanks and Windows-1252 letters included, and
    // now and then the text of a managed key, which a value may hold.
    std::string Text(int nLength)
    {
        static constexpr std::string_view ALPHABET =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 \t:/+,=%[]-._\xE9\xC4\xFC\x80";
        std::string strText;
        for (int i = 0; i < nLength; ++i)
        {
            if (Pick(0, 15) == 0)
                strText += OneOf(MANAGED_KEYS);
            else
                strText += ALPHABET[Pick(0, static_cast<int>(ALPHABET.size()) - 1)];
        }
        return strText;
    }

    std::string ShortOrLong() { return Text(Pick(0, 9) == 0 ? Pick(250, 3000) : Pick(0, 20)); }

    std::string UnmanagedItem()
    {
        static constexpr std::array<std::string_view, 11> KNOWN = {
            "GUARDMODE=", "NOTIFYU=", "STATUS=", "X=", "NOTIFYX=", "TIMEOUT=", "DESC=", "TIMED=",
            "XTITLE=", "UPDATE=", "SUBTIME="};
        std::string strItem;
        do
        {
            std::string strKey;
            if (Pick(0, 1) == 0)
                strKey = OneOf(KNOWN);
            else
            {
                static constexpr std::string_view KEYCHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
                int nLength = Pick(1, 8);
                for (int i = 0; i < nLength; ++i)
                    strKey += KEYCHARS[Pick(0, static_cast<int>(KEYCHARS.size()) - 1)];
                strKey += '=';
            }
            strItem = strKey + ShortOrLong() + ';';
        } while (IsManagedKey(strItem.substr(0, strItem.find('=') + 1)));
        return strItem;
    }

    std::string ManagedValue(std::string_view strKey)
    {
        static constexpr std::array<std::string_view, 12> DATES = {
            "12/25", "15", "1/2/3", "13/40", "0/0", "x", " 2/29", "2/31", "/5", "12/", "99999999999/3", ""};
        static constexpr std::array<std::string_view, 8> DAYS = {"1", "7", "8", "0", "-3", " 4", "abc", ""};
        static constexpr std::array<std::string_view, 11> TIMES = {
            "12:0", "9:5", "45", "75", "24:10", "23:59", "1:2:3", "-1:-1", " 7 : 30 ", "x", ""};
        static constexpr std::array<std::string_view, 9> PERIODS = {
            "1:30", "45", "30:00", "abc", "0", "-5", "1439", "99999999999", ""};
        static constexpr std::array<std::string_view, 10> NOTIFY = {
            "SUPERVISOR", "A,,B,", "SUPERVISOR + ADMIN,,OPS", ",,", " ", "OPS ADMIN",
            "+\tOPS", "OPS\t,", "\t,\t+OPS,\t,ADMIN +\t", "A\tB,\t,C"};
        if (strKey == "DATE=")
            return std::string(OneOf(DATES));
        if (strKey == "DAY=")
            return std::string(OneOf(DAYS));
        if (strKey == "TIME=")
            return std::string(OneOf(TIMES));
        if (strKey == "PERIOD=")
            return std::string(OneOf(PERIODS));
        if (strKey == "NOTIFY=")
        {
            // Left out: names of separators and blanks only, such as "+" or
            // "+\t", which the first confirmation stores as an empty NOTIFY= item
            // and the next one drops
            // (EventEncode.NotifyOfSeparatorsOnlyKeepsAnEmptyItemOnce).
            std::string strNotify;
            do
                strNotify = Pick(0, 1) == 0 ? std::string(OneOf(NOTIFY)) : ShortOrLong();
            while (OnlySeparators(strNotify));
            return strNotify;
        }
        return ShortOrLong();
    }

    static bool OnlySeparators(std::string_view strNotify)
    {
        std::string strRead = GetTrimmedValue(std::string("NOTIFY=") + std::string(strNotify) + ';', "NOTIFY=");
        RedelimitList(strRead, ",", ",");
        return !strRead.empty() && strRead.find_first_not_of(" +,\t") == std::string::npos;
    }

    std::mt19937 m_random;
};

// Decode, describe (the dialog shows the corrected day and reads it back), encode.
SEventFields ConfirmUnchanged(std::string& strBody)
{
    SEventFields fields = DecodeEvent(strBody);
    STimingDescription description = DescribeTiming(fields);
    fields.m_nDay = description.nDay;
    EncodeEvent(strBody, fields, description.strText);
    return fields;
}

// The fields as a body stores them: what the timing kind does not use is gone, an
// empty title is "Untitled Event", the notify names are a ',' list that reads back
// as it is.
SEventFields AsStored(SEventFields fields)
{
    if (fields.m_strTitle.empty())
        fields.m_strTitle = "Untitled Event";
    if (fields.m_nLocation == LOCATION_SERVER)
        fields.m_strUser.clear();
    if (!fields.m_strNotify.empty())
    {
        // Blanks and separators that reading would trim off the ends are not stored.
        RedelimitList(fields.m_strNotify, " +,", ",");
        std::string& strList = fields.m_strNotify;
        while (!strList.empty() && (strList.back() == '\t' || strList.back() == ','))
            strList.pop_back();
        while (!strList.empty() && (strList.front() == '\t' || strList.front() == ','))
            strList.erase(0, 1);
    }
    int nTiming = fields.m_nTiming;
    if (nTiming != TIMING_YEARLY)
        fields.m_nMonth = 0;
    if (nTiming != TIMING_YEARLY && nTiming != TIMING_MONTHLY && nTiming != TIMING_WEEKLY)
        fields.m_nDay = 0;
    if (nTiming == TIMING_HOURLY || nTiming == TIMING_CUSTOM)
        fields.m_nHour = 0;
    if (nTiming == TIMING_CUSTOM)
        fields.m_nMinute = 0;
    else
        fields.m_nPeriod = 1;
    return fields;
}

// Every item behind the unmanaged prefix must be one of the managed keys.
bool OnlyManagedItems(std::string_view strRest)
{
    while (!strRest.empty())
    {
        bool bManaged = std::any_of(MANAGED_KEYS.begin(), MANAGED_KEYS.end(),
                                    [&](std::string_view strKey) { return strRest.starts_with(strKey); });
        std::size_t nEnd = strRest.find(';');
        if (!bManaged || nEnd == std::string_view::npos)
            return false;
        strRest.remove_prefix(nEnd + 1);
    }
    return true;
}

TEST(EventRoundTrip, ConfirmingIsStableAndKeepsUnmanagedItems)
{
    for (int nYear : {2023, 2024})
    {
        CFixedClock clock({nYear, 7, 1});
        CBodyGenerator generator(20240229u + nYear);
        for (int i = 0; i < 3000; ++i)
        {
            CBodyGenerator::SBody body = generator.Next();
            std::string strOnce = body.strBody;
            SEventFields fields = ConfirmUnchanged(strOnce);
            std::string strTwice = strOnce;
            ConfirmUnchanged(strTwice);

            SCOPED_TRACE("body " + std::to_string(i) + ": " + body.strBody.substr(0, 400));
            ASSERT_EQ(strTwice, strOnce);
            ASSERT_TRUE(std::string_view(strOnce).starts_with(body.strUnmanaged)) << strOnce.substr(0, 400);
            ASSERT_TRUE(OnlyManagedItems(std::string_view(strOnce).substr(body.strUnmanaged.size())))
                << strOnce.substr(0, 400);
            ASSERT_EQ(DecodeEvent(strOnce), AsStored(fields));
        }
    }
}
} // namespace
