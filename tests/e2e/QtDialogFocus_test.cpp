// Where the keyboard is in a dialog, as the user sees it: every kind of control
// shows the focus, the default look is on the button Enter presses, and Tab
// into a group of radio buttons lands on the checked one; and what the fields
// and drop-down lists show of the texts the program gives them.
#include "platform/Dialog.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtWindowWidget.h"
#include "platform/MessageBox.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

namespace
{
// Puts a small dialog made from a static template into a real Qt window and works it with keys and
// clicks. The tests compare what the model says, such as its focus ID and checked buttons, with
// what the widgets show: Qt's focus widget, the default flag of the push buttons, pictures, and
// the geometry of an open list. SetUp leaves the focus in the name field, and the tests count
// their Tabs from there. A text or item given to the model once the window is up needs
// SyncFromModel before the widgets are read.
enum : unsigned
{
    IDC_NAME = 801,
    IDC_KIND = 802,    // drop-down list
    IDC_COMMAND = 803, // drop-down with an edit part
    IDC_LINES = 804,
    IDC_MUTANTS = 805,
    IDC_LOCAL = 806,
    IDC_REMOTE = 807,
    IDC_CLEAR = 808,
    IDC_ON = 809,
    IDC_OFF = 810,
};

constexpr unsigned TAB = WS_TABSTOP;
constexpr unsigned GRP = WS_GROUP;

// The order here is the Tab order the tests rely on, and GRP starts a group that runs up to the
// next GRP. So Local and Remote form one group, On and Off another, with Clear between them.
// Moving a line or a flag changes where Tab lands.
const SControlTemplate s_controls[] = {
    {EControlKind::Static, IDC_STATIC, "&Name:", 4, 6, 30, 8, 0},
    {EControlKind::Edit, IDC_NAME, "", 36, 4, 60, 12, GRP | TAB | ES_AUTOHSCROLL},
    {EControlKind::ComboBox, IDC_KIND, "", 4, 20, 60, 50, GRP | TAB | CBS_DROPDOWNLIST | WS_VSCROLL},
    {EControlKind::ComboBox, IDC_COMMAND, "", 70, 20, 60, 50, TAB | CBS_DROPDOWN | WS_VSCROLL},
    {EControlKind::ListBox, IDC_LINES, "", 4, 36, 60, 30, TAB | LBS_NOTIFY | WS_VSCROLL},
    {EControlKind::AutoCheckBox, IDC_MUTANTS, "&Mutants", 70, 36, 50, 10, GRP | TAB},
    // The first one of each pair is the tab stop, as the templates have them.
    {EControlKind::AutoRadioButton, IDC_LOCAL, "&Local", 70, 48, 50, 10, GRP | TAB},
    {EControlKind::AutoRadioButton, IDC_REMOTE, "&Remote", 70, 58, 50, 10, 0},
    {EControlKind::PushButton, IDC_CLEAR, "C&lear", 136, 40, 40, 14, GRP | TAB},
    {EControlKind::AutoRadioButton, IDC_ON, "O&n", 4, 70, 30, 10, GRP | TAB},
    {EControlKind::AutoRadioButton, IDC_OFF, "O&ff", 36, 70, 30, 10, TAB},
    {EControlKind::DefPushButton, IDOK, "OK", 136, 4, 40, 14, GRP | TAB},
    {EControlKind::PushButton, IDCANCEL, "Cancel", 136, 20, 40, 14, TAB},
};
constexpr unsigned ID_TEMPLATE = 9801;
const SDialogTemplate s_template = {ID_TEMPLATE, "Focus", 182, 84, "MS Sans Serif", 8, s_controls,
                                    std::size(s_controls)};

class CFocusDlg : public CDialog
{
public:
    CFocusDlg() : CDialog(s_template) {}
    // The IDs in the order of the clicks, repeats included, so a test can tell one press from two.
    std::vector<unsigned> m_clicked;

    bool OnInitDialog() override
    {
        for (const char* pszItem : {"Daily", "Weekly", "Monthly"})
        {
            GetControl(IDC_KIND).AddString(pszItem);
            GetControl(IDC_LINES).AddString(pszItem);
        }
        GetControl(IDC_KIND).SetCurSel(1);
        GetControl(IDC_LINES).SetCurSel(0);
        GetControl(IDC_COMMAND).SetText("QUELLSCN /LOCAL");
        // Remote is checked although only Local is a tab stop, which sets the checked button apart
        // from the tab stop in the Tab test.
        CheckRadioButton(IDC_LOCAL, IDC_REMOTE, IDC_REMOTE);
        CheckRadioButton(IDC_ON, IDC_OFF, IDC_OFF);
        return CDialog::OnInitDialog();
    }
    bool OnNotify(ENotify eNotify, unsigned nID) override
    {
        if (eNotify == ENotify::Clicked)
            m_clicked.push_back(nID);
        return CDialog::OnNotify(eNotify, nID);
    }
    // Both do nothing, so that pressing OK or Cancel does not end the dialog in the middle of a
    // test.
    void OnOK() override {}
    void OnCancel() override {}
};

class CQtDialogFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dlg.StartModal();
        m_pWindow = std::make_unique<CQtDialogWindow>(m_dlg);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
        // Gives the Qt focus to the control that has it in the model; the assertion below then
        // fixes the common starting point of the tests.
        m_pWindow->GetWidget()->FocusFromModel();
        QApplication::processEvents();
        ASSERT_EQ(m_dlg.GetFocusID(), IDC_NAME);
    }

    QWidget* Widget(unsigned nID) { return m_pWindow->GetWidget()->GetControlWidget(nID); }
    QPushButton* Button(unsigned nID) { return qobject_cast<QPushButton*>(Widget(nID)); }
    // The key goes to the window, not to a chosen widget, so Qt hands it to whatever has the
    // focus, as it does with a real key press.
    void Press(Qt::Key eKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(m_pWindow->windowHandle(), eKey, mods);
        QApplication::processEvents();
    }
    // Sends no key if the control already has the focus. The number of Tabs is limited to the
    // number of controls, 13, so an ID that Tab cannot reach ends in a failed assertion and not in
    // an endless loop. Qt's focus may also be on a child of the control, as with the edit part of
    // a drop-down.
    void TabTo(unsigned nID)
    {
        for (std::size_t n = 0; n < std::size(s_controls) && m_dlg.GetFocusID() != nID; ++n)
            Press(Qt::Key_Tab);
        ASSERT_EQ(m_dlg.GetFocusID(), nID);
        ASSERT_EQ(QApplication::focusWidget() == Widget(nID) || Widget(nID)->isAncestorOf(QApplication::focusWidget()),
                  true);
    }
    QImage Picture(unsigned nID) { return Widget(nID)->grab().toImage(); }

    CFocusDlg m_dlg;
    // Declared after m_dlg and so destroyed first, while the dialog it was built on still exists.
    std::unique_ptr<CQtDialogWindow> m_pWindow;
};

TEST_F(CQtDialogFocusTest, EveryKindOfControlLooksDifferentWithTheFocusThanWithout)
{
    // Each drawn with the focus in the name field, then with the focus moved to it
    // by Tab. OK looks like the default both times: what differs is the focus.
    const unsigned controls[] = {IDC_KIND, IDC_LINES, IDC_MUTANTS, IDC_OFF, IDOK};
    std::vector<QImage> without;
    for (unsigned nID : controls)
        without.push_back(Picture(nID));
    ASSERT_TRUE(Button(IDOK)->isDefault());
    for (std::size_t n = 0; n < std::size(controls); ++n)
    {
        TabTo(controls[n]);
        EXPECT_NE(Picture(controls[n]), without[n]) << "control " << controls[n] << " shows no focus";
    }
    EXPECT_TRUE(Button(IDOK)->isDefault());
}

TEST_F(CQtDialogFocusTest, TheDefaultLookIsOnThePushButtonWithTheFocusElseOnTheDialogsDefault)
{
    EXPECT_TRUE(Button(IDOK)->isDefault());
    TabTo(IDC_CLEAR);
    EXPECT_TRUE(Button(IDC_CLEAR)->isDefault());
    EXPECT_FALSE(Button(IDOK)->isDefault());
    EXPECT_FALSE(Button(IDCANCEL)->isDefault());
    // Enter presses what looks like the default.
    Press(Qt::Key_Return);
    // Exactly one entry: Enter pressed Clear once and did not press OK besides.
    EXPECT_EQ(m_dlg.m_clicked, std::vector<unsigned>{IDC_CLEAR});

    TabTo(IDCANCEL);
    EXPECT_TRUE(Button(IDCANCEL)->isDefault());
    EXPECT_FALSE(Button(IDC_CLEAR)->isDefault());
    EXPECT_FALSE(Button(IDOK)->isDefault());

    // A control that is no push button: the dialog's default again.
    Press(Qt::Key_Tab);
    // Cancel is the last control of the template, so Tab wraps round to the first tab stop.
    ASSERT_EQ(m_dlg.GetFocusID(), IDC_NAME);
    EXPECT_TRUE(Button(IDOK)->isDefault());
    EXPECT_FALSE(Button(IDCANCEL)->isDefault());
    QTest::mouseClick(Button(IDC_CLEAR), Qt::LeftButton);
    EXPECT_TRUE(Button(IDC_CLEAR)->isDefault()) << "a click gives the focus too";
    EXPECT_FALSE(Button(IDOK)->isDefault());
}

TEST_F(CQtDialogFocusTest, TabIntoAGroupOfRadioButtonsLandsOnTheCheckedOneAndLeavesTheGroupOnTheNextTab)
{
    TabTo(IDC_MUTANTS);
    Press(Qt::Key_Tab);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_REMOTE) << "the checked one, though only Local is a tab stop";
    Press(Qt::Key_Tab);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_CLEAR);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_REMOTE);

    // Both of On and Off are tab stops: Tab lands on Off and then leaves the group.
    TabTo(IDC_CLEAR);
    Press(Qt::Key_Tab);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_OFF);
    Press(Qt::Key_Tab);
    EXPECT_EQ(m_dlg.GetFocusID(), IDOK);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_OFF);
    // On is a tab stop too, but going backwards from Off must skip it and leave the group.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_CLEAR);

    // The arrows check On; Tab out and back in lands on On.
    Press(Qt::Key_Tab);
    // The Tab before this landed on Off, the checked one, so Left moves to On, its neighbour in
    // the group.
    Press(Qt::Key_Left);
    ASSERT_EQ(m_dlg.GetControl(IDC_ON).GetCheck(), 1);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_ON);
    Press(Qt::Key_Tab);
    EXPECT_EQ(m_dlg.GetFocusID(), IDOK);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_ON);
}
TEST_F(CQtDialogFocusTest, AFieldShowsTheStartOfALongTextTheProgramSets)
{
    m_dlg.GetControl(IDC_COMMAND).SetText("QUELLSCN /LOCAL /MUTANTS /BOOT /PARTITIONS /REPORT=SYS:\\MUTANTS /X FOO");
    m_pWindow->GetWidget()->SyncFromModel();
    auto* pCombo = qobject_cast<QComboBox*>(Widget(IDC_COMMAND));
    // The text has to be wider than the field, or its start would show wherever the cursor stood.
    ASSERT_GT(pCombo->lineEdit()->fontMetrics().horizontalAdvance(pCombo->lineEdit()->text()),
              pCombo->lineEdit()->width());
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 means that the start of the
    // text shows.
    EXPECT_EQ(pCombo->lineEdit()->cursorPosition(), 0) << "the start shows, not the end";
}

TEST_F(CQtDialogFocusTest, ADropDownListShowsItsItemsWholeAndAShortListWithoutScrolling)
{
    CControl& kind = m_dlg.GetControl(IDC_KIND);
    const char* const pszLong = "Every so many minutes, from the first of the month to the last";
    for (const char* pszItem : {"Hourly", "Yearly", pszLong})
        kind.AddString(pszItem);
    // Three items from OnInitDialog and the three added here.
    ASSERT_EQ(kind.GetCount(), 6);
    m_pWindow->GetWidget()->SyncFromModel();
    auto* pCombo = qobject_cast<QComboBox*>(Widget(IDC_KIND));
    pCombo->showPopup();
    QAbstractItemView* pView = pCombo->view();
    ASSERT_TRUE(pView->isVisible());
    EXPECT_GE(pView->viewport()->width(), pView->fontMetrics().horizontalAdvance(QString::fromLatin1(pszLong)));
    EXPECT_EQ(pView->verticalScrollBar()->maximum(), 0) << "all six show";
    for (int n = 0; n < 6; ++n)
    {
        const QRect line = pView->visualRect(pView->model()->index(n, 0));
        EXPECT_TRUE(line.top() >= 0 && line.bottom() < pView->viewport()->height()) << "line " << n << " shows";
    }
    pCombo->hidePopup();
}
} // namespace
