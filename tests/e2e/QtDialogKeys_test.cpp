// A dialog's keys and fields as the user meets them in the widgets: F1, mnemonics,
// Tab, the selection a handler sets, and fields that take only what fits.
#include "platform/Dialog.h"
#include "support/HelpRecorder.h"
#include "platform/MessageBox.h"
#include "qt/QtEditPart.h"
#include "qt/QtWindowWidget.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
enum : unsigned
{
    IDC_CODE = 701,   // narrow, no scrolling
    IDC_TITLE = 702,  // scrolls
    IDC_SELECT = 703, // its handler puts the focus on the title, text selected
    IDC_HOLD = 704,   // "&Hold" shares H with "&Help"
};

constexpr unsigned TAB = WS_TABSTOP;

// The order of the entries matters. A label stands right before the field its mnemonic leads to,
// so Alt+T, the letter of "&Title:", ends up in IDC_TITLE, and Tab goes from IDC_CODE to
// IDC_TITLE. The two labels share IDC_STATIC, so an ID does not tell them apart.
const SControlTemplate s_controls[] = {
    {EControlKind::Static, IDC_STATIC, "&Code:", 4, 6, 24, 8, 0},
    {EControlKind::Edit, IDC_CODE, "", 30, 4, 24, 12, TAB | WS_GROUP},
    {EControlKind::Static, IDC_STATIC, "&Title:", 4, 22, 24, 8, 0},
    {EControlKind::Edit, IDC_TITLE, "", 30, 20, 90, 12, TAB | ES_AUTOHSCROLL},
    {EControlKind::PushButton, IDC_SELECT, "&Select", 130, 4, 40, 14, TAB | WS_GROUP},
    {EControlKind::PushButton, IDC_HELP_BUTTON, "&Help", 130, 20, 40, 14, TAB},
    {EControlKind::PushButton, IDC_HOLD, "&Hold", 130, 36, 40, 14, TAB},
    {EControlKind::DefPushButton, IDOK, "OK", 176, 4, 40, 14, TAB | WS_GROUP},
    {EControlKind::PushButton, IDCANCEL, "Cancel", 176, 20, 40, 14, TAB},
};
// Added to HID_BASE_RESOURCE, this makes the help context that F1 is expected to ask for.
constexpr unsigned ID_TEMPLATE = 9701;
const SDialogTemplate s_template = {ID_TEMPLATE, "Keys", 222, 56, "MS Sans Serif", 8, s_controls,
                                    std::size(s_controls)};

class CKeysDlg : public CDialog
{
public:
    CKeysDlg() : CDialog(s_template) {}
    // The IDs of clicked buttons in the order of their notifications. An empty list after a key
    // means that the key moved the focus at most and pressed nothing.
    std::vector<unsigned> m_clicked;

    bool OnNotify(ENotify eNotify, unsigned nID) override
    {
        // Recorded before any handling, so that clicks passed on to CDialog are in the list too.
        if (eNotify == ENotify::Clicked)
            m_clicked.push_back(nID);
        if (eNotify == ENotify::Clicked && nID == IDC_SELECT)
        {
            // The focus moves first and the selection is set after it, so that the handler's
            // choice is the last word. The range 0 to -1 stands for the whole text.
            SetFocus(IDC_TITLE);
            GetControl(IDC_TITLE).SetEditSel(0, -1);
            return true;
        }
        return CDialog::OnNotify(eNotify, nID);
    }
};

class CQtDialogKeysTest : public ::testing::Test
{
protected:
    // The model comes first: the dialog is started and its title filled before the widget is built
    // from it, so the widget begins with "Nightly scan". The focus is taken over last, because
    // QApplication has no focus widget until one of its windows is active.
    void SetUp() override
    {
        m_dlg.StartModal();
        m_dlg.GetControl(IDC_TITLE).SetText("Nightly scan");
        m_pWidget = std::make_unique<CQtWindowWidget>(m_dlg);
        m_pWidget->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWidget.get()));
        m_pWidget->FocusFromModel();
    }

    // Gives null when the control's widget is not a T, so a wrong ID or type shows up as a failed
    // comparison or a null pointer.
    template <class T>
    T* Widget(unsigned nID)
    {
        return qobject_cast<T*>(m_pWidget->GetControlWidget(nID));
    }
    QWidget* Focused() { return QApplication::focusWidget(); }
    // A key as the window system delivers it: shortcuts are looked for first.
    void Press(Qt::Key eKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The key goes to the window, not to a chosen widget, so the widget that has the focus
        // gets whatever no shortcut takes.
        QTest::keyClick(m_pWidget->windowHandle(), eKey, mods);
        // Lets work queued by the key finish before the test looks at the result.
        QApplication::processEvents();
    }

    CKeysDlg m_dlg;
    // Being a member is all the setup it needs here: the tests just read what has gathered in
    // m_requests.
    CHelpRecorder m_help;
    // Built from m_dlg, so it has to stay declared after it: members are destroyed in reverse
    // order, and the widget goes before its model.
    std::unique_ptr<CQtWindowWidget> m_pWidget;
};

TEST_F(CQtDialogKeysTest, F1AsksForTheDialogsHelpAndShiftF1DoesNot)
{
    Press(Qt::Key_F1);
    // Fatal, since the next line reads element 0.
    ASSERT_EQ(m_help.m_requests.size(), 1u);
    EXPECT_EQ(m_help.m_requests[0].nContext, HID_BASE_RESOURCE + ID_TEMPLATE);
    Press(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(m_help.m_requests.size(), 1u) << "Shift+F1 is the main window's";
    EXPECT_FALSE(m_dlg.IsEnded());
}

TEST_F(CQtDialogKeysTest, AltAndALetterPressesItsButtonAndSharedOnesTakeTurns)
{
    // Three presses show the turn going round: Help, Hold, then Help again.
    Press(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(Focused(), Widget<QPushButton>(IDC_HELP_BUTTON));
    Press(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(Focused(), Widget<QPushButton>(IDC_HOLD));
    Press(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(Focused(), Widget<QPushButton>(IDC_HELP_BUTTON));
    // A shared letter moves the focus without pressing. A press would have left an ID in
    // m_clicked, or a request from the Help button.
    EXPECT_TRUE(m_dlg.m_clicked.empty());
    EXPECT_TRUE(m_help.m_requests.empty());

    // The focus is on a button: a letter alone is a mnemonic too.
    Press(Qt::Key_S);
    EXPECT_EQ(m_dlg.m_clicked, std::vector<unsigned>{IDC_SELECT});
    // The first S ran the handler, which moved the focus into the title field. There a bare S
    // would be text, so the second press needs Alt.
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(m_dlg.m_clicked, (std::vector<unsigned>{IDC_SELECT, IDC_SELECT}));
}

// Alt and a letter asks for a mnemonic: where no control has it, the field with
// the focus does not take the letter as typed text, and the dialog beeps.
TEST_F(CQtDialogKeysTest, AltAndALetterNoControlHasIsNotTypedIntoTheField)
{
    int nBeeps = 0;
    // The handler is static and holds a reference to the local counter, so it must be emptied
    // before the test returns. Keep the checks in between to EXPECT: a failed ASSERT would leave
    // early with the handler still set.
    CQtEditPart::SetBeepHandler([&nBeeps] { ++nBeeps; });
    auto* pTitle = Widget<QLineEdit>(IDC_TITLE);
    QTest::mouseClick(pTitle, Qt::LeftButton);
    // Puts the cursor at the end with nothing selected, so that a letter wrongly let through would
    // show as added text.
    QTest::keyClick(pTitle, Qt::Key_End);
    // None of the three has a '&' before it in the template. O is the first letter of "OK", but
    // that caption marks no mnemonic. One beep each makes the 3 below.
    for (Qt::Key eKey : {Qt::Key_Q, Qt::Key_O, Qt::Key_7})
        Press(eKey, Qt::AltModifier);
    EXPECT_EQ(pTitle->text(), QStringLiteral("Nightly scan"));
    EXPECT_EQ(m_dlg.GetControl(IDC_TITLE).GetText(), "Nightly scan");
    EXPECT_EQ(Focused(), pTitle);
    EXPECT_EQ(nBeeps, 3);
    // Typed without Alt, the letter is text as ever.
    Press(Qt::Key_Q);
    EXPECT_EQ(m_dlg.GetControl(IDC_TITLE).GetText(), "Nightly scanq");
    EXPECT_EQ(nBeeps, 3);
    CQtEditPart::SetBeepHandler({});
}

TEST_F(CQtDialogKeysTest, ALabelsMnemonicAndTabSelectTheFieldsWholeText)
{
    Press(Qt::Key_T, Qt::AltModifier);
    auto* pTitle = Widget<QLineEdit>(IDC_TITLE);
    EXPECT_EQ(Focused(), pTitle);
    EXPECT_EQ(pTitle->selectedText(), QStringLiteral("Nightly scan"));

    // Leaving the field has to clear its selection first, or the check after Tab would pass on the
    // selection left by Alt+T.
    QTest::mouseClick(Widget<QLineEdit>(IDC_CODE), Qt::LeftButton);
    ASSERT_EQ(m_dlg.GetFocusID(), IDC_CODE);
    EXPECT_FALSE(pTitle->hasSelectedText());
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), pTitle);
    EXPECT_EQ(pTitle->selectedText(), QStringLiteral("Nightly scan"));
    // The model has to agree with the widget: "Nightly scan" is 7 + 1 + 4 = 12 characters, so the
    // selection runs from 0 to 12.
    EXPECT_EQ(m_dlg.GetControl(IDC_TITLE).GetEditSel(), (SEditSel{0, 12}));
}

TEST_F(CQtDialogKeysTest, AHandlerPutsTheFocusOnAFieldWithItsTextSelected)
{
    // The click goes from the widget to the model's OnNotify, whose SetFocus and SetEditSel have
    // to come back to the title's widget.
    QTest::mouseClick(Widget<QPushButton>(IDC_SELECT), Qt::LeftButton);
    QApplication::processEvents();
    auto* pTitle = Widget<QLineEdit>(IDC_TITLE);
    EXPECT_EQ(Focused(), pTitle);
    EXPECT_EQ(pTitle->selectedText(), QStringLiteral("Nightly scan"));

    // Typing replaces the selected text, as the user expects.
    QTest::keyClicks(pTitle, QStringLiteral("Weekly"));
    EXPECT_EQ(m_dlg.GetControl(IDC_TITLE).GetText(), "Weekly");
}

TEST_F(CQtDialogKeysTest, AFieldWithoutScrollingTakesOnlyWhatItsWidthShows)
{
    auto* pCode = Widget<QLineEdit>(IDC_CODE);
    QTest::mouseClick(pCode, Qt::LeftButton);
    const QString strTyped = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    QTest::keyClicks(pCode, strTyped);
    const QString strKept = pCode->text();
    // How many letters fit depends on the font, so the test asks for some but not all instead of a
    // fixed number.
    EXPECT_LT(strKept.size(), strTyped.size());
    EXPECT_GT(strKept.size(), 0);
    EXPECT_EQ(m_dlg.GetControl(IDC_CODE).GetText(), strKept.toStdString());
    EXPECT_LE(pCode->fontMetrics().horizontalAdvance(strKept), pCode->width()) << "what is kept shows whole";

    // Narrow letters: more of them fit. A paste is cut the same way.
    pCode->selectAll();
    // The paste replaces the selected W's, so the field starts from empty again.
    QApplication::clipboard()->setText(QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"));
    pCode->paste();
    const QString strPasted = pCode->text();
    // More narrow letters than wide ones shows that the limit is a width and not a count of
    // characters. Staying below 36, the length of the pasted run, shows that the paste was cut.
    EXPECT_GT(strPasted.size(), strKept.size());
    EXPECT_LT(strPasted.size(), 36);
    EXPECT_EQ(m_dlg.GetControl(IDC_CODE).GetText(), strPasted.toStdString());

    // A scrolling field takes everything.
    auto* pTitle = Widget<QLineEdit>(IDC_TITLE);
    QTest::mouseClick(pTitle, Qt::LeftButton);
    pTitle->selectAll();
    QTest::keyClicks(pTitle, strTyped + strTyped);
    EXPECT_EQ(m_dlg.GetControl(IDC_TITLE).GetText(), (strTyped + strTyped).toStdString());
}
TEST_F(CQtDialogKeysTest, ARefusedCharacterBeepsAndOneTakenDoesNot)
{
    int nBeeps = 0;
    CQtEditPart::SetBeepHandler([&nBeeps] { ++nBeeps; });
    // Set on the model after the widget exists, so the widget has to follow a rule that arrives
    // late.
    m_dlg.GetControl(IDC_TITLE).RefuseChars(";");
    auto* pTitle = Widget<QLineEdit>(IDC_TITLE);
    QTest::mouseClick(pTitle, Qt::LeftButton);
    QTest::keyClick(pTitle, Qt::Key_End);
    QTest::keyClicks(pTitle, QStringLiteral("x"));
    EXPECT_EQ(nBeeps, 0);
    QTest::keyClicks(pTitle, QStringLiteral(";"));
    EXPECT_EQ(nBeeps, 1) << "the ; was refused";
    EXPECT_EQ(m_dlg.GetControl(IDC_TITLE).GetText(), "Nightly scanx");
    QTest::keyClick(pTitle, Qt::Key_Backspace);
    // Backspace takes the x away again. The count stays at the 1 from the semicolon.
    EXPECT_EQ(nBeeps, 1) << "deleting is no refusal";
    // A field that is full refuses the next character too.
    auto* pCode = Widget<QLineEdit>(IDC_CODE);
    QTest::mouseClick(pCode, Qt::LeftButton);
    QTest::keyClicks(pCode, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    // One beep came from the semicolon and at least one more comes from a W that no longer fits.
    // How many W's are refused depends on the font, hence no exact number.
    EXPECT_GE(nBeeps, 2);
    // The counter is about to go out of scope, so the static handler must let go of it here.
    CQtEditPart::SetBeepHandler({});
}
} // namespace
