#pragma once
// The user of the real dialogs: steps that wait for a dialog to come to the
// front and act on its widgets from inside its own modal loop, and the shell
// window around them.
#include "ShellWindowFixture.h"

#include "platform/ModalRunner.h"
#include "qt/QtComboBox.h"
#include "qt/QtDialogWindow.h"
#include "qt/QtModalRunner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <deque>
#include <functional>

// The visible dialog window with this caption, if any.
inline CQtDialogWindow* DialogWindow(const char* pszCaption)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
        auto* pWindow = qobject_cast<CQtDialogWindow*>(pWidget);
        if (pWindow && pWindow->isVisible() && pWindow->windowTitle() == QLatin1String(pszCaption))
            return pWindow;
    }
    return nullptr;
}

// Plays the user inside the dialogs' own loops: each step waits until its
// dialog is in front, then acts on it from a timer of its own.
class CDialogUser
{
public:
    using FnAct = std::function<void(CQtWindowWidget&)>;

    // pszNotWhile: a dialog over it that must have gone first.
    void Add(const char* pszCaption, FnAct fnAct, const char* pszNotWhile = nullptr)
    {
        m_steps.push_back({pszCaption, pszNotWhile, std::move(fnAct)});
    }

    void Start()
    {
        m_timeout.start();
        Poll();
    }
    bool Finished() const { return m_steps.empty(); }
    bool TimedOut() const { return m_bTimedOut; }

private:
    struct SStep
    {
        const char* pszCaption;
        const char* pszNotWhile;
        FnAct fnAct;
    };

    void Poll()
    {
        if (m_steps.empty())
            return;
        if (m_timeout.hasExpired(10000))
        {
            // Ends whatever is open, so that the test fails instead of hanging.
            m_bTimedOut = true;
            for (QWidget* pWidget : QApplication::topLevelWidgets())
                if (auto* pWindow = qobject_cast<CQtDialogWindow*>(pWidget); pWindow && pWindow->isVisible())
                    if (auto* pDialog = dynamic_cast<CDialog*>(&pWindow->GetWidget()->GetModel()))
                        pDialog->EndDialog(IDCANCEL);
            return;
        }
        const SStep& step = m_steps.front();
        CQtDialogWindow* pWindow = DialogWindow(step.pszCaption);
        if (pWindow && !(step.pszNotWhile && DialogWindow(step.pszNotWhile)))
        {
            FnAct fnAct = std::move(m_steps.front().fnAct);
            m_steps.pop_front();
            CQtWindowWidget* pWidget = pWindow->GetWidget();
            QTimer::singleShot(0, [fnAct, pWidget] { fnAct(*pWidget); });
        }
        QTimer::singleShot(10, [this] { Poll(); });
    }

    std::deque<SStep> m_steps;
    QElapsedTimer m_timeout;
    bool m_bTimedOut = false;
};

template <class T>
T* Control(CQtWindowWidget& widget, unsigned nID)
{
    T* pControl = qobject_cast<T*>(widget.GetControlWidget(nID));
    EXPECT_NE(pControl, nullptr) << "control " << nID;
    return pControl;
}

inline void ClickButton(CQtWindowWidget& widget, unsigned nID)
{
    QAbstractButton* pButton = Control<QAbstractButton>(widget, nID);
    QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(4, pButton->height() / 2));
}

// Clicks into the field, selects all of it and types over it.
inline void TypeInto(CQtWindowWidget& widget, unsigned nID, const QString& strText)
{
    QWidget* pWidget = widget.GetControlWidget(nID);
    QLineEdit* pEdit = qobject_cast<QLineEdit*>(pWidget);
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
        pEdit = pCombo->lineEdit();
    ASSERT_NE(pEdit, nullptr) << "control " << nID;
    QTest::mouseClick(pEdit, Qt::LeftButton);
    pEdit->selectAll();
    QTest::keyClicks(pEdit, strText);
}

// Opens the list, moves to the row and presses Enter (a click would be taken
// for the end of the press that opened a list shown under the mouse).
inline void ChooseRow(CQtWindowWidget& widget, unsigned nID, int nRow)
{
    auto* pCombo = Control<CQtComboBox>(widget, nID);
    pCombo->showPopup();
    QAbstractItemView* pView = pCombo->view();
    EXPECT_TRUE(pView->isVisible()) << "the list of control " << nID << " opened";
    pView->setCurrentIndex(pView->model()->index(nRow, 0));
    QTest::keyClick(pView, Qt::Key_Return);
}

class CShellDialogTest : public CShellWindowTest
{
protected:
    CShellDialogTest() : m_pOldRunner(SetModalRunner(&m_runner)) {}
    ~CShellDialogTest() override { SetModalRunner(m_pOldRunner); }

    void StartWith(const std::string& strConfig)
    {
        m_strPath = WriteConfig("EVENTS.CFG", strConfig);
        StartWindow({m_strPath});
        ASSERT_NE(ActiveSubWindow(), nullptr);
        m_runner.SetParentWindow(&Window());
    }

    // Runs the user's steps while fnCommand opens the dialogs.
    void Play(const std::function<void()>& fnCommand)
    {
        m_user.Start();
        fnCommand();
        Settle();
        // The offscreen platform has no window manager to give the activation back.
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        ASSERT_FALSE(m_user.TimedOut()) << "a dialog the user waited for did not open";
        ASSERT_TRUE(m_user.Finished());
    }

    // The entry of the saved file that begins with strStart, up to its ")".
    std::string SavedEntry(const std::string& strStart)
    {
        const std::string strSaved = ReadTextFile(m_strPath);
        const std::size_t nAt = strSaved.find(strStart);
        if (nAt == std::string::npos)
            return "not found in:\n" + strSaved;
        return strSaved.substr(nAt, strSaved.find(')', nAt) + 1 - nAt);
    }

    CQtModalRunner m_runner;
    CModalRunner* m_pOldRunner;
    CDialogUser m_user;
    std::string m_strPath;
};

