// Edit fields: how much text they take, and their selection.
#include "platform/Dialog.h"

#include "platform/ControlModelTemplates.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace test_templates;

namespace
{
enum : unsigned
{
    ID_NARROW = 501, // 24 units, no scrolling
    ID_WIDE = 502,   // 24 units, scrolls
    ID_COMBO = 503,  // combo box, 48 units, no scrolling
    ID_CODE = 504,   // no scrolling, upper case
};

// Each field is there for one rule: with and without ES_AUTOHSCROLL, a combo box, and upper case.
// OK is the only control without text to edit, which the selection test uses to provoke an error.
const SControlTemplate s_controls[] = {
    {EControlKind::Edit, ID_NARROW, "", 5, 5, 24, 12, WS_TABSTOP},
    {EControlKind::Edit, ID_WIDE, "", 5, 20, 24, 12, WS_TABSTOP | ES_AUTOHSCROLL},
    {EControlKind::ComboBox, ID_COMBO, "", 5, 35, 48, 60, WS_TABSTOP | CBS_DROPDOWN},
    {EControlKind::Edit, ID_CODE, "", 5, 50, 24, 12, WS_TABSTOP | ES_UPPERCASE},
    {EControlKind::DefPushButton, IDOK, "OK", 60, 5, 40, 14, WS_TABSTOP},
};
// std::size keeps the count in step with the table when a control is added.
const SDialogTemplate s_template = {9501, "Fields", 110, 70, "MS Sans Serif", 8, s_controls, std::size(s_controls)};

class EditFieldTest : public ::testing::Test
{
protected:
    EditFieldTest() { m_dlg.StartModal(); }
    CControl& Control(unsigned nID) { return m_dlg.GetControl(nID); }
    CDialog m_dlg{s_template};
};

struct SFitCase
{
    const char* pszName;
    unsigned nID;
    const char* pszTyped;
    // What the field should hold afterwards, counted from the front of pszTyped.
    const char* pszKept;
};

TEST_F(EditFieldTest, AFieldWithoutScrollingTakesOnlyWhatFitsItsWidth)
{
    // Without a window the average character is 4 units wide: 24 units less the
    // borders hold 5, the combo box's 48 less borders and button hold 8.
    const SFitCase cases[] = {
        {"short text is kept", ID_NARROW, "12", "12"},
        {"exactly full", ID_NARROW, "12345", "12345"},
        {"the rest is dropped", ID_NARROW, "1234567", "12345"},
        {"a scrolling field takes all", ID_WIDE, "QUELLSCN /ALL /REPORT", "QUELLSCN /ALL /REPORT"},
        {"a combo box's edit part", ID_COMBO, "SUPERVISOR,ADMIN", "SUPERVIS"},
        {"upper case before measuring", ID_CODE, "abcdefg", "ABCDE"},
    };
    // The cases share one dialog, so a field still holds the text of the case before. "1234567" is
    // typed over "12345": the field is full, and the added "67" is dropped.
    for (const SFitCase& c : cases)
    {
        m_dlg.Type(c.nID, c.pszTyped);
        EXPECT_EQ(Control(c.nID).GetText(), c.pszKept) << c.pszName;
    }
}

TEST_F(EditFieldTest, TheWindowsMeasureDecidesWhatFits)
{
    // As the adapter measures: here a "W" is three times as wide as any other character.
    m_dlg.SetTextFit([](const CControl& control, const std::string& strText) {
        // The measure returns how many leading characters fit. With a width of 24, twelve "i" at 2
        // units use it up exactly and still fit, since only a negative rest stops the loop; a
        // thirteenth would not. Four "W" at 6 units fill it just the same.
        int nRoom = control.GetTemplate().cx;
        std::size_t nFit = 0;
        for (char ch : strText)
        {
            nRoom -= ch == 'W' ? 6 : 2;
            if (nRoom < 0)
                break;
            ++nFit;
        }
        return nFit;
    });
    m_dlg.Type(ID_NARROW, "iiiiiiiiiiiiiiiii");
    EXPECT_EQ(Control(ID_NARROW).GetText(), "iiiiiiiiiiii");
    m_dlg.Type(ID_NARROW, "WWWWWWWW");
    EXPECT_EQ(Control(ID_NARROW).GetText(), "WWWW");
    // Width holds back only what the user types; SetText stores its text whole.
    Control(ID_NARROW).SetText("set by the program, whole");
    EXPECT_EQ(Control(ID_NARROW).GetText(), "set by the program, whole") << "the program's text is not cut";
}

struct SEditCase
{
    const char* pszName;
    unsigned nID;
    std::size_t nLimit;  // 0: none
    // A bare pointer that owns nothing. Two cases point into strLong, which therefore has to be
    // declared before the table and outlive it.
    const char* pszOld;  // as the program or the file put it there
    std::string strTyped; // the field's text after the user's edit
    std::string strKept;
    // Zero-based position. The test expects a selection that starts and ends here, so nothing is
    // left selected after an edit.
    int nCaret; // after what was inserted
};

// Zero repetitions give an empty string.
std::string Repeat(const std::string& strPiece, std::size_t nTimes)
{
    std::string strText;
    for (std::size_t n = 0; n < nTimes; ++n)
        strText += strPiece;
    return strText;
}

TEST_F(EditFieldTest, ALimitRefusesGrowthButNeverShortensTheTextAlreadyThere)
{
    // 300 characters, every one told apart by its place: 30 runs of "0123456789".
    const std::string strLong = Repeat("0123456789", 30);
    // Leaves out index 150, a "0" between "9" and "1". Because the neighbours differ, comparing
    // old and new text can find only this one place for the deletion, and the caret must end at
    // 150.
    const std::string strLongLess = strLong.substr(0, 150) + strLong.substr(151);
    // Without a window the narrow field shows 5 characters, the combo box 8.
    const SEditCase cases[] = {
        {"one character deleted from a text over the limit", ID_WIDE, 256, strLong.c_str(), strLongLess,
         strLongLess, 150},
        {"the last character deleted", ID_WIDE, 256, strLong.c_str(), strLong.substr(0, 299),
         strLong.substr(0, 299), 299},
        {"typing into a text over the limit inserts nothing", ID_WIDE, 4, "ABCDEF", "ABCxDEF", "ABCDEF", 3},
        {"replacing in a text over the limit keeps the rest and fills up to it", ID_WIDE, 4, "ABCDEF", "AxyzF",
         "AxyF", 3},
        {"a paste is cut to what the limit leaves", ID_WIDE, 8, "SUPER", "SUPERVISOR", "SUPERVIS", 8},
        {"a paste in the middle is cut, the end stays", ID_WIDE, 6, "ABEF", "ABcdxyEF", "ABcdEF", 4},
        {"a whole new text is cut to the limit", ID_WIDE, 2, "12", "123", "12", 2},
        {"a name wider than its field stays whole when typed into", ID_COMBO, 0, "QVERYLONGTABLENAME",
         "QVERYLONGTABLENAMEX", "QVERYLONGTABLENAME", 18},
        {"a name wider than its field loses only what is deleted", ID_COMBO, 0, "QVERYLONGTABLENAME",
         "QVERYLONGTABLENAM", "QVERYLONGTABLENAM", 17},
        {"the width cuts a paste to what shows", ID_NARROW, 0, "12", "12345678", "12345", 5},
        {"upper case turns only what is typed", ID_CODE, 0, "ab", "abc", "abC", 3},
        {"typed over a selection of all", ID_CODE, 0, "49", "50", "50", 2},
    };
    // The old and the new text are compared: what they share at the front and at the end stays,
    // and only the middle counts as typed. For "ABEF" turned into "ABcdxyEF" with a limit of 6,
    // the four kept characters leave room for two, giving "ABcdEF" with the caret at 4. For
    // "ABCDEF" and "ABCxDEF" with a limit of 4, the six kept ones leave no room, so nothing is
    // inserted.
    for (const SEditCase& c : cases)
    {
        CControl& field = Control(c.nID);
        // Set in each case, also when it is 0, because the fields are shared and a limit would
        // otherwise carry over. It comes before SetText, which may still store a text longer than
        // the limit.
        field.LimitText(c.nLimit);
        field.SetText(c.pszOld);
        m_dlg.Type(c.nID, c.strTyped);
        EXPECT_EQ(field.GetText(), c.strKept) << c.pszName;
        EXPECT_EQ(field.GetEditSel(), (SEditSel{c.nCaret, c.nCaret})) << c.pszName;
    }
}

TEST_F(EditFieldTest, RefusedCharactersAreDroppedFromWhatIsTypedOnly)
{
    CControl& field = Control(ID_WIDE);
    field.RefuseChars(";");
    field.SetText("read;from;file");
    // Only ";x" is new compared with the text already there. Its semicolon is dropped and the "x"
    // is kept, while the two semicolons the program stored stay.
    m_dlg.Type(ID_WIDE, "read;from;file;x");
    EXPECT_EQ(field.GetText(), "read;from;filex");
}

TEST_F(EditFieldTest, SelectionIsSetAndReadWithinTheText)
{
    CControl& wide = Control(ID_WIDE);
    wide.SetText("NQUELLSC");
    // An end of -1 means the end of the text, here 8.
    wide.SetEditSel(0, -1);
    EXPECT_EQ(wide.GetEditSel(), (SEditSel{0, 8}));
    wide.SetEditSel(6, 2);
    EXPECT_EQ(wide.GetEditSel(), (SEditSel{2, 6})) << "ends given either way round";
    // The selection was {2, 6}; both ends are held to the new length of 2, which leaves a bare
    // caret behind the text.
    wide.SetText("NQ");
    EXPECT_EQ(wide.GetEditSel(), (SEditSel{2, 2})) << "a shorter text pulls the selection in";
    EXPECT_THROW(Control(IDOK).SetEditSel(0, -1), std::logic_error);
}

TEST_F(EditFieldTest, SettingTheSameSelectionAgainStillReachesTheWindow)
{
    CControl& wide = Control(ID_WIDE);
    wide.SetEditSel(0, -1);
    wide.ClearChanges();
    // Same range as before, yet the change must be flagged again: comparing with the stored range
    // and skipping equal ones would break this.
    wide.SetEditSel(0, -1);
    EXPECT_TRUE(wide.GetChanges() & CHANGED_EDIT_SEL);
    wide.ClearChanges();
    m_dlg.SelectText(ID_WIDE, 0, 0);
    EXPECT_EQ(wide.GetChanges(), 0u) << "the user's own selection is the window's already";
}

// A field whose check fails comes back with its text selected.
class CHourDlg : public CDialog
{
public:
    CHourDlg() : CDialog(s_main) {}
    // Accepts 0 to 23, so the "25" typed below is refused.
    void DoDataExchange(CDataExchange& dx) override { ExchangeInt(dx, ID_HOUR, m_nHour, 0, 23); }
    int m_nHour = 0;
};

TEST(EditFieldCheck, AFailedCheckSelectsTheFieldsText)
{
    CScriptedMessageBox boxes;
    // One answer for the one box that the failed check shows.
    boxes.Answer(IDOK);
    CHourDlg dlg;
    dlg.StartModal();
    dlg.Type(ID_HOUR, "25");
    dlg.Click(IDOK);
    ASSERT_FALSE(dlg.IsEnded());
    EXPECT_EQ(boxes.m_boxes.size(), 1u);
    // The click had moved the focus to OK, so the failed check has to bring it back to the field
    // as well as select both characters of "25".
    EXPECT_EQ(dlg.GetFocusID(), ID_HOUR);
    EXPECT_EQ(dlg.GetControl(ID_HOUR).GetEditSel(), (SEditSel{0, 2}));
}
} // namespace
