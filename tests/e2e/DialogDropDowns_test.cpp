// The drop-down fields of the real dialogs as a keyboard user works them: the
// list opens whatever the field holds, and only a line picked in the open list
// is a choice.
#include "DialogUser.h"

#include "res/ResourceIds.h"

namespace
{
class CDialogDropDownsTest : public CShellDialogTest
{
};

const char* const TABLES_AND_ONE_EVENT =
    "[CORVANE]\r\n"
    "RESPONSE(ID=INTERNAL)\r\n"
    "RESPONSE(ID=QSSTANDARD)\r\n"
    "_ALERT(RESPONSE=INTERNAL)\r\n"
    "EVENT(TITLE=Backup;COMMAND=NQUELLSC SYS:;DAY=3;TIME=22:15;TIMEDESC=Weekly on Wed at 22:15.;RESPONSE=INTERNAL)\r\n";

// F4 opens the Response list of a field that holds a table's name; the list
// stays open and the user picks QSSTANDARD in it.
void ChooseTableWithF4(CQtWindowWidget& w)
{
    auto* pCombo = Control<CQtComboBox>(w, IDC_RESPONSE);
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("INTERNAL"));
    pCombo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(pCombo, Qt::Key_F4);
    QAbstractItemView* pView = pCombo->view();
    if (!pView->isVisible())
    {
        ADD_FAILURE() << "the list did not open, or closed at once";
        dynamic_cast<CDialog&>(w.GetModel()).EndDialog(IDCANCEL);
        return;
    }
    EXPECT_TRUE(w.GetModel().GetControl(IDC_RESPONSE).IsDroppedDown());
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("INTERNAL")) << "opening chose nothing";
    const int nRow = pCombo->findText(QStringLiteral("QSSTANDARD"));
    EXPECT_GE(nRow, 0);
    pView->setCurrentIndex(pView->model()->index(nRow, 0));
    QTest::keyClick(pView, Qt::Key_Return);
    EXPECT_FALSE(pView->isVisible());
    EXPECT_EQ(w.GetModel().GetControl(IDC_RESPONSE).GetText(), "QSSTANDARD");
    ClickButton(w, IDOK);
}

TEST_F(CDialogDropDownsTest, TheScheduleEventsResponseListOpensOnATablesNameAndTakesTheTableChosenInIt)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    StartWith(TABLES_AND_ONE_EVENT);
    m_user.Add("Schedule Event", ChooseTableWithF4);

    const QRect rect = ListView()->visualRect(ListView()->model()->index(0, 0));
    QTest::mouseClick(ListView()->viewport(), Qt::LeftButton, {}, rect.center());
    Play([&] { PressKey(Qt::Key_Return); });

    PressKey(Qt::Key_S, Qt::ControlModifier);
    const std::string strEvent = SavedEntry("EVENT(");
    EXPECT_NE(strEvent.find("RESPONSE=QSSTANDARD"), std::string::npos) << strEvent;
}

TEST_F(CDialogDropDownsTest, TheAlertMonitorsResponseListOpensOnATablesNameAndTakesTheTableChosenInIt)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    StartWith(TABLES_AND_ONE_EVENT);
    m_user.Add("Workstation Alert", ChooseTableWithF4);

    Play([&] { ChooseMenuItem(ID_MONITOR_ALERT); });

    PressKey(Qt::Key_S, Qt::ControlModifier);
    const std::string strAlert = SavedEntry("_ALERT(");
    EXPECT_NE(strAlert.find("RESPONSE=QSSTANDARD"), std::string::npos) << strAlert;
}
} // namespace
