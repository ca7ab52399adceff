// Adding and editing events through the real dialogs, as a user does it with
// mouse and keys, and what the saved file then holds.
#include "DialogUser.h"

#include "config/EntryRecord.h"
#include "res/ResourceIds.h"
#include "schedule/EventFields.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace
{
// Scripts for the dialogs and the expected message boxes are queued before Play, because the
// dialogs open while the key or mouse action inside Play is still running. What the list, the
// document and the saved file hold is checked after Play has returned.
class CScheduleEventWindowTest : public CShellDialogTest
{
};

// DAY=3 is the day the dialog shows as Wed. In the insert test this event holds row 0, so the
// added one must come out as row 1 with number 002.
const char* const ONE_EVENT =
    "[CORVANE]\r\n"
    "EVENT(TITLE=Backup;COMMAND=NQUELLSC SYS:;DAY=3;TIME=22:15;TIMEDESC=Weekly on Wed at 22:15.)\r\n";

TEST_F(CScheduleEventWindowTest, InsertAddsAWorkstationEventThroughTheDialogsAndTheScannerOptionsAndSaveWritesIt)
{
    // The options dialog closes before the event dialog that opened it, so its question comes
    // first. Both boxes carry the same text.
    m_boxes.Expect(IDS_KEEP_CHANGES); // the scanner options
    m_boxes.Expect(IDS_KEEP_CHANGES); // the event
    StartWith(ONE_EVENT);
    // Choosing the workstation here is what later gives the list line its <w> mark and the saved
    // entry its USER field. The server choice in a later test gives a line without the mark.
    m_user.Add("Local/Remote", [](CQtWindowWidget& w) {
        ClickButton(w, IDC_LOCATION_WORKSTATION);
        ClickButton(w, IDOK);
    });
    m_user.Add("Schedule Event", [](CQtWindowWidget& w) {
        TypeInto(w, IDC_EVENT_TITLE, QStringLiteral("Nightly check"));
        ChooseRow(w, IDC_EVENT_TIMING, TIMING_WEEKLY);
        // Rows count from zero while the record counts from one: row 4 is Fri and is saved as
        // DAY=5, just as Wed is DAY=3.
        ChooseRow(w, IDC_EVENT_DAY, 4); // Fri
        TypeInto(w, IDC_EVENT_HOUR, QStringLiteral("3"));
        // Typing here also takes the focus out of the hour field, and that is what pads "3" to
        // "03". The name goes in as "ops" and is saved as OPS.
        TypeInto(w, IDC_NOTIFY, QStringLiteral("ops"));
        EXPECT_EQ(Control<QLineEdit>(w, IDC_EVENT_HOUR)->text(), QStringLiteral("03")) << "padded when left";
        // Only the hour was typed, so the minutes are still the proposed 00. The description pads
        // both parts, while the saved field is TIME=3:0.
        EXPECT_EQ(Control<QLabel>(w, IDC_EVENT_DESCRIPTION)->text(), QStringLiteral("Weekly on Fri at 03:00."));
        ClickButton(w, IDC_EVENT_SCANNER);
    });
    m_user.Add("DOS Quellscan Options", [](CQtWindowWidget& w) {
        ClickButton(w, IDC_DOS_MUTANTS);
        ClickButton(w, IDOK);
    });
    // The same event dialog gets a second script for the time after the options dialog, which the
    // last argument names. The command can show the new switch only once that dialog has closed
    // with OK.
    m_user.Add(
        "Schedule Event",
        [](CQtWindowWidget& w) {
            // The box ticked in the options dialog comes back as the /MUTANTS switch at the end of
            // the command.
            EXPECT_EQ(Control<QComboBox>(w, IDC_EVENT_COMMAND)->currentText(),
                      QStringLiteral("QUELLSCN /LOCAL /MUTANTS"));
            ClickButton(w, IDOK);
        },
        "DOS Quellscan Options");

    ListView()->setFocus();
    Play([&] { PressKey(Qt::Key_Insert); });

    // The round brackets matter: they ask for a vector of two equal strings, one for each
    // question.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "Are you sure you want to keep any changes?"));
    ASSERT_EQ(ListLines().size(), 2);
    EXPECT_EQ(ListLines()[1], QStringLiteral("<w>\t002 - Nightly check\tWeekly on Fri at 03:00.\t"));
    // The added event is the only selected line afterwards, so a following edit or delete would
    // act on it and not on Backup.
    const QModelIndexList selected = ListView()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 1);

    PressKey(Qt::Key_S, Qt::ControlModifier);
    // The added entry begins with GUARDMODE and the Backup entry with TITLE, so this longer prefix
    // tells the two apart in the file.
    EXPECT_EQ(SavedEntry("EVENT(GUARDMODE"), "EVENT(GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;\r\n"
                                             "      NOTIFYU=SUPERVISOR;\r\n"
                                             "      TITLE=Nightly check;\r\n"
                                             "      USER=GUEST;\r\n"
                                             "      COMMAND=QUELLSCN /LOCAL /MUTANTS;\r\n"
                                             "      DAY=5;\r\n"
                                             "      TIME=3:0;\r\n"
                                             "      TIMEDESC=Weekly on Fri at 03:00.;\r\n"
                                             "      NOTIFY=OPS;\r\n"
                                             "      RESPONSE=QSSTANDARD)");
}

TEST_F(CScheduleEventWindowTest, DoubleClickEditsAWeeklyEventIntoAMonthlyOneAndSaveRewritesIt)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    StartWith(ONE_EVENT);
    m_user.Add("Schedule Event", [](CQtWindowWidget& w) {
        EXPECT_EQ(Control<QComboBox>(w, IDC_EVENT_DAY)->currentText(), QStringLiteral("Wed"));
        // Another timing refills the day list. Wed was the third row, but the monthly list starts
        // again at its first row, so the old position is not carried over as "3rd".
        ChooseRow(w, IDC_EVENT_TIMING, TIMING_MONTHLY);
        EXPECT_EQ(Control<QComboBox>(w, IDC_EVENT_DAY)->currentText(), QStringLiteral("1st"));
        // A monthly event needs a day only, so the month stays disabled and the saved entry holds
        // DATE=10 without a month.
        EXPECT_FALSE(Control<QLabel>(w, IDC_EVENT_MONTH_LABEL)->isEnabled());
        // Row 9 counted from zero is the tenth day, saved as DATE=10.
        ChooseRow(w, IDC_EVENT_DAY, 9); // 10th
        ClickButton(w, IDOK);
    });

    // visualRect answers in coordinates of the viewport, which is why the clicks go to viewport()
    // and not to the list widget itself.
    QRect rect = ListView()->visualRect(ListView()->model()->index(0, 0));
    Play([&] {
        // A double click is a click and then the second press, which QTest sends alone.
        QTest::mouseClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
    });

    EXPECT_EQ(ListLines()[0], QStringLiteral("\t001 - Backup\tMonthly on the 10th at 22:15.\t"));
    // value(0) gives an invalid index with row -1 when nothing is selected, so a lost selection
    // fails the check instead of reading past the end of the list.
    EXPECT_EQ(ListView()->selectionModel()->selectedRows().value(0).row(), 0);
    EXPECT_TRUE(ActiveSubWindow()->windowTitle().endsWith(QLatin1Char('*')));

    PressKey(Qt::Key_S, Qt::ControlModifier);
    // DAY=3 is gone and DATE=10 stands in its place. Fields the loaded event did not have, such as
    // GUARDMODE or RESPONSE, must not appear just because it was edited.
    EXPECT_EQ(SavedEntry("EVENT("), "EVENT(TITLE=Backup;\r\n"
                                    "      COMMAND=NQUELLSC SYS:;\r\n"
                                    "      DATE=10;\r\n"
                                    "      TIME=22:15;\r\n"
                                    "      TIMEDESC=Monthly on the 10th at 22:15.)");
}

TEST_F(CScheduleEventWindowTest, DeletingOneCharacterOfALongTitleLosesExactlyThatCharacter)
{
    // 300 characters, each told apart by its place; the field takes 256 typed.
    std::string strTitle;
    for (int i = 0; i < 30; ++i)
        strTitle += "0123456789";
    std::string strLess = strTitle;
    // Index 149 is the 150th character, a "9". The cursor set to position 150 stands just behind
    // it, so Backspace must remove this one.
    strLess.erase(149, 1);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    StartWith("[CORVANE]\r\nEVENT(TITLE=" + strTitle + ";COMMAND=NQUELLSC SYS:;TIME=22:15)\r\n");
    m_user.Add("Schedule Event", [&](CQtWindowWidget& w) {
        QLineEdit* pTitle = Control<QLineEdit>(w, IDC_EVENT_TITLE);
        // The loaded title is longer than the typing limit and must still show whole: a limit
        // applied on loading would already have cut 44 characters here.
        ASSERT_EQ(pTitle->text().size(), 300);
        QTest::mouseClick(pTitle, Qt::LeftButton);
        // Setting the cursor also drops any selection. With the whole title selected, Backspace
        // would delete all of it.
        pTitle->setCursorPosition(150);
        QTest::keyClick(pTitle, Qt::Key_Backspace);
        EXPECT_EQ(pTitle->text(), QString::fromLatin1(strLess.c_str()));
        // After the deletion 299 characters are left, still more than 256, so the typed X must be
        // refused without cutting the rest down to the limit.
        QTest::keyClick(pTitle, Qt::Key_X);
        EXPECT_EQ(pTitle->text(), QString::fromLatin1(strLess.c_str())) << "no room for one more";
        ClickButton(w, IDOK);
    });
    QRect rect = ListView()->visualRect(ListView()->model()->index(0, 0));
    Play([&] {
        QTest::mouseClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
    });
    ASSERT_EQ(ActiveDoc().GetEventList().size(), 1u);
    // The document must hold all 299 characters too, which shows that OK passes the title on
    // without shortening it.
    EXPECT_EQ(GetTrimmedValue(ActiveDoc().GetEventList()[0], "TITLE="), strLess);
}

TEST_F(CScheduleEventWindowTest, TypingIntoTheFirstFieldReplacesItsProposedText)
{
    StartWith(ONE_EVENT);
    m_user.Add("Local/Remote", [](CQtWindowWidget& w) {
        ClickButton(w, IDC_LOCATION_SERVER);
        ClickButton(w, IDOK);
    });
    m_user.Add("Schedule Event", [](CQtWindowWidget& w) {
        QLineEdit* pTitle = Control<QLineEdit>(w, IDC_EVENT_TITLE);
        // The test does not click the field first: the dialog itself must put the focus there.
        // ASSERT_EQ leaves the function it stands in, which works here because the script returns
        // nothing.
        ASSERT_EQ(QApplication::focusWidget(), pTitle);
        // The proposed title must be selected as a whole, since that is what makes the first typed
        // key replace it instead of adding to it.
        EXPECT_EQ(pTitle->selectedText(), QStringLiteral("Server Event"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nightly"));
        EXPECT_EQ(pTitle->text(), QStringLiteral("Nightly"));
        // The typed text must reach the dialog's model as well as the widget, and before OK is
        // clicked.
        EXPECT_EQ(w.GetModel().GetControl(IDC_EVENT_TITLE).GetText(), "Nightly");
        ClickButton(w, IDOK);
    });
    m_boxes.Expect(IDS_KEEP_CHANGES);
    ListView()->setFocus();
    Play([&] { PressKey(Qt::Key_Insert); });
    ASSERT_EQ(ListLines().size(), 2);
    // Nothing but the title was changed, so the line shows the proposed timing, daily at 12:00,
    // and no <w> mark for a server event.
    EXPECT_EQ(ListLines()[1], QStringLiteral("\t002 - Nightly\tDaily at 12:00.\t"));
}

TEST_F(CScheduleEventWindowTest, ADailyEventWhoseTitleHoldsDayStaysDailyWithTitleAndCommandWhole)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // DAY=3 stands inside the title, and the event has no DAY field of its own. A search for
    // "DAY=" through the whole record would take it for a weekly event on Wed.
    StartWith("[CORVANE]\r\nEVENT(TITLE=run DAY=3 x;COMMAND=NQUELLSC SYS:;TIME=22:15;TIMEDESC=Daily at 22:15.)\r\n");
    m_user.Add("Schedule Event", [](CQtWindowWidget& w) {
        EXPECT_EQ(Control<QComboBox>(w, IDC_EVENT_TIMING)->currentText(), QStringLiteral("Daily"));
        EXPECT_EQ(Control<QLineEdit>(w, IDC_EVENT_TITLE)->text(), QStringLiteral("run DAY=3 x"));
        ClickButton(w, IDOK);
    });
    QRect rect = ListView()->visualRect(ListView()->model()->index(0, 0));
    Play([&] {
        QTest::mouseClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
    });
    EXPECT_EQ(ListLines()[0], QStringLiteral("\t001 - run DAY=3 x\tDaily at 22:15.\t"));
    PressKey(Qt::Key_S, Qt::ControlModifier);
    // The title comes back unchanged and no separate DAY or DATE line is added, so the event still
    // reads as daily when the file is next loaded.
    EXPECT_EQ(SavedEntry("EVENT("), "EVENT(TITLE=run DAY=3 x;\r\n"
                                    "      COMMAND=NQUELLSC SYS:;\r\n"
                                    "      TIME=22:15;\r\n"
                                    "      TIMEDESC=Daily at 22:15.)");
}

// What a screen reader reads as the user tabs through the dialog: each control
// where the keyboard lands, as its accessibility interface has it.
QString Reading(QWidget* pWidget)
{
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pWidget);
    if (!pIface)
        return QStringLiteral("nothing");
    QString strRole;
    switch (pIface->role())
    {
    case QAccessible::EditableText: strRole = QStringLiteral("edit"); break;
    case QAccessible::ComboBox: strRole = QStringLiteral("combo box"); break;
    case QAccessible::Button: strRole = QStringLiteral("push button"); break;
    case QAccessible::RadioButton: strRole = QStringLiteral("radio button"); break;
    case QAccessible::CheckBox: strRole = QStringLiteral("check box"); break;
    case QAccessible::List: strRole = QStringLiteral("list"); break;
    // A role not listed above shows as its number, so an unexpected kind of control still makes
    // the expected text differ.
    default: strRole = QString::number(pIface->role());
    }
    // The label first, as the field's Label relation gives it; then the name, unless the same.
    QStringList parts;
    for (const auto& relation : pIface->relations(QAccessible::Label))
        parts << relation.first->text(QAccessible::Name);
    const QString strName = pIface->text(QAccessible::Name);
    // The minutes field has the label "Time" and the name "minutes" and reads "Time, minutes". A
    // name equal to the label is left out, so it is not read twice.
    if (!parts.contains(strName) && !strName.isEmpty())
        parts << strName;
    QString strReading = parts.join(QStringLiteral(", ")) + QStringLiteral(", ") + strRole;
    // Only checkable controls say their state; a push button would otherwise read as "not
    // checked".
    if (pIface->state().checkable)
        strReading += pIface->state().checked ? QStringLiteral(", checked") : QStringLiteral(", not checked");
    const QString strValue = pIface->text(QAccessible::Value);
    // A combo box can give its current text as its name too. Without this comparison the user
    // field would read JSMITH both before and after its role.
    if (!strValue.isEmpty() && strValue != strName)
        strReading += QStringLiteral(", ") + strValue;
    // The grouping it lies in, which a reader says on the way in.
    for (QAccessibleInterface* pUp = pIface->parent(); pUp; pUp = pUp->parent())
        if (pUp->role() == QAccessible::Grouping && !pUp->text(QAccessible::Name).isEmpty())
        {
            strReading += QStringLiteral(", in ") + pUp->text(QAccessible::Name);
            // Only the nearest grouping with a name is read. Unnamed ones are passed over, and
            // going on would add the outer ones as well.
            break;
        }
    return strReading;
}

TEST_F(CScheduleEventWindowTest, TheDialogReadsControlByControlInTabOrder)
{
    StartWith("[CORVANE]\r\n"
              "EVENT(TITLE=Friday scan of JSMITH's PC;USER=JSMITH;"
              "COMMAND=QUELLSCN C: /DOALLFILES /NOPART;DAY=5;TIME=16:45;"
              "TIMEDESC=Weekly on Fri at 16:45.;RESPONSE=QSEXTENDED)\r\n");
    m_boxes.Expect(IDS_KEEP_LIST_CHANGES, IDCANCEL); // the user list took JSMITH
    // Declared outside the script because the script fills it during Play and the check reads it
    // afterwards.
    QStringList readings;
    m_user.Add("Schedule Event", [&readings](CQtWindowWidget& w) {
        QWidget* pFirst = QApplication::focusWidget();
        // The loop normally ends when Tab comes back to the first control. The limit of 30, twice
        // the fifteen stops expected, ends it if the tab order never returns there.
        for (int n = 0; n < 30 && QApplication::focusWidget(); ++n)
        {
            readings << Reading(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == pFirst)
                break;
        }
        // The event dialog is left with Cancel, so the question about keeping the event's changes
        // is not among the expected boxes.
        ClickButton(w, IDCANCEL);
    });
    QRect rect = ListView()->visualRect(ListView()->model()->index(0, 0));
    Play([&] {
        QTest::mouseClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
    });
    // The whole tour is compared as one string, so a control that is missing, added or out of
    // order shows up in its place. Location has one radio button stop, the checked one.
    EXPECT_EQ(readings.join(QLatin1Char('\n')).toStdString(),
              "Title, edit, Friday scan of JSMITH's PC, in Title\n"
              "User, radio button, checked, in Location\n"
              "User, JSMITH, combo box, in Location\n"
              "Command, QUELLSCN C: /DOALLFILES /NOPART, combo box, in Command\n"
              "Scanner options, push button, in Command\n"
              "Timing, Weekly, combo box, in Timing\n"
              "Day, Fri, combo box, in Timing\n"
              "Time, edit, 16, in Timing\n"
              "Time, minutes, edit, 45, in Timing\n"
              "Response, QSEXTENDED, combo box, in Actions\n"
              "Edit response tables, push button, in Actions\n"
              "Notify users, combo box, in Actions\n"
              "OK, push button\n"
              "Cancel, push button\n"
              "Help, push button");
}
} // namespace
