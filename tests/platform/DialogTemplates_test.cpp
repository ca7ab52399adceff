/*
 * Checks the program's dialog templates as plain data, without opening a dialog. A table of
 * expected templates drives the parameterized tests: for each row the fixture looks up the
 * template by number and copies its controls, and each test then examines one rule of buttons, tab
 * order, grouping or layout. Helpers work out the area a control covers and estimate the width of
 * its text. Two separate tests check the list of templates itself and the items of the schedule
 * event dialog.
 */
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Structural checks over every dialog template: what a user would see as a broken
// dialog (overlapping or cut controls, a missing button, a radio group that does not
// work) fails here before anyone has to look at a picture.
namespace
{
struct SExpectedTemplate
{
    unsigned nID;
    const char* pszName;
    bool bOk, bCancel, bHelp;
    bool bDesigned; // positions designed here, so the layout rules apply in full
};

// This table must match the program's templates one for one. A new template needs a row here, or
// the count in HoldsEveryTemplateOnceAndFindsEachByNumber no longer agrees.
const SExpectedTemplate s_expected[] = {
    {3, "schedule window", false, false, false, false},
    {4, "volume mount", true, true, true, true},
    {5, "workstation alert", true, true, true, true},
    {6, "connection monitor", true, true, true, true},
    {7, "remote command", true, true, true, true},
    {8, "schedule event", true, true, true, false},
    {15, "DOS scanner", true, true, true, true},
    {20, "response tables", false, false, true, true},
    {100, "about", true, false, false, true},
    {102, "local/remote", true, true, false, false},
    {107, "server scanner", true, true, true, true},
    {110, "new volumes", true, true, false, true},
    {111, "table name", true, true, false, true},
    {112, "response entry", true, true, false, true},
    {115, "file access", true, true, true, true},
};

// Google Test finds this function through the parameter's type and uses it to print the parameter,
// instead of dumping its bytes.
void PrintTo(const SExpectedTemplate& expected, std::ostream* pStream)
{
    *pStream << "template " << expected.nID << " (" << expected.pszName << ")";
}

// An area in dialog units whose right and bottom edges lie just past it: x 5 with width 30 gives
// right 35.
struct SRect
{
    int left, top, right, bottom;
};

bool IsCombo(const SControlTemplate& c) { return c.kind == EControlKind::ComboBox; }
bool IsRadio(const SControlTemplate& c)
{
    return c.kind == EControlKind::RadioButton || c.kind == EControlKind::AutoRadioButton;
}
// Everything but labels and group boxes can take the focus, so a new kind of control counts as
// focusable unless it is added here.
bool IsFocusable(const SControlTemplate& c)
{
    return c.kind != EControlKind::Static && c.kind != EControlKind::GroupBox;
}

// What the control covers while closed: a combo box's cy is its dropped height.
SRect Shown(const SControlTemplate& c)
{
    // With its full cy a combo box would seem to cover the controls below it. One at y 92 with cy
    // 60 counts as ending at 104, not at 152.
    const int cy = IsCombo(c) ? 12 : c.cy;
    return {c.x, c.y, c.x + c.cx, c.y + cy};
}

bool Overlap(const SRect& a, const SRect& b)
{
    // The comparisons are strict, so controls that merely touch do not overlap: one ending at 20
    // and one starting at 20 are fine.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const SRect& inner, const SRect& outer)
{
    // Shared edges are allowed, so a control may reach right up to the border.
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// A generous estimate, in dialog units, of how wide a text is drawn in the dialog font
// (a quarter of the average character width is one unit).
double TextWidth(const std::string& strText)
{
    double dWidth = 0;
    for (std::size_t i = 0; i < strText.size(); ++i)
    {
        const char ch = strText[i];
        // A single & marks the mnemonic and is not drawn. In "&&" the first is counted and the
        // second skipped, which gives the one & that is drawn.
        if (ch == '&' && (i + 1 >= strText.size() || strText[i + 1] != '&'))
            continue;
        // The first matching branch wins, so the narrow letters must be tested before the general
        // letter ranges. For example, "&Name:" gives 5.5 + 4 + 6 + 4 + 2 = 21.5.
        if (std::strchr("ijlI!|'.,:; ", ch))
            dWidth += 2;
        else if (std::strchr("ftr()[]/\\-", ch))
            dWidth += 2.5;
        else if (ch == 'm' || ch == 'w')
            dWidth += 6;
        else if (ch == 'M' || ch == 'W')
            dWidth += 7;
        else if (ch >= 'A' && ch <= 'Z')
            dWidth += 5.5;
        else if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
            dWidth += 4;
        else
            dWidth += 4.5;
    }
    return dWidth;
}

std::vector<std::string> Lines(const char* pszText)
{
    // Starting with one empty line means that a text with n line breaks gives n + 1 lines, and an
    // empty text gives one. The text must not be null.
    std::vector<std::string> lines(1);
    for (const char* p = pszText; *p; ++p)
        if (*p == '\n')
            lines.emplace_back();
        else
            lines.back() += *p;
    return lines;
}

// Names a control in failure messages by id and text; a null text is shown as empty.
std::string Describe(const SControlTemplate& c)
{
    return std::to_string(c.nID) + " \"" + (c.pszText ? c.pszText : "") + "\"";
}

class DialogTemplates : public testing::TestWithParam<SExpectedTemplate>
{
protected:
    void SetUp() override
    {
        m_pTemplate = FindDialogTemplate(GetParam().nID);
        // A fatal failure here also keeps the test body from running, so the tests can use
        // m_pTemplate without checking it.
        ASSERT_NE(m_pTemplate, nullptr);
        m_controls.assign(m_pTemplate->pControls, m_pTemplate->pControls + m_pTemplate->nControls);
    }
    // Returns the first control with the id, or null. The pointer leads into m_controls and is
    // valid only while that vector is unchanged.
    const SControlTemplate* Find(unsigned nID) const
    {
        for (const auto& c : m_controls)
            if (c.nID == nID)
                return &c;
        return nullptr;
    }

    const SDialogTemplate* m_pTemplate = nullptr;
    std::vector<SControlTemplate> m_controls;
};

TEST(DialogTemplateList, HoldsEveryTemplateOnceAndFindsEachByNumber)
{
    std::size_t nCount = 0;
    const SDialogTemplate* const* ppTemplates = AllDialogTemplates(nCount);
    // Equal counts, no duplicate numbers and each expected number present together prove that both
    // lists hold the same templates.
    ASSERT_EQ(nCount, std::size(s_expected));
    std::set<unsigned> ids;
    for (std::size_t i = 0; i < nCount; ++i)
    {
        // insert reports false in second when the number is already in the set.
        EXPECT_TRUE(ids.insert(ppTemplates[i]->nID).second) << ppTemplates[i]->nID;
        EXPECT_EQ(FindDialogTemplate(ppTemplates[i]->nID), ppTemplates[i]);
    }
    for (const auto& expected : s_expected)
        EXPECT_TRUE(ids.count(expected.nID)) << expected.pszName;
    // No template has the number 9, so the lookup must return null and not some neighbour.
    EXPECT_EQ(FindDialogTemplate(9), nullptr);
}

TEST_P(DialogTemplates, HasTheFontAndACaptionUnlessItIsTheFormView)
{
    EXPECT_STREQ(m_pTemplate->pszFontName, "MS Sans Serif");
    EXPECT_EQ(m_pTemplate->nFontPoints, 8);
    if (GetParam().nID == IDD_STATUS)
    {
        EXPECT_EQ(m_pTemplate->pszCaption, nullptr);
    }
    else
    {
        ASSERT_NE(m_pTemplate->pszCaption, nullptr);
        // Room for the caption beside the system menu box.
        EXPECT_LE(TextWidth(m_pTemplate->pszCaption) + 30, m_pTemplate->cx);
    }
}

TEST_P(DialogTemplates, ControlIdsAreUniqueExceptForStatics)
{
    std::set<unsigned> ids;
    for (const auto& c : m_controls)
    {
        // Labels and frames share IDC_STATIC. Other ids must be unique, because Find and similar
        // lookups stop at the first match.
        if (c.nID != IDC_STATIC)
        {
            EXPECT_TRUE(ids.insert(c.nID).second) << "duplicate id " << c.nID;
        }
    }
}

TEST_P(DialogTemplates, HasTheButtonsItsDialogNeeds)
{
    const SControlTemplate* pOk = Find(1);
    const SControlTemplate* pCancel = Find(2);
    const SControlTemplate* pHelp = Find(IDC_HELP_BUTTON);
    // Presence is compared with the flag, so a button that should not be there fails just like one
    // that is missing.
    EXPECT_EQ(pOk != nullptr, GetParam().bOk);
    EXPECT_EQ(pCancel != nullptr, GetParam().bCancel);
    EXPECT_EQ(pHelp != nullptr, GetParam().bHelp);
    if (pOk)
    {
        EXPECT_EQ(pOk->kind, EControlKind::DefPushButton);
    }
    if (pCancel)
    {
        EXPECT_EQ(pCancel->kind, EControlKind::PushButton);
    }
    if (pHelp)
    {
        EXPECT_EQ(pHelp->kind, EControlKind::PushButton);
    }

    // The default button need not be OK: two templates are listed without OK, but only IDD_STATUS
    // may do without a default button.
    int nDefault = 0;
    for (const auto& c : m_controls)
        nDefault += c.kind == EControlKind::DefPushButton;
    EXPECT_EQ(nDefault, GetParam().nID == IDD_STATUS ? 0 : 1) << "default buttons";
}

TEST_P(DialogTemplates, EveryControlLiesInsideTheClientArea)
{
    const SRect client{0, 0, m_pTemplate->cx, m_pTemplate->cy};
    for (const auto& c : m_controls)
    {
        EXPECT_GT(c.cx, 0) << Describe(c);
        EXPECT_GT(c.cy, 0) << Describe(c);
        // Sizes are checked as given, but the position uses the closed height of a combo box, so
        // its dropped list may reach past the dialog's edge.
        EXPECT_TRUE(Inside(Shown(c), client)) << Describe(c);
    }
}

TEST_P(DialogTemplates, NothingOverlapsExceptControlsInsideTheirGroupBox)
{
    // Starting j after i compares each pair once and never a control with itself.
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        for (std::size_t j = i + 1; j < m_controls.size(); ++j)
        {
            const auto& a = m_controls[i];
            const auto& b = m_controls[j];
            const SRect ra = Shown(a), rb = Shown(b);
            if (!Overlap(ra, rb))
                continue;
            // The group box may come before or after its contents in the table, so both ways round
            // are tried. A control that crosses the frame lies inside neither way and fails.
            const bool bInGroup = (a.kind == EControlKind::GroupBox && Inside(rb, ra)) ||
                                  (b.kind == EControlKind::GroupBox && Inside(ra, rb));
            EXPECT_TRUE(bInGroup) << Describe(a) << " overlaps " << Describe(b);
        }
}

TEST_P(DialogTemplates, FocusableControlsAreTabStopsAndLabelsAreNot)
{
    // Stays set from one radio button to the next, even across labels and frames without WS_GROUP,
    // so that later buttons of a group are known not to be the first.
    bool bInRadioGroup = false;
    for (const auto& c : m_controls)
    {
        if (IsRadio(c))
        {
            // Tab reaches a radio group once, at its first button.
            const bool bFirst = (c.nStyle & WS_GROUP) != 0 || !bInRadioGroup;
            // This works in both directions: the first button must be a tab stop and the others
            // must not be. A radio button with WS_GROUP starts a new group even directly after
            // another one.
            EXPECT_EQ((c.nStyle & WS_TABSTOP) != 0, bFirst) << Describe(c);
            bInRadioGroup = true;
            continue;
        }
        // Any other control with WS_GROUP ends the radio group, so the next radio button counts as
        // a first one again.
        if (c.nStyle & WS_GROUP)
            bInRadioGroup = false;
        EXPECT_EQ((c.nStyle & WS_TABSTOP) != 0, IsFocusable(c)) << Describe(c);
    }
}

TEST_P(DialogTemplates, RadioGroupsStartWithGroupAndEndBeforeTheNextFocusableControl)
{
    // A group runs from a control with WS_GROUP to the next one; frames and labels
    // may sit inside it, other focusable controls may not.
    std::size_t nStart = 0;
    // Each pass handles the controls from nStart up to but not including nEnd, then goes on from
    // nEnd. As nEnd starts one past nStart, the loop moves forward even when the next control
    // opens a group of its own.
    while (nStart < m_controls.size())
    {
        std::size_t nEnd = nStart + 1;
        while (nEnd < m_controls.size() && !(m_controls[nEnd].nStyle & WS_GROUP))
            ++nEnd;
        int nRadios = 0;
        for (std::size_t i = nStart; i < nEnd; ++i)
            nRadios += IsRadio(m_controls[i]);
        if (nRadios > 0)
        {
            const auto& first = m_controls[nStart];
            EXPECT_TRUE(IsRadio(first)) << "radio group starts at " << Describe(first);
            // Controls at the start of the table form a group even without WS_GROUP, as nothing
            // comes before them.
            EXPECT_TRUE(first.nStyle & WS_GROUP || nStart == 0) << Describe(first);
            EXPECT_GE(nRadios, 2) << "lone radio button " << Describe(first);
            for (std::size_t i = nStart; i < nEnd; ++i)
            {
                const auto& c = m_controls[i];
                // Labels and frames may lie in the group. Any other control there would be a
                // member of it, which usually means that WS_GROUP is missing on the first control
                // after the radio buttons.
                if (IsFocusable(c))
                {
                    EXPECT_TRUE(IsRadio(c)) << Describe(c) << " inside the group of "
                                            << Describe(first);
                    EXPECT_EQ(c.kind, first.kind) << "automatic and plain mixed: " << Describe(c);
                }
            }
        }
        nStart = nEnd;
    }
}

TEST_P(DialogTemplates, AMnemonicLabelIsFollowedByTheFieldItNames)
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
    {
        const auto& c = m_controls[i];
        // Buttons, check boxes and the like carry their own mnemonic. A label or frame cannot take
        // the focus, so its mnemonic goes on to the next control in the table.
        if (IsFocusable(c) || !c.pszText || !std::strchr(c.pszText, '&'))
            continue;
        // This has to be a fatal check, because the next line reads the element after c.
        ASSERT_LT(i + 1, m_controls.size()) << Describe(c);
        const auto& next = m_controls[i + 1];
        EXPECT_TRUE(IsFocusable(next) && (next.nStyle & WS_TABSTOP))
            << Describe(c) << " is followed by " << Describe(next);
    }
}

TEST_P(DialogTemplates, DesignedLayoutsUseTheUsualSizesAndShowTheirWholeTexts)
{
    // Templates whose positions were not designed here skip these size rules, but the other tests
    // still apply to them.
    if (!GetParam().bDesigned)
        GTEST_SKIP() << "positions given with the dialog";
    for (const auto& c : m_controls)
    {
        const std::string strText = c.pszText ? c.pszText : "";
        switch (c.kind)
        {
        case EControlKind::PushButton:
        case EControlKind::DefPushButton:
            EXPECT_EQ(c.cy, 14) << Describe(c);
            // The button must be 8 units wider than its text: "Cancel" is estimated at 23.5, so it
            // needs at least 31.5.
            EXPECT_LE(TextWidth(strText) + 8, c.cx) << Describe(c);
            break;
        case EControlKind::CheckBox:
        case EControlKind::AutoCheckBox:
        case EControlKind::RadioButton:
        case EControlKind::AutoRadioButton:
            EXPECT_EQ(c.cy, 10) << Describe(c);
            // The 12 units beyond the text leave room for the box or circle beside it.
            EXPECT_LE(TextWidth(strText) + 12, c.cx) << Describe(c);
            break;
        case EControlKind::Edit:
            EXPECT_EQ(c.cy, 12) << Describe(c);
            break;
        case EControlKind::ComboBox:
            // For a combo box cy is the dropped height, so this asks for room for the list and not
            // for a tall field.
            EXPECT_GE(c.cy, 48) << "dropped height of " << Describe(c);
            break;
        case EControlKind::GroupBox:
            EXPECT_LE(TextWidth(strText) + 10, c.cx) << Describe(c);
            break;
        case EControlKind::Static:
        {
            if (c.nStyle & SS_BLACKRECT)
                break;
            const auto lines = Lines(c.pszText);
            // Each row of text takes 8 units and a partial row does not count: a cy of 20 gives 2
            // rows.
            const int nRows = c.cy / 8;
            EXPECT_GE(nRows, 1) << Describe(c);
            double dTotal = 0;
            for (const auto& line : lines)
                dTotal += TextWidth(line);
            // A text with its own line breaks needs a row for each line, and each line must fit
            // without wrapping. A text without breaks may wrap: with cx 100 and 3 rows it may be
            // 0.8 * 100 * 3 = 240 units wide.
            if (lines.size() > 1)
            {
                EXPECT_GE(nRows, static_cast<int>(lines.size())) << Describe(c);
                for (const auto& line : lines)
                {
                    EXPECT_LE(TextWidth(line), c.cx) << Describe(c);
                }
            }
            else
            {
                // Wrapped text loses some width at each line end.
                EXPECT_LE(dTotal, nRows == 1 ? c.cx : 0.8 * c.cx * nRows) << Describe(c);
            }
            break;
        }
        case EControlKind::ListBox:
            EXPECT_GE(c.cy, 40) << Describe(c);
            break;
        }
    }
}

TEST(DialogTemplateItems, TheScheduleEventListsHoldTheirItemsInOrder)
{
    const SDialogTemplate* pTemplate = FindDialogTemplate(IDD_SCHEDULE_EVENT);
    ASSERT_NE(pTemplate, nullptr);
    // Collects the item texts of the control with this id, reading each list up to its null end. A
    // control without items, or an unknown id, gives an empty result, which the comparisons below
    // then report.
    auto items = [&](unsigned nID) {
        std::vector<std::string> result;
        for (std::size_t i = 0; i < pTemplate->nControls; ++i)
            if (pTemplate->pControls[i].nID == nID && pTemplate->pControls[i].ppszItems)
                for (const char* const* pp = pTemplate->pControls[i].ppszItems; *pp; ++pp)
                    result.emplace_back(*pp);
        return result;
    };
    EXPECT_EQ(items(IDC_EVENT_TIMING), (std::vector<std::string>{"Yearly", "Monthly", "Weekly",
                                                                  "Daily", "Hourly", "Custom"}));
    // For the months only the count and both ends are compared, so a wrong order in between would
    // not be noticed here.
    EXPECT_EQ(items(IDC_EVENT_MONTH).size(), 12u);
    EXPECT_EQ(items(IDC_EVENT_MONTH).front(), "Jan");
    EXPECT_EQ(items(IDC_EVENT_MONTH).back(), "Dec");
    EXPECT_EQ(items(IDC_EVENT_DAY), (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri",
                                                               "Sat", "Sun"}));
}

INSTANTIATE_TEST_SUITE_P(All, DialogTemplates, testing::ValuesIn(s_expected),
                         [](const testing::TestParamInfo<SExpectedTemplate>& info) {
                             // Test names may hold only letters, digits and underscores, so other
                             // characters are replaced: row 102 becomes "T102_local_remote". The
                             // number in front keeps names apart even if two descriptions turn out
                             // alike.
                             std::string strName = "T" + std::to_string(info.param.nID) + "_";
                             for (const char* p = info.param.pszName; *p; ++p)
                                 strName += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return strName;
                         });
} // namespace
