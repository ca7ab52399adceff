/*
 * Drives the File commands through the frame and checks the documents, windows, titles and files
 * on disk that result. Answers for message boxes and file dialogs are queued before the command
 * that asks for them, and both fakes record what they were asked, so a test can check the number
 * of questions as well as their text. The listener's record shows the order in which the frame
 * reported its changes. ShellClose repeats its tests for each answer to the save question; the
 * other tests share a fixture that only starts the shell.
 */
#include "ShellFixture.h"

#include "res/ResourceIds.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
class ShellFiles : public CShellTest
{
protected:
    void SetUp() override { Start(); }
};

// Follows one file from the dialog's request to the finished window: the path and titles, the
// schedule lines, the switches, and last the frame's notifications.
TEST_F(ShellFiles, OpenShowsTheLinesAndSwitches)
{
    std::string strPath = WriteConfig("SERVER1.CFG");
    OpenThroughMenu(strPath);

    ASSERT_EQ(m_fileDialog.m_asked.size(), 1u);
    EXPECT_FALSE(m_fileDialog.m_asked[0].bSave);
    EXPECT_EQ(m_fileDialog.m_asked[0].request.strFilter, "DIzavavi CFG files (*.CFG)");
    EXPECT_EQ(m_fileDialog.m_asked[0].request.strDefExt, ".CFG");

    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(ActiveDoc().GetPathName(), strPath);
    EXPECT_EQ(Active()->GetTitle(), "SERVER1.CFG");
    EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration - SERVER1.CFG");
    EXPECT_EQ(Frame().GetMenuID(), 3u);
    EXPECT_EQ(Active()->GetViewWindow(), &ActiveView());

    std::vector<std::string> lines;
    for (const auto& item : List().GetItems())
        lines.push_back(item.strText);
    // The texts are compared with their tabs, so a value that lands in the wrong column fails as
    // well as a wrong value.
    EXPECT_THAT(lines, ElementsAre("\t001 - Nightly scan\tDaily at 02:30.\t",
                                   "<w>\t002 - User Event\tDaily at 12:00.\t"));
    EXPECT_EQ(ActiveView().GetControl(IDC_CONNECTIONS_ON).GetCheck(), 1);
    EXPECT_EQ(ActiveView().GetControl(IDC_ALERTS_OFF).GetCheck(), 1);
    // No MOUNT or FILEACCESS entry: their defaults, off.
    EXPECT_EQ(ActiveView().GetControl(IDC_VOLUMES_OFF).GetCheck(), 1);
    EXPECT_EQ(ActiveView().GetControl(IDC_FILEACCESS_OFF).GetCheck(), 1);
    EXPECT_TRUE(m_boxes.m_boxes.empty());

    // ElementsAre wants exactly these events in this order, so an extra notification or a changed
    // order fails here too.
    EXPECT_THAT(m_listener.m_events,
                ElementsAre("created SERVER1.CFG", "activated SERVER1.CFG", "menu 3", "title",
                            "recent files"));
}

// The file dialog is asked four times: the first open, the cancelled open, Save As on the untitled
// document, and the open with no document left. m_asked holds them in that order, as entries 0 to
// 3.
TEST_F(ShellFiles, OpenAndSaveAsStartInTheActiveDocumentsFolderElseInTheOneLastUsed)
{
    std::filesystem::create_directory(m_dir / "site");
    const std::string strSite = m_dir / "site";
    const std::string strPath = WriteConfig("site/SERVER1.CFG");
    OpenThroughMenu(strPath);
    ASSERT_NE(Active(), nullptr);

    m_fileDialog.Cancel();
    Frame().OnCommand(ID_FILE_OPEN);
    m_fileDialog.Cancel();
    Frame().OnCommand(ID_FILE_NEW);
    Frame().OnCommand(ID_FILE_SAVE_AS); // an untitled document: the folder last used
    // This answer is for the open at the end. The two closes before it ask for no file, as neither
    // document has been changed.
    m_fileDialog.Cancel();
    // The first close takes the untitled document and the second SERVER1.CFG, which leaves no
    // active document to supply a folder.
    Frame().OnCommand(ID_FILE_CLOSE);
    Frame().OnCommand(ID_FILE_CLOSE);
    ASSERT_TRUE(Frame().GetChildren().empty());
    Frame().OnCommand(ID_FILE_OPEN); // no document: the folder last used

    ASSERT_EQ(m_fileDialog.m_asked.size(), 4u);
    EXPECT_EQ(m_fileDialog.m_asked[0].request.strInitialDir, "") << "nothing used yet";
    EXPECT_EQ(m_fileDialog.m_asked[1].request.strInitialDir, strSite) << "the active document's";
    EXPECT_EQ(m_fileDialog.m_asked[2].request.strInitialDir, strSite) << "the one the last file came from";
    EXPECT_EQ(m_fileDialog.m_asked[3].request.strInitialDir, strSite);
}

TEST_F(ShellFiles, OpenCancelledOpensNothing)
{
    m_fileDialog.Cancel();
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_OPEN));
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

// A failed open must leave neither a window nor a document behind, and its one box gives the path
// together with the system's reason.
TEST_F(ShellFiles, FileThatCannotBeOpenedReportsCommandFailedWithTheReason)
{
    std::string strPath = m_dir / "MISSING.CFG";
    m_boxes.Expect(IDS_COMMAND_FAILED);
    OpenThroughMenu(strPath);
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_TRUE(App().GetDocuments().empty());
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Command failed.\n\n" + strPath + ": No such file or directory");
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 61705);
}

TEST_F(ShellFiles, DirectoryChosenAsAFileIsReportedAndOpensNothing)
{
    std::string strPath = m_dir / "FOLDER.CFG";
    // The directory has the .CFG extension, so its name alone can't be the reason for refusing it.
    std::filesystem::create_directory(strPath);
    m_boxes.Expect(IDS_COMMAND_FAILED);
    OpenThroughMenu(strPath);
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_THAT(BoxTexts(), ElementsAre("Command failed.\n\n" + strPath + ": not a regular file"));
}

TEST_F(ShellFiles, PipeChosenAsAFileIsRefusedAtOnceAndTheEditorGoesOn)
{
    std::string strPath = m_dir / "PIPE.CFG";
    // The pipe has no writer, so a plain blocking open for reading would hang here.
    ASSERT_EQ(::mkfifo(strPath.c_str(), 0666), 0);
    m_boxes.Expect(IDS_COMMAND_FAILED);
    ::alarm(20); // opening it for reading would wait for a writer for ever
    // If the open did wait, the alarm's signal would end the test process after 20 seconds instead
    // of hanging the run. Once the call returns, alarm(0) cancels it, so that it can't strike a
    // later test.
    OpenThroughMenu(strPath);
    ::alarm(0);
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_THAT(BoxTexts(), ElementsAre("Command failed.\n\n" + strPath + ": not a regular file"));
}

TEST_F(ShellFiles, APathInAMessageReadsInTheMessagesCharacterSet)
{
    // File names are the file system's UTF-8; a message box shows text in the
    // program's own character set, so the name must come to it in that one.
    const std::string strUtf8Name = "Z\xc3\xbcrich \xc3\x84rzte.CFG";
    // The same name with one byte for each letter: the u umlaut is C3 BC in UTF-8 and FC here, the
    // A umlaut C3 84 and C4.
    const std::string strAnsiName = "Z\xfcrich \xc4rzte.CFG";

    m_boxes.Expect(IDS_COMMAND_FAILED);
    OpenThroughMenu(m_dir / strUtf8Name);
    EXPECT_THAT(BoxTexts(), ElementsAre("Command failed.\n\n" + (m_dir / strAnsiName) + ": No such file or directory"))
        << "a file that cannot be opened";

    // Forgets the box of the failed open, so that BoxTexts below holds only the question asked on
    // closing.
    m_boxes.m_boxes.clear();
    // The file on disk keeps the UTF-8 name; only the text of the message is converted.
    const std::string strPath = WriteConfig(strUtf8Name);
    OpenThroughMenu(strPath);
    ActiveView().Click(IDC_ALERTS_ON);
    // No closes the document without saving, so the question is the only box.
    m_boxes.Answer(IDNO);
    Frame().OnCommand(ID_FILE_CLOSE);
    EXPECT_THAT(BoxTexts(), ElementsAre("Save Changes to " + (m_dir / strAnsiName) + "?")) << "closing it changed";
    EXPECT_TRUE(Frame().GetChildren().empty());
}

TEST_F(ShellFiles, OpeningAnOpenFileAgainActivatesItsWindow)
{
    // B.CFG is opened last and is active, so A.CFG can only become active again through the third
    // open.
    std::string strFirst = WriteConfig("A.CFG");
    std::string strSecond = WriteConfig("B.CFG");
    OpenThroughMenu(strFirst);
    OpenThroughMenu(strSecond);
    ASSERT_EQ(Active()->GetTitle(), "B.CFG");
    // Another spelling of the same path.
    OpenThroughMenu((m_dir / "sub/../") + "A.CFG");
    // Still two windows: the path was recognised as that of A.CFG. This test creates no folder
    // named sub, so the match has to come from normalising the path, not from following it as
    // spelled.
    EXPECT_EQ(Frame().GetChildren().size(), 2u);
    EXPECT_EQ(Active()->GetTitle(), "A.CFG");
}

TEST_F(ShellFiles, NewDocumentIsUntitledWithTheEditorsDefaults)
{
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(ActiveDoc().GetTitle(), "Untitled");
    EXPECT_EQ(ActiveDoc().GetPathName(), "");
    EXPECT_FALSE(ActiveDoc().IsModified());
    EXPECT_EQ(ActiveDoc().GetTableList().GetCount(), 3u);
    EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration - Untitled");
}

// Covers the whole round of a change: the switch alters the monitor's entry, the titles gain a
// star, and the save clears it, writes the file and leaves the old bytes in SERVER1.001.
TEST_F(ShellFiles, SwitchClickMarksTheTitleAndSaveWritesTheFileWithItsBackup)
{
    std::string strPath = WriteConfig("SERVER1.CFG");
    OpenThroughMenu(strPath);
    ActiveView().Click(IDC_ALERTS_ON);
    // The click goes straight to the view rather than through the frame's OnCommand, so an idle
    // pass is run before the titles are checked.
    Frame().OnIdle();
    EXPECT_EQ(ActiveDoc().GetMonitor(MONITOR_ALERT), "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=ON;");
    EXPECT_EQ(Active()->GetTitle(), "SERVER1.CFG*");
    EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration - SERVER1.CFG*");
    EXPECT_TRUE(m_listener.Saw("child title SERVER1.CFG*"));

    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_FALSE(ActiveDoc().IsModified());
    EXPECT_EQ(Active()->GetTitle(), "SERVER1.CFG");
    EXPECT_EQ(ReadTextFile(m_dir / "SERVER1.001"), SAMPLE_CONFIG);
    const std::string strSaved = ReadTextFile(strPath);
    EXPECT_THAT(strSaved, HasSubstr("ALERT(RESPONSE=INTERNAL;"));
    // The check above would also match "_ALERT(RESPONSE=INTERNAL;", so this one is needed to show
    // that the entry is written without the underscore.
    EXPECT_THAT(strSaved, ::testing::Not(HasSubstr("_ALERT")));
    // The lines before and after the section must come through the save unchanged.
    EXPECT_THAT(strSaved, StartsWith("; kept as it is\r\n[OTHER]\r\nKEY=VALUE\r\n[CORVANE]"));
    EXPECT_THAT(strSaved, HasSubstr("[AFTER]\r\nX=1\r\n"));
}

TEST_F(ShellFiles, SaveOfANewDocumentAsksForANameAndAddsTheExtension)
{
    Frame().OnCommand(ID_FILE_NEW);
    // The chosen name has no extension; the document's path, the title and the recent files must
    // all show NEWCONF.CFG.
    m_fileDialog.Choose(m_dir / "NEWCONF");
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE));

    ASSERT_EQ(m_fileDialog.m_asked.size(), 1u);
    EXPECT_TRUE(m_fileDialog.m_asked[0].bSave);
    EXPECT_EQ(m_fileDialog.m_asked[0].request.strInitialPath, "Untitled.CFG");
    EXPECT_EQ(m_fileDialog.m_asked[0].request.strFilter, "DIzavavi CFG files (*.CFG)");
    EXPECT_EQ(ActiveDoc().GetPathName(), m_dir / "NEWCONF.CFG");
    EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration - NEWCONF.CFG");
    EXPECT_THAT(ReadTextFile(m_dir / "NEWCONF.CFG"), HasSubstr("[CORVANE]"));
    EXPECT_EQ(App().GetRecentFileList()->GetFiles().front(), m_dir / "NEWCONF.CFG");
}

TEST_F(ShellFiles, SaveAsStartsFromTheCurrentPathAndCancelKeepsIt)
{
    std::string strPath = WriteConfig("SERVER1.CFG");
    OpenThroughMenu(strPath);
    m_fileDialog.Cancel();
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(m_fileDialog.m_asked.back().request.strInitialPath, strPath);
    EXPECT_EQ(ActiveDoc().GetPathName(), strPath);
    // A save over SERVER1.CFG would have left this backup, so its absence shows that the cancelled
    // command wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "SERVER1.001"));
}

TEST_F(ShellFiles, SaveAsMakesAWholeCopyAndABackupOfTheFileItReplaces)
{
    std::string strPath = WriteConfig("SERVER1.CFG");
    const std::string strOther = "[CORVANE]\r\nEVENT(TITLE=other)\r\n";
    WriteConfig("OTHER.CFG", strOther);
    OpenThroughMenu(strPath);
    // Saving first puts SERVER1.CFG into the form the editor writes, so that the copy can be
    // compared with it byte for byte below.
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
    ASSERT_TRUE(std::filesystem::exists(m_dir / "SERVER1.001"));

    m_fileDialog.Choose(m_dir / "NEW.CFG");
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(ActiveDoc().GetPathName(), m_dir / "NEW.CFG");
    // NEW.CFG did not exist, so the copy takes the lines outside the section from the file the
    // document came from.
    EXPECT_EQ(ReadTextFile(m_dir / "NEW.CFG"), ReadTextFile(strPath));

    m_fileDialog.Choose(m_dir / "OTHER.CFG");
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(ReadTextFile(m_dir / "OTHER.001"), strOther);
    // OTHER.CFG existed and had nothing before its section, and it still has nothing: the lines
    // outside the section are those of the file being replaced, not those of NEW.CFG.
    EXPECT_THAT(ReadTextFile(m_dir / "OTHER.CFG"), StartsWith("[CORVANE]\r\n\r\n<< Response Headers >>"));
    // NEW.CFG was created, not replaced, and the second Save As leaves it alone, so it has no
    // backup.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "NEW.001"));
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(ShellFiles, SaveFailureReportsCommandFailedAndKeepsTheDocumentModified)
{
    std::string strPath = WriteConfig("SERVER1.CFG");
    OpenThroughMenu(strPath);
    ActiveView().Click(IDC_CONNECTIONS_OFF);
    // The folder does not exist, so the write fails after the user has already chosen a name.
    m_fileDialog.Choose(m_dir / "no such dir/OTHER.CFG");
    m_boxes.Expect(IDS_COMMAND_FAILED);
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));

    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText,
              "Command failed.\n\n" + (m_dir / "no such dir/OTHER.CFG") + ": No such file or directory");
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 61705);
    EXPECT_TRUE(ActiveDoc().IsModified());
    // A failed Save As must not move the document to the new path, or the next plain save would go
    // to the wrong place.
    EXPECT_EQ(ActiveDoc().GetPathName(), strPath);
    EXPECT_EQ(ReadTextFile(strPath), SAMPLE_CONFIG);
}

// One answer to the save question and its outcome: whether the document closes, and whether the
// file on disk is rewritten.
struct SCloseCase
{
    const char* pszName;
    int nAnswer;
    bool bClosed;
    bool bSaved;
};

// Names the case in test listings.
static void PrintTo(const SCloseCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Starts each test with one changed document, so that closing has something to ask about. The
// tests differ only in how they close it, and CheckOutcome judges them all by the case's two
// flags.
class ShellClose : public CShellTest, public ::testing::WithParamInterface<SCloseCase>
{
protected:
    void SetUp() override
    {
        Start();
        m_strPath = WriteConfig("SERVER1.CFG");
        OpenThroughMenu(m_strPath);
        ActiveView().Click(IDC_ALERTS_ON);
        // Drops the events of starting and opening, so that those found later belong to the close.
        m_listener.m_events.clear();
    }

    void CheckOutcome()
    {
        const SCloseCase& c = GetParam();
        ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes.m_boxes[0].strText, "Save Changes to " + m_strPath + "?");
        EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
        EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 61699);
        EXPECT_EQ(Frame().GetChildren().size(), c.bClosed ? 0u : 1u);
        EXPECT_EQ(App().GetDocuments().size(), c.bClosed ? 0u : 1u);
        // The frame shows menu 3 while a document is open and goes back to menu 2 when the last
        // one closes.
        EXPECT_EQ(Frame().GetMenuID(), c.bClosed ? 2u : 3u);
        // The switch was changed before, so a save makes the file differ from the sample; with No
        // or Cancel it must still equal it.
        EXPECT_EQ(ReadTextFile(m_strPath) != SAMPLE_CONFIG, c.bSaved);
        if (c.bClosed)
        {
            // The window may go with or without the star: no idle pass has run since the click,
            // and a save clears the modified state before the window is destroyed.
            EXPECT_TRUE(m_listener.Saw("destroying SERVER1.CFG*") || m_listener.Saw("destroying SERVER1.CFG"));
            EXPECT_TRUE(m_listener.Saw("activated none"));
            EXPECT_TRUE(m_listener.Saw("menu 2"));
            EXPECT_EQ(Frame().GetTitle(), "NetWare Corvane Configuration");
        }
        else
            EXPECT_TRUE(ActiveDoc().IsModified());
    }

    std::string m_strPath;
};

TEST_P(ShellClose, ChildCloseButtonAsksFirst)
{
    m_boxes.Answer(GetParam().nAnswer);
    Frame().CloseChild(*Active());
    CheckOutcome();
}

TEST_P(ShellClose, FileCloseAsksFirst)
{
    m_boxes.Answer(GetParam().nAnswer);
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_CLOSE));
    CheckOutcome();
}

TEST_P(ShellClose, ExitAsksFirst)
{
    m_boxes.Answer(GetParam().nAnswer);
    EXPECT_TRUE(Frame().OnCommand(ID_APP_EXIT));
    CheckOutcome();
    // Exit goes through only if the document could close, so Cancel must leave the frame open.
    EXPECT_EQ(m_listener.Saw("closed"), GetParam().bClosed);
}

// Three answers for three ways of closing give nine runs. Only Cancel keeps the document open, and
// only Yes writes the file.
INSTANTIATE_TEST_SUITE_P(Answers, ShellClose,
                         ::testing::Values(SCloseCase{"Yes", IDYES, true, true},
                                           SCloseCase{"No", IDNO, true, false},
                                           SCloseCase{"Cancel", IDCANCEL, false, false}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ShellFiles, UnmodifiedDocumentClosesWithoutAQuestion)
{
    OpenThroughMenu(WriteConfig("SERVER1.CFG"));
    Frame().CloseChild(*Active());
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

// Both documents are changed. The first question gets No and the second Cancel, and still both
// windows remain: nothing is closed until every document has agreed.
TEST_F(ShellFiles, ExitStopsAtTheFirstCancel)
{
    OpenThroughMenu(WriteConfig("A.CFG"));
    ActiveView().Click(IDC_ALERTS_ON);
    OpenThroughMenu(WriteConfig("B.CFG"));
    ActiveView().Click(IDC_ALERTS_ON);
    m_boxes.Answer(IDNO);
    m_boxes.Answer(IDCANCEL);

    EXPECT_FALSE(Frame().OnClose());
    EXPECT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_EQ(Frame().GetChildren().size(), 2u);
    EXPECT_FALSE(m_listener.Saw("closed"));
}

// The document is untitled, so Yes leads to the file dialog, and the chosen folder is missing. The
// failed save counts as a refusal to close; otherwise the changes would be lost.
TEST_F(ShellFiles, ExitWithAFailedSaveKeepsTheProgramRunning)
{
    Frame().OnCommand(ID_FILE_NEW);
    ActiveView().Click(IDC_ALERTS_ON);
    // Expect also names the string that must be asked, which fixes the order: first the save
    // question, then the report of the failure.
    m_boxes.Expect(IDS_SAVE_CHANGES, IDYES);
    m_fileDialog.Choose(m_dir / "missing dir/X.CFG");
    m_boxes.Expect(IDS_COMMAND_FAILED);
    EXPECT_FALSE(Frame().OnClose());
    ASSERT_EQ(m_boxes.m_boxes.size(), 2u);
    EXPECT_THAT(m_boxes.m_boxes[1].strText, StartsWith("Command failed."));
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_FALSE(m_listener.Saw("closed"));
}

// Two lines are selected but one question covers both. The list in the window and the document's
// events must end up empty together.
TEST_F(ShellFiles, DeleteThroughItsAcceleratorAsksOnceAndRemovesTheSelectedLines)
{
    OpenThroughMenu(WriteConfig("SERVER1.CFG"));
    ActiveView().SelectItems(IDC_SCHEDULE_LIST, {0, 1});
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(Frame().OnCommand(ID_EVENT_DELETE));
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_TRUE(ActiveDoc().GetEventList().empty());
    EXPECT_EQ(Active()->GetTitle(), "SERVER1.CFG*");
}
} // namespace
