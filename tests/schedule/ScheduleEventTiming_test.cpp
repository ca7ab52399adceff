// The Schedule Event dialog's timing: what each kind shows, what a change of
// kind does to the day and the focus, and the description kept up to date.
#include "ScheduleEventFixture.h"

#include "platform/Clock.h"

#include <ostream>

namespace
{
// The timing controls as the user sees them, in one line.
std::string Layout(CScheduleEventDlg& dlg)
{
    // For a field the sign tells whether it is visible, for a label whether it is enabled. So
    // "&Date- day- " means a greyed label beside a hidden day list.
    auto field = [&](const char* pszName, unsigned nID) {
        return std::string(pszName) + (dlg.GetControl(nID).IsVisible() ? "+ " : "- ");
    };
    auto label = [&](unsigned nID) {
        const CControl& control = dlg.GetControl(nID);
        return control.GetText() + (control.IsEnabled() ? "+ " : "- ");
    };
    return label(IDC_EVENT_MONTH_LABEL) + field("month", IDC_EVENT_MONTH) + label(IDC_EVENT_DAY_LABEL) +
           field("day", IDC_EVENT_DAY) + label(IDC_EVENT_TIME_LABEL) + field("hour", IDC_EVENT_HOUR) +
           field("minute", IDC_EVENT_MINUTE) + label(IDC_EVENT_PERIOD_LABEL) + field("period", IDC_EVENT_PERIOD);
}

std::string Text(CScheduleEventDlg& dlg, unsigned nID)
{
    return dlg.GetControl(nID).GetText();
}

// One kind of timing with the event that opens it and what the dialog must then show. The name is
// also the text of the timing list and the suffix of the test's name, so it has to be unique and
// free of spaces.
struct SKindCase
{
    const char* pszName;
    const char* pszEvent;
    const char* pszLayout;
    const char* pszDay;       // the day list's text
    const char* pszFirstDay;  // its first item; "" when it keeps the template's
    const char* pszDescription;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay in the same
// namespace as the struct. Failures then show the name instead of raw bytes.
void PrintTo(const SKindCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// The rows must stay in the order of the TIMING_ values, as a later test uses such a value as the
// index. The keys select the kind: DATE=12/25 is month and day, DATE=31 a day alone, DAY=3 the
// third weekday, Wed. TIME=45 is a minute of each hour, and PERIOD=1:30 is an hour and a half,
// shown as 90 minutes.
const SKindCase s_kinds[] = {
    {"Yearly", "DATE=12/25;TIME=9:5;",
     "&Month+ month+ &Date+ day+ &Time+ hour+ minute+ &Period- period- ", "25th", "1st",
     "Annually on 25th Dec at 09:05."},
    {"Monthly", "DATE=31;TIME=12:0;",
     "&Month- month- &Date+ day+ &Time+ hour+ minute+ &Period- period- ", "31st", "1st",
     "Monthly on the 31st at 12:00."},
    {"Weekly", "DAY=3;TIME=6:30;",
     "&Month- month- &Day+ day+ &Time+ hour+ minute+ &Period- period- ", "Wed", "Mon",
     "Weekly on Wed at 06:30."},
    {"Daily", "TIME=2:30;",
     "&Month- month- &Date- day- &Time+ hour+ minute+ &Period- period- ", "Mon", "Mon",
     "Daily at 02:30."},
    {"Hourly", "TIME=45;",
     "&Month- month- &Date- day- &Time+ hour- minute+ &Period- period- ", "Mon", "Mon",
     "Hourly at 45 minutes past."},
    {"Custom", "PERIOD=1:30;",
     "&Month- month- &Date- day- &Time- hour- minute- &Period+ period+ ", "Mon", "Mon",
     "Every 90 minutes."},
};

class ScheduleEventKind : public CScheduleEventTest, public ::testing::WithParamInterface<SKindCase>
{
};

TEST_P(ScheduleEventKind, OpensWithTheLayoutAndDescriptionOfItsKind)
{
    const SKindCase& c = GetParam();
    Run(c.pszEvent, [&](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_TIMING), c.pszName);
        EXPECT_EQ(Layout(dlg), c.pszLayout);
        EXPECT_EQ(Text(dlg, IDC_EVENT_DAY), c.pszDay);
        // The first item tells which names the list holds, 1st for days of the month or Mon for
        // weekdays. Kinds that hide the list are checked too.
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_DAY).GetItemText(0), c.pszFirstDay);
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), c.pszDescription);
        // The focus goes to the first field, wherever the timing is.
        EXPECT_EQ(dlg.GetFocusID(), unsigned(IDC_EVENT_TITLE));
        dlg.PressEscape();
    });
    // The description is in the member even though the dialog was left with Escape, so it does not
    // depend on OK.
    EXPECT_EQ(m_dlg.m_strDescription, c.pszDescription);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScheduleEventKind, ::testing::ValuesIn(s_kinds),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(CScheduleEventTest, ChangingTheKindLaysOutItsFieldsFocusesTheFirstAndDescribesIt)
{
    struct SStep
    {
        int nKind;
        unsigned nFocus;
    };
    // The event opens as Daily, so the first step is already a change, and no step repeats the
    // kind before it. Weekly and Monthly both focus the day list, with other names in it.
    const SStep steps[] = {{TIMING_CUSTOM, IDC_EVENT_PERIOD}, {TIMING_HOURLY, IDC_EVENT_MINUTE},
                           {TIMING_DAILY, IDC_EVENT_HOUR},    {TIMING_WEEKLY, IDC_EVENT_DAY},
                           {TIMING_MONTHLY, IDC_EVENT_DAY},   {TIMING_YEARLY, IDC_EVENT_MONTH}};
    Run("TIME=2:30;", [&](CScheduleEventDlg& dlg) {
        for (const SStep& step : steps)
        {
            const SKindCase& c = s_kinds[step.nKind];
            SCOPED_TRACE(c.pszName);
            dlg.ChooseItem(IDC_EVENT_TIMING, step.nKind);
            EXPECT_EQ(Layout(dlg), c.pszLayout);
            EXPECT_EQ(dlg.GetFocusID(), step.nFocus);
            const CControl& focus = dlg.GetControl(step.nFocus);
            // Only an edit field has a text selection to compare. For the hour 02 the expected
            // range is 0 to 2.
            if (focus.IsEdit())
            {
                EXPECT_EQ(focus.GetEditSel(), (SEditSel{0, static_cast<int>(focus.GetText().size())}))
                    << "a field comes with its text selected, to be typed over";
            }
        }
        // The time of 02:30 has come through all the changes, including kinds that hide the hour
        // or both time fields. Month and day were never given and stand at their first items.
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Annually on 1st Jan at 02:30.");
        dlg.PressEscape();
    });
}

// A starting event, the kind chosen in its dialog, and the day and description that must follow.
struct SDayCase
{
    const char* pszName;
    const char* pszEvent;
    int nKind; // chosen in the dialog
    const char* pszDay;
    const char* pszDescription;
};

void PrintTo(const SDayCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ScheduleEventDay : public CScheduleEventTest, public ::testing::WithParamInterface<SDayCase>
{
};

// The day survives only while the list keeps the same set of names. Between Monthly and Yearly the
// 20th stays the 20th; between weekdays and days of the month the list goes back to its first
// item.
TEST_P(ScheduleEventDay, AChangeOfKindKeepsTheDayOnlyWithinTheSameNames)
{
    const SDayCase& c = GetParam();
    m_boxes.Expect(IDS_KEEP_CHANGES);
    Run(c.pszEvent, [&](CScheduleEventDlg& dlg) {
        dlg.ChooseItem(IDC_EVENT_TIMING, c.nKind);
        EXPECT_EQ(Text(dlg, IDC_EVENT_DAY), c.pszDay);
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), c.pszDescription);
        dlg.Click(IDOK);
    });
    // OK has read the fields once more by now, and must arrive at the same description as the
    // change of kind did.
    EXPECT_EQ(m_dlg.m_strDescription, c.pszDescription);
}

// In the first case Wed is the third item. Had its position been kept, the day would become the
// 3rd, so the expected 1st shows a real reset.
INSTANTIATE_TEST_SUITE_P(
    Changes, ScheduleEventDay,
    ::testing::Values(
        SDayCase{"WeeklyToMonthly", "DAY=3;TIME=1:0;", TIMING_MONTHLY, "1st", "Monthly on the 1st at 01:00."},
        SDayCase{"MonthlyToWeekly", "DATE=20;TIME=1:0;", TIMING_WEEKLY, "Mon", "Weekly on Mon at 01:00."},
        SDayCase{"YearlyToWeekly", "DATE=5/20;TIME=1:0;", TIMING_WEEKLY, "Mon", "Weekly on Mon at 01:00."},
        SDayCase{"YearlyToMonthly", "DATE=5/20;TIME=1:0;", TIMING_MONTHLY, "20th", "Monthly on the 20th at 01:00."},
        SDayCase{"MonthlyToYearly", "DATE=20;TIME=1:0;", TIMING_YEARLY, "20th", "Annually on 20th Jan at 01:00."},
        // The hidden list held the template's weekdays: the first fill keeps the day.
        SDayCase{"DailyToWeekly", "TIME=1:0;", TIMING_WEEKLY, "Mon", "Weekly on Mon at 01:00."},
        SDayCase{"DailyToMonthly", "TIME=1:0;", TIMING_MONTHLY, "1st", "Monthly on the 1st at 01:00."}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(CScheduleEventTest, EveryRunStartsItsDayListAfreshSoAWeeklyEventAfterAMonthlyOneKeepsItsDay)
{
    // The same dialog object, run twice, as the schedule window would run two.
    Run("DATE=20;TIME=1:0;", [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_DAY), "20th");
        dlg.PressEscape();
    });
    // The first run left days of the month in the list. If this run took them for its own earlier
    // names, filling in the weekdays would count as a change and put the day back to Mon.
    Run("DAY=5;TIME=1:0;", [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_DAY), "Fri");
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Weekly on Fri at 01:00.");
        dlg.PressEscape();
    });
    // DAY counts from 1 in the record and from 0 in the field, so DAY=5 is kept as 4.
    EXPECT_EQ(m_dlg.m_fields.m_nDay, 4);
}

struct SLeapCase
{
    const char* pszName;
    int nYear;
    const char* pszDay;
};

TEST_F(CScheduleEventTest, FebruaryPullsThe31stBackToItsLastDayAsSoonAsItIsChosen)
{
    // Each pass of the loop below ends with OK and uses up one question.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    const SLeapCase cases[] = {{"common year", 2023, "28th"}, {"leap year", 2024, "29th"}};
    for (const SLeapCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // A yearly event stores no year, so the length of February comes from the clock. Each pass
        // has a clock of its own, and it must be in place before the dialog runs.
        CFixedClock clock({c.nYear, 6, 1});
        Run("DATE=1/31;TIME=8:0;", [&](CScheduleEventDlg& dlg) {
            EXPECT_EQ(Text(dlg, IDC_EVENT_DAY), "31st");
            // Items count from 0, so 1 is February. The day has to change at once, without waiting
            // for OK.
            dlg.ChooseItem(IDC_EVENT_MONTH, 1);
            EXPECT_EQ(Text(dlg, IDC_EVENT_DAY), c.pszDay);
            EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), std::string("Annually on ") + c.pszDay + " Feb at 08:00.");
            dlg.Click(IDOK);
        });
        // Encoding starts from the old body and changes it: the date is replaced, while the
        // missing title and the description are added. The record keeps the time as 8:0, and only
        // the description pads it to 08:00.
        std::string strEvent = "DATE=1/31;TIME=8:0;";
        EncodeEvent(strEvent, m_dlg.m_fields, m_dlg.m_strDescription);
        EXPECT_EQ(strEvent, std::string("TITLE=Untitled Event;DATE=2/") + (c.nYear == 2024 ? "29" : "28") +
                                ";TIME=8:0;TIMEDESC=Annually on " + c.pszDay + " Feb at 08:00.;");
    }
}

TEST_F(CScheduleEventTest, AStoredDayTheMonthHasNotShowsCorrectedWhenTheDialogOpens)
{
    // April has 30 days in every year, so this needs no fixed clock. Nothing is chosen here:
    // opening the dialog is enough to turn the 31st into the 30th.
    Run("DATE=4/31;TIME=8:0;", [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_DAY), "30th");
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Annually on 30th Apr at 08:00.");
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TimeFieldsAreZeroPaddedWhenLeftAndDescribedAtOnce)
{
    Run("TIME=12:0;", [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_HOUR), "12");
        EXPECT_EQ(Text(dlg, IDC_EVENT_MINUTE), "00");
        // The body has no PERIOD, so the period starts at 1. It is padded to four digits even
        // while it is hidden.
        EXPECT_EQ(Text(dlg, IDC_EVENT_PERIOD), "0001");

        dlg.Type(IDC_EVENT_HOUR, "7");
        EXPECT_EQ(Text(dlg, IDC_EVENT_HOUR), "7") << "nothing happens while typing";
        dlg.MoveFocus(IDC_EVENT_MINUTE);
        EXPECT_EQ(Text(dlg, IDC_EVENT_HOUR), "07");
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Daily at 07:00.");

        dlg.Type(IDC_EVENT_MINUTE, "5");
        dlg.MoveFocus(IDC_EVENT_TITLE);
        EXPECT_EQ(Text(dlg, IDC_EVENT_MINUTE), "05");
        // The hour typed earlier is still part of the description, as each one is made from all
        // the time fields and not just from the one that was left.
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Daily at 07:05.");

        dlg.ChooseItem(IDC_EVENT_TIMING, TIMING_CUSTOM);
        dlg.Type(IDC_EVENT_PERIOD, "5");
        dlg.MoveFocus(IDC_EVENT_TITLE);
        EXPECT_EQ(Text(dlg, IDC_EVENT_PERIOD), "0005");
        // The field pads to four digits but the description to two, so the same 5 reads 0005 in
        // one and 05 in the other.
        EXPECT_EQ(Text(dlg, IDC_EVENT_DESCRIPTION), "Every 05 minutes.");

        // An empty field becomes all zeros.
        dlg.ChooseItem(IDC_EVENT_TIMING, TIMING_DAILY);
        dlg.Type(IDC_EVENT_HOUR, "");
        // The padding comes with the loss of focus, for an empty field too: it is filled up to 00,
        // which is a valid hour, so no message appears.
        dlg.MoveFocus(IDC_EVENT_TITLE);
        EXPECT_EQ(Text(dlg, IDC_EVENT_HOUR), "00");
        dlg.PressEscape();
    });
}

TEST_F(CScheduleEventTest, TimeFieldsTakeAtMostTheirDigits)
{
    Run("TIME=12:0;", [](CScheduleEventDlg& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_HOUR).GetLimitText(), 2u);
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_MINUTE).GetLimitText(), 2u);
        // Four digits are needed for the largest period the dialog accepts, 1439. The limit alone
        // still lets larger numbers in, and the range check has to catch those.
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_PERIOD).GetLimitText(), 4u);
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_TITLE).GetLimitText(), 256u);
        EXPECT_EQ(dlg.GetControl(IDC_EVENT_COMMAND).GetLimitText(), 256u);
        // The third digit is dropped as it is typed, and the first two stay.
        dlg.Type(IDC_EVENT_HOUR, "123");
        EXPECT_EQ(Text(dlg, IDC_EVENT_HOUR), "12");
        dlg.PressEscape();
    });
}
} // namespace
