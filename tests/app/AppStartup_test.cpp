/*
 * Starts the program with different arguments and checks what stands before the user does
 * anything: frame, bars, colours, document window, message boxes and signal handling. Whatever
 * start-up depends on, such as dialog base units, expected boxes or a signal's action, is set
 * before Start(), because the windows are created and the command line is carried out inside it.
 * Process-wide settings are put back right after. The command-line cases share one test body, and
 * each that opens something must lead to the same file.
 */
#include "ShellFixture.h"

#include "config/BuiltInTables.h"
#include "platform/CreateStruct.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>

#include <csignal>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
class AppStartup : public CShellTest
{
};

TEST_F(AppStartup, WithoutArgumentsShowsAnEmptyFrameWithMenu2)
{
    Start();
    EXPECT_TRUE(Frame().IsVisible());
    // Menu 2 belongs to the frame without a document; the command-line cases find menu 3 once one
    // is open.
    EXPECT_EQ(Frame().GetMenuID(), 2u);
    EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration");
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_TRUE(App().GetDocuments().empty());
    EXPECT_EQ(Frame().GetMessageText(), "For Help, press F1");
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(AppStartup, LoadsTheBuiltInTableBeforeAnyDocument)
{
    Start();
    // No document was opened, so the table can only come from start-up itself.
    ASSERT_FALSE(BuiltInTableList().IsEmpty());
}

TEST_F(AppStartup, SetsTheLightGreyDialogColour)
{
    Start();
    ASSERT_TRUE(App().HasDialogColor());
    EXPECT_EQ(App().GetDialogBkColor(), RGB(192, 192, 192));
    EXPECT_EQ(App().GetDialogTextColor(), RGB(0, 0, 0));
}

TEST_F(AppStartup, MainFrameSitsAt60By40AndMeasures250By174DialogUnits)
{
    // Set before Start(), since the frame is measured when it is created.
    SetDialogBaseUnits({6, 12});
    Start();
    SetDialogBaseUnits({});
    const SCreateStruct& cs = Frame().GetCreateStruct();
    // The position is in pixels and is not scaled: in these units 60 and 40 would have become 90
    // and 60.
    EXPECT_EQ(cs.x, 60);
    EXPECT_EQ(cs.y, 40);
    // 250 units of a quarter of 6 pixels give 375; the height below is 174 units of an eighth of
    // 12, which is 261.
    EXPECT_EQ(cs.cx, 250 * 6 / 4);
    EXPECT_EQ(cs.cy, 174 * 12 / 8);
    // The style is a group of bits: comparing with the whole group demands every one of them,
    // where a plain test would accept any.
    EXPECT_EQ(cs.nStyle & FWS_OVERLAPPEDWINDOW, unsigned(FWS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(cs.nStyle & FWS_ADDTOTITLE);
}

TEST_F(AppStartup, ToolbarAndStatusBarHaveTheirSlots)
{
    Start();
    CControlBar* pToolBar = Frame().GetControlBar(ID_VIEW_TOOLBAR);
    CControlBar* pStatusBar = Frame().GetControlBar(ID_VIEW_STATUS_BAR);
    ASSERT_TRUE(pToolBar && pStatusBar);
    // The ids are written as numbers, so a changed resource id fails here as well as a changed
    // order.
    EXPECT_THAT(pToolBar->GetItems(),
                ElementsAre(57600u, 57601u, 57603u, 0u, 32782u, 32781u, 32780u, 0u, 57664u, 57668u));
    EXPECT_THAT(pStatusBar->GetItems(), ElementsAre(0u, 59137u, 59138u, 59139u));
    EXPECT_TRUE(pToolBar->IsVisible());
    EXPECT_TRUE(pStatusBar->IsVisible());
}

TEST_F(AppStartup, DocumentWindowIsFixedSizeAtTheTopLeft)
{
    SetDialogBaseUnits({6, 12});
    std::string strPath = WriteConfig("SERVER1.CFG");
    Start({strPath});
    // Put back before the first ASSERT, which leaves the test at once and would hand these units
    // to the next one.
    SetDialogBaseUnits({});
    ASSERT_NE(Active(), nullptr);
    const SCreateStruct& cs = Active()->GetCreateStruct();
    EXPECT_EQ(cs.x, 0);
    EXPECT_EQ(cs.y, 0);
    // 246 units make 369 pixels across, and 130 make 195 down.
    EXPECT_EQ(cs.cx, 246 * 6 / 4);
    EXPECT_EQ(cs.cy, 130 * 12 / 8);
    EXPECT_EQ(cs.nStyle & (FWS_CAPTION | FWS_SYSMENU | FWS_MINIMIZEBOX),
              unsigned(FWS_CAPTION | FWS_SYSMENU | FWS_MINIMIZEBOX));
    // A fixed size needs both this and the next check: the thick frame lets the user drag the
    // border, the maximize box enlarges the window without it.
    EXPECT_FALSE(cs.nStyle & FWS_THICKFRAME);
    EXPECT_FALSE(cs.nStyle & FWS_MAXIMIZEBOX);
}

// One command line and whether it opens a document. A case that opens must spell the one file the
// test writes, as the title is compared with it.
struct SCommandLineCase
{
    const char* pszName;
    std::vector<std::string> args; // "@" stands for the test's directory
    bool bOpens;
};

// Names the case in test listings.
static void PrintTo(const SCommandLineCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class AppCommandLine : public CShellTest, public ::testing::WithParamInterface<SCommandLineCase>
{
};

TEST_P(AppCommandLine, OpensTheJoinedPathUnlessItBeginsWithAnOption)
{
    // Blanks in both the directory and the file name, so that the joining of arguments is put to
    // work.
    WriteConfig("my configs/SERVER 1.CFG");
    std::vector<std::string> args;
    for (std::string strArg : GetParam().args)
    {
        // front() needs a character, so no case may hold an empty argument.
        if (strArg.front() == '@')
            strArg = (m_dir / "") + strArg.substr(1);
        args.push_back(strArg);
    }
    Start(args);
    // Ends the test when no document came up, because the checks below reach into the active one.
    ASSERT_EQ(Frame().GetChildren().size(), GetParam().bOpens ? 1u : 0u) << GetParam().pszName;
    EXPECT_TRUE(m_boxes.m_boxes.empty()) << GetParam().pszName;
    if (GetParam().bOpens)
    {
        EXPECT_EQ(ActiveDoc().GetTitle(), "SERVER 1.CFG");
        EXPECT_EQ(Frame().GetMenuID(), 3u);
        EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration - SERVER 1.CFG");
        // The events are in the list, so the file was read and not merely named in the title.
        EXPECT_EQ(List().GetCount(), 2);
    }
}

// Split at blanks, "my", "configs/SERVER" and "1.CFG" are joined with one blank each to "my
// configs/SERVER 1.CFG". An option in front keeps even a good path after it from being opened,
// while "--" is dropped and the rest joined.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppCommandLine,
    ::testing::Values(
        SCommandLineCase{"none", {}, false},
        SCommandLineCase{"dash-x", {"-x"}, false},
        SCommandLineCase{"dash-x-then-path", {"-x", "@my configs/SERVER 1.CFG"}, false},
        SCommandLineCase{"one-argument", {"@my configs/SERVER 1.CFG"}, true},
        SCommandLineCase{"split-at-blanks", {"@my", "configs/SERVER", "1.CFG"}, true},
        SCommandLineCase{"double-dash-ends-the-options", {"--", "@my", "configs/SERVER", "1.CFG"}, true}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "dash-x" is
        // listed as "dash_x".
        std::string strName = info.param.pszName;
        for (char& c : strName)
            if (c == '-')
                c = '_';
        return strName;
    });

TEST_F(AppStartup, FileThatCannotBeOpenedIsReportedAndStartupGoesOn)
{
    std::string strMissing = m_dir / "GONE.CFG";
    m_boxes.Expect(IDS_COMMAND_LINE_FILE_FAILED);
    Start({strMissing});
    EXPECT_TRUE(Frame().IsVisible());
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_EQ(Frame().GetMenuID(), 2u);
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "The file named on the command line could not be opened; the editor "
                                          "starts without it.\n\n" +
                                              strMissing + ": No such file or directory");
    EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
}

TEST_F(AppStartup, AMissingFileWithAccentedLettersIsNamedInTheMessagesCharacterSet)
{
    // The path is the file system's UTF-8; the message box reads Windows-1252.
    m_boxes.Expect(IDS_COMMAND_LINE_FILE_FAILED);
    // The two bytes C3 BC are one letter in UTF-8 and must come out as the single byte FC. The
    // escape ends at the r; a letter from a to f there would be read as part of it.
    Start({m_dir / "Z\xc3\xbcrich.CFG"});
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "The file named on the command line could not be opened; the editor "
                                          "starts without it.\n\n" +
                                              (m_dir / "Z\xfcrich.CFG") + ": No such file or directory");
}

TEST_F(AppStartup, FileSizeLimitCannotEndTheWindowWithItsEdits)
{
    struct sigaction action = {};
    // The default action is set first, so a signal already ignored by the shell or an earlier test
    // cannot make this one pass.
    action.sa_handler = SIG_DFL;
    struct sigaction previous = {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &action, &previous), 0);
    Start();
    // Does two things at once: puts the former action back and fetches the one Start() left.
    ASSERT_EQ(::sigaction(SIGXFSZ, &previous, &action), 0);
    // By default this signal ends the process; ignored, the write returns an error that can be
    // reported.
    EXPECT_EQ(action.sa_handler, SIG_IGN) << "a write past ulimit -f must fail, not end the program";
}

TEST_F(AppStartup, AboutShowsTheTwoLineTextAndOk)
{
    Start();
    std::string strText;
    // The function runs while the dialog is open inside OnCommand, so it must be in place before
    // the command. The text is copied out for the check after the dialog has closed.
    m_dialogs.Expect(IDD_ABOUTBOX, [&strText](CDialog& dlg) {
        EXPECT_STREQ(dlg.GetTemplate().pszCaption, "About NcvEdit");
        for (const auto& pControl : dlg.GetControls())
            if (pControl->GetKind() == EControlKind::Static)
                strText = pControl->GetText();
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(Frame().OnCommand(ID_APP_ABOUT));
    EXPECT_EQ(strText, "NetWare Corvane Configuration Utility\nVersion 1.2");
    EXPECT_THAT(m_dialogs.GetOpened(), ElementsAre(IDD_ABOUTBOX));
    EXPECT_TRUE(m_dialogs.GetFailures().empty());
}
} // namespace
