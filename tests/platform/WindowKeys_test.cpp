// The keys a window takes itself: Tab, mnemonics and F1.
#include "platform/Dialog.h"

#include "support/HelpRecorder.h"
#include "platform/MessageBox.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
enum : unsigned
{
    ID_NAME = 401,   // after "&Name:"
    ID_NOTE = 402,   // after "N&ote:"
    ID_SECRET = 403, // hidden, after "&Secret:"
    ID_DAILY = 404,  // automatic radio buttons in the frame "&Kind"
    ID_WEEKLY = 405,
    ID_HOLD = 406,   // "&Hold": shares H with "&Help"
    ID_AUTO = 407,   // automatic check box
    ID_ZAP = 408,    // disabled
    ID_AMP = 409,    // "Fish && Chips": no mnemonic
};

constexpr unsigned TAB = WS_TABSTOP;
constexpr unsigned GRP = WS_GROUP;

// The order matters: Tab follows it, and a label or frame passes its mnemonic to the control that
// comes after it. Moving a row therefore changes what the tests below expect.
const SControlTemplate s_controls[] = {
    {EControlKind::Static, IDC_STATIC, "&Name:", 5, 7, 30, 8, 0},
    {EControlKind::Edit, ID_NAME, "", 40, 5, 80, 12, GRP | TAB | ES_AUTOHSCROLL},
    {EControlKind::Static, IDC_STATIC, "N&ote:", 5, 23, 30, 8, 0},
    {EControlKind::Edit, ID_NOTE, "", 40, 21, 80, 12, TAB | ES_AUTOHSCROLL},
    {EControlKind::Static, IDC_STATIC, "&Secret:", 5, 39, 30, 8, 0},
    {EControlKind::Edit, ID_SECRET, "", 40, 37, 80, 12, TAB | WS_HIDDEN},
    {EControlKind::GroupBox, IDC_STATIC, "&Kind", 5, 52, 115, 26, 0},
    {EControlKind::AutoRadioButton, ID_DAILY, "&Daily", 10, 62, 40, 10, GRP | TAB},
    {EControlKind::AutoRadioButton, ID_WEEKLY, "&Weekly", 60, 62, 40, 10, 0},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "&Help", 130, 5, 40, 14, GRP | TAB},
    {EControlKind::PushButton, ID_HOLD, "&Hold", 130, 23, 40, 14, TAB},
    {EControlKind::AutoCheckBox, ID_AUTO, "&Auto", 130, 41, 40, 10, TAB},
    {EControlKind::PushButton, ID_ZAP, "&Zap", 130, 55, 40, 14, TAB | WS_DISABLED},
    {EControlKind::PushButton, ID_AMP, "Fish && Chips", 130, 73, 40, 14, TAB},
    {EControlKind::DefPushButton, IDOK, "OK", 175, 5, 40, 14, GRP | TAB},
    {EControlKind::PushButton, IDCANCEL, "Cancel", 175, 23, 40, 14, TAB},
};
constexpr unsigned ID_TEMPLATE = 9401;
const SDialogTemplate s_template = {ID_TEMPLATE, "Keys", 220, 90, "MS Sans Serif", 8, s_controls,
                                    std::size(s_controls)};

// Records the clicks; the focus notifications are left out.
class CKeysDlg : public CDialog
{
public:
    // The base class keeps to the template given here, which is static and outlives each dialog.
    CKeysDlg() : CDialog(s_template) {}

    std::vector<unsigned> m_clicked;

    bool OnNotify(ENotify eNotify, unsigned nID) override
    {
        if (eNotify == ENotify::Clicked)
            m_clicked.push_back(nID);
        // The click is recorded first and then handled as usual, so Help still opens the help.
        return CDialog::OnNotify(eNotify, nID);
    }
};

class WindowKeysTest : public ::testing::Test
{
protected:
    WindowKeysTest()
    {
        // The dialog is started before the texts are set, and the focus is then on the first
        // field, where the tests begin.
        m_dlg.StartModal();
        m_dlg.GetControl(ID_NAME).SetText("Server one");
        m_dlg.GetControl(ID_NOTE).SetText("weekly scan");
    }

    SEditSel Sel(unsigned nID) { return m_dlg.GetControl(nID).GetEditSel(); }

    CKeysDlg m_dlg;
    CHelpRecorder m_help;
};

// "weekly scan" is 11 characters long, so this is the whole text of ID_NOTE as the fixture fills
// it.
const SEditSel ALL_OF_NOTE{0, 11};

TEST_F(WindowKeysTest, TabGoesRoundTheTabStopsThatCanTakeTheFocusAndSelectsAFieldsText)
{
    ASSERT_EQ(m_dlg.GetFocusID(), ID_NAME);
    std::vector<unsigned> visited;
    // Nine controls can be reached, so nine presses go once round and end on ID_NAME, where they
    // began.
    for (int n = 0; n < 9; ++n)
    {
        m_dlg.PressTab();
        visited.push_back(m_dlg.GetFocusID());
    }
    // The hidden field, the second radio button (no tab stop) and the disabled button are passed over.
    EXPECT_EQ(visited, (std::vector<unsigned>{ID_NOTE, ID_DAILY, IDC_HELP_BUTTON, ID_HOLD, ID_AUTO, ID_AMP, IDOK,
                                              IDCANCEL, ID_NAME}));
    // Moving the focus with Tab must not press the buttons it passes.
    EXPECT_TRUE(m_dlg.m_clicked.empty());

    // Backwards from the first field wraps to the last button. The seven presses after that go
    // over OK, the chips button, Auto, Hold, Help and Daily to the note field.
    m_dlg.PressTab(true);
    EXPECT_EQ(m_dlg.GetFocusID(), IDCANCEL);
    m_dlg.PressTab(true);
    m_dlg.PressTab(true);
    m_dlg.PressTab(true);
    m_dlg.PressTab(true);
    m_dlg.PressTab(true);
    m_dlg.PressTab(true);
    m_dlg.PressTab(true);
    EXPECT_EQ(m_dlg.GetFocusID(), ID_NOTE);
    EXPECT_EQ(Sel(ID_NOTE), ALL_OF_NOTE);
}

TEST_F(WindowKeysTest, TabIntoRadioButtonsLandsOnTheCheckedOneWhenItCanTakeTheFocus)
{
    // Weekly has no tab stop of its own, so Tab can land on it just because it is the checked
    // button of its group.
    m_dlg.CheckRadioButton(ID_DAILY, ID_WEEKLY, ID_WEEKLY);
    m_dlg.SetFocus(ID_NOTE);
    m_dlg.PressTab();
    EXPECT_EQ(m_dlg.GetFocusID(), ID_WEEKLY) << "the checked one, though Daily is the tab stop";
    m_dlg.PressTab();
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_HELP_BUTTON);
    m_dlg.PressTab(true);
    EXPECT_EQ(m_dlg.GetFocusID(), ID_WEEKLY) << "backwards too";
    m_dlg.PressTab(true);
    // The group counts as one stop: from Weekly, Tab backwards must leave it and not stop at
    // Daily, its tab stop.
    EXPECT_EQ(m_dlg.GetFocusID(), ID_NOTE) << "and out past Daily";

    // A checked button that cannot take the focus: the tab stop takes it.
    m_dlg.GetControl(ID_WEEKLY).Enable(false);
    m_dlg.PressTab();
    EXPECT_EQ(m_dlg.GetFocusID(), ID_DAILY);
    // The focus went to Daily while Weekly stays checked, so focus and check are separate here.
    EXPECT_EQ(m_dlg.GetControl(ID_WEEKLY).GetCheck(), 1) << "Tab checks nothing";
    EXPECT_TRUE(m_dlg.m_clicked.empty());
}

TEST_F(WindowKeysTest, AClickIntoAFieldLeavesItsSelectionWhereTheUserPutsIt)
{
    // MoveFocus stands for the click, and the selection stays empty, where Tab would have selected
    // all the text.
    m_dlg.MoveFocus(ID_NOTE);
    EXPECT_EQ(Sel(ID_NOTE), (SEditSel{0, 0}));
    // The ends are given backwards, as when dragging to the left, and come back in order.
    m_dlg.SelectText(ID_NOTE, 7, 3);
    EXPECT_EQ(Sel(ID_NOTE), (SEditSel{3, 7}));
    m_dlg.Type(ID_NOTE, "daily");
    // The caret at 5 is the end of "daily" alone, so Type replaces the whole text. Replacing just
    // the selected characters 3 to 7 would have left it at 8.
    EXPECT_EQ(Sel(ID_NOTE), (SEditSel{5, 5})) << "typing leaves the caret after the text";
}

TEST_F(WindowKeysTest, ALabelsMnemonicGivesTheFocusToItsFieldWithTheTextSelected)
{
    // The label reads "N&ote:", so the key is its second letter. Upper and lower case count the
    // same, as "K" and the "w" and "h" used further on show.
    EXPECT_TRUE(m_dlg.PressMnemonic('o'));
    EXPECT_EQ(m_dlg.GetFocusID(), ID_NOTE);
    EXPECT_EQ(Sel(ID_NOTE), ALL_OF_NOTE);
    EXPECT_TRUE(m_dlg.PressMnemonic('K')) << "a frame's mnemonic goes to the first control in it";
    EXPECT_EQ(m_dlg.GetFocusID(), ID_DAILY);
    EXPECT_TRUE(m_dlg.m_clicked.empty());
}

TEST_F(WindowKeysTest, AButtonsOwnMnemonicClicksIt)
{
    EXPECT_TRUE(m_dlg.PressMnemonic('A'));
    EXPECT_EQ(m_dlg.GetControl(ID_AUTO).GetCheck(), 1);
    EXPECT_TRUE(m_dlg.PressMnemonic('w'));
    EXPECT_EQ(m_dlg.GetControl(ID_WEEKLY).GetCheck(), 1);
    EXPECT_EQ(m_dlg.m_clicked, (std::vector<unsigned>{ID_AUTO, ID_WEEKLY}));
    // A click by mnemonic also moves the focus to the button.
    EXPECT_EQ(m_dlg.GetFocusID(), ID_WEEKLY);
}

TEST_F(WindowKeysTest, TwoControlsSharingAMnemonicTakeTheFocusInTurnWithoutAClick)
{
    std::vector<unsigned> visited;
    // The third press shows the turn going round: Help, Hold, then Help again.
    for (int n = 0; n < 3; ++n)
    {
        EXPECT_TRUE(m_dlg.PressMnemonic('h'));
        visited.push_back(m_dlg.GetFocusID());
    }
    EXPECT_EQ(visited, (std::vector<unsigned>{IDC_HELP_BUTTON, ID_HOLD, IDC_HELP_BUTTON}));
    EXPECT_TRUE(m_dlg.m_clicked.empty());
    EXPECT_TRUE(m_help.m_requests.empty());

    // A disabled control no longer counts as sharing the key. Help is then its single owner, and a
    // press clicks it where before it would just have moved the focus.
    m_dlg.GetControl(ID_HOLD).Enable(false);
    EXPECT_TRUE(m_dlg.PressMnemonic('H'));
    EXPECT_EQ(m_dlg.m_clicked, std::vector<unsigned>{IDC_HELP_BUTTON}) << "alone again, Help is pressed";
}

TEST_F(WindowKeysTest, KeysThatNoControlCanTakeAreLeftToTheMenuBar)
{
    struct SCase
    {
        const char* pszName;
        char chKey;
    };
    const SCase cases[] = {
        {"no such mnemonic", 'Q'}, {"disabled button", 'Z'}, {"label of a hidden field", 'S'},
        {"a doubled ampersand is no mnemonic", 'C'}, {"a field's text is no mnemonic", 'E'},
    };
    // The ampersand in a field's text is plain content typed by the user, so "E" must not find
    // this field.
    m_dlg.GetControl(ID_NAME).SetText("&Edit");
    for (const SCase& c : cases)
    {
        EXPECT_FALSE(m_dlg.PressMnemonic(c.chKey)) << c.pszName;
        // A key that is not taken must leave the focus alone too, since the menu bar gets it next.
        EXPECT_EQ(m_dlg.GetFocusID(), ID_NAME) << c.pszName;
    }
    EXPECT_TRUE(m_dlg.m_clicked.empty());
}

TEST_F(WindowKeysTest, F1AndTheHelpButtonShowTheDialogsHelp)
{
    m_dlg.PressF1();
    m_dlg.Click(IDC_HELP_BUTTON);
    // Both ways ask for the same topic, the template's number added to the base for resources, so
    // the recorder must hold two equal requests.
    const CHelpRecorder::SRequest request{CHelpRecorder::EKind::Context, HID_BASE_RESOURCE + ID_TEMPLATE};
    EXPECT_EQ(m_help.m_requests, (std::vector<CHelpRecorder::SRequest>{request, request}));
    EXPECT_FALSE(m_dlg.IsEnded());
}

// Every mnemonic of every template, with all its controls enabled and shown,
// lands on a control: a label's on the field after it, and shared ones in turn.
class CAllEnabled : public CWindowModel
{
public:
    // Controls that a template starts hidden or disabled would be passed over, so they are all
    // shown and enabled to bring out the clashes that can arise later.
    explicit CAllEnabled(const SDialogTemplate& tmpl) : CWindowModel(tmpl)
    {
        CreateControls();
        for (const auto& pControl : GetControls())
        {
            pControl->Enable(true);
            pControl->Show(true);
        }
    }
    // Clicks are noted and go no further, so no action behind a button runs.
    bool OnNotify(ENotify eNotify, unsigned nID) override
    {
        if (eNotify == ENotify::Clicked)
            m_nClicked = nID;
        return true;
    }
    unsigned m_nClicked = 0;
};

TEST(WindowKeys, EveryMnemonicOfEveryTemplateReachesAControl)
{
    std::size_t nCount = 0;
    const SDialogTemplate* const* ppTemplates = AllDialogTemplates(nCount);
    for (std::size_t n = 0; n < nCount; ++n)
    {
        const SDialogTemplate& tmpl = *ppTemplates[n];
        // Counts the controls that carry each mnemonic, which is also the number of presses needed
        // to reach them all.
        std::map<char, int> owners;
        {
            CAllEnabled probe(tmpl);
            for (const auto& pControl : probe.GetControls())
                if (char ch = pControl->GetMnemonic())
                    ++owners[ch];
        }
        for (const auto& [ch, nOwners] : owners)
        {
            // A new window for each mnemonic, so that the focus and clicks left by the one before
            // cannot affect the turn.
            CAllEnabled wnd(tmpl);
            std::set<unsigned> reached;
            for (int nPress = 0; nPress < nOwners; ++nPress)
            {
                ASSERT_TRUE(wnd.PressMnemonic(ch)) << "template " << tmpl.nID << ", mnemonic " << ch;
                // A mnemonic with one owner may click it, and then the click tells which control
                // was reached. A shared one just moves the focus, so m_nClicked stays 0 and the
                // focus tells.
                reached.insert(wnd.m_nClicked ? wnd.m_nClicked : wnd.GetFocusID());
            }
            EXPECT_NE(wnd.GetFocusID(), 0u) << "template " << tmpl.nID << ", mnemonic " << ch;
            // Two owners, such as "&Help" and "&Hold", need two different numbers after two
            // presses. A smaller set means that one control took the key twice and another was
            // never reached.
            EXPECT_EQ(reached.size(), static_cast<std::size_t>(nOwners))
                << "template " << tmpl.nID << ", mnemonic " << ch << ": shared ones each in turn";
        }
    }
}
} // namespace
