// The window asked to end by a signal: it closes as File Exit does, asking
// about each modified document, and stays when the user cancels.
#include "ShellWindowFixture.h"

#include "qt/QtEndSignals.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <vector>

#include <csignal>

namespace
{
// Raises real signals in the test's own process and watches what CQtEndSignals makes of them. Each
// test opens a sample document and builds the object on the window with two callbacks: one says
// whether a document is modified, the other records the signal in m_endedNow instead of ending the
// program. The object has to exist before the raise, since the default action of these signals
// ends the process. With a modified document the outcome is a question and a closed frame; with
// none modified it is an entry in m_endedNow.
class CShellEndSignalsTest : public CShellWindowTest
{
protected:
    void StartModified()
    {
        m_strPath = WriteConfig("SAMPLE.CFG");
        StartWindow({m_strPath});
        ASSERT_NE(Active(), nullptr);
        ActiveDoc().SetModifiedFlag(true);
    }

    // Lets the event loop run until fnDone holds, for at most nMilliseconds.
    template <typename F>
    static bool WaitUntil(F fnDone, int nMilliseconds = 2000)
    {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before any event is processed, so one that already holds returns
        // at once.
        while (!fnDone() && timer.elapsed() < nMilliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more, as the last events processed may have fulfilled it just when the time
        // ran out.
        return fnDone();
    }

    std::function<bool()> Modified()
    {
        // Captures the fixture, so each call reads the documents' state at that moment, not at the
        // time the callback was made.
        return [this] { return App().HasModifiedDocuments(); };
    }
    // Records the signal the program would end by at once.
    std::function<void(int)> EndNow()
    {
        return [this](int nSignal) { m_endedNow.push_back(nSignal); };
    }

    std::string m_strPath;
    std::vector<int> m_endedNow;
};

TEST_F(CShellEndSignalsTest, SignalAsksAsExitDoesAndCancelKeepsTheWindow)
{
    StartModified();
    CQtEndSignals endSignals(Window(), Modified(), EndNow());

    m_boxes.Answer(IDCANCEL);
    ::raise(SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return m_boxes.m_boxes.size() == 1; }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save Changes to " + m_strPath + "?"});
    Settle();
    EXPECT_FALSE(Window().IsFrameClosed());
    // 0 stands for no end under way: the cancelled SIGTERM is forgotten, and the SIGHUP below is
    // the one reported.
    EXPECT_EQ(endSignals.GetEndSignal(), 0);

    // Cancelled, the next signal asks again; No closes without saving.
    m_boxes.Answer(IDNO);
    ::raise(SIGHUP);
    ASSERT_TRUE(WaitUntil([&] { return Window().IsFrameClosed(); }));
    // The cancelled question and this one make two; a third would mean that one signal asked
    // twice.
    EXPECT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(endSignals.GetEndSignal(), SIGHUP);
    EXPECT_EQ(ReadTextFile(m_strPath), SAMPLE_CONFIG);
}

TEST_F(CShellEndSignalsTest, OpenDialogIsLeftToTheUserBeforeTheWindowAsks)
{
    StartModified();
    CQtEndSignals endSignals(Window(), Modified(), EndNow());
    QDialog dialog(&Window());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }));

    m_boxes.Answer(IDYES);
    ::raise(SIGINT);
    // The condition never holds, so this is a plain wait of 500 ms and its false result is
    // ignored.
    WaitUntil([] { return false; }, 500); // a while with the dialog open
    EXPECT_TRUE(m_boxes.m_boxes.empty()) << "asked over an open dialog";

    dialog.close();
    ASSERT_TRUE(WaitUntil([&] { return Window().IsFrameClosed(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save Changes to " + m_strPath + "?"});
    EXPECT_EQ(endSignals.GetEndSignal(), SIGINT);
    EXPECT_NE(ReadTextFile(m_strPath), SAMPLE_CONFIG) << "Yes saved it";
    EXPECT_TRUE(m_endedNow.empty());
}

TEST_F(CShellEndSignalsTest, WithNothingModifiedASignalEndsAtOnceOverAnOpenDialog)
{
    m_strPath = WriteConfig("SAMPLE.CFG");
    StartWindow({m_strPath});
    ASSERT_NE(Active(), nullptr);
    ASSERT_FALSE(ActiveDoc().IsModified());
    CQtEndSignals endSignals(Window(), Modified(), EndNow());
    QDialog dialog(&Window());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }));

    ::raise(SIGTERM);
    // The dialog is still open here, so the wait succeeds only if the signal is not held back
    // until it closes.
    ASSERT_TRUE(WaitUntil([&] { return !m_endedNow.empty(); }, 1000)) << "waited for the dialog";
    EXPECT_EQ(m_endedNow, std::vector<int>{SIGTERM});
    EXPECT_TRUE(dialog.isVisible()) << "ended over it, not by closing it";
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_EQ(endSignals.GetEndSignal(), SIGTERM);
    dialog.close();
}
} // namespace
