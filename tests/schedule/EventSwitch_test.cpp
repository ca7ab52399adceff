/*
 * Checks the switch that turns an event on or off inside its body. IsEventOff looks for a
 * STATUS=OFF item, and SetEventSwitch removes the STATUS items that are there and, for off,
 * appends a single STATUS=OFF at the end. On is stored as no item at all, so even a written
 * STATUS=ON disappears.
 */
#include "schedule/EventSwitch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct SCase
{
    const char* pszName;
    const char* pszEvent;
    bool bOff;
    const char* pszOff; // after switching it off
    const char* pszOn;  // after switching it on
};

// STATUS counts only as a whole key at the start of an item, not inside a value or as the tail of
// XSTATUS. A missing last semicolon is added, or the appended switch would become part of the
// title.
const SCase CASES[] = {
    {"NoSwitch", "TITLE=A;TIME=1:0;", false, "TITLE=A;TIME=1:0;STATUS=OFF;", "TITLE=A;TIME=1:0;"},
    {"Off", "STATUS=OFF;TITLE=A;", true, "TITLE=A;STATUS=OFF;", "TITLE=A;"},
    {"OnWritten", "TITLE=A;STATUS=ON;TIME=1:0;", false, "TITLE=A;TIME=1:0;STATUS=OFF;", "TITLE=A;TIME=1:0;"},
    {"TwiceOff", "STATUS=OFF;TITLE=A;STATUS=OFF;", true, "TITLE=A;STATUS=OFF;", "TITLE=A;"},
    {"TextInAValueIsNoSwitch", "TITLE=run STATUS=OFF x;", false, "TITLE=run STATUS=OFF x;STATUS=OFF;",
     "TITLE=run STATUS=OFF x;"},
    {"LongerKeyIsNoSwitch", "XSTATUS=OFF;", false, "XSTATUS=OFF;STATUS=OFF;", "XSTATUS=OFF;"},
    {"LastItemWithoutItsSemicolon", "TITLE=A", false, "TITLE=A;STATUS=OFF;", "TITLE=A;"},
};

class EventSwitch : public testing::TestWithParam<SCase>
{
};

TEST_P(EventSwitch, OffIsTheItemTheWriterMarksAndEachWayLeavesOneSwitchOrNone)
{
    const SCase& c = GetParam();
    EXPECT_EQ(IsEventOff(c.pszEvent), c.bOff);
    std::string strOff = c.pszEvent;
    SetEventSwitch(strOff, false);
    EXPECT_EQ(strOff, c.pszOff);
    EXPECT_TRUE(IsEventOff(strOff));
    // Starts again from the original body, so that switching on is tested apart from the result of
    // switching off.
    std::string strOn = c.pszEvent;
    SetEventSwitch(strOn, true);
    EXPECT_EQ(strOn, c.pszOn);
    EXPECT_FALSE(IsEventOff(strOn));
}

INSTANTIATE_TEST_SUITE_P(Cases, EventSwitch, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<SCase>& info) { return std::string(info.param.pszName); });
} // namespace
