/*
 * Checks the text lines that the schedule shows for events and monitors. BuildEventLine takes an
 * event body and a number and joins a workstation mark, the number, the title and the stored
 * description with tabs, which divide the columns. BuildMonitorLines reads the monitor records
 * from a document and gives one On or Off line for each of the four set here.
 */
#include "config/ZelDoc.h"
#include "schedule/EventLine.h"

#include <gtest/gtest.h>

namespace
{
struct SLineCase
{
    const char* pszName;
    std::string strEvent;
    std::size_t nNumber;
    std::string strExpected;
};

// Names the case in test listings.
static void PrintTo(const SLineCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class EventLine : public testing::TestWithParam<SLineCase>
{
};

TEST_P(EventLine, BuildsTheScheduleListLine)
{
    EXPECT_EQ(BuildEventLine(GetParam().strEvent, GetParam().nNumber), GetParam().strExpected);
}

// The number has three digits and wraps, so 1001 shows as 001. A USER item brings the <w> mark,
// while NOTIFYUSER does not, since a key must match from the start of its item. Leading blanks are
// dropped before tabs in the title become spaces: the title that starts with a tab keeps one space
// in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventLine,
    testing::Values(
        SLineCase{"WorkstationEvent", "USER=BOB;TITLE=User Event;TIMEDESC=Daily at 12:00.;", 2,
                  "<w>\t002 - User Event\tDaily at 12:00.\t"},
        SLineCase{"ServerEvent", "NOTIFYU=SUPERVISOR;TITLE=Server Event;TIMEDESC=Daily at 12:00.;", 1,
                  "\t001 - Server Event\tDaily at 12:00.\t"},
        SLineCase{"NoTitleNoTimingKeepsTheTabs", "COMMAND=X;", 7, "\t007 - \t\t"},
        SLineCase{"ThousandthIsZero", "TITLE=a;", 1000, "\t000 - a\t\t"},
        SLineCase{"NumbersWrapAtAThousand", "TITLE=a;", 1001, "\t001 - a\t\t"},
        SLineCase{"LeadingBlanksDroppedTrailingKept", "TITLE=   t  ;TIMEDESC= d", 12, "\t012 - t  \td\t"},
        SLineCase{"DisabledLooksTheSame", "STATUS=OFF;TITLE=x;", 3, "\t003 - x\t\t"},
        SLineCase{"EmptyValues", "TITLE=;TIMEDESC=;", 4, "\t004 - \t\t"},
        SLineCase{"KeysInsideValuesAreNoItems", "COMMAND=X USER=A TITLE=B;NOTIFYUSER=C;TITLE=t;", 5,
                  "\t005 - t\t\t"},
        SLineCase{"FirstOfTwoItemsCounts", "TIMEDESC=d1;TITLE=t1;TITLE=t2;TIMEDESC=d2;USER=U;USER=V;", 6,
                  "<w>\t006 - t1\td1\t"},
        SLineCase{"LastItemWithoutItsSemicolon", "TITLE=t;TIMEDESC=  at noon", 8, "\t008 - t\tat noon\t"},
        SLineCase{"KeyCutShortAtTheEnd", "TITLE=t;TIMEDES", 9, "\t009 - t\t\t"},
        SLineCase{"EmptyRecord", "", 10, "\t010 - \t\t"},
        // A tab in the title would push the description out of its column.
        SLineCase{"TabsInsideTheTitleAreSpaces", "TITLE=\tNight\tscan\t;TIMEDESC=Daily\tat 02:30.", 11,
                  "\t011 -  Night scan \tDaily\tat 02:30.\t"}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(MonitorLines, InTheWindowsOrderFromStatusOn)
{
    CZelDoc doc;
    doc.SetMonitor(MONITOR_CONNECTION, "STATUS=ON;");
    doc.SetMonitor(MONITOR_ALERT, "STATUS=OFF;");
    doc.SetMonitor(MONITOR_FILEACCESS, "");
    doc.SetMonitor(MONITOR_MOUNT, "A=1;STATUS=ON;");
    // An empty record counts as Off, and STATUS is found behind other items too. MONITOR_MOUNT is
    // the one shown as Volumes.
    EXPECT_EQ(BuildMonitorLines(doc), (std::vector<std::string>{"Connections: On", "Alerts: Off",
                                                                "File Access: Off", "Volumes: On"}));
}
} // namespace
