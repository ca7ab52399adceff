// What a screen reader finds in every window: each control it can reach has a
// name and the role of what it is, a field knows its label, list lines read by
// their columns, message boxes say what they are about, and the program's
// focus moves are announced.
#include "ShellWindowFixture.h"

#include "platform/AccessibleName.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Help.h"
#include "qt/QtAccessibleFactory.h"
#include "qt/QtAccessibleMenuItem.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtHelpViewer.h"
#include "qt/QtLabel.h"
#include "qt/QtListModel.h"
#include "qt/QtMessageBox.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"
#include "res/ResourceIds.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A template's controls, all of them shown, in the window the program shows it in.
struct SShownTemplate
{
    // The model must outlive the window built on it, so it is the first member and the last to be
    // destroyed. A caption decides the window: with one the template goes into a dialog, without
    // one into a bare view, and pWidget ends up at the widget that holds the controls in both
    // cases.
    explicit SShownTemplate(const SDialogTemplate& tmpl) : model(tmpl)
    {
        model.CreateControls();
        // Controls that start hidden are shown before the window is built, so that the checks
        // reach them as well.
        for (const auto& pControl : model.GetControls())
            pControl->Show(true);
        if (tmpl.pszCaption)
        {
            pDialog = std::make_unique<CQtDialogWindow>(model);
            pWidget = pDialog->GetWidget();
            pDialog->show();
        }
        else
        {
            pView = std::make_unique<CQtWindowWidget>(model);
            pWidget = pView.get();
            pView->show();
        }
        // Lets Qt work off the pending show and layout events before a test looks at the tree.
        QApplication::processEvents();
    }
    // For a dialog this is the outer window, not pWidget, which sits inside it. The cast gives
    // both branches of the conditional a common type.
    QWidget* Window() const { return pDialog ? static_cast<QWidget*>(pDialog.get()) : pView.get(); }
    QAccessibleInterface* Of(unsigned nID) const
    {
        return QAccessible::queryAccessibleInterface(pWidget->GetControlWidget(nID));
    }
    // A control without an id of its own, found by its template text.
    QAccessibleInterface* OfText(const char* pszText) const
    {
        // Compares the raw template text, ampersand included, and takes the first match. The
        // result is null when no control has that text, so callers check it.
        for (const auto& pControl : model.GetControls())
            if (pControl->GetText() == pszText)
                return QAccessible::queryAccessibleInterface(pWidget->WidgetOf(*pControl));
        return nullptr;
    }

    CWindowModel model;
    std::unique_ptr<CQtDialogWindow> pDialog;
    std::unique_ptr<CQtWindowWidget> pView;
    // Not owned: it points into pDialog or at pView, whichever was made.
    CQtWindowWidget* pWidget = nullptr;
};

// Used for failure messages: class name, the role as a number, and the name. An interface need not
// have a QObject behind it, which then prints as "?".
std::string Describe(QAccessibleInterface* pIface)
{
    QObject* pObject = pIface->object();
    return std::string(pObject ? pObject->metaObject()->className() : "?") + " role " +
           std::to_string(pIface->role()) + " \"" + pIface->text(QAccessible::Name).toStdString() + "\"";
}

// Every interface below pIface that stands for a widget of its own.
void CollectWidgets(QAccessibleInterface* pIface, std::vector<QAccessibleInterface*>& found)
{
    for (int n = 0; n < pIface->childCount(); ++n)
    {
        QAccessibleInterface* pChild = pIface->child(n);
        // A child that is skipped is not descended into either, so widgets below a child that is
        // no widget itself are not collected.
        if (!pChild || !pChild->object() || !pChild->object()->isWidgetType())
            continue;
        // The parent goes in before its children, so the result is in depth-first order.
        found.push_back(pChild);
        CollectWidgets(pChild, found);
    }
}

// The parameter is a pointer to a template, so each test below runs once for each template that
// Templates() returns.
class CAccessibleTemplate : public ::testing::TestWithParam<const SDialogTemplate*>
{
};

TEST_P(CAccessibleTemplate, EveryControlTheKeyboardReachesHasANameWithoutAmpersand)
{
    SShownTemplate shown(*GetParam());
    std::vector<QAccessibleInterface*> widgets;
    CollectWidgets(QAccessible::queryAccessibleInterface(shown.Window()), widgets);
    // Guards the loop below, which would pass without a check if the walk found nothing. There may
    // be more widgets than controls, since the window adds some of its own.
    ASSERT_GE(widgets.size(), shown.model.GetControls().size());
    int nFocusable = 0;
    for (QAccessibleInterface* pIface : widgets)
    {
        if (!pIface->state().focusable)
            continue;
        ++nFocusable;
        const QString strName = pIface->text(QAccessible::Name);
        // Trimmed, so a name made of blanks alone fails too.
        EXPECT_FALSE(strName.trimmed().isEmpty()) << Describe(pIface);
        EXPECT_FALSE(strName.contains(QLatin1Char('&'))) << Describe(pIface);
    }
    // Fails when not one widget was focusable and the name checks therefore never ran.
    EXPECT_GT(nFocusable, 0);
}

TEST_P(CAccessibleTemplate, EveryFieldKnowsTheLabelThatNamesIt)
{
    SShownTemplate shown(*GetParam());
    const auto& controls = shown.model.GetControls();
    // Goes by index because the rule at the end looks at the control just before the field.
    for (std::size_t n = 0; n < controls.size(); ++n)
    {
        const CControl& field = *controls[n];
        // A list reads by its name.
        if (!(field.IsEdit() || field.IsComboBox()))
            continue;
        // A reader finds a field's label through the Label relation; a combo box
        // reads by its value, so the relation is all that says what it is.
        QAccessibleInterface* pField = QAccessible::queryAccessibleInterface(shown.pWidget->WidgetOf(field));
        const auto labels = pField->relations(QAccessible::Label);
        // Must stop the test here: front() on an empty list is undefined, and two labels would
        // leave the reader to choose.
        ASSERT_EQ(labels.size(), 1) << Describe(pField);
        // A relation is a pair of an interface and its relation flags; the label is the first
        // part.
        QAccessibleInterface* pLabel = labels.front().first;
        EXPECT_EQ(pLabel->role(), QAccessible::StaticText) << Describe(pLabel);
        EXPECT_EQ(pLabel->text(QAccessible::Name).toStdString(), AccessibleNameOf(field)) << Describe(pField);
        // A label right before the field, with or without a mnemonic, is its label itself.
        if (n > 0 && controls[n - 1]->GetKind() == EControlKind::Static && !controls[n - 1]->GetText().empty())
        {
            EXPECT_EQ(pLabel, QAccessible::queryAccessibleInterface(shown.pWidget->WidgetOf(*controls[n - 1])))
                << Describe(pField) << " after label \"" << controls[n - 1]->GetText() << "\"";
        }
    }
}

// Every parent lists its child where the child says, all the way down: an
// AT-SPI client that finds either side otherwise loses its place.
void ExpectConsistentTree(QAccessibleInterface* pIface)
{
    // The ASSERT leaves only the current call, so after a null child the levels above still go on
    // to their other children.
    for (int n = 0; n < pIface->childCount(); ++n)
    {
        QAccessibleInterface* pChild = pIface->child(n);
        ASSERT_NE(pChild, nullptr) << Describe(pIface) << " child " << n;
        EXPECT_EQ(pChild->parent(), pIface) << Describe(pChild) << " under " << Describe(pIface);
        EXPECT_EQ(pIface->indexOfChild(pChild), n) << Describe(pChild) << " under " << Describe(pIface);
        ExpectConsistentTree(pChild);
    }
}

TEST_P(CAccessibleTemplate, EachControlInsideACaptionedFrameIsItsChildInTabOrder)
{
    SShownTemplate shown(*GetParam());
    // The whole tree is checked first; the rest of the test then relies on child and parent
    // agreeing with each other.
    ExpectConsistentTree(QAccessible::queryAccessibleInterface(shown.Window()));

    const auto& controls = shown.model.GetControls();
    const auto IfaceOf = [&shown](const CControl& control) {
        return QAccessible::queryAccessibleInterface(shown.pWidget->WidgetOf(control));
    };
    // Serves as a filter below: a frame's child that stands for no control of the model, such as a
    // hidden label, is left out of the comparison.
    std::vector<QAccessibleInterface*> ofControls;
    for (const auto& pControl : controls)
        ofControls.push_back(IfaceOf(*pControl));
    for (const auto& pFrame : controls)
    {
        if (pFrame->GetKind() != EControlKind::GroupBox)
            continue;
        std::vector<QAccessibleInterface*> expected;
        // Walks the controls in the model's order, so the expected list fixes the sequence as well
        // as the membership.
        for (const auto& pControl : controls)
            if (FrameAround(*pControl) == pFrame.get())
                expected.push_back(IfaceOf(*pControl));
        // The frame's controls, in the order it lists them (a field's hidden label aside).
        QAccessibleInterface* pFrameIface = IfaceOf(*pFrame);
        std::vector<QAccessibleInterface*> listed;
        for (int n = 0; n < pFrameIface->childCount(); ++n)
            if (std::count(ofControls.begin(), ofControls.end(), pFrameIface->child(n)))
                listed.push_back(pFrameIface->child(n));
        // Compares interface pointers. This works because Qt keeps one interface per object and
        // hands out the same one on each query.
        EXPECT_EQ(listed, expected) << "frame \"" << pFrame->GetText() << "\"";
        for (QAccessibleInterface* pControl : expected)
            EXPECT_EQ(pControl->parent(), pFrameIface) << Describe(pControl);
    }
}

std::string TemplateName(const ::testing::TestParamInfo<const SDialogTemplate*>& info)
{
    // Test names may hold only letters, digits and underscores and must differ from each other, so
    // the template's number serves as the name.
    return "T" + std::to_string(info.param->nID);
}

std::vector<const SDialogTemplate*> Templates()
{
    std::size_t nCount = 0;
    const SDialogTemplate* const* ppTemplates = AllDialogTemplates(nCount);
    // The braces pick the constructor for a range, not for a list of elements: the two values
    // point at the table's pointers and are not templates themselves.
    return {ppTemplates, ppTemplates + nCount};
}

INSTANTIATE_TEST_SUITE_P(All, CAccessibleTemplate, ::testing::ValuesIn(Templates()), TemplateName);

// --- what each kind of control reads as

struct SRoleCase
{
    // Becomes the test's name through CaseName, so two rows must still differ after blanks and
    // signs have been replaced.
    const char* pszCase;
    unsigned nTemplate;
    unsigned nID;          // IDC_STATIC: found by pszText
    const char* pszText;
    QAccessible::Role eRole;
    const char* pszName;
};

// Each row gives the role and the exact name. The frame whose text is "&Title" reads "Title", and
// so does the field under it; the frame without a caption keeps its role but has an empty name.
// The hours and minutes fields must differ, hence "Time" and "Time, minutes".
const SRoleCase s_roles[] = {
    {"field under a captioned frame", IDD_SCHEDULE_EVENT, IDC_EVENT_TITLE, nullptr, QAccessible::EditableText, "Title"},
    {"frame with a mnemonic", IDD_SCHEDULE_EVENT, IDC_STATIC, "&Title", QAccessible::Grouping, "Title"},
    {"frame without a caption", IDD_LOCAL_REMOTE, IDC_STATIC, "", QAccessible::Grouping, ""},
    {"frame with an id", IDD_SERVER_SCAN, IDC_NQS_MOVE_GROUP, nullptr, QAccessible::Grouping, "Move/Backup Directory"},
    {"field named by its frame", IDD_SERVER_SCAN, IDC_NQS_MOVE_DIR, nullptr, QAccessible::ComboBox, "Move/Backup Directory"},
    {"label", IDD_SCHEDULE_EVENT, IDC_EVENT_MONTH_LABEL, nullptr, QAccessible::StaticText, "Month"},
    {"drop-down list after its label", IDD_SCHEDULE_EVENT, IDC_EVENT_MONTH, nullptr, QAccessible::ComboBox, "Month"},
    {"drop-down list under a frame", IDD_SCHEDULE_EVENT, IDC_EVENT_TIMING, nullptr, QAccessible::ComboBox, "Timing"},
    {"combo box after its radio button", IDD_SCHEDULE_EVENT, IDC_EVENT_USER_NAME, nullptr, QAccessible::ComboBox, "User"},
    {"combo box after its check box", IDD_DOS_SCAN, IDC_SCAN_REPORT_FILE, nullptr, QAccessible::ComboBox, "Report Filename"},
    {"label with a colon", IDD_SCHEDULE_EVENT, IDC_NOTIFY, nullptr, QAccessible::ComboBox, "Notify users"},
    {"minutes beside the hours", IDD_SCHEDULE_EVENT, IDC_EVENT_MINUTE, nullptr, QAccessible::EditableText, "Time, minutes"},
    {"hours", IDD_SCHEDULE_EVENT, IDC_EVENT_HOUR, nullptr, QAccessible::EditableText, "Time"},
    {"scanner >>", IDD_SCHEDULE_EVENT, IDC_EVENT_SCANNER, nullptr, QAccessible::Button, "Scanner options"},
    {"response >>", IDD_FILE_ACCESS, IDC_RESPONSE_EDITOR, nullptr, QAccessible::Button, "Edit response tables"},
    {"remote command >>", IDD_REMOTE_COMMAND, IDC_REMOTE_SCANNER, nullptr, QAccessible::Button, "Scanner options"},
    {"default button", IDD_SCHEDULE_EVENT, IDOK, nullptr, QAccessible::Button, "OK"},
    {"button with a mnemonic", IDD_SCHEDULE_EVENT, IDCANCEL, nullptr, QAccessible::Button, "Cancel"},
    {"radio button", IDD_SCHEDULE_EVENT, IDC_EVENT_SERVER, nullptr, QAccessible::RadioButton, "Server"},
    {"check box", IDD_DOS_SCAN, IDC_DOS_MUTANTS, nullptr, QAccessible::CheckBox, "Check for mutants"},
    {"list under a frame", IDD_RESPONSE_TABLES, IDC_TABLES_LIST, nullptr, QAccessible::List, "Tables"},
    {"schedule list", IDD_STATUS, IDC_SCHEDULE_LIST, nullptr, QAccessible::List, "Schedule"},
    {"monitor button", IDD_STATUS, ID_MONITOR_ALERT, nullptr, QAccessible::Button, "Alerts"},
    {"a monitor's On", IDD_STATUS, IDC_CONNECTIONS_ON, nullptr, QAccessible::RadioButton, "Connections On"},
    {"a monitor's Off", IDD_STATUS, IDC_VOLUMES_OFF, nullptr, QAccessible::RadioButton, "Volumes Off"},
};

class CAccessibleRole : public ::testing::TestWithParam<SRoleCase>
{
};

TEST_P(CAccessibleRole, ReadsWithItsRoleAndName)
{
    const SRoleCase& row = GetParam();
    SShownTemplate shown(*FindDialogTemplate(row.nTemplate));
    // Several controls in a template can share IDC_STATIC, so such a row is looked up by its text
    // and the others by their id.
    QAccessibleInterface* pIface = row.nID == IDC_STATIC ? shown.OfText(row.pszText) : shown.Of(row.nID);
    ASSERT_NE(pIface, nullptr);
    EXPECT_EQ(pIface->role(), row.eRole) << Describe(pIface);
    EXPECT_EQ(pIface->text(QAccessible::Name).toStdString(), row.pszName);
}

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string strName;
    // Letters and digits stay, '>' becomes G and the rest an underscore: "scanner >>" gives
    // "scanner_GG" and "a monitor's On" gives "a_monitor_s_On". The cast is needed because isalnum
    // is undefined for negative values.
    for (const char* p = info.param.pszCase; *p; ++p)
        strName += std::isalnum(static_cast<unsigned char>(*p)) ? *p : (*p == '>' ? 'G' : '_');
    return strName;
}

INSTANTIATE_TEST_SUITE_P(Table, CAccessibleRole, ::testing::ValuesIn(s_roles), CaseName<SRoleCase>);

// --- the grouping a control is in

struct SFrameCase
{
    const char* pszCase;
    unsigned nTemplate;
    unsigned nID;
    const char* pszFrame; // nullptr: the window's own, in no frame
};

// Only a frame with a caption counts as a parent. A control in a plain frame belongs to the
// captioned one further out, or to the window if there is none. Frames nest: IDC_NQS_MOVE_DIR is
// in "Move/Backup Directory", which is itself in "Repair Options".
const SFrameCase s_frames[] = {
    {"radio button", IDD_SCHEDULE_EVENT, IDC_EVENT_SERVER, "Location"},
    {"inside a plain frame inside a captioned one", IDD_SCHEDULE_EVENT, IDC_EVENT_USER_NAME, "Location"},
    {"combo box whose list drops out of the frame", IDD_SCHEDULE_EVENT, IDC_EVENT_COMMAND, "Command"},
    {"drop-down list under a plain frame", IDD_SCHEDULE_EVENT, IDC_EVENT_MONTH, "Timing"},
    {"label", IDD_SCHEDULE_EVENT, IDC_EVENT_DESCRIPTION, "Timing"},
    {"button beside a field", IDD_SCHEDULE_EVENT, IDC_RESPONSE_EDITOR, "Actions"},
    {"button outside every frame", IDD_SCHEDULE_EVENT, IDOK, nullptr},
    {"field in a frame inside a frame", IDD_SERVER_SCAN, IDC_NQS_MOVE_DIR, "Move/Backup Directory"},
    {"frame inside a frame", IDD_SERVER_SCAN, IDC_NQS_MOVE_GROUP, "Repair Options"},
    {"schedule list", IDD_STATUS, IDC_SCHEDULE_LIST, "Schedule"},
    {"a monitor's On", IDD_STATUS, IDC_CONNECTIONS_ON, "Monitor"},
    {"only a plain frame around", IDD_LOCAL_REMOTE, IDC_LOCATION_SERVER, nullptr},
};

class CAccessibleFrame : public ::testing::TestWithParam<SFrameCase>
{
};

TEST_P(CAccessibleFrame, IsTheParentOfTheControlsInside)
{
    const SFrameCase& row = GetParam();
    SShownTemplate shown(*FindDialogTemplate(row.nTemplate));
    QAccessibleInterface* pParent = shown.Of(row.nID)->parent();
    ASSERT_NE(pParent, nullptr);
    if (!row.pszFrame)
    {
        // The parent is the widget that holds the controls, not the dialog around it, so the
        // comparison uses pWidget and not Window().
        EXPECT_EQ(pParent, QAccessible::queryAccessibleInterface(shown.pWidget)) << Describe(pParent);
        return;
    }
    EXPECT_EQ(pParent->role(), QAccessible::Grouping) << Describe(pParent);
    EXPECT_EQ(pParent->text(QAccessible::Name).toStdString(), row.pszFrame);
}

INSTANTIATE_TEST_SUITE_P(Table, CAccessibleFrame, ::testing::ValuesIn(s_frames), CaseName<SFrameCase>);

// A frame holds its controls, but what the model says of each stays its own,
// and the mouse reaches a control through the frames around it.
TEST(Accessibility, AFrameTheModelDisablesLeavesItsControlsTheirOwnStates)
{
    SShownTemplate shown(*FindDialogTemplate(IDD_SERVER_SCAN));
    // In Qt a disabled parent widget disables its children and a hidden one hides them. The frame
    // is the parent in the reader's tree, so this test fails if that tree is made by nesting the
    // widgets plainly.
    shown.model.GetControl(IDC_NQS_MOVE_GROUP).Enable(false);
    shown.model.GetControl(IDC_NQS_MOVE_DIR).Enable(true);
    // The model's changes reach the widgets here; before this call they still show the old state.
    shown.pWidget->SyncFromModel();
    EXPECT_TRUE(shown.pWidget->GetControlWidget(IDC_NQS_MOVE_DIR)->isEnabled());
    EXPECT_TRUE(shown.Of(IDC_NQS_MOVE_GROUP)->state().disabled);
    EXPECT_FALSE(shown.Of(IDC_NQS_MOVE_DIR)->state().disabled);

    shown.model.GetControl(IDC_NQS_MOVE_GROUP).Show(false);
    shown.pWidget->SyncFromModel();
    // Hiding the frame must leave the field inside it on the screen and visible to the reader.
    EXPECT_TRUE(shown.pWidget->GetControlWidget(IDC_NQS_MOVE_DIR)->isVisible());
    EXPECT_TRUE(shown.Of(IDC_NQS_MOVE_GROUP)->state().invisible);
    EXPECT_FALSE(shown.Of(IDC_NQS_MOVE_DIR)->state().invisible);
}

TEST(Accessibility, AClickReachesAControlThroughTheFramesAroundIt)
{
    SShownTemplate shown(*FindDialogTemplate(IDD_SERVER_SCAN));
    QWidget* pWindow = shown.Window();
    // The click goes to the native window, which has to be on the screen before it can take mouse
    // events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow));
    for (unsigned nID : {IDC_NQS_REPAIR, IDC_NQS_MOVE})
    {
        QWidget* pRadio = shown.pWidget->GetControlWidget(nID);
        // A point 4 pixels in from the radio button's left edge and at half its height, turned
        // into window coordinates.
        const QPoint at = pRadio->mapTo(pWindow, QPoint(4, pRadio->height() / 2));
        // childAt gives the topmost widget at that point, so a frame lying over the button would
        // be found here instead.
        ASSERT_EQ(pWindow->childAt(at), pRadio);
        // Clicks the window and not the button, so that Qt itself has to find the target; a click
        // sent straight to the button would pass even with a frame in the way.
        QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        // The model has to learn of the focus too, not only Qt.
        EXPECT_EQ(shown.model.GetFocusID(), nID);
    }
}

// --- mnemonics as they read: "&&" is a plain '&'

struct SMnemonicCase
{
    const char* pszShown;
    const char* pszRead;
};

// Read from the left, "&&" gives one '&' and a single '&' is dropped. So "Save &&&Exit" becomes
// "Save &" and then "Exit", "A&&&&B" keeps two, and a lone '&' at the end vanishes. The row with
// \xC4 shows that a byte outside ASCII passes through unchanged.
const SMnemonicCase s_mnemonics[] = {
    {"&Server", "Server"},          {"Save && Exit", "Save & Exit"}, {"Save &&&Exit", "Save &Exit"},
    {"A&&&&B", "A&&B"},             {"&&", "&"},                     {"trailing&", "trailing"},
    {"\xC4&rger && mehr", "\xC4rger & mehr"}, {"no mnemonic", "no mnemonic"},
};

class CAccessibleMnemonic : public ::testing::TestWithParam<SMnemonicCase>
{
};

TEST_P(CAccessibleMnemonic, EveryTextReadsByTheSameRule)
{
    const QString strShown = ToQString(GetParam().pszShown);
    const QString strRead = ToQString(GetParam().pszRead);
    // The rule exists for QString and for std::string, and both must give the same result for each
    // row.
    EXPECT_EQ(WithoutMnemonic(strShown), strRead);
    EXPECT_EQ(WithoutMnemonic(std::string(GetParam().pszShown)), GetParam().pszRead);

    // A radio button without a name of its own reads by its text.
    InstallAccessibleFactory();
    QRadioButton radio;
    radio.setAutoExclusive(false);
    radio.setText(strShown);
    // The factory has to be installed before this query, because Qt creates an object's interface
    // at the first query and then keeps it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&radio)->text(QAccessible::Name), strRead);

    // A menu command reads by its text before the tab.
    QMenu menu;
    // The shortcut after the tab is part of the action's text but must not show up in the name.
    QAction* pAction = menu.addAction(strShown + QStringLiteral("\tCtrl+Q"));
    DescribeMenuCommand(pAction, QStringLiteral("Quits"));
    QAccessibleInterface* pMenu = QAccessible::queryAccessibleInterface(&menu);
    // Stops the test before child(0) is used if the menu lists nothing.
    ASSERT_EQ(pMenu->childCount(), 1);
    EXPECT_EQ(pMenu->child(0)->text(QAccessible::Name), strRead);
}

INSTANTIATE_TEST_SUITE_P(Table, CAccessibleMnemonic, ::testing::ValuesIn(s_mnemonics),
                         [](const ::testing::TestParamInfo<SMnemonicCase>& info) {
                             // The texts hold signs that a test name may not contain, so the row's
                             // index is used.
                             return "Case" + std::to_string(info.index);
                         });

// --- windows, names that change, list lines

TEST(Accessibility, ADialogReadsAsADialogByItsCaption)
{
    SShownTemplate shown(*FindDialogTemplate(IDD_SCHEDULE_EVENT));
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(shown.Window());
    EXPECT_EQ(pIface->role(), QAccessible::Dialog);
    EXPECT_EQ(pIface->text(QAccessible::Name), QStringLiteral("Schedule Event"));
}

TEST(Accessibility, ALabelThatChangesItsTextRenamesItsField)
{
    SShownTemplate shown(*FindDialogTemplate(IDD_SCHEDULE_EVENT));
    // Only the label is changed; the field's name has to follow from it after the sync.
    shown.model.GetControl(IDC_EVENT_DAY_LABEL).SetText("&Weekday");
    shown.pWidget->SyncFromModel();
    EXPECT_EQ(shown.Of(IDC_EVENT_DAY)->text(QAccessible::Name), QStringLiteral("Weekday"));
    EXPECT_EQ(shown.Of(IDC_EVENT_DAY_LABEL)->text(QAccessible::Name), QStringLiteral("Weekday"));
    // What shows keeps its mnemonic.
    EXPECT_EQ(qobject_cast<CQtLabel*>(shown.pWidget->GetControlWidget(IDC_EVENT_DAY_LABEL))->GetShownText(),
              QStringLiteral("&Weekday"));
}

TEST(Accessibility, AListLineReadsByItsColumnsAndACutLineIsDescribedInFull)
{
    SShownTemplate shown(*FindDialogTemplate(IDD_STATUS));
    CControl& list = shown.model.GetControl(IDC_SCHEDULE_LIST);
    const std::string strLong(3000, 'x');
    // A line's columns are parted by tabs. The first holds a marker or is empty, and the tab at
    // the end leaves one more empty column. Empty columns add neither text nor comma, so this line
    // reads "001 - Nightly, Daily at 23:30."
    list.AddString("\t001 - Nightly\tDaily at 23:30.\t");
    // The marker is read as a word: <w> becomes "workstation" in front of the title.
    list.AddString("<w>\t002 - User Event\tDaily at 12:00.\t");
    // Nothing follows the title here, so the name has no comma and loses its trailing blank.
    list.AddString("\t003 - \t\t");
    // This title column has 3006 characters. The name's size checked below comes to SHOWN_CHARS
    // for the cut title, six of them "004 - ", plus nine for ", Hourly."
    list.AddString("\t004 - " + strLong + "\tHourly.\t");
    shown.pWidget->SyncFromModel();
    QAccessibleTableInterface* pTable = shown.Of(IDC_SCHEDULE_LIST)->tableInterface();
    ASSERT_NE(pTable, nullptr);
    // The list has a table interface, but a whole line is one cell, so the column is 0 throughout.
    const auto Read = [pTable](int nRow, QAccessible::Text eText) {
        return pTable->cellAt(nRow, 0)->text(eText).toStdString();
    };
    EXPECT_EQ(Read(0, QAccessible::Name), "001 - Nightly, Daily at 23:30.");
    EXPECT_EQ(Read(1, QAccessible::Name), "workstation, 002 - User Event, Daily at 12:00.");
    EXPECT_EQ(Read(2, QAccessible::Name), "003 -");
    // A line that is not cut has no description, so the reader does not hear it twice.
    EXPECT_EQ(Read(0, QAccessible::Description), "");
    // The cut line reads as much as shows, and its description is the whole line.
    EXPECT_EQ(Read(3, QAccessible::Name).size(), std::string("004 - , Hourly.").size() + CQtListModel::SHOWN_CHARS - 6);
    EXPECT_EQ(Read(3, QAccessible::Description), "004 - " + strLong + ", Hourly.");
}

// --- message boxes and the program's focus moves

TEST(Accessibility, AMessageBoxSaysItsKindAndItsText)
{
    QString strRole, strName, strDescription, strIcon;
    // Show blocks until the box is answered, so the inspection is queued beforehand and runs
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // An ASSERT in a lambda leaves only the lambda. The strings then stay empty, and the
        // checks after Show fail as well.
        ASSERT_NE(pBox, nullptr);
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pBox);
        strRole = pIface->role() == QAccessible::AlertMessage ? QStringLiteral("alert") : QString::number(pIface->role());
        strName = pIface->text(QAccessible::Name);
        strDescription = pIface->text(QAccessible::Description);
        // Finds the icon by the object name Qt gives it. If there is no such label, strIcon stays
        // empty and the last check fails.
        if (QLabel* pIcon = pBox->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            strIcon = QAccessible::queryAccessibleInterface(pIcon)->text(QAccessible::Name);
        // Ends the modal loop; without this click Show would not return. It is also why IDCANCEL
        // is expected.
        pBox->button(QMessageBox::Cancel)->click();
    });
    CQtMessageBox boxes;
    EXPECT_EQ(boxes.Show("Delete selected events from schedule?", MB_OKCANCEL | MB_ICONQUESTION, 0), IDCANCEL);
    EXPECT_EQ(strRole, QStringLiteral("alert"));
    EXPECT_FALSE(strName.isEmpty());
    // The kind of box is put in front of the text, taken from the icon flag MB_ICONQUESTION.
    EXPECT_EQ(strDescription, QStringLiteral("Question: Delete selected events from schedule?"));
    EXPECT_EQ(strIcon, QStringLiteral("Question"));
}

enum : unsigned
{
    IDC_MOVE = 701, // its handler moves the focus to the field
    IDC_FIELD = 702,
};

// Order matters: the "&Code:" label stands right before the edit field and so gives it the name
// "Code" that the test looks for.
const SControlTemplate s_focusControls[] = {
    {EControlKind::PushButton, IDC_MOVE, "&Move", 4, 4, 40, 14, WS_TABSTOP},
    {EControlKind::Static, IDC_STATIC, "&Code:", 4, 24, 24, 8, 0},
    {EControlKind::Edit, IDC_FIELD, "", 30, 22, 40, 12, WS_TABSTOP},
    {EControlKind::DefPushButton, IDOK, "OK", 80, 4, 40, 14, WS_TABSTOP},
};
const SDialogTemplate s_focusTemplate = {9801, "Focus", 130, 40, "MS Sans Serif", 8, s_focusControls,
                                         std::size(s_focusControls)};

class CFocusDlg : public CDialog
{
public:
    CFocusDlg() : CDialog(s_focusTemplate) {}
    // Handles the click on IDC_MOVE alone and returns true for it. Other notifications go on to
    // CDialog, so the OK button keeps its usual effect.
    bool OnNotify(ENotify eNotify, unsigned nID) override
    {
        if (eNotify == ENotify::Clicked && nID == IDC_MOVE)
        {
            SetFocus(IDC_FIELD);
            return true;
        }
        return CDialog::OnNotify(eNotify, nID);
    }
};

// The reader hears of the focus where Qt's focus goes (Qt announces every
// focus change of an active window); so the program's own moves must reach Qt.
TEST(Accessibility, TheProgramsFocusMoveIsWhereTheReaderFindsTheFocus)
{
    CFocusDlg dlg;
    dlg.StartModal();
    CQtWindowWidget widget(dlg);
    widget.show();
    // Qt reports a focus widget only for an active window, so the checks below would fail at
    // random without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    // Brings Qt's focus in line with the model's first, so the later move starts from a known
    // place.
    widget.FocusFromModel();
    QTest::mouseClick(widget.GetControlWidget(IDC_MOVE), Qt::LeftButton);
    QApplication::processEvents();
    // The model's side of the move, checked first: if the handler did not run, looking at Qt's
    // focus would say nothing.
    ASSERT_EQ(dlg.GetFocusID(), IDC_FIELD);
    QWidget* pField = widget.GetControlWidget(IDC_FIELD);
    EXPECT_EQ(QApplication::focusWidget(), pField);
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pField);
    EXPECT_TRUE(pIface->state().focused);
    EXPECT_EQ(pIface->text(QAccessible::Name), QStringLiteral("Code"));
    QAccessibleInterface* pWindow = QAccessible::queryAccessibleInterface(&widget);
    // A reader may also ask the window for its focused child, and that answer has to be the same
    // interface.
    EXPECT_EQ(pWindow->focusChild(), pIface);
}

// --- the main window

using CAccessibleShellTest = CShellWindowTest;

TEST_F(CAccessibleShellTest, AToolbarButtonIsDescribedByItsPrompt)
{
    StartWindow();
    auto* pToolBar = Window().findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(pToolBar, nullptr);
    QAction* pNew = nullptr;
    // Finds the button by the command id stored in the action's data, so its position and text may
    // change without breaking the test.
    for (QAction* pAction : pToolBar->actions())
        if (pAction->data().toUInt() == ID_FILE_NEW)
            pNew = pAction;
    ASSERT_NE(pNew, nullptr);
    // The reader meets the button widget, not the action, so the interface is asked of the widget
    // the toolbar made for it.
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pToolBar->widgetForAction(pNew));
    EXPECT_EQ(pIface->text(QAccessible::Description), QStringLiteral("Create a new Scheduler Configuration file"));
}
} // namespace

namespace
{
TEST_F(CAccessibleShellTest, AMenuCommandIsDescribedByItsPrompt)
{
    StartWindow();
    QMenu* pFile = Window().GetPopups().front();
    QAccessibleInterface* pMenu = QAccessible::queryAccessibleInterface(pFile);
    QAccessibleInterface* pNew = nullptr;
    for (int n = 0; n < pMenu->childCount(); ++n)
    {
        QAccessibleInterface* pItem = pMenu->child(n);
        // The item's object is the QAction itself, which makes it possible to match by command id
        // here too. Items without an action are passed over.
        if (auto* pAction = qobject_cast<QAction*>(pItem->object()); pAction && pAction->data().toUInt() == ID_FILE_NEW)
            pNew = pItem;
    }
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->role(), QAccessible::MenuItem);
    // The name stops before the shortcut, which a reader gets separately as the accelerator.
    EXPECT_EQ(pNew->text(QAccessible::Name), QStringLiteral("New"));
    EXPECT_EQ(pNew->text(QAccessible::Accelerator), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(pNew->text(QAccessible::Description), QStringLiteral("Create a new Scheduler Configuration file"));
    EXPECT_EQ(pNew->parent(), pMenu);
    // The item's place in the reader's tree must equal its place among all the menu's actions, so
    // an item left out before it would shift the index.
    EXPECT_EQ(pMenu->indexOfChild(pNew), pFile->actions().indexOf(qobject_cast<QAction*>(pNew->object())));
}
} // namespace

namespace
{
TEST(Accessibility, ARadioButtonPressedByTheReaderIsClickedThroughTheModel)
{
    SShownTemplate shown(*FindDialogTemplate(IDD_LOCAL_REMOTE));
    QAccessibleInterface* pServer = shown.Of(IDC_LOCATION_SERVER);
    QAccessibleInterface* pWorkstation = shown.Of(IDC_LOCATION_WORKSTATION);
    // Starts with Server checked in the model, so the press has something to switch off.
    shown.model.GetControl(IDC_LOCATION_SERVER).SetCheck(1);
    shown.pWidget->SyncFromModel();
    EXPECT_TRUE(pServer->state().checkable);
    EXPECT_TRUE(pServer->state().checked);
    ASSERT_TRUE(pWorkstation->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Presses the button the way a screen reader does, with no mouse or key event.
    pWorkstation->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    // The press has to arrive in the model as a click, and the model then clears the other button.
    // If only the widget changed, these two checks would fail.
    EXPECT_EQ(shown.model.GetControl(IDC_LOCATION_WORKSTATION).GetCheck(), 1);
    EXPECT_EQ(shown.model.GetControl(IDC_LOCATION_SERVER).GetCheck(), 0);
    EXPECT_TRUE(pWorkstation->state().checked);
    EXPECT_FALSE(pServer->state().checked);
}
} // namespace

namespace
{
TEST_F(CAccessibleShellTest, EveryControlOfTheMainWindowTheKeyboardReachesHasAName)
{
    // The file holds one event, so a document window with a filled list is open and its controls
    // are checked along with the main window's.
    StartWindow({WriteConfig("NAMES.CFG", "[CORVANE]\r\nEVENT(TITLE=Backup;DAY=3;TIME=22:15;TIMEDESC=Weekly on Wed at 22:15.)\r\n")});
    ASSERT_NE(ActiveSubWindow(), nullptr);
    std::vector<QAccessibleInterface*> widgets;
    CollectWidgets(QAccessible::queryAccessibleInterface(&Window()), widgets);
    for (QAccessibleInterface* pIface : widgets)
    {
        // Nothing forces the controls to be shown here, unlike in the template tests, so those
        // that are invisible are left out.
        if (!pIface->state().focusable || pIface->state().invisible)
            continue;
        const QString strName = pIface->text(QAccessible::Name);
        EXPECT_FALSE(strName.trimmed().isEmpty()) << Describe(pIface);
        EXPECT_FALSE(strName.contains(QLatin1Char('&'))) << Describe(pIface);
    }
}
} // namespace

namespace
{
TEST(Accessibility, EveryControlOfTheHelpWindowHasAName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPath = dir.filePath(QStringLiteral("ncvedit.hlp"));
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><div class=\"topic\"><a name=\"index\"></a><h1>Contents</h1></div></body></html>");
    // Closing writes out the buffered text; the viewer reads the file by its path and could
    // otherwise find it empty.
    file.close();
    CQtHelpViewer viewer(strPath);
    // Asking for a topic creates the window, which the next line makes sure of before its controls
    // are collected.
    viewer.ShowContext(HID_BASE_RESOURCE + 3);
    ASSERT_NE(viewer.GetWindow(), nullptr);
    std::vector<QAccessibleInterface*> widgets;
    CollectWidgets(QAccessible::queryAccessibleInterface(viewer.GetWindow()), widgets);
    int nFocusable = 0;
    for (QAccessibleInterface* pIface : widgets)
    {
        if (!pIface->state().focusable)
            continue;
        ++nFocusable;
        EXPECT_FALSE(pIface->text(QAccessible::Name).trimmed().isEmpty()) << Describe(pIface);
    }
    // Keeps the loop from passing on a window where it found few or no controls to check.
    EXPECT_GE(nFocusable, 3);
}
} // namespace
