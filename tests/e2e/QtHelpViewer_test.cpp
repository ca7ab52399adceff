// The help window finds the topic of a context, and falls back where there is none.
#include "platform/MessageBox.h"
#include "qt/QtHelpViewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// One document holds all topics, each reached by a named anchor. A context's anchor is "ctx-" and
// its hexadecimal number, so prompt 26, which is 0x1a, has ctx-0x3001a. The first topic carries
// two names, and "ctx-messages" serves messages that have no topic of their own.
const char s_szHelp[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<div class="topic"><a name="index"></a><a name="ctx-0x20002"></a><h1>Contents</h1></div><hr>
<div class="topic"><a name="ctx-0x20003"></a><h1>Schedule window</h1></div><hr>
<div class="topic"><a name="ctx-0x3001a"></a><h1>Keep changes?</h1></div><hr>
<div class="topic"><a name="ctx-messages"></a><h1>Messages</h1></div><hr>
<div class="topic"><a name="using-help"></a><h1>Using help</h1></div>
</body></html>)";

class CQtHelpViewerTest : public ::testing::Test
{
protected:
    // Writes the help text to a new file for each test. The QFile closes at the end of the method,
    // so the whole text is on disk before a viewer opens it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strPath = m_dir.filePath(QStringLiteral("ncvedit.hlp"));
        QFile file(m_strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(s_szHelp);
    }

    // Tells the topic by the fragment of the browser's address. A function that returns a value
    // cannot use ASSERT, so a missing browser is reported and gives an empty string instead of
    // being dereferenced.
    QString Shown(CQtHelpViewer& viewer) const
    {
        EXPECT_NE(viewer.GetBrowser(), nullptr);
        return viewer.GetBrowser() ? viewer.GetBrowser()->source().fragment() : QString();
    }

    // Removes the directory and the help file in it when the fixture goes.
    QTemporaryDir m_dir;
    QString m_strPath;
};

struct SContextCase
{
    const char* pszName;
    unsigned nContext;
    const char* pszTopic;
};

TEST_F(CQtHelpViewerTest, ContextShowsItsTopicOrFallsBack)
{
    // All cases run through one viewer, so each has to replace the topic before it. Prompt 61705
    // is 0xf109, and no ctx-0x3f109 exists, so the message topic is shown; window 115 has no
    // anchor either and gets the index. The main window must come up as ctx-0x20002, though
    // "index" names the same place.
    const SContextCase cases[] = {
        {"a window's own topic", HID_BASE_RESOURCE + 3, "ctx-0x20003"},
        {"a message's own topic", HID_BASE_PROMPT + 26, "ctx-0x3001a"},
        {"a message without a topic", HID_BASE_PROMPT + 61705, "ctx-messages"},
        {"a window without a topic", HID_BASE_RESOURCE + 115, "index"},
        {"the main window", HID_BASE_RESOURCE + 2, "ctx-0x20002"},
    };
    CQtHelpViewer viewer(m_strPath);
    for (const SContextCase& c : cases)
    {
        viewer.ShowContext(c.nContext);
        EXPECT_EQ(Shown(viewer), QLatin1String(c.pszTopic)) << c.pszName;
        ASSERT_NE(viewer.GetWindow(), nullptr);
        EXPECT_TRUE(viewer.GetWindow()->isVisible()) << c.pszName;
    }
    // toLocalFile leaves the fragment out, so this compares the file alone.
    EXPECT_EQ(QUrl(viewer.GetBrowser()->source()).toLocalFile(), m_strPath);
    // The last case shows the contents topic, yet the schedule topic is in the text too: the
    // browser holds the whole file and a context just moves within it.
    EXPECT_TRUE(viewer.GetBrowser()->toPlainText().contains(QStringLiteral("Schedule window")));
}

TEST_F(CQtHelpViewerTest, IndexAndHelpOnHelpHaveTopicsOfTheirOwn)
{
    CQtHelpViewer viewer(m_strPath);
    viewer.ShowHelpOnHelp();
    EXPECT_EQ(Shown(viewer), QStringLiteral("using-help"));
    viewer.ShowIndex();
    EXPECT_EQ(Shown(viewer), QStringLiteral("index"));
}

TEST_F(CQtHelpViewerTest, EscapeAndTheCloseButtonCloseTheHelpWindow)
{
    CQtHelpViewer viewer(m_strPath);
    viewer.ShowIndex();
    // Used again after the window was closed: a second ShowIndex has to bring back this same
    // window and not make a new one.
    QWidget* pWindow = viewer.GetWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pWindow));
    QTest::keyClick(pWindow->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(pWindow->isVisible()) << "Escape";

    viewer.ShowIndex();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pWindow));
    QPushButton* pClose = nullptr;
    // Looked up by its caption, in which text() keeps the '&' of the mnemonic.
    for (QPushButton* pButton : pWindow->findChildren<QPushButton*>())
        if (pButton->text() == QStringLiteral("C&lose"))
            pClose = pButton;
    ASSERT_NE(pClose, nullptr);
    QTest::mouseClick(pClose, Qt::LeftButton);
    EXPECT_FALSE(pWindow->isVisible()) << "Close";
}

TEST(CQtHelpViewer, ContextAnchorsAreLowerCaseHexWithoutLeadingZeros)
{
    EXPECT_EQ(CQtHelpViewer::ContextAnchor(0x2000F), QStringLiteral("ctx-0x2000f"));
    EXPECT_EQ(CQtHelpViewer::ContextAnchor(0x3F109), QStringLiteral("ctx-0x3f109"));
}

TEST(CQtHelpViewer, HelpFileBesideTheProgramIsFound)
{
    QFileInfo exe(QCoreApplication::applicationFilePath());
    // The name is the program's own with the last suffix replaced, so tool.exe would look for
    // tool.hlp in its directory.
    QString strBeside = exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".hlp");
    // Fatal, so that a file already there is neither overwritten nor removed below.
    ASSERT_FALSE(QFile::exists(strBeside)) << "left over: " << strBeside.toStdString();
    {
        // The inner block closes the file, and so writes it out, before the search.
        QFile file(strBeside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(s_szHelp);
    }
    QString strFound = CQtHelpViewer::FindHelpFile();
    // Removed before the checks, so that a failed one leaves no file behind for the next run.
    QFile::remove(strBeside);
    EXPECT_EQ(strFound, strBeside);
    // The file is gone by now for both sides, so this compares where the two look and not what
    // they found above.
    EXPECT_EQ(CQtHelpViewer().GetPath(), CQtHelpViewer::FindHelpFile()) << "the viewer looks where FindHelpFile says";
}
} // namespace
