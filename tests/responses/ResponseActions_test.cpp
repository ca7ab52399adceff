/*
 * Checks both directions between an actions value such as "HOLD+APPLOG" and the tick boxes it
 * names.
 */
#include "responses/ResponseActions.h"

#include "res/ResourceIds.h"

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ResponseActions, WordsAreFoundAnywhereWhateverTheSeparators)
{
    // LOGOUT occurs only inside APPLOGOUT and is still found, so words match as parts of the text.
    // APPLOG occurs twice but gives one box, and the boxes come in the fixed order, not the
    // text's.
    EXPECT_THAT(BoxesNamedBy("APPLOG+CONSOLE+BROADCAST+APPLOGOUT"),
                ElementsAre(IDC_ACTION_BROADCAST, IDC_ACTION_CONSOLE, IDC_ACTION_LOGOUT, IDC_ACTION_APPLOG));
    EXPECT_THAT(BoxesNamedBy("APPLOG,BROADCAST,CONSOLE,DISCONNECT"),
                ElementsAre(IDC_ACTION_BROADCAST, IDC_ACTION_CONSOLE, IDC_ACTION_DISCONNECT, IDC_ACTION_APPLOG));
    EXPECT_THAT(BoxesNamedBy("holdapplog"), IsEmpty()); // words are upper case
    EXPECT_THAT(BoxesNamedBy(""), IsEmpty());
}

TEST(ResponseActions, TheValueNamesTheTickedBoxesInTheFixedOrder)
{
    EXPECT_EQ(ActionsOfBoxes({IDC_ACTION_APPLOG, IDC_ACTION_HOLD, IDC_ACTION_BROADCAST}), "BROADCAST+HOLD+APPLOG");
    EXPECT_EQ(ActionsOfBoxes({IDC_ACTION_APPLOG, IDC_ACTION_DISCONNECT, IDC_ACTION_LOGOUT, IDC_ACTION_HOLD,
                              IDC_ACTION_CONSOLE, IDC_ACTION_BROADCAST}),
              "BROADCAST+CONSOLE+LOGOUT+HOLD+DISCONNECT+APPLOG");
    // No boxes give an empty value, with no stray '+'.
    EXPECT_EQ(ActionsOfBoxes({}), "");
}
} // namespace
