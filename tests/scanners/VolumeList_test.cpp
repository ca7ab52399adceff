/*
 * Checks the functions that split a comma-separated volume list, join it back, sort names into
 * entries and add names to entries already there. Splitting is driven by a table of named cases;
 * the other functions have single tests. Each entry pairs a name with a selection flag, which
 * sorting leaves false and adding sets for the names it is given.
 */
#include "scanners/VolumeList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace
{
struct SSplitCase
{
    const char* pszName;
    const char* pszList;
    std::vector<std::string> names;
};

class SplitVolumeListTest : public ::testing::TestWithParam<SSplitCase>
{
};

TEST_P(SplitVolumeListTest, EachCommaEndsAName)
{
    EXPECT_EQ(SplitVolumeList(GetParam().pszList), GetParam().names);
}

// A comma closes the name before it, and what follows the last comma counts only if it is not
// empty: "," gives one empty name, "SYS:," gives one name and "" gives none.
INSTANTIATE_TEST_SUITE_P(
    Lists, SplitVolumeListTest,
    ::testing::Values(SSplitCase{"Empty", "", {}}, SSplitCase{"One", "SYS:", {"SYS:"}},
                      SSplitCase{"Two", "SYS:,VOL1:", {"SYS:", "VOL1:"}},
                      SSplitCase{"TrailingCommaAddsNothing", "SYS:,", {"SYS:"}},
                      SSplitCase{"LeadingCommaIsAnEmptyName", ",SYS:", {"", "SYS:"}},
                      SSplitCase{"DoubleCommaIsAnEmptyName", "A,,B", {"A", "", "B"}},
                      SSplitCase{"LoneComma", ",", {""}},
                      SSplitCase{"NamesAreNotTrimmedOrUpperCased", " sys: , vol1:", {" sys: ", " vol1:"}}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(VolumeListTest, JoinWritesNoBlanksAndNoTrailingComma)
{
    EXPECT_EQ(JoinVolumeList({}), "");
    EXPECT_EQ(JoinVolumeList({"", "SYS:", "VOL1:"}), ",SYS:,VOL1:");
    EXPECT_EQ(JoinVolumeList({"SYS:"}), "SYS:");
}

TEST(VolumeListTest, SortIgnoresCaseAndKeepsEqualNamesInTheirOrder)
{
    // The byte E9 must sort after the ASCII letters; compared as a signed char it would be
    // negative and come first.
    EXPECT_THAT(SortVolumeNames({"vol1:", "SYS:", "", "VOL1:", "sys:", "\xE9:", "E:"}),
                ElementsAre(SVolumeEntry{"", false}, SVolumeEntry{"E:", false}, SVolumeEntry{"SYS:", false},
                            SVolumeEntry{"sys:", false}, SVolumeEntry{"vol1:", false},
                            SVolumeEntry{"VOL1:", false}, SVolumeEntry{"\xE9:", false}));
}

TEST(VolumeListTest, AddSelectsTheFirstEqualLineInsteadOfAddingOne)
{
    std::vector<SVolumeEntry> entries = SortVolumeNames({"sys:", "SYS:", "VOL1:"});
    // Both lines equal the added name when case is ignored, so list order decides, not the exact
    // spelling.
    EXPECT_THAT(AddVolumeNames(entries, {"SYS:"}),
                ElementsAre(SVolumeEntry{"sys:", true}, SVolumeEntry{"SYS:", false}, SVolumeEntry{"VOL1:", false}));
}

TEST(VolumeListTest, AddInsertsNewNamesInOrderAndKeepsTheSelection)
{
    std::vector<SVolumeEntry> entries = {{"B:", true}, {"D:", false}};
    // "A:" goes in first, so "a:" only finds that line again; "e:" finds "E:" likewise, and five
    // names add three lines.
    EXPECT_THAT(AddVolumeNames(entries, {"E:", "A:", "C:", "a:", "e:"}),
                ElementsAre(SVolumeEntry{"A:", true}, SVolumeEntry{"B:", true}, SVolumeEntry{"C:", true},
                            SVolumeEntry{"D:", false}, SVolumeEntry{"E:", true}));
}

TEST(VolumeListTest, AddingNothingChangesNothing)
{
    std::vector<SVolumeEntry> entries = {{"A:", false}, {"B:", true}};
    EXPECT_EQ(AddVolumeNames(entries, {}), entries);
}
} // namespace
