/*
 * Checks what EncodeEvent writes into an event body, mainly by running a whole confirmation:
 * DecodeEvent reads the fields, DescribeTiming corrects the day and words the timing, and
 * EncodeEvent replaces the managed items. Items with other keys go to the front in their old order
 * and the managed ones follow in a fixed order, so a second confirmation normally finds nothing to
 * change. Tests that describe a timing fix the clock first, since the result can depend on the
 * year. Others call EncodeEvent directly and pass the description by hand.
 */
#include "schedule/EventCodec.h"
#include "schedule/EventDescription.h"

#include "platform/Clock.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace
{
// What confirming the dialog without changes does: decode, describe (which may pull
// the day into the month), encode.
std::string ConfirmUnchanged(std::string strBody)
{
    SEventFields fields = DecodeEvent(strBody);
    STimingDescription description = DescribeTiming(fields);
    // The corrected day has to go back into the fields, or the stored date and TIMEDESC could name
    // different days.
    fields.m_nDay = description.nDay;
    // The old body is input as well as output: the unmanaged items are held there and not in the
    // fields.
    EncodeEvent(strBody, fields, description.strText);
    return strBody;
}

struct SRewriteCase
{
    const char* pszName;
    const char* pszBody;
    const char* pszExpected;
};

// The managed order is TITLE, USER, COMMAND, DATE or DAY, TIME or PERIOD, TIMEDESC, NOTIFY,
// RESPONSE. Numbers are stored without padding (TIME=9:5) while the description pads them (09:05).
// A period is rewritten as hours and minutes from one hour on, so 120 becomes 2:0, and 30:00 is
// capped at 23:59, which is 1439 minutes. TIME without a colon means hourly, and DATE wins over
// DAY and PERIOD when several are present.
const SRewriteCase REWRITE_CASES[] = {
    {"yearly keeps its date and time", "TITLE=A;DATE=12/25;TIME=9:5;",
     "TITLE=A;DATE=12/25;TIME=9:5;TIMEDESC=Annually on 25th Dec at 09:05.;"},
    {"monthly", "TITLE=A;DATE=31;TIME=12:0;",
     "TITLE=A;DATE=31;TIME=12:0;TIMEDESC=Monthly on the 31st at 12:00.;"},
    {"weekly", "TITLE=A;DAY=1;TIME=12:0;", "TITLE=A;DAY=1;TIME=12:0;TIMEDESC=Weekly on Mon at 12:00.;"},
    {"hourly", "TITLE=A;TIME=45;", "TITLE=A;TIME=45;TIMEDESC=Hourly at 45 minutes past.;"},
    {"period with hours", "TITLE=A;PERIOD=1:30;", "TITLE=A;PERIOD=1:30;TIMEDESC=Every 90 minutes.;"},
    {"period under an hour", "TITLE=A;PERIOD=45;", "TITLE=A;PERIOD=45;TIMEDESC=Every 45 minutes.;"},
    {"period too large written as the largest", "TITLE=A;PERIOD=30:00;",
     "TITLE=A;PERIOD=23:59;TIMEDESC=Every 1439 minutes.;"},
    {"period of whole hours", "TITLE=A;PERIOD=120;", "TITLE=A;PERIOD=2:0;TIMEDESC=Every 120 minutes.;"},
    {"empty title", "TITLE=;TIME=1:0;", "TITLE=Untitled Event;TIME=1:0;TIMEDESC=Daily at 01:00.;"},
    {"no title at all", "TIME=1:0;", "TITLE=Untitled Event;TIME=1:0;TIMEDESC=Daily at 01:00.;"},
    {"unknown keys stay at the start", "STATUS=OFF;GUARDMODE=X;TITLE=A;TIME=1:0;",
     "STATUS=OFF;GUARDMODE=X;TITLE=A;TIME=1:0;TIMEDESC=Daily at 01:00.;"},
    {"unknown keys between managed ones keep their order",
     "RESPONSE=R;A=1;TITLE=T;B=2;TIME=1:0;C=3;NOTIFY=N;",
     "A=1;B=2;C=3;TITLE=T;TIME=1:0;TIMEDESC=Daily at 01:00.;NOTIFY=N;RESPONSE=R;"},
    {"empty user stays a workstation event", "TITLE=A;USER=;TIME=1:0;",
     "TITLE=A;USER=;TIME=1:0;TIMEDESC=Daily at 01:00.;"},
    {"empty command and response are dropped", "TITLE=A;COMMAND=;RESPONSE= ;TIME=1:0;",
     "TITLE=A;TIME=1:0;TIMEDESC=Daily at 01:00.;"},
    {"timing keys of another kind are all removed", "TITLE=A;DAY=3;DATE=1/2;PERIOD=5;TIME=1:0;",
     "TITLE=A;DATE=1/2;TIME=1:0;TIMEDESC=Annually on 2nd Jan at 01:00.;"},
    {"last item without its semicolon", "X=1;TITLE=A;TIME=1:0",
     "X=1;TITLE=A;TIME=1:0;TIMEDESC=Daily at 01:00.;"},
    {"unknown last item without its semicolon", "TITLE=A;TIME=1:0;X=1",
     "X=1;TITLE=A;TIME=1:0;TIMEDESC=Daily at 01:00.;"},
    // A hand-written key twice: the timing confirmed is the one read next time.
    {"a key held twice keeps only the new item", "DATE=x;DAY=3;TITLE=;DATE=1/2/3;TIME=24:10;TITLE=B;NOTIFY=A;NOTIFY=B;",
     "TITLE=Untitled Event;DATE=3;TIME=0:10;TIMEDESC=Monthly on the 3rd at 00:10.;NOTIFY=A;"},
};

void PrintTo(const SRewriteCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class EventRewrite : public testing::TestWithParam<SRewriteCase>
{
};

TEST_P(EventRewrite, ConfirmingWithoutChangesGivesTheCanonicalBody)
{
    CFixedClock clock({2023, 6, 1});
    EXPECT_EQ(ConfirmUnchanged(GetParam().pszBody), GetParam().pszExpected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventRewrite, testing::ValuesIn(REWRITE_CASES),
                         [](const testing::TestParamInfo<SRewriteCase>& info)
                         {
                             std::string strName;
                             for (const char* p = info.param.pszName; *p; ++p)
                                 strName += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return strName;
                         });

TEST(EventEncode, ConfirmingAKeyHeldTwiceTwiceChangesNothingMore)
{
    CFixedClock clock({2023, 6, 1});
    const std::string strOnce = ConfirmUnchanged("DATE=x;DAY=3;TITLE=;DATE=1/2/3;TIME=24:10;");
    // The stored item is DATE=3, read back as 2 because days count from 0 in the fields. With the
    // duplicates gone, the next read has just one date to find.
    EXPECT_EQ(DecodeEvent(strOnce).m_nDay, 2);
    EXPECT_EQ(ConfirmUnchanged(strOnce), strOnce);
}

// GUARDMODE and NOTIFYU are not managed and therefore lead; NOTIFYU is a key of its own, not a
// NOTIFY item.
TEST(EventEncode, WorkstationDefaultMovesOnlyItsResponse)
{
    CFixedClock clock({2023, 6, 1});
    EXPECT_EQ(ConfirmUnchanged(LoadString(IDS_DEFAULT_WORKSTATION_EVENT)),
              "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;NOTIFYU=SUPERVISOR;TITLE=User Event;"
              "USER=GUEST;COMMAND=QUELLSCN /LOCAL;TIME=12:0;TIMEDESC=Daily at 12:00.;"
              "RESPONSE=QSSTANDARD;");
}

// The absence of a USER item is what marks a server event, so confirming must not add one, not
// even an empty one.
TEST(EventEncode, ServerDefaultStaysAServerEvent)
{
    CFixedClock clock({2023, 6, 1});
    std::string strBody = ConfirmUnchanged(LoadString(IDS_DEFAULT_SERVER_EVENT));
    EXPECT_EQ(strBody, "NOTIFYU=SUPERVISOR;TITLE=Server Event;COMMAND=NQUELLSC SYS:;"
                       "TIME=12:0;TIMEDESC=Daily at 12:00.;RESPONSE=QSSTANDARD;");
}

TEST(EventEncode, NotifyTextIsStoredAsACommaList)
{
    std::string strBody = "TITLE=A;";
    SEventFields fields;
    fields.m_strTitle = "A";
    // Blanks, plus signs and commas all separate names, and a run of them counts once: both " + "
    // and ",," end up as a single comma.
    fields.m_strNotify = "SUPERVISOR + ADMIN,,OPS";
    EncodeEvent(strBody, fields, "Daily at 00:00.");
    EXPECT_EQ(strBody, "TITLE=A;TIME=0:0;TIMEDESC=Daily at 00:00.;NOTIFY=SUPERVISOR,ADMIN,OPS;");
}

struct SStoredNotifyCase
{
    const char* pszName;
    std::string strTyped;
    std::string strStored;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it stands in
// the same namespace as the type.
std::ostream& operator<<(std::ostream& os, const SStoredNotifyCase& c)
{
    return os << c.pszName;
}

class StoredNotify : public testing::TestWithParam<SStoredNotifyCase>
{
};

// Pasted or read names may hold tabs, which are no separators: the list stored
// is exactly what reading it gives, so the next confirmation changes nothing.
TEST_P(StoredNotify, IsWhatReadingTheStoredListGives)
{
    CFixedClock clock({2023, 6, 1});
    SEventFields fields;
    fields.m_strTitle = "A";
    fields.m_strNotify = GetParam().strTyped;
    std::string strBody = "TITLE=A;";
    // The text given here must be the one DescribeTiming produces for these fields, because the
    // last check describes the timing afresh and expects an identical body.
    EncodeEvent(strBody, fields, "Daily at 00:00.");
    EXPECT_EQ(strBody, "TITLE=A;TIME=0:0;TIMEDESC=Daily at 00:00.;NOTIFY=" + GetParam().strStored + ";");
    EXPECT_EQ(DecodeEvent(strBody).m_strNotify, GetParam().strStored);
    EXPECT_EQ(ConfirmUnchanged(strBody), strBody);
}

// In the third case the blank and the plus sign turn into commas, giving tab, comma, tab, comma,
// OPS,ADMIN, comma, tab; tabs and commas then come off both ends and OPS,ADMIN is left. A tab
// between two names stays, even where it is the whole name, as in the last case.
INSTANTIATE_TEST_SUITE_P(
    EventEncode, StoredNotify,
    testing::Values(SStoredNotifyCase{"TabAfterALeadingSeparator", "+\tOPS", "OPS"},
                    SStoredNotifyCase{"TabBeforeATrailingSeparator", "OPS\t,", "OPS"},
                    SStoredNotifyCase{"NamesOfTabsOnlyAtBothEnds", "\t,\t+OPS,ADMIN \t", "OPS,ADMIN"},
                    SStoredNotifyCase{"TabsAtTheEndsOfTheOuterNames", "\tOPS,ADMIN\t", "OPS,ADMIN"},
                    SStoredNotifyCase{"TabsInsideTheListStay", "A\tB,\t,C", "A\tB,\t,C"}),
    [](const testing::TestParamInfo<SStoredNotifyCase>& info) { return std::string(info.param.pszName); });

// The value read is a plus sign and so not empty, which is why an item is written, but splitting
// it leaves no name to put in. This body therefore needs two confirmations to settle.
TEST(EventEncode, NotifyOfSeparatorsOnlyKeepsAnEmptyItemOnce)
{
    CFixedClock clock({2023, 6, 1});
    std::string strBody = "TITLE=A;TIME=1:0;NOTIFY= + ;";
    strBody = ConfirmUnchanged(strBody);
    EXPECT_EQ(strBody, "TITLE=A;TIME=1:0;TIMEDESC=Daily at 01:00.;NOTIFY=;");
    // The empty item reads as no names, and no names store no item.
    strBody = ConfirmUnchanged(strBody);
    EXPECT_EQ(strBody, "TITLE=A;TIME=1:0;TIMEDESC=Daily at 01:00.;");
}

TEST(EventEncode, ChangedFieldsReplaceTheOldItems)
{
    std::string strBody = LoadString(IDS_DEFAULT_SERVER_EVENT);
    SEventFields fields = DecodeEvent(strBody);
    fields.m_nLocation = LOCATION_USER;
    fields.m_strUser = "BACKUP";
    fields.m_strCommand = "";
    fields.m_nTiming = TIMING_WEEKLY;
    // Day 4 counted from Monday as 0 is Friday, stored as DAY=5.
    fields.m_nDay = 4;
    fields.m_nHour = 7;
    fields.m_nMinute = 30;
    fields.m_strResponse = "QSEXTENDED";
    EncodeEvent(strBody, fields, "Weekly on Fri at 07:30.");
    EXPECT_EQ(strBody, "NOTIFYU=SUPERVISOR;TITLE=Server Event;USER=BACKUP;DAY=5;TIME=7:30;"
                       "TIMEDESC=Weekly on Fri at 07:30.;RESPONSE=QSEXTENDED;");
    SEventFields back = DecodeEvent(strBody);
    // The comparison covers the fields a weekly timing does not store as well. It holds because
    // month and period still have the values DecodeEvent gives them when their items are missing.
    EXPECT_EQ(back, fields);
}

TEST(EventEncode, LongValuesSurviveUnchanged)
{
    // A length kept in 16 bits would turn 70000 into 4464, and one kept in 8 bits would turn the
    // 256 letters of the first notify name into 0.
    std::string strTitle(70000, 'T');
    std::string strCommand = "QUELLSCN " + std::string(255, 'C');
    std::string strNotify = std::string(256, 'N') + "," + std::string(400, 'M');
    std::string strBody = "TITLE=" + strTitle + ";COMMAND=" + strCommand + ";NOTIFY=" + strNotify +
                          ";TIME=1:0;";
    SEventFields fields = DecodeEvent(strBody);
    EncodeEvent(strBody, fields, "Daily at 01:00.");
    // Values are compared instead of whole bodies, because encoding moves NOTIFY behind TIME and
    // adds TIMEDESC.
    SEventFields back = DecodeEvent(strBody);
    EXPECT_EQ(back.m_strTitle, strTitle);
    EXPECT_EQ(back.m_strCommand, strCommand);
    EXPECT_EQ(back.m_strNotify, strNotify);
}
} // namespace
