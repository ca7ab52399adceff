// The names a screen reader reads controls by, from the template alone.
#include "platform/AccessibleName.h"
#include "platform/WindowModel.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
enum : unsigned
{
    IDC_NAME = 801,     // "&Name:" then a plain note before it
    IDC_TIMING = 802,   // under a captioned frame without a mnemonic
    IDC_REPORT = 803,   // after the check box that switches it
    IDC_REPORT_ON = 804,
    IDC_BARE = 805,     // nothing before it that says anything
    IDC_AMPERSAND = 806, // label with a doubled '&'
    IDC_BAR_LABEL = 807,
    IDC_UNDER_BAR = 808, // a bar between label and field
    IDC_SAVE = 809,
};

constexpr unsigned TAB = WS_TABSTOP;

// Row order counts here as much as the rectangles, since the cases expect a field to be named by
// rows before it. "(optional)" stands between "&Name:" and its edit field, so taking the nearest
// text would give the wrong name. IDC_BARE follows a button, and neither that button nor the check
// box further up may name it. It starts at y 80, below the Timing frame, which ends at 30 + 30 =
// 60.
const SControlTemplate s_controls[] = {
    {EControlKind::Static, IDC_STATIC, "&Name:", 4, 4, 30, 8, 0},
    {EControlKind::Static, IDC_STATIC, "(optional)", 4, 14, 30, 8, 0},
    {EControlKind::Edit, IDC_NAME, "", 40, 4, 60, 12, TAB},
    {EControlKind::GroupBox, IDC_STATIC, "Timing", 4, 30, 100, 30, 0},
    {EControlKind::ComboBox, IDC_TIMING, "", 10, 40, 60, 40, TAB | CBS_DROPDOWNLIST},
    {EControlKind::AutoCheckBox, IDC_REPORT_ON, "Report &Filename", 4, 64, 60, 10, TAB},
    {EControlKind::ComboBox, IDC_REPORT, "", 70, 64, 60, 40, TAB | CBS_DROPDOWN},
    {EControlKind::PushButton, IDC_SAVE, "&Save...", 4, 80, 40, 14, TAB},
    {EControlKind::Edit, IDC_BARE, "", 50, 80, 40, 12, TAB},
    {EControlKind::Static, IDC_STATIC, "Fish && &Chips :", 4, 100, 60, 8, 0},
    {EControlKind::Edit, IDC_AMPERSAND, "", 70, 100, 40, 12, TAB},
    {EControlKind::Static, IDC_BAR_LABEL, "&Volumes", 4, 116, 60, 8, 0},
    {EControlKind::Static, IDC_STATIC, "", 4, 126, 100, 1, SS_BLACKRECT},
    {EControlKind::ListBox, IDC_UNDER_BAR, "", 4, 130, 100, 30, TAB},
    {EControlKind::PushButton, IDC_RESPONSE_EDITOR, ">>", 110, 130, 20, 12, TAB},
};
const SDialogTemplate s_template = {9802, "Names", 140, 170, "MS Sans Serif", 8, s_controls, std::size(s_controls)};

struct SNameCase
{
    const char* pszCase;
    unsigned nID;
    const char* pszName;
};

class CAccessibleNameTest : public ::testing::TestWithParam<SNameCase>
{
};

TEST_P(CAccessibleNameTest, ReadsAsTheTemplateSays)
{
    CWindowModel wnd(s_template);
    wnd.CreateControls();
    EXPECT_EQ(AccessibleNameOf(wnd.GetControl(GetParam().nID)), GetParam().pszName);
}

// The expected names are the texts after clean-up. In "Fish && &Chips :" the pair becomes one '&',
// the single '&' goes, and the colon goes with the space before it. The last row's button shows
// ">>", so its name cannot come from its own text.
const SNameCase s_names[] = {
    {"the label whose mnemonic leads here, not the nearer note", IDC_NAME, "Name"},
    {"a frame's caption without a mnemonic", IDC_TIMING, "Timing"},
    {"the check box that switches the field", IDC_REPORT, "Report Filename"},
    {"a check box by its text", IDC_REPORT_ON, "Report Filename"},
    {"a button keeps its dots", IDC_SAVE, "Save..."},
    {"nothing before it names it", IDC_BARE, ""},
    {"a doubled ampersand is one, the colon goes", IDC_AMPERSAND, "Fish & Chips"},
    {"a bar between label and list", IDC_UNDER_BAR, "Volumes"},
    {"a row for every template", IDC_RESPONSE_EDITOR, "Edit response tables"},
};

// Test names use the row index because gtest allows no spaces or punctuation in them, which the
// case texts contain.
INSTANTIATE_TEST_SUITE_P(Cases, CAccessibleNameTest, ::testing::ValuesIn(s_names),
                         [](const ::testing::TestParamInfo<SNameCase>& info) { return "Case" + std::to_string(info.index); });

TEST(AccessibleName, AFieldIsRenamedWithItsLabel)
{
    CWindowModel wnd(s_template);
    wnd.CreateControls();
    // The text changes after the controls exist, so a name stored at creation would still read
    // "Volumes". The empty bar between the two rows must not be taken for the label.
    wnd.GetControl(IDC_BAR_LABEL).SetText("&Servers:");
    EXPECT_EQ(AccessibleNameOf(wnd.GetControl(IDC_UNDER_BAR)), "Servers");
    EXPECT_EQ(LabelOf(wnd.GetControl(IDC_UNDER_BAR)), &wnd.GetControl(IDC_BAR_LABEL));
    EXPECT_EQ(LabelOf(wnd.GetControl(IDC_REPORT)), nullptr); // a check box is no buddy
    EXPECT_EQ(LabelOf(wnd.GetControl(IDC_SAVE)), nullptr);
}

// The frames a control lies in, by the template's rectangles.
enum : unsigned
{
    IDC_OUTER = 820,
    IDC_INNER = 821,
    IDC_IN_INNER = 822,
    IDC_DROPPING = 823, // its list drops out of the frame, its box does not
    IDC_ACROSS = 824,   // over the frame's edge
    IDC_IN_PLAIN = 825,
    IDC_IN_AMPERSAND = 826,
    IDC_OUTSIDE = 827,
};

// The outer frame spans x 4 to 124 and y 4 to 84, the inner one x 10 to 110 and y 14 to 54.
// IDC_DROPPING has a bottom of 66 + 60 = 126 with its list, yet counts as inside. IDC_ACROSS ends
// at x 80 + 60 = 140, past the outer frame's edge at 124. The last two frames do surround their
// fields, but a caption of "" or a bare "&" leaves no text to group by.
const SControlTemplate s_frameControls[] = {
    {EControlKind::GroupBox, IDC_OUTER, "&Outer", 4, 4, 120, 80, 0},
    {EControlKind::AutoCheckBox, IDC_OUTSIDE, "Outside", 130, 4, 40, 10, TAB},
    {EControlKind::ComboBox, IDC_DROPPING, "", 10, 66, 60, 60, TAB | CBS_DROPDOWNLIST},
    {EControlKind::GroupBox, IDC_INNER, "Inner", 10, 14, 100, 40, 0},
    {EControlKind::Edit, IDC_IN_INNER, "", 16, 26, 60, 12, TAB},
    {EControlKind::Edit, IDC_ACROSS, "", 80, 70, 60, 12, TAB},
    {EControlKind::GroupBox, IDC_STATIC, "", 130, 20, 60, 40, 0},
    {EControlKind::Edit, IDC_IN_PLAIN, "", 136, 30, 40, 12, TAB},
    {EControlKind::GroupBox, IDC_STATIC, "&", 130, 60, 60, 30, 0},
    {EControlKind::Edit, IDC_IN_AMPERSAND, "", 136, 70, 40, 12, TAB},
};
const SDialogTemplate s_frameTemplate = {9803, "Frames", 200, 100, "MS Sans Serif", 8, s_frameControls,
                                         std::size(s_frameControls)};

// IDC_IN_INNER lies in both captioned frames and must get the inner one. A frame can itself be
// grouped, as IDC_INNER is by IDC_OUTER, but it is not around itself.
TEST(AccessibleName, AControlIsGroupedByTheInnermostCaptionedFrameAroundIt)
{
    CWindowModel wnd(s_frameTemplate);
    wnd.CreateControls();
    const struct
    {
        unsigned nID;
        unsigned nFrame; // 0: none
    } cases[] = {
        {IDC_IN_INNER, IDC_INNER},  {IDC_INNER, IDC_OUTER}, {IDC_DROPPING, IDC_OUTER},
        {IDC_OUTER, 0},             {IDC_ACROSS, 0},        {IDC_IN_PLAIN, 0},
        {IDC_IN_AMPERSAND, 0},      {IDC_OUTSIDE, 0},
    };
    for (const auto& row : cases)
    {
        const CControl* pFrame = FrameAround(wnd.GetControl(row.nID));
        EXPECT_EQ(pFrame ? pFrame->GetID() : 0u, row.nFrame) << "control " << row.nID;
    }
}

// A lone '&' disappears even at the end of the text, where no character follows it to be marked.
// The last line has a byte above 0x7F right before the '&', which must come through unchanged.
TEST(AccessibleName, WithoutMnemonicKeepsEveryOtherCharacter)
{
    EXPECT_EQ(WithoutMnemonic("&Title"), "Title");
    EXPECT_EQ(WithoutMnemonic("A&&B &C"), "A&B C");
    EXPECT_EQ(WithoutMnemonic("trailing&"), "trailing");
    EXPECT_EQ(WithoutMnemonic("\xC4&rger"), "\xC4rger");
}
} // namespace
