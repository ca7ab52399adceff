// Real modal windows: a dialog that opens another, which asks a question, each
// driven from inside its own loop the way a user would.
#include "platform/Dialog.h"
#include "support/HelpRecorder.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtMessageBox.h"
#include "qt/QtModalRunner.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"
#include "res/StringIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMessageBox>
#include <QWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace
{
enum : unsigned
{
    IDC_OPEN = 501,
    IDC_ASK = 601,
    IDC_FIELD = 602,
};

const SControlTemplate s_outerControls[] = {
    {EControlKind::PushButton, IDC_OPEN, "&Open", 10, 10, 50, 14, WS_TABSTOP},
    {EControlKind::PushButton, IDCANCEL, "Cancel", 70, 10, 50, 14, WS_TABSTOP},
};
// The last value is the number of entries in s_outerControls and has to change along with the
// table.
const SDialogTemplate s_outer = {9101, "Outer", 130, 34, "MS Sans Serif", 8, s_outerControls, 2};

const SControlTemplate s_innerControls[] = {
    {EControlKind::Edit, IDC_FIELD, "", 10, 10, 50, 12, WS_TABSTOP},
    {EControlKind::PushButton, IDC_ASK, "&Ask", 70, 10, 50, 14, WS_TABSTOP},
};
const SDialogTemplate s_inner = {9102, "Inner", 130, 34, "MS Sans Serif", 8, s_innerControls, 2};

// The same number gives the box its text and, added to HID_BASE_PROMPT, its help context.
constexpr unsigned IDS_KEEP_CHANGES = 26;

// The middle window of the nested test. Its Ask button opens a message box, and the answer decides
// the result the dialog ends with, which the outer dialog reads from DoModal.
class CInnerDlg : public CDialog
{
public:
    CInnerDlg() : CDialog(s_inner) {}
    int m_nAnswer = 0;
    bool OnNotify(ENotify eNotify, unsigned nID) override;

private:
    void OnClickedAsk()
    {
        // Does not return until the box is closed, so the script's next steps run while this call
        // is still waiting.
        m_nAnswer = ShowMessageBox(IDS_KEEP_CHANGES, MB_YESNO);
        // 42 and 43 are not button IDs, so the outer dialog can tell that the result came from
        // here and not from OK or Cancel.
        EndDialog(m_nAnswer == IDNO ? 42 : 43);
    }
    static const SMessageEntry<CInnerDlg> s_messageMap[];
};

const SMessageEntry<CInnerDlg> CInnerDlg::s_messageMap[] = {
    {ENotify::Clicked, IDC_ASK, &CInnerDlg::OnClickedAsk},
};

bool CInnerDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    // Buttons without an entry in the map, such as Cancel, go on to CDialog.
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
}

class COuterDlg : public CDialog
{
public:
    COuterDlg() : CDialog(s_outer) {}
    // Stays 0 until the inner dialog has ended. The script waits on that, so the inner dialog must
    // not end with 0.
    int m_nInnerResult = 0;
    int m_nAnswer = 0;
    // Points at a local of OnClickedOpen, so it is null except while the inner dialog is running.
    CInnerDlg* m_pInner = nullptr;
    bool OnNotify(ENotify eNotify, unsigned nID) override;

private:
    void OnClickedOpen()
    {
        CInnerDlg inner;
        // Set before DoModal, because the script uses it from inside that loop, and cleared below
        // before the object goes out of scope.
        m_pInner = &inner;
        m_nInnerResult = inner.DoModal();
        m_nAnswer = inner.m_nAnswer;
        m_pInner = nullptr;
    }
    static const SMessageEntry<COuterDlg> s_messageMap[];
};

const SMessageEntry<COuterDlg> COuterDlg::s_messageMap[] = {
    {ENotify::Clicked, IDC_OPEN, &COuterDlg::OnClickedOpen},
};

bool COuterDlg::OnNotify(ENotify eNotify, unsigned nID)
{
    return DispatchMessage(*this, s_messageMap, eNotify, nID) || CDialog::OnNotify(eNotify, nID);
}

// Plays the user: waits until the window a step is for is in front, then acts on
// it. Every wait and act is a timer of its own, so that each runs inside
// whatever modal loop is innermost at that moment.
class CUserScript
{
public:
    struct SStep
    {
        // Asked again about every 10 ms until it is true, so it should look at the windows and
        // change nothing.
        std::function<bool()> fnReady;
        // Runs once, and may itself open a window and stay inside that window's loop for many
        // later steps.
        std::function<void()> fnAct;
    };

    void Add(std::function<bool()> fnReady, std::function<void()> fnAct)
    {
        m_steps.push_back({std::move(fnReady), std::move(fnAct)});
    }
    // fnGiveUp runs when the steps do not finish in time (ends what is still open).
    void Start(std::function<void()> fnGiveUp)
    {
        // Start has to be called before the modal call, which blocks. The first Poll usually finds
        // no window yet and just sets the next timer.
        m_fnGiveUp = std::move(fnGiveUp);
        m_timeout.start();
        Poll();
    }
    // A step leaves the queue when its act is scheduled, so true means that each window awaited
    // was found.
    bool Finished() const { return m_steps.empty(); }
    bool TimedOut() const { return m_bTimedOut; }

private:
    // Looks at the first step alone, so the steps run in the order they were added. Each round
    // sets the timer for the next one until the queue is empty or the time is up.
    void Poll()
    {
        if (m_steps.empty() || m_bTimedOut)
            return;
        // 10,000 ms for the whole script, counted from Start, and not for each step.
        if (m_timeout.hasExpired(10000))
        {
            // Set before giving up, so that a poll running while the windows are being closed
            // stops at the check above.
            m_bTimedOut = true;
            m_fnGiveUp();
            return;
        }
        if (m_steps.front().fnReady())
        {
            // Taken out first, because pop_front destroys the step that holds it.
            std::function<void()> fnAct = std::move(m_steps.front().fnAct);
            m_steps.pop_front();
            // The act gets a timer of its own because it may not return for long: a click on Open
            // stays in inner.DoModal(). Called directly, it would hold up this method before the
            // next poll is set, and nobody would drive the inner dialog. The lambda keeps its own
            // copy of the act, since the step is already gone.
            QTimer::singleShot(0, &m_timers, [fnAct] { fnAct(); });
        }
        QTimer::singleShot(10, &m_timers, [this] { Poll(); });
    }

    std::deque<SStep> m_steps;
    std::function<void()> m_fnGiveUp;
    QElapsedTimer m_timeout;
    bool m_bTimedOut = false;
    // The timers' context: a script that has gone polls no more.
    QObject m_timers;
};

// Just the innermost modal window counts, so FrontDialog("Outer") is null while the inner dialog
// or the box is open. That lets a step wait for a dialog to come back as well as for it to appear.
CQtDialogWindow* FrontDialog(const char* pszCaption)
{
    auto* pWindow = qobject_cast<CQtDialogWindow*>(QApplication::activeModalWidget());
    return pWindow && pWindow->isVisible() && pWindow->windowTitle() == QLatin1String(pszCaption) ? pWindow : nullptr;
}

QMessageBox* FrontBox()
{
    auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return pBox && pBox->isVisible() ? pBox : nullptr;
}

// Puts the real Qt runner and message boxes in place of the current ones for the length of a test.
// DoModal and ShowMessageBox then open real windows, which m_user drives from inside their loops.
class CQtModalRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both setters return what was set before. It is kept for TearDown, so that the next test
        // does not find pointers to members of a fixture that has gone.
        m_pOldRunner = SetModalRunner(&m_runner);
        m_pOldBoxes = SetMessageBoxService(&m_boxes);
    }
    void TearDown() override
    {
        SetModalRunner(m_pOldRunner);
        SetMessageBoxService(m_pOldBoxes);
    }

    CQtModalRunner m_runner;
    CQtMessageBox m_boxes;
    CModalRunner* m_pOldRunner = nullptr;
    CMessageBoxService* m_pOldBoxes = nullptr;
    CHelpRecorder m_help;
    CUserScript m_user;
};

TEST_F(CQtModalRunnerTest, NestedDialogAndItsMessageBoxRunInsideTheOuterLoop)
{
    COuterDlg outer;
    // Filled in while the box is open and checked after DoModal returns, when the box no longer
    // exists.
    struct SSeen
    {
        QString strCaption, strText;
        QMessageBox::Icon eIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool bInnerTyped = false;
    } seen;

    m_user.Add([] { return FrontDialog("Outer") != nullptr; },
               [&] {
                   CQtDialogWindow* pWindow = FrontDialog("Outer");
                   // This click returns when the inner dialog has ended. The following steps run
                   // inside it.
                   QTest::mouseClick(pWindow->GetWidget()->GetControlWidget(IDC_OPEN), Qt::LeftButton);
               });
    m_user.Add([] { return FrontDialog("Inner") != nullptr; },
               [&] {
                   CQtWindowWidget* pWidget = FrontDialog("Inner")->GetWidget();
                   QTest::keyClicks(pWidget->GetControlWidget(IDC_FIELD), QStringLiteral("abc"));
                   QTest::mouseClick(pWidget->GetControlWidget(IDC_ASK), Qt::LeftButton);
               });
    m_user.Add([] { return FrontBox() != nullptr; },
               [&] {
                   QMessageBox* pBox = FrontBox();
                   seen.strCaption = pBox->windowTitle();
                   seen.strText = pBox->text();
                   seen.eIcon = pBox->icon();
                   seen.buttons = pBox->standardButtons();
                   // Read from the model while the box is still open: typed text has to arrive
                   // there at once and not when the dialog closes.
                   seen.bInnerTyped = outer.m_pInner && outer.m_pInner->GetControl(IDC_FIELD).GetText() == "abc";
                   QTest::keyClick(pBox, Qt::Key_F1);
                   // No makes the inner dialog end with 42.
                   pBox->button(QMessageBox::No)->click();
               });
    // The outer dialog is in front at the start too. A result other than 0 shows that
    // inner.DoModal() has returned and its value has been stored.
    m_user.Add([&] { return FrontDialog("Outer") != nullptr && outer.m_nInnerResult != 0; },
               [&] {
                   CQtDialogWindow* pWindow = FrontDialog("Outer");
                   QTest::keyClick(pWindow->GetWidget()->GetControlWidget(IDC_OPEN), Qt::Key_Escape);
               });
    // Closes from the innermost window outwards, since a loop further out cannot return before
    // those inside it have. m_pInner is tested because the inner dialog may not be open.
    m_user.Start([&] {
        if (QMessageBox* pBox = FrontBox())
            pBox->reject();
        if (outer.m_pInner)
            outer.m_pInner->EndDialog(-1);
        outer.EndDialog(-1);
    });

    // The whole script runs during this call, so nothing after it can still act on a window.
    int nResult = outer.DoModal();

    ASSERT_FALSE(m_user.TimedOut()) << "a step never found its window";
    // The last act ends the outer dialog, so an empty queue here goes with a script that got to
    // its end.
    EXPECT_TRUE(m_user.Finished());
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(outer.m_nInnerResult, 42);
    EXPECT_EQ(outer.m_nAnswer, IDNO);
    EXPECT_EQ(seen.strCaption, ToQString(LoadString(IDS_APP_TITLE)));
    EXPECT_EQ(seen.strText, ToQString(LoadString(IDS_KEEP_CHANGES)));
    EXPECT_EQ(seen.eIcon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(seen.bInnerTyped);
    // Exactly one request, from the F1 pressed in the box: HID_BASE_PROMPT plus 26.
    const std::vector<CHelpRecorder::SRequest> expectedHelp{
        {CHelpRecorder::EKind::Context, HID_BASE_PROMPT + IDS_KEEP_CHANGES}};
    EXPECT_EQ(m_help.m_requests, expectedHelp) << "F1 in the box opens its string's context";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "every window went away";
}

TEST_F(CQtModalRunnerTest, CloseButtonIsEscapeAndTheWindowHasTheTemplatesCaptionAndSize)
{
    CInnerDlg inner;
    QString strCaption;
    QSize size, expected;
    m_user.Add([] { return FrontDialog("Inner") != nullptr; },
               [&] {
                   CQtDialogWindow* pWindow = FrontDialog("Inner");
                   // The values are copied before close(), as the window may be gone once DoModal
                   // returns.
                   strCaption = pWindow->windowTitle();
                   size = pWindow->size();
                   expected = pWindow->GetWidget()->GetTemplateSize();
                   pWindow->close();
               });
    m_user.Start([&] { inner.EndDialog(-1); });

    // close() has to give the same answer as Cancel. The give-up path would end with -1 and fail
    // here.
    EXPECT_EQ(inner.DoModal(), IDCANCEL);
    ASSERT_FALSE(m_user.TimedOut());
    EXPECT_EQ(strCaption, QStringLiteral("Inner"));
    EXPECT_EQ(size, expected);
}

TEST_F(CQtModalRunnerTest, ADialogIsADialogWindowWithOnlyACloseButtonOverTheMainWindowAndCentredOnIt)
{
    QMainWindow main;
    main.setGeometry(40, 30, 600, 400);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // Nothing of the program is active: the dialog goes over the main window all the same.
    EXPECT_EQ(CQtModalRunner::OwnerWindow(), QApplication::activeWindow() ? QApplication::activeWindow() : &main);
    CInnerDlg inner;
    Qt::WindowFlags flags;
    QWindow* pTransientParent = nullptr;
    Qt::WindowModality eModality = Qt::NonModal;
    QPoint centre;
    m_user.Add([] { return FrontDialog("Inner") != nullptr; },
               [&] {
                   CQtDialogWindow* pWindow = FrontDialog("Inner");
                   flags = pWindow->windowFlags();
                   pTransientParent = pWindow->windowHandle()->transientParent();
                   eModality = pWindow->windowModality();
                   centre = pWindow->frameGeometry().center();
                   pWindow->close();
               });
    m_user.Start([&] { inner.EndDialog(-1); });
    // The main window has to be active before the dialog opens, so that it is the one taken as
    // owner.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    EXPECT_EQ(inner.DoModal(), IDCANCEL);
    ASSERT_FALSE(m_user.TimedOut());
    // The mask strips the button hints and leaves the kind of window.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // The window manager is told the buttons one by one (else it gives it all of them).
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(pTransientParent, main.windowHandle()) << "kept above the main window, not a task of its own";
    EXPECT_NE(eModality, Qt::NonModal);
    // manhattanLength adds the two distances: 15 across and 20 down make 35, which passes. The
    // margin allows for the frames and for how the window manager places the dialog.
    EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 40) << "centred over the main window";
}

struct SBoxCase
{
    const char* pszName;
    unsigned nType;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon eIcon;
    QMessageBox::StandardButton eClick; // NoButton: Escape
    int nExpected;
};

TEST_F(CQtModalRunnerTest, MessageBoxesShowTheButtonsAndIconOfTheirTypeAndAnswerWithTheButton)
{
    // A type without an icon flag gets one from its buttons: a warning sign for OK or OK and
    // Cancel, a question mark where there is a Yes and a No. An icon flag in the type wins over
    // that.
    const SBoxCase cases[] = {
        {"OK gets an exclamation mark", MB_OK, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, IDOK},
        {"OK and Cancel, Cancel", MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::Cancel, IDCANCEL},
        {"OK and Cancel, Escape", MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::NoButton, IDCANCEL},
        {"Yes and No, Yes", MB_YESNO, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes,
         IDYES},
        {"Yes, No and Cancel, No", MB_YESNOCANCEL, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Question, QMessageBox::No, IDNO},
        {"a stop sign stays", MB_OK | MB_ICONSTOP, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, IDOK},
        {"information stays", MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information,
         QMessageBox::Ok, IDOK},
    };
    for (const SBoxCase& c : cases)
    {
        // A new script for each box, so that its time limit and its steps start afresh.
        CUserScript user;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon eIcon = QMessageBox::NoIcon;
        user.Add([] { return FrontBox() != nullptr; },
                 [&] {
                     QMessageBox* pBox = FrontBox();
                     buttons = pBox->standardButtons();
                     eIcon = pBox->icon();
                     if (c.eClick == QMessageBox::NoButton)
                         QTest::keyClick(pBox, Qt::Key_Escape);
                     else
                         pBox->button(c.eClick)->click();
                 });
        // Runs when the box was found but not answered. done(0) ends its loop, so that
        // ShowMessageBox returns and the next line can report the case by name.
        user.Start([] {
            if (QMessageBox* pBox = FrontBox())
                pBox->done(0);
        });
        // Blocks until the script has answered, so the locals and the case that the lambdas hold
        // by reference outlive their use.
        int nResult = ShowMessageBox(std::string("A question"), c.nType);
        ASSERT_FALSE(user.TimedOut()) << c.pszName;
        EXPECT_EQ(buttons, c.buttons) << c.pszName;
        EXPECT_EQ(eIcon, c.eIcon) << c.pszName;
        EXPECT_EQ(nResult, c.nExpected) << c.pszName;
    }
    EXPECT_TRUE(m_help.m_requests.empty()) << "no F1 was pressed";
}
} // namespace

namespace
{
struct SDefaultCase
{
    unsigned nType;
    QMessageBox::StandardButton eDefault;
    int nEnter; // what Enter answers
};

// The default button has the focus when the box opens, and Enter presses it.
TEST_F(CQtModalRunnerTest, EnterPressesTheDefaultButtonWhichHasTheFocus)
{
    // The default is counted among the buttons shown: the second is No for Yes, No and Cancel, but
    // Cancel for OK and Cancel. No flag means the first, and a second button asked of a box that
    // has just OK falls back to OK.
    const SDefaultCase cases[] = {
        {MB_YESNO, QMessageBox::Yes, IDYES},
        {MB_YESNO | MB_DEFBUTTON1, QMessageBox::Yes, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, QMessageBox::No, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, QMessageBox::Cancel, IDCANCEL},
        {MB_OK | MB_DEFBUTTON2, QMessageBox::Ok, IDOK},
    };
    for (const SDefaultCase& c : cases)
    {
        CUserScript user;
        QAbstractButton* pFocus = nullptr;
        QAbstractButton* pDefault = nullptr;
        QAbstractButton* pExpected = nullptr;
        // Waits for the focus as well as for the box, since the box can be visible before one of
        // its buttons has the focus.
        user.Add([] { return FrontBox() != nullptr && FrontBox()->focusWidget() != nullptr; },
                 [&] {
                     QMessageBox* pBox = FrontBox();
                     // The three pointers are compared after the box has closed and must not be
                     // dereferenced there.
                     pFocus = qobject_cast<QAbstractButton*>(pBox->focusWidget());
                     pDefault = pBox->defaultButton();
                     pExpected = pBox->button(c.eDefault);
                     // Sent to whatever has the focus and not to the default button itself, so the
                     // answer shows that the two are the same.
                     QTest::keyClick(pBox->focusWidget(), Qt::Key_Return);
                 });
        user.Start([] {
            if (QMessageBox* pBox = FrontBox())
                pBox->done(0);
        });
        const int nResult = ShowMessageBox(std::string("A question"), c.nType);
        ASSERT_FALSE(user.TimedOut()) << std::hex << c.nType;
        EXPECT_EQ(pFocus, pExpected) << std::hex << c.nType;
        EXPECT_EQ(pDefault, pExpected) << std::hex << c.nType;
        EXPECT_EQ(nResult, c.nEnter) << std::hex << c.nType;
    }
}

TEST_F(CQtModalRunnerTest, AMessageBoxWithAShortTextIsWideEnoughForItsWholeCaption)
{
    // The window manager draws the caption in a bold face beside its icon and
    // buttons; a box as narrow as its text leaves room only for part of it.
    const char* texts[] = {"x", "Delete selected events from schedule?"};
    for (const char* pszText : texts)
    {
        CUserScript user;
        int nWidth = 0;
        QString strCaption;
        QFont captionFont;
        user.Add([] { return FrontBox() != nullptr; },
                 [&] {
                     QMessageBox* pBox = FrontBox();
                     nWidth = pBox->width();
                     strCaption = pBox->windowTitle();
                     // The title bar's own font cannot be read from the box, so the application's
                     // font, made bold below, stands in for it.
                     captionFont = QApplication::font();
                     pBox->button(QMessageBox::Ok)->click();
                 });
        user.Start([] {
            if (QMessageBox* pBox = FrontBox())
                pBox->done(0);
        });
        ShowMessageBox(std::string(pszText), MB_OKCANCEL | MB_ICONQUESTION);
        ASSERT_FALSE(user.TimedOut()) << pszText;
        captionFont.setBold(true);
        const int nCaption = QFontMetrics(captionFont).horizontalAdvance(strCaption);
        EXPECT_EQ(strCaption, ToQString(LoadString(IDS_APP_TITLE))) << pszText;
        // The caption whole, and room for the title bar's icon and three buttons.
        EXPECT_GE(nWidth, nCaption + 4 * 16) << pszText << ": a box " << nWidth << " wide, a caption " << nCaption;
    }
}
} // namespace
