// The window asked to end by a signal: it closes as File Exit does, asking
// about each modified document, and stays when the user cancels.
#include "ShellWindowFixture.h"

#include "qt/QtEndSignals.h"

#include <QDialog>
#include <QElapsedTimer>

#include <csignal>

namespace
{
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
        while (!fnDone() && timer.elapsed() < nMilliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return fnDone();
    }

    std::string m_strPath;
};

TEST_F(CShellEndSignalsTest, SignalAsksAsExitDoesAndCancelKeepsTheWindow)
{
    StartModified();
    CQtEndSignals endSignals(Window());

    m_boxes.Answer(IDCANCEL);
    ::raise(SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return m_boxes.m_boxes.size() == 1; }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save Changes to " + m_strPath + "?"});
    Settle();
    EXPECT_FALSE(Window().IsFrameClosed());
    EXPECT_EQ(endSignals.GetEndSignal(), 0);

    // Cancelled, the next signal asks again; No closes without saving.
    m_boxes.Answer(IDNO);
    ::raise(SIGHUP);
    ASSERT_TRUE(WaitUntil([&] { return Window().IsFrameClosed(); }));
    EXPECT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(endSignals.GetEndSignal(), SIGHUP);
    EXPECT_EQ(ReadTextFile(m_strPath), SAMPLE_CONFIG);
}

TEST_F(CShellEndSignalsTest, OpenDialogIsLeftToTheUserBeforeTheWindowAsks)
{
    StartModified();
    CQtEndSignals endSignals(Window());
    QDialog dialog(&Window());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }));

    m_boxes.Answer(IDYES);
    ::raise(SIGINT);
    WaitUntil([] { return false; }, 500); // a while with the dialog open
    EXPECT_TRUE(m_boxes.m_boxes.empty()) << "asked over an open dialog";

    dialog.close();
    ASSERT_TRUE(WaitUntil([&] { return Window().IsFrameClosed(); }));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save Changes to " + m_strPath + "?"});
    EXPECT_EQ(endSignals.GetEndSignal(), SIGINT);
    EXPECT_NE(ReadTextFile(m_strPath), SAMPLE_CONFIG) << "Yes saved it";
}
} // namespace
