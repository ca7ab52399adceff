// The widgets deliver what the user does to the model once, and show what the model holds.
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "qt/DialogUnits.h"
#include "qt/QtComboBox.h"
#include "qt/QtListModel.h"
#include "qt/QtTabStopDelegate.h"
#include "qt/QtWindowWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
enum : unsigned
{
    IDC_ONE = 101,   // plain radio button: its handler leaves it
    IDC_TWO = 102,   // plain radio button: its handler checks it
    IDC_AUTO = 103,  // automatic check box
    IDC_PLAIN = 104, // plain check box
    IDC_LEFT = 105,  // automatic radio buttons
    IDC_RIGHT = 106,
    IDC_NAME = 201,  // upper case; KillFocus brackets the text
    IDC_NOTE = 202,
    IDC_TABLES = 301, // drop-down list filled on DropDown
    IDC_USERS = 302,  // drop-down with edit part
    IDC_EVENTS = 401, // single selection, 100,000 lines; choosing 3 selects 4
    IDC_LINES = 402,  // extended selection
};

constexpr unsigned TAB = WS_TABSTOP;
// WS_GROUP starts a group that runs up to the next control carrying it: One and Two form one, Left
// and Right another.
constexpr unsigned GRP = WS_GROUP;

// The control table passes this array without a count; the nullptr marks its end.
const char* const s_users[] = {"ADMIN", "GUEST", nullptr};

// The order of the rows matters to the tests. Tab goes from IDC_NAME to IDC_NOTE, the mnemonic of
// "&Name:" reaches the edit field in the next row, and that of "&Where" reaches IDC_ONE. The four
// numbers are x, y, width and height in dialog units; the geometry test repeats those of IDC_NAME
// and IDOK, so change both together.
const SControlTemplate s_controls[] = {
    {EControlKind::GroupBox, IDC_STATIC, "&Where", 4, 2, 50, 34, 0},
    {EControlKind::RadioButton, IDC_ONE, "&One", 8, 12, 40, 10, GRP | TAB},
    {EControlKind::RadioButton, IDC_TWO, "T&wo", 8, 22, 40, 10, 0},
    {EControlKind::AutoCheckBox, IDC_AUTO, "&Auto", 60, 10, 40, 10, GRP | TAB},
    {EControlKind::CheckBox, IDC_PLAIN, "&Plain", 60, 22, 40, 10, TAB},
    {EControlKind::Static, IDC_STATIC, "&Name:", 4, 42, 30, 8, 0},
    {EControlKind::Edit, IDC_NAME, "", 36, 40, 70, 12, TAB | ES_UPPERCASE},
    {EControlKind::Edit, IDC_NOTE, "", 36, 56, 70, 12, TAB},
    {EControlKind::ComboBox, IDC_TABLES, "", 110, 10, 70, 60, TAB | CBS_DROPDOWNLIST},
    {EControlKind::ComboBox, IDC_USERS, "", 110, 28, 70, 60, TAB | CBS_DROPDOWN, s_users},
    {EControlKind::ListBox, IDC_EVENTS, "", 4, 74, 176, 60, TAB | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS},
    {EControlKind::ListBox, IDC_LINES, "", 184, 10, 60, 124, TAB | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL},
    {EControlKind::DefPushButton, IDOK, "OK", 250, 10, 40, 14, GRP | TAB},
    {EControlKind::PushButton, IDCANCEL, "Cancel", 250, 28, 40, 14, TAB},
    {EControlKind::AutoRadioButton, IDC_LEFT, "&Left", 250, 50, 40, 10, GRP | TAB},
    {EControlKind::AutoRadioButton, IDC_RIGHT, "&Right", 250, 62, 40, 10, 0},
};

// The geometry test repeats the size 296 by 140.
const SDialogTemplate s_template = {9001, "Controls", 296, 140, "MS Sans Serif", 8, s_controls,
                                    sizeof(s_controls) / sizeof(s_controls[0])};

constexpr int EVENT_LINES = 100000;

// The model behind the widgets under test. Its handlers append their names to m_trace, so a test
// can check which ran, how often and in what order. Some also change a control, which shows
// whether the widget displays the handler's result and not what Qt made of the user's input.
class CControlsDlg : public CDialog
{
public:
    CControlsDlg() : CDialog(s_template) {}

    // Tests clear this after their preparatory clicks and keys, so that an exact comparison covers
    // just the step under test.
    std::vector<std::string> m_trace;

    int Count(const std::string& strHandler) const
    {
        return static_cast<int>(std::count(m_trace.begin(), m_trace.end(), strHandler));
    }

    bool OnInitDialog() override
    {
        // Indexes count from 0 and the texts from 1: index 0 reads "1", a tab and "Event 1", and
        // the last index, 99999, has number 100000. The scrolling test goes on with 100001.
        CControl& events = GetControl(IDC_EVENTS);
        for (int n = 0; n < EVENT_LINES; ++n)
            events.AddString(std::to_string(n + 1) + "\tEvent " + std::to_string(n + 1));
        // A single stop repeats, so columns start at 20, 40, 60 and so on, in dialog units.
        events.SetTabStops({20});
        // A to E get the indexes 0 to 4, which the selection tests use.
        CControl& lines = GetControl(IDC_LINES);
        for (const char* pszLine : {"A", "B", "C", "D", "E"})
            lines.AddString(pszLine);
        return CDialog::OnInitDialog();
    }

    bool OnNotify(ENotify eNotify, unsigned nID) override;

private:
    void OnClickedOne() { m_trace.push_back("ClickedOne"); }
    void OnClickedTwo()
    {
        m_trace.push_back("ClickedTwo");
        // Checks Two and clears the others in the range from IDC_ONE to IDC_TWO, so the two
        // numbers must stay neighbours. Without this call a click would leave the plain button
        // unchecked.
        CheckRadioButton(IDC_ONE, IDC_TWO, IDC_TWO);
    }
    // Sets no check mark: the automatic box toggles by itself, and the plain one below stays as it
    // is because its handler does nothing about it.
    void OnClickedAuto() { m_trace.push_back("ClickedAuto"); }
    void OnClickedPlain() { m_trace.push_back("ClickedPlain"); }
    void OnEditChangeName() { m_trace.push_back("EditChangeName"); }
    // Adds a pair of brackets at each run, so a lost focus reported twice shows in the text too:
    // "X" becomes "[X]", then "[[X]]". SetText must not send EditChange, since the Tab test
    // expects KillFocusName alone in the trace.
    void OnKillFocusName()
    {
        m_trace.push_back("KillFocusName");
        CControl& name = GetControl(IDC_NAME);
        name.SetText("[" + name.GetText() + "]");
    }
    void OnDropDownTables()
    {
        m_trace.push_back("DropDownTables");
        CControl& tables = GetControl(IDC_TABLES);
        // Without the reset a second opening would append to the first and list six tables instead
        // of three.
        tables.ResetContent();
        for (const char* pszTable : {"ALPHA", "BETA", "GAMMA"})
            tables.AddString(pszTable);
    }
    void OnSelChangeTables() { m_trace.push_back("SelChangeTables"); }
    void OnSelChangeEvents()
    {
        m_trace.push_back("SelChangeEvents");
        CControl& events = GetControl(IDC_EVENTS);
        // Changes the selection from inside its own notification. The condition holds for index 3
        // alone, so a further run with 4 would change nothing.
        if (events.GetCurSel() == 3)
            events.SetCurSel(4);
    }
    void OnDoubleClickedEvents() { m_trace.push_back("DoubleClickedEvents"); }
    void OnSelChangeLines() { m_trace.push_back("SelChangeLines"); }

    // Declared without a size, which is known once the definition below is complete; OnNotify,
    // which uses the map, is therefore defined after it.
    static const SMessageEntry<CControlsDlg> s_messageMap[];
};

// Controls without a row, such as IDC_NOTE, IDC_USERS and the automatic radio buttons, leave no
// trace, so tests can click them without disturbing an expected m_trace.
const SMessageEntry<CControlsDlg> CControlsDlg::s_messageMap[] = {
    {ENotify::Clicked, IDC_ONE, &CControlsDlg::OnClickedOne},
    {ENotify::Clicked, IDC_TWO, &CControlsDlg::OnClickedTwo},
    {ENotify::Clicked, IDC_AUTO, &CControlsDlg::OnClickedAuto},
    {ENotify::Clicked, IDC_PLAIN, &CControlsDlg::OnClickedPlain},
    {ENotify::EditChange, IDC_NAME, &CControlsDlg::OnEditChangeName},
    {ENotify::KillFocus, IDC_NAME, &CControlsDlg::OnKillFocusName},
    {ENotify::DropDown, IDC_TABLES, &CControlsDlg::OnDropDownTables},
    {ENotify::SelChange, IDC_TABLES, &CControlsDlg::OnSelChangeTables},
    {ENotify::SelChange, IDC_EVENTS, &CControlsDlg::OnSelChangeEvents},
    {ENotify::DoubleClicked, IDC_EVENTS, &CControlsDlg::OnDoubleClickedEvents},
    {ENotify::SelChange, IDC_LINES, &CControlsDlg::OnSelChangeLines},
};

bool CControlsDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    // The base class gets a notification just when DispatchMessage returns false. OK and Cancel
    // have no row in the map and are left to CDialog.
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
}

// QTest types ASCII only: other characters go in as the key events a keyboard layout makes.
void TypeText(QWidget* pWidget, const QString& strText)
{
    for (QChar ch : strText)
    {
        // The text of the event carries the character, as the key code is unknown. The loop goes
        // by UTF-16 units, so a character above U+FFFF would arrive as two key presses.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        // sendEvent delivers before it returns, so the event can live on the stack and the caller
        // can check the result at once.
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &release);
    }
}

class CQtWindowWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog is started before the widget is built on it, so the widget meets a model
        // already running.
        m_dlg.StartModal();
        m_pWidget = std::make_unique<CQtWindowWidget>(m_dlg);
        m_pWidget->show();
        // Qt gives the keyboard focus to a widget in the active window, so the hasFocus() checks
        // depend on this wait. If it fails, googletest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pWidget.get()));
        m_pWidget->FocusFromModel();
    }

    // The cast gives null for a missing control as well as for one of another class. ASSERT_NE
    // needs a function returning void, hence EXPECT_NE, which reports the control number and still
    // returns the pointer.
    template <class T>
    T* Widget(unsigned nID)
    {
        T* pWidget = qobject_cast<T*>(m_pWidget->GetControlWidget(nID));
        EXPECT_NE(pWidget, nullptr) << "control " << nID;
        return pWidget;
    }

    // The point is in the coordinates of the viewport, so mouse events must go to
    // pList->viewport() and not to the list itself. The row has to be scrolled into view for the
    // click to meet it.
    QPoint RowCentre(QListView* pList, int nRow)
    {
        return pList->visualRect(pList->model()->index(nRow, 0)).center();
    }

    CControlsDlg m_dlg;
    // Declared after m_dlg and so destroyed before it, because the widget works on that dialog.
    std::unique_ptr<CQtWindowWidget> m_pWidget;
};

TEST_F(CQtWindowWidgetTest, PlainRadioButtonKeepsTheModelsStateAfterARealClick)
{
    QRadioButton* pOne = Widget<QRadioButton>(IDC_ONE);
    QRadioButton* pTwo = Widget<QRadioButton>(IDC_TWO);

    QTest::mouseClick(pOne, Qt::LeftButton);
    EXPECT_EQ(m_dlg.Count("ClickedOne"), 1);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_ONE);
    // A QRadioButton checks itself on a click. The model says 0, so the widget has to take Qt's
    // check mark back.
    EXPECT_EQ(m_dlg.GetControl(IDC_ONE).GetCheck(), 0);
    EXPECT_FALSE(pOne->isChecked()) << "Qt checked a plain radio button the handler left alone";

    QTest::mouseClick(pTwo, Qt::LeftButton);
    EXPECT_EQ(m_dlg.Count("ClickedTwo"), 1);
    EXPECT_TRUE(pTwo->isChecked());
    EXPECT_FALSE(pOne->isChecked());

    // Left to itself Qt would now check One and clear Two; both changes must be undone.
    QTest::mouseClick(pOne, Qt::LeftButton);
    EXPECT_EQ(m_dlg.Count("ClickedOne"), 2);
    EXPECT_TRUE(pTwo->isChecked()) << "the handler of One checks nothing, so Two stays checked";
    EXPECT_FALSE(pOne->isChecked());
}

TEST_F(CQtWindowWidgetTest, AutomaticCheckBoxTogglesAndPlainOneDoesNot)
{
    QTest::mouseClick(Widget<QCheckBox>(IDC_AUTO), Qt::LeftButton);
    EXPECT_EQ(m_dlg.GetControl(IDC_AUTO).GetCheck(), 1);
    EXPECT_TRUE(Widget<QCheckBox>(IDC_AUTO)->isChecked());

    QTest::mouseClick(Widget<QCheckBox>(IDC_PLAIN), Qt::LeftButton);
    EXPECT_EQ(m_dlg.GetControl(IDC_PLAIN).GetCheck(), 0);
    EXPECT_FALSE(Widget<QCheckBox>(IDC_PLAIN)->isChecked());

    // The exact trace also shows that setting the boxes to the model's state sends no second
    // click.
    EXPECT_EQ(m_dlg.m_trace, (std::vector<std::string>{"ClickedAuto", "ClickedPlain"}));
}

TEST_F(CQtWindowWidgetTest, TypingGoesThroughTheModelsFilter)
{
    QLineEdit* pName = Widget<QLineEdit>(IDC_NAME);
    QTest::mouseClick(pName, Qt::LeftButton);
    ASSERT_EQ(m_dlg.GetFocusID(), IDC_NAME);

    TypeText(pName, QString::fromUtf8("ab\u03A9\u00e9")); // omega is no Windows-1252 character
    // Traced by character: a becomes A, b becomes B, omega is refused, and é (0xE9) becomes É
    // (0xC9). Three accepted characters make three EditChange notifications.
    EXPECT_EQ(m_dlg.GetControl(IDC_NAME).GetText(), "AB\xC9");
    EXPECT_EQ(pName->text(), QString::fromUtf8("AB\u00C9"));
    EXPECT_EQ(m_dlg.Count("EditChangeName"), 3) << "the refused character sends no change";

    m_dlg.GetControl(IDC_NOTE).LimitText(3);
    QLineEdit* pNote = Widget<QLineEdit>(IDC_NOTE);
    // This click takes the focus from IDC_NAME, whose handler then brackets its text, so the
    // checks on that field come first.
    QTest::mouseClick(pNote, Qt::LeftButton);
    // The limit of 3 takes a, b and c and refuses d, e and f, in the model and on the screen.
    QTest::keyClicks(pNote, QStringLiteral("abcdef"));
    EXPECT_EQ(m_dlg.GetControl(IDC_NOTE).GetText(), "abc");
    EXPECT_EQ(pNote->text(), QStringLiteral("abc"));
}

TEST_F(CQtWindowWidgetTest, TabOutOfAFieldSendsItsLostFocusOnceAndShowsTheHandlersText)
{
    QLineEdit* pName = Widget<QLineEdit>(IDC_NAME);
    QTest::mouseClick(pName, Qt::LeftButton);
    QTest::keyClicks(pName, QStringLiteral("x"));
    // Drops the EditChangeName of the typed x.
    m_dlg.m_trace.clear();

    QTest::keyClick(pName, Qt::Key_Tab);
    // The focus moves in Qt and in the model, yet the handler may run just once.
    EXPECT_EQ(m_dlg.m_trace, std::vector<std::string>{"KillFocusName"});
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_NOTE);
    EXPECT_TRUE(Widget<QLineEdit>(IDC_NOTE)->hasFocus());
    EXPECT_EQ(pName->text(), QStringLiteral("[X]"));
}

TEST_F(CQtWindowWidgetTest, DropDownRunsItsHandlerBeforeTheListShowsAndAChoiceReachesTheModel)
{
    auto* pTables = Widget<CQtComboBox>(IDC_TABLES);
    ASSERT_EQ(pTables->count(), 0);

    pTables->showPopup();
    EXPECT_EQ(m_dlg.m_trace, std::vector<std::string>{"DropDownTables"});
    // No events are processed in between: the three lines added by the handler must be in the
    // widget when showPopup() returns.
    EXPECT_EQ(pTables->count(), 3);
    EXPECT_TRUE(pTables->IsListShown());
    EXPECT_TRUE(m_dlg.GetControl(IDC_TABLES).IsDroppedDown());

    QAbstractItemView* pView = pTables->view();
    // Row 1 is BETA, the second line the handler added.
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, pView->visualRect(pView->model()->index(1, 0)).center());
    EXPECT_EQ(m_dlg.Count("SelChangeTables"), 1);
    EXPECT_EQ(m_dlg.GetControl(IDC_TABLES).GetText(), "BETA");
    EXPECT_EQ(pTables->currentText(), QStringLiteral("BETA"));
    EXPECT_FALSE(pTables->IsListShown());
    EXPECT_FALSE(m_dlg.GetControl(IDC_TABLES).IsDroppedDown());
    // Choosing a line and closing the list must not run the drop-down handler again.
    EXPECT_EQ(m_dlg.Count("DropDownTables"), 1);
}

TEST_F(CQtWindowWidgetTest, TypingIntoAComboBoxClearsItsSelection)
{
    auto* pUsers = Widget<CQtComboBox>(IDC_USERS);
    pUsers->showPopup();
    QAbstractItemView* pView = pUsers->view();
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, pView->visualRect(pView->model()->index(1, 0)).center());
    ASSERT_EQ(m_dlg.GetControl(IDC_USERS).GetCurSel(), 1);

    // Row 1 was GUEST. The typed 2 must be added to that text, not replace it, and the selection
    // falls to -1 because the text is no longer the chosen entry.
    QTest::keyClicks(pUsers->lineEdit(), QStringLiteral("2"));
    EXPECT_EQ(m_dlg.GetControl(IDC_USERS).GetCurSel(), -1);
    EXPECT_EQ(m_dlg.GetControl(IDC_USERS).GetText(), "GUEST2");
    EXPECT_EQ(pUsers->lineEdit()->text(), QStringLiteral("GUEST2"));
}

TEST_F(CQtWindowWidgetTest, AClickInAListOfAHundredThousandLinesChoosesOnce)
{
    auto* pEvents = Widget<QListView>(IDC_EVENTS);
    ASSERT_EQ(pEvents->model()->rowCount(), EVENT_LINES);

    QTest::mouseClick(pEvents->viewport(), Qt::LeftButton, {}, RowCentre(pEvents, 2));
    // Press, release and the update of the view together make one SelChange.
    EXPECT_EQ(m_dlg.m_trace, std::vector<std::string>{"SelChangeEvents"});
    EXPECT_EQ(m_dlg.GetControl(IDC_EVENTS).GetCurSel(), 2);
    EXPECT_EQ(pEvents->selectionModel()->selectedRows().value(0).row(), 2);

    QTest::mouseClick(pEvents->viewport(), Qt::LeftButton, {}, RowCentre(pEvents, 3));
    EXPECT_EQ(m_dlg.GetControl(IDC_EVENTS).GetCurSel(), 4) << "the handler moves 3 on to 4";
    // Exactly one row: the clicked row 3 must lose its highlight when the handler moves the
    // selection to 4.
    QModelIndexList rows = pEvents->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].row(), 4);

    // A double click is a click and then the second press (QTest sends only that).
    QTest::mouseClick(pEvents->viewport(), Qt::LeftButton, {}, RowCentre(pEvents, 5));
    m_dlg.m_trace.clear();
    QTest::mouseDClick(pEvents->viewport(), Qt::LeftButton, {}, RowCentre(pEvents, 5));
    EXPECT_EQ(m_dlg.Count("DoubleClickedEvents"), 1);
    EXPECT_EQ(m_dlg.GetControl(IDC_EVENTS).GetCurSel(), 5);
}

TEST_F(CQtWindowWidgetTest, ShiftAndControlClicksSelectLinesOfAnExtendedList)
{
    auto* pLines = Widget<QListView>(IDC_LINES);
    // The plain click sets the anchor at row 1, from which the Shift click extends to row 3.
    QTest::mouseClick(pLines->viewport(), Qt::LeftButton, {}, RowCentre(pLines, 1));
    QTest::mouseClick(pLines->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(pLines, 3));
    EXPECT_EQ(m_dlg.GetControl(IDC_LINES).GetSelItems(), (std::vector<int>{1, 2, 3}));

    // A Control click toggles one row and leaves the others, so 2 drops out of 1, 2, 3.
    QTest::mouseClick(pLines->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(pLines, 2));
    EXPECT_EQ(m_dlg.GetControl(IDC_LINES).GetSelItems(), (std::vector<int>{1, 3}));
    EXPECT_EQ(m_dlg.Count("SelChangeLines"), 3);
    EXPECT_EQ(pLines->selectionModel()->selectedRows().size(), 2);
}

TEST_F(CQtWindowWidgetTest, DraggingOverAnExtendedListSelectsTheLinesUnderTheMouse)
{
    auto* pLines = Widget<QListView>(IDC_LINES);
    QWidget* pViewport = pLines->viewport();
    QTest::mousePress(pViewport, Qt::LeftButton, {}, RowCentre(pLines, 1));
    QTest::mouseMove(pViewport, RowCentre(pLines, 4));
    // Checked before the button is released: the model follows the drag as it happens.
    EXPECT_EQ(m_dlg.GetControl(IDC_LINES).GetSelItems(), (std::vector<int>{1, 2, 3, 4}));
    // The range is counted anew from the anchor at 1, so rows 3 and 4 are released and 1 and 2
    // remain.
    QTest::mouseMove(pViewport, RowCentre(pLines, 2));
    QTest::mouseRelease(pViewport, Qt::LeftButton, {}, RowCentre(pLines, 2));
    EXPECT_EQ(m_dlg.GetControl(IDC_LINES).GetSelItems(), (std::vector<int>{1, 2})) << "moving back gives lines up";
    EXPECT_EQ(pLines->selectionModel()->selectedRows().size(), 2);
}

TEST_F(CQtWindowWidgetTest, ProgramChangesShowWithoutNotifying)
{
    m_dlg.GetControl(IDC_NOTE).SetText("set by the program");
    m_dlg.GetControl(IDC_PLAIN).SetCheck(1);
    m_dlg.GetControl(IDC_AUTO).Enable(false);
    m_dlg.GetControl(IDC_TWO).Show(false);
    CControl& lines = m_dlg.GetControl(IDC_LINES);
    // Rows 0 and 4 are not neighbours, and the second call must keep the first row selected.
    lines.SetSel(0, true);
    lines.SetSel(4, true);
    m_dlg.GetControl(IDC_EVENTS).SetTopIndex(500);
    // Lets updates waiting in the event queue reach the widgets before they are checked.
    QApplication::processEvents();

    EXPECT_EQ(Widget<QLineEdit>(IDC_NOTE)->text(), QStringLiteral("set by the program"));
    EXPECT_TRUE(Widget<QCheckBox>(IDC_PLAIN)->isChecked());
    EXPECT_FALSE(Widget<QCheckBox>(IDC_AUTO)->isEnabled());
    EXPECT_TRUE(Widget<QRadioButton>(IDC_TWO)->isHidden());
    auto* pLines = Widget<QListView>(IDC_LINES);
    EXPECT_EQ(pLines->selectionModel()->selectedRows().size(), 2);
    auto* pEvents = Widget<QListView>(IDC_EVENTS);
    // A point just inside the top left corner lies on the first visible row, which gives the
    // scroll position.
    EXPECT_EQ(pEvents->indexAt(QPoint(2, 2)).row(), 500);
    EXPECT_TRUE(m_dlg.m_trace.empty());
}

TEST_F(CQtWindowWidgetTest, ListKeepsItsScrollPositionWhenTheProgramChangesItsLines)
{
    auto* pEvents = Widget<QListView>(IDC_EVENTS);
    // The list scrolls by rows, so the value 1000 puts index 1000 at the top.
    pEvents->verticalScrollBar()->setValue(1000); // as the user drags the scroll box
    EXPECT_EQ(m_dlg.GetControl(IDC_EVENTS).GetTopIndex(), 1000);

    m_dlg.GetControl(IDC_EVENTS).AddString("100001\tOne more");
    // One line added at the end and one removed at the top leave 100000. The position is kept by
    // index and not by text: the top row is still 1000, but now shows number 1002 instead of 1001.
    m_dlg.GetControl(IDC_EVENTS).DeleteString(0);
    QApplication::processEvents();
    EXPECT_EQ(pEvents->model()->rowCount(), EVENT_LINES);
    EXPECT_EQ(pEvents->indexAt(QPoint(2, 2)).row(), 1000);
    EXPECT_TRUE(m_dlg.m_trace.empty());
}

TEST_F(CQtWindowWidgetTest, EnterPressesTheDefaultButtonAndEndsTheDialog)
{
    // The spy records from its construction on, so it has to exist before the key is pressed.
    QSignalSpy ended(m_pWidget.get(), &CQtWindowWidget::windowEnded);
    QLineEdit* pName = Widget<QLineEdit>(IDC_NAME);
    QTest::mouseClick(pName, Qt::LeftButton);
    // The key goes to the edit field, which must leave it to the default button.
    QTest::keyClick(pName, Qt::Key_Return);
    EXPECT_TRUE(m_dlg.IsEnded());
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    ASSERT_EQ(ended.count(), 1);
    // The first argument of the first signal is the dialog's result.
    EXPECT_EQ(ended.at(0).at(0).toInt(), IDOK);
}

TEST_F(CQtWindowWidgetTest, LabelMnemonicMovesTheFocusToTheFieldAfterIt)
{
    // The key goes to the window and not to a field, so the window itself has to find the label's
    // mnemonic.
    QTest::keyClick(m_pWidget.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_NAME);
    EXPECT_TRUE(Widget<QLineEdit>(IDC_NAME)->hasFocus());
}

TEST_F(CQtWindowWidgetTest, GroupBoxMnemonicMovesTheFocusToTheFirstControlInside)
{
    // Starts outside the group box so that the move shows, and in a field without a handler so
    // that leaving it adds nothing to the trace.
    QTest::mouseClick(Widget<QLineEdit>(IDC_NOTE), Qt::LeftButton);
    ASSERT_EQ(m_dlg.GetFocusID(), IDC_NOTE);
    // Both "&Where" and "T&wo" have the mnemonic W. From IDC_NOTE the group box must answer; had
    // Two answered, the focus would be on IDC_TWO.
    QTest::keyClick(m_pWidget.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_ONE);
    EXPECT_TRUE(m_dlg.m_trace.empty()) << "the focus moves, nothing is clicked";
}

TEST_F(CQtWindowWidgetTest, ArrowKeysGoRoundARadioGroupChoosingOnlyAutomaticButtons)
{
    // Puts the focus on One; the trace of the click itself is then cleared.
    QTest::mouseClick(Widget<QRadioButton>(IDC_ONE), Qt::LeftButton);
    m_dlg.m_trace.clear();
    QTest::keyClick(Widget<QRadioButton>(IDC_ONE), Qt::Key_Down);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_TWO);
    EXPECT_TRUE(m_dlg.m_trace.empty()) << "a plain radio button is not clicked by an arrow";
    EXPECT_FALSE(Widget<QRadioButton>(IDC_TWO)->isChecked());

    QTest::mouseClick(Widget<QRadioButton>(IDC_LEFT), Qt::LeftButton);
    ASSERT_EQ(m_dlg.GetControl(IDC_LEFT).GetCheck(), 1);
    // In the automatic group the arrow moves the focus and the check mark together, with no
    // handler involved.
    QTest::keyClick(Widget<QRadioButton>(IDC_LEFT), Qt::Key_Down);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_RIGHT);
    EXPECT_EQ(m_dlg.GetControl(IDC_RIGHT).GetCheck(), 1);
    EXPECT_EQ(m_dlg.GetControl(IDC_LEFT).GetCheck(), 0);
    EXPECT_TRUE(Widget<QRadioButton>(IDC_RIGHT)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(IDC_LEFT)->isChecked());
    // Right is the last of its group, so the next arrow returns to Left and does not leave the
    // group.
    QTest::keyClick(Widget<QRadioButton>(IDC_RIGHT), Qt::Key_Down);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_LEFT) << "the arrows wrap round the group";
}

TEST_F(CQtWindowWidgetTest, ControlsSitWhereTheTemplateSaysInDialogUnits)
{
    const CDialogUnits& units = m_pWidget->GetUnits();
    EXPECT_EQ(m_pWidget->GetTemplateSize(), QSize(units.X(296), units.Y(140)));
    EXPECT_EQ(Widget<QLineEdit>(IDC_NAME)->geometry(), units.Rect(36, 40, 70, 12));
    EXPECT_EQ(Widget<QPushButton>(IDOK)->geometry(), units.Rect(250, 10, 40, 14));
    EXPECT_TRUE(Widget<QPushButton>(IDOK)->isDefault());
    // Qt marks mnemonics with the same ampersand as the template, so the text goes over unchanged.
    EXPECT_EQ(Widget<QRadioButton>(IDC_ONE)->text(), QStringLiteral("&One"));

    QFont larger = m_pWidget->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    CDialogUnits largerUnits(larger);
    // Twice the point size should give about twice the pixels; asking for more than one and a half
    // leaves room for rounding in the font's measurements.
    EXPECT_GT(largerUnits.X(100), units.X(100) * 3 / 2) << "dialog units grow with the font";
    EXPECT_GT(largerUnits.Y(100), units.Y(100) * 3 / 2);
}

// Both positions are in dialog units and the test turns them into pixels, so the cases hold for
// whatever font the machine has.
struct STabStopCase
{
    const char* pszName;
    std::vector<int> tabStops;
    int nFromUnits;
    int nExpectedUnits;
};

TEST(CQtTabStopDelegate, NextTabStopFollowsTheListsStops)
{
    QFont font;
    font.setPointSize(8);
    CDialogUnits units(font);
    // In the third case the stop 20 repeats as 20, 40, so from 25 the next is 40. In the last, 75
    // lies past the final stop; the last interval is 70 - 50 = 20, which gives 70 + 20 = 90.
    const STabStopCase cases[] = {
        {"no stops: every 32 units", {}, 0, 32},
        {"no stops, past the first", {}, 33, 64},
        {"one stop repeats", {20}, 25, 40},
        {"several stops", {10, 50, 70}, 12, 50},
        {"past the last steps by the last interval", {10, 50, 70}, 75, 90},
    };
    for (const STabStopCase& c : cases)
        EXPECT_EQ(CQtTabStopDelegate::NextTabStop(units.X(c.nFromUnits), c.tabStops, units), units.X(c.nExpectedUnits))
            << c.pszName;
}
} // namespace
