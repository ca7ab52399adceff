/*
 * Saves documents into a scratch directory with WriteConfigFile and compares the resulting bytes,
 * file names, flags and reports with expected values. A typical test writes a file, reads it
 * through Open, saves it and checks that just the first [CORVANE] section was rewritten, while the
 * text around it and a numbered backup kept the old content. Expected sections are derived from
 * EMPTY_SECTION with Replaced. A save can fail in two ways: a backup problem goes to the report
 * sink and returns false, while a file error is thrown as CFileException. The death tests do their
 * saving in a child process, since they change its user id or its file size limit for good.
 */
#include "config/BuiltInTables.h"
#include "config/ConfigWriter.h"
#include "config/TestDirectory.h"
#include "config/WorkedExample.h"
#include "config/ZelDoc.h"
#include "config/ReportSink.h"
#include "platform/FileException.h"
#include "platform/MessageBox.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Expected text is written with bare line feeds in the sources and converted here, because the
// tests compare raw bytes and a saved file ends its lines with CR LF.
const std::string NEW_FILE = WithCrLf(NEW_DOCUMENT_FILE);

// Changes the first occurrence only, so strFrom must be long enough to hit the intended place. A
// missing strFrom is recorded as a test failure and the text comes back unchanged, which keeps a
// misspelled pattern from passing unnoticed as an expected value.
std::string Replaced(std::string strText, const std::string& strFrom, const std::string& strTo)
{
    std::size_t n = strText.find(strFrom);
    EXPECT_NE(n, std::string::npos) << strFrom;
    if (n != std::string::npos)
        strText.replace(n, strFrom.size(), strTo);
    return strText;
}

// The section a document opened from a file without one writes.
const std::string EMPTY_SECTION = WithCrLf(
    "[CORVANE]\n\n<< Response Headers >>\n\nRESPONSE(ID=INTERNAL)\n\n"
    "<< Connection, Alert, File Access and Volume Mount Monitors >>\n\n"
    "_FILEACCESS(RESPONSE=INTERNAL;\n           STATUS=OFF;\n           NOTIFY=SUPERVISOR;\n"
    "           SCANPROTECTED=YES;\n           SCANON=READWRITE;\n           DOALLFILES=NO;\n"
    "           DOBROADCAST=YES;\n"
    "           ALERTMSG=%virusname% virus found in %infectedfile% at %time% on %date% %sendspec%;\n"
    "           BROADCASTMSG=Server found %virusname% virus)\n\n"
    "_CONNECTION(RESPONSE=INTERNAL;\n           STATUS=OFF;\n           WHEN=NEWUSER;\n"
    "           NOTIFY=SUPERVISOR;\n           GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;\n"
    "           RTIMEOUT=5)\n\n"
    "_MOUNT(RESPONSE=QSSTANDARD;\n      WHEN=ANYVOLMOUNT+STARTUP;\n      NOTIFY=SUPERVISOR;\n"
    "      COMMAND=NQUELLSC %VOLID;\n      STATUS=OFF)\n\n"
    "_ALERT(RESPONSE=INTERNAL;\n      NOTIFY=SUPERVISOR;\n      STATUS=OFF)\n\n"
    "<< Scheduled Events >>\n\n"
    "<< Global Defaults >>\n\nDEFAULTUSER()\n\nDEFAULTGROUP()\n\nGLOBAL()\n\nUSERLIST()\n\nVOLUMELIST()\n\n"
    "<< Response Table Data >>\n\n");

// GoogleTest builds a new fixture object for each test, so a test starts with its own directory
// and its own sink, and file names can be reused between tests.
class ConfigWriter : public testing::Test
{
protected:
    void SetUp() override { LoadBuiltInTables(); }

    // The name may contain a subfolder, as in "real/R.CFG"; the folder has to be created by the
    // test first.
    std::string Path(const std::string& strName) const { return m_dir / strName; }

    // Every name in the directory, sorted, so that a stray file shows.
    std::vector<std::string> Names() const
    {
        // The iterator does not descend, so a subfolder counts as one name and its content is not
        // listed. Its order is unspecified, hence the sort before lists are compared.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The document holds a pointer to m_sink, which works because the returned document is a local
    // of the test body and dies before the fixture. A failed open is recorded but does not stop
    // the test. The path name is not set here; tests that save under another name call SetPathName
    // themselves.
    std::unique_ptr<CZelDoc> Open(const std::string& strName)
    {
        auto pDoc = std::make_unique<CZelDoc>();
        pDoc->SetReportSink(&m_sink);
        EXPECT_TRUE(pDoc->OnOpenDocument(Path(strName)));
        return pDoc;
    }

    CTestDirectory m_dir;
    CReportList m_sink;
};

TEST_F(ConfigWriter, NewDocumentUnderANewNameIsTheWorkedExample)
{
    CZelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Set by hand so that the IsModified check after the save proves that saving cleared the flag.
    doc.SetModifiedFlag();
    ASSERT_TRUE(WriteConfigFile(doc, Path("NEW.CFG"), m_sink));

    EXPECT_EQ(ReadFileBytes(Path("NEW.CFG")), NEW_FILE);
    EXPECT_EQ(Names(), std::vector<std::string>{"NEW.CFG"});
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(m_sink.m_reports.empty());

    // The file this document created needs no backup of its own first version.
    EXPECT_TRUE(doc.IsBackupDone());
    // The change makes the second save differ from the first; the directory must still hold one
    // name, with no NEW.001 beside it.
    doc.AppendEvent("A=1;");
    ASSERT_TRUE(WriteConfigFile(doc, Path("NEW.CFG"), m_sink));
    EXPECT_EQ(Names(), std::vector<std::string>{"NEW.CFG"});
}

TEST_F(ConfigWriter, ReopenedAndResavedWritesEmptyDefaultsAndKeepsABackup)
{
    WriteFileBytes(Path("NEW.CFG"), NEW_FILE);
    auto pDoc = Open("NEW.CFG");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("NEW.CFG"), m_sink));

    // Reading <EMPTY> leaves an empty list, and an empty list is written as bare parentheses. The
    // saved file therefore differs from its input in these two places, while the backup must match
    // the input byte for byte.
    std::string strExpected = Replaced(NEW_FILE, "DEFAULTUSER(<EMPTY>)", "DEFAULTUSER()");
    strExpected = Replaced(strExpected, "DEFAULTGROUP(<EMPTY>)", "DEFAULTGROUP()");
    EXPECT_EQ(ReadFileBytes(Path("NEW.CFG")), strExpected);
    EXPECT_EQ(ReadFileBytes(Path("NEW.001")), NEW_FILE);
    EXPECT_TRUE(pDoc->IsBackupDone());
    EXPECT_TRUE(m_sink.m_reports.empty());
}

TEST_F(ConfigWriter, OtherSectionsStayInPlaceOnFirstAndLaterSaves)
{
    const std::string strBefore = "; head\r\n[BEFORE]\r\nkey=1\r\n\r\n";
    // The second [CORVANE] is bait: its EVENT(B=2) must neither be read into the document nor be
    // rewritten, as only the first section of that name belongs to the editor.
    const std::string strAfter = "[AFTER]\r\nx=(2)\r\n[CORVANE]\r\nEVENT(B=2)\r\n# tail\r\n";
    const std::string strOriginal = strBefore + "[CORVANE] old header\r\nEVENT(A=1)\r\n\r\n" + strAfter;
    WriteFileBytes(Path("S.CFG"), strOriginal);
    auto pDoc = Open("S.CFG");
    // An entry is held with a closing semicolon, so EVENT(A=1) is read as "A=1;" and written back
    // as EVENT(A=1).
    ASSERT_EQ(pDoc->GetEventList(), std::deque<std::string>{"A=1;"});

    const std::string strSection = Replaced(EMPTY_SECTION, "<< Scheduled Events >>\r\n\r\n",
                                            "<< Scheduled Events >>\r\n\r\nEVENT(A=1)\r\n\r\n");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("S.CFG"), m_sink));
    // The rewritten section runs up to the next header, so the blank line after EVENT(A=1) is part
    // of what is replaced. The text after the old header, " old header", is dropped as well.
    EXPECT_EQ(ReadFileBytes(Path("S.CFG")), strBefore + strSection + strAfter);

    // The second save has to find the section the first one wrote and replace it in place. A save
    // that added a section instead would show as extra text before strAfter.
    pDoc->AppendEvent("C=3;");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("S.CFG"), m_sink));
    EXPECT_EQ(ReadFileBytes(Path("S.CFG")),
              strBefore + Replaced(strSection, "EVENT(A=1)\r\n\r\n", "EVENT(A=1)\r\n\r\nEVENT(C=3)\r\n\r\n") +
                  strAfter);
    // The backup still holds the content from before the first save; the second save must not have
    // renamed its own predecessor to S.002.
    EXPECT_EQ(ReadFileBytes(Path("S.001")), strOriginal);
    EXPECT_EQ(Names(), (std::vector<std::string>{"S.001", "S.CFG"}));
}

TEST_F(ConfigWriter, LinesOutsideTheSectionKeptInTextMode)
{
    // Bare line feeds and lone CRs become CR LF; NUL bytes, bytes above 127 and
    // long lines (a later piece of one begins with the header) survive.
    const std::string strLong = std::string(255, 'a') + "[CORVANE]" + std::string(100000, 'b');
    const std::string strBefore = std::string("n\0ul \xE9\xFF\rx\n", 11) + strLong + "\n";
    // The length is given because a plain literal would stop at the NUL: three characters of [X],
    // a line feed, 0x80, the NUL and a line feed make 7. The long line after it has no line end.
    const std::string strAfter = std::string("[X]\n\x80\0\n", 7) + strLong;
    WriteFileBytes(Path("T.CFG"), strBefore + "[CORVANE]\nEVENT(A=1)\n" + strAfter);
    auto pDoc = Open("T.CFG");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("T.CFG"), m_sink));

    std::string strSaved = ReadFileBytes(Path("T.CFG"));
    std::string strSection = Replaced(EMPTY_SECTION, "<< Scheduled Events >>\r\n\r\n",
                                      "<< Scheduled Events >>\r\n\r\nEVENT(A=1)\r\n\r\n");
    // The one lone CR in strBefore is first turned into a line feed, then each line feed into CR
    // LF, so "\rx\n" is expected as "\r\nx\r\n". No line end is expected after the last line of
    // strAfter, since nothing follows it.
    EXPECT_EQ(strSaved, WithCrLf(Replaced(strBefore, "\r", "\n")) + strSection + WithCrLf(strAfter));
}

TEST_F(ConfigWriter, FileWithLoneCrLineEndsKeepsItsEntriesAndSections)
{
    // Each line ends with a CR alone, as some editors write them.
    const std::string strOriginal = "; head\r[CORVANE]\rEVENT(TITLE=One;\r      TIME=1:0)\r\r"
                                    "EVENT(TITLE=Two)\r_ALERT(STATUS=OFF)\r[AFTER]\rK=V\r";
    WriteFileBytes(Path("CR.CFG"), strOriginal);
    auto pDoc = Open("CR.CFG");
    // An entry may span lines: the line end and the indentation before TIME are dropped, which
    // joins the two pieces to "TITLE=One;TIME=1:0;".
    EXPECT_EQ(pDoc->GetEventList(), (std::deque<std::string>{"TITLE=One;TIME=1:0;", "TITLE=Two;"}));
    EXPECT_EQ(pDoc->GetMonitor(MONITOR_ALERT), "STATUS=OFF;");
    EXPECT_TRUE(m_sink.m_reports.empty());

    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("CR.CFG"), m_sink));
    const std::string strSaved = ReadFileBytes(Path("CR.CFG"));
    EXPECT_TRUE(strSaved.starts_with("; head\r\n[CORVANE]\r\n")) << strSaved;
    EXPECT_TRUE(strSaved.ends_with("\r\n[AFTER]\r\nK=V\r\n")) << strSaved;
    EXPECT_EQ(ReadFileBytes(Path("CR.001")), strOriginal);
    // Reading the saved file back shows that the change of line ends lost no entry, which the
    // checks of its start and end alone would not.
    auto pAgain = Open("CR.CFG");
    EXPECT_EQ(pAgain->GetEventList(), pDoc->GetEventList());
    EXPECT_EQ(pAgain->GetMonitor(MONITOR_ALERT), "STATUS=OFF;");
}

TEST_F(ConfigWriter, FileWithoutTheSectionGetsItAtTheEndOnALineOfItsOwn)
{
    WriteFileBytes(Path("P.CFG"), "[OTHER]\r\nlast line without its end");
    CZelDoc doc;
    doc.SetReportSink(&m_sink);
    ASSERT_TRUE(doc.OnOpenDocument(Path("P.CFG")));
    ASSERT_EQ(m_sink.m_reports.size(), 1u); // no header
    ASSERT_TRUE(WriteConfigFile(doc, Path("P.CFG"), m_sink));
    // The old last line gets a CR LF before the section. Without it the header would be glued to
    // that line and would not be found at the next open.
    EXPECT_EQ(ReadFileBytes(Path("P.CFG")), "[OTHER]\r\nlast line without its end\r\n" + EMPTY_SECTION);

    auto pAgain = Open("P.CFG");
    // The sink keeps its reports across both opens, so a count still at 1 means that the second
    // open added none.
    EXPECT_EQ(m_sink.m_reports.size(), 1u) << "the saved file opens without a message";
}

// A file with the editor's section between comment lines and sections of its own.
const std::string SERVER_HEAD = "; SERVER1.CFG: settings of SERVER1\r\n\r\n[SYSTEM]\r\nSERVERNAME=SERVER1\r\n\r\n";
const std::string SERVER_TAIL = "[LOGGING]\r\n; kilobytes\r\nMAXLOGSIZE=512\r\n";
// Objects at namespace scope in one source file are initialised in the order they are defined.
// These strings are built from earlier ones, so each must stay below those it uses.
const std::string SERVER_FILE = SERVER_HEAD + "[CORVANE]\r\nEVENT(A=1)\r\n\r\n" + SERVER_TAIL;
const std::string SERVER_SECTION = Replaced(EMPTY_SECTION, "<< Scheduled Events >>\r\n\r\n",
                                            "<< Scheduled Events >>\r\n\r\nEVENT(A=1)\r\n\r\n");

TEST_F(ConfigWriter, SaveAsToANewNameCopiesTheLinesOutsideTheSectionFromTheOriginal)
{
    WriteFileBytes(Path("SERVER1.CFG"), SERVER_FILE);
    auto pDoc = Open("SERVER1.CFG");
    pDoc->SetPathName(Path("SERVER1.CFG"));

    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("NEW.CFG"), m_sink));
    EXPECT_EQ(ReadFileBytes(Path("NEW.CFG")), SERVER_HEAD + SERVER_SECTION + SERVER_TAIL)
        << "the same file a save over the original gives";
    EXPECT_EQ(ReadFileBytes(Path("SERVER1.CFG")), SERVER_FILE);
    EXPECT_EQ(Names(), (std::vector<std::string>{"NEW.CFG", "SERVER1.CFG"}));
    EXPECT_TRUE(m_sink.m_reports.empty());
}

// When the target exists, its own outer lines win. "; other" and [MINE] stay, nothing of [SYSTEM]
// or [LOGGING] is carried over, and EVENT(B=2) gives way to the document's EVENT(A=1).
TEST_F(ConfigWriter, SaveAsOverAnotherFileKeepsThatFilesOwnLines)
{
    const std::string strOther = "; other\r\n[CORVANE]\r\nEVENT(B=2)\r\n[MINE]\r\nK=V\r\n";
    WriteFileBytes(Path("SERVER1.CFG"), SERVER_FILE);
    WriteFileBytes(Path("OTHER.CFG"), strOther);
    auto pDoc = Open("SERVER1.CFG");
    pDoc->SetPathName(Path("SERVER1.CFG"));

    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("OTHER.CFG"), m_sink));
    EXPECT_EQ(ReadFileBytes(Path("OTHER.CFG")), "; other\r\n" + SERVER_SECTION + "[MINE]\r\nK=V\r\n");
}

// The lines outside the section went with the file: the section is written
// alone only when the user says so.
TEST_F(ConfigWriter, SaveAsWhenTheOriginalIsGoneAsksBeforeWritingTheSectionAlone)
{
    WriteFileBytes(Path("SERVER1.CFG"), SERVER_FILE);
    auto pDoc = Open("SERVER1.CFG");
    pDoc->SetPathName(Path("SERVER1.CFG"));
    fs::remove(Path("SERVER1.CFG"));

    // Declining is not an error: the save returns false after one question and leaves no file
    // behind, not even an empty one.
    EXPECT_FALSE(WriteConfigFile(*pDoc, Path("NEW.CFG"), m_sink));
    ASSERT_EQ(m_sink.m_questions.size(), 1u);
    EXPECT_EQ(m_sink.m_questions[0].nIDPrompt, unsigned(IDS_SOURCE_FILE_GONE));
    EXPECT_EQ(m_sink.m_questions[0].nDefaultButton, unsigned(MB_DEFBUTTON2)) << "Enter must not drop the lines";
    EXPECT_FALSE(fs::exists(Path("NEW.CFG")));

    // With the answer turned to yes the same call succeeds and writes the section with nothing
    // around it.
    m_sink.m_bAnswer = true;
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("NEW.CFG"), m_sink));
    EXPECT_EQ(ReadFileBytes(Path("NEW.CFG")), SERVER_SECTION);
}

// A document that was never read from a file or saved has nothing to lose.
TEST_F(ConfigWriter, ANewDocumentIsSavedWithoutAQuestion)
{
    CZelDoc doc;
    doc.OnNewDocument();
    ASSERT_TRUE(WriteConfigFile(doc, Path("NEW.CFG"), m_sink));
    EXPECT_TRUE(m_sink.m_questions.empty());
}

TEST_F(ConfigWriter, BackupFollowsThePathOncePerPath)
{
    const std::string strOther = "[CORVANE]\r\nEVENT(B=2)\r\n";
    WriteFileBytes(Path("SERVER1.CFG"), SERVER_FILE);
    WriteFileBytes(Path("OTHER.CFG"), strOther);
    auto pDoc = Open("SERVER1.CFG");
    pDoc->SetPathName(Path("SERVER1.CFG"));
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("SERVER1.CFG"), m_sink));
    ASSERT_EQ(ReadFileBytes(Path("SERVER1.001")), SERVER_FILE);

    // Save As over an existing other file keeps that file's previous version, once.
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("OTHER.CFG"), m_sink));
    // The path name is moved by the test after the save, which completes the Save As. The next
    // save goes to the same path, so it must not back up again and no OTHER.002 may turn up.
    pDoc->SetPathName(Path("OTHER.CFG"));
    EXPECT_EQ(ReadFileBytes(Path("OTHER.001")), strOther);
    pDoc->AppendEvent("C=3;");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("OTHER.CFG"), m_sink));
    EXPECT_NE(ReadFileBytes(Path("OTHER.CFG")).find("EVENT(C=3)"), std::string::npos);

    // A save that creates its file counts as that path's backup.
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("NEW.CFG"), m_sink));
    pDoc->SetPathName(Path("NEW.CFG"));
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("NEW.CFG"), m_sink));

    // The five names are the three saved files and one backup for each of the two that existed
    // beforehand. NEW.CFG was created by a save and has none, although it was saved twice.
    EXPECT_EQ(Names(), (std::vector<std::string>{"NEW.CFG", "OTHER.001", "OTHER.CFG", "SERVER1.001",
                                                 "SERVER1.CFG"}));
    EXPECT_EQ(ReadFileBytes(Path("OTHER.001")), strOther);
    EXPECT_TRUE(m_sink.m_reports.empty());
}

// With 001 and 002 taken the first save renames the old file to B.003. The second save finds the
// backup done and makes none, so B.004 stays free.
TEST_F(ConfigWriter, BackupTakesTheFirstFreeNumberOnceADocument)
{
    WriteFileBytes(Path("B.CFG"), "[CORVANE]\r\nEVENT(A=1)\r\n");
    WriteFileBytes(Path("B.001"), "one");
    WriteFileBytes(Path("B.002"), "two");
    auto pDoc = Open("B.CFG");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("B.CFG"), m_sink));
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("B.CFG"), m_sink));

    EXPECT_EQ(Names(), (std::vector<std::string>{"B.001", "B.002", "B.003", "B.CFG"}));
    EXPECT_EQ(ReadFileBytes(Path("B.001")), "one");
    EXPECT_EQ(ReadFileBytes(Path("B.002")), "two");
    EXPECT_EQ(ReadFileBytes(Path("B.003")), "[CORVANE]\r\nEVENT(A=1)\r\n");
    // FindBackupName only picks a name and creates nothing. An extension is replaced, B.CFG giving
    // B.004, while a name without one gets the number appended.
    EXPECT_EQ(FindBackupName(Path("B.CFG")), Path("B.004"));
    EXPECT_EQ(FindBackupName(Path("NOEXT")), Path("NOEXT.001"));
    // The dot in the folder name must not be taken for the start of an extension, which would give
    // "dir.001". The folder does not exist here, and the name is still worked out.
    EXPECT_EQ(FindBackupName(m_dir / "dir.d/NOEXT"), m_dir / "dir.d/NOEXT.001");
    // The dot that starts a hidden file's name starts no extension.
    EXPECT_EQ(FindBackupName(Path(".hidden")), Path(".hidden.001"));
    EXPECT_EQ(FindBackupName(Path(".hidden.CFG")), Path(".hidden.001"));
    EXPECT_EQ(FindBackupName(m_dir / "dir.d/.hidden"), m_dir / "dir.d/.hidden.001");
}

TEST_F(ConfigWriter, AllBackupNamesTakenFailsWithoutTouchingAnything)
{
    const std::string strOriginal = "[CORVANE]\r\nEVENT(A=1)\r\n";
    WriteFileBytes(Path("F.CFG"), strOriginal);
    // Takes the whole range of three-digit numbers. Each file holds its own name, so an
    // overwritten backup would show in its content.
    for (int n = 1; n <= 999; ++n)
    {
        char szName[16];
        std::snprintf(szName, sizeof szName, "F.%03d", n);
        WriteFileBytes(Path(szName), szName);
    }
    auto pDoc = Open("F.CFG");
    pDoc->SetModifiedFlag();

    EXPECT_FALSE(WriteConfigFile(*pDoc, Path("F.CFG"), m_sink));
    ASSERT_EQ(m_sink.m_reports.size(), 1u);
    // The message names the range by the path without its extension, the same stem the backup
    // names are built on.
    EXPECT_EQ(m_sink.m_reports[0].strText, "No backup name is free for " + Path("F.CFG") + ": the backups " +
                                            Path("F") + ".001 to " + Path("F") +
                                            ".999 all exist. The file was not saved.");
    EXPECT_EQ(m_sink.m_reports[0].nIDPrompt, 42u);
    EXPECT_EQ(ReadFileBytes(Path("F.CFG")), strOriginal);
    EXPECT_EQ(ReadFileBytes(Path("F.999")), "F.999");
    // 999 backups and F.CFG itself; a leftover temporary file would make it 1001.
    EXPECT_EQ(Names().size(), 1000u);
    // A failed save leaves both flags as they were, so the document still counts as unsaved and a
    // later try still makes its backup.
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_FALSE(pDoc->IsBackupDone());
}

TEST_F(ConfigWriter, FailedBackupReportedAndFileLeftAlone)
{
    // The backup name is one character longer than the file system allows, a
    // fault that binds root as well.
    const std::string strName(253, 'N');
    const std::string strOriginal = "[CORVANE]\r\nEVENT(A=1)\r\n";
    WriteFileBytes(Path(strName), strOriginal);
    auto pDoc = Open(strName);
    pDoc->SetModifiedFlag();

    EXPECT_FALSE(WriteConfigFile(*pDoc, Path(strName), m_sink));
    ASSERT_EQ(m_sink.m_reports.size(), 1u);
    // The system's own error text follows the message after an empty line.
    EXPECT_EQ(m_sink.m_reports[0].strText, "Could not rename " + Path(strName) + " to its backup " +
                                            Path(strName) + ".001. The file was not saved.\n\n" +
                                            "File name too long");
    EXPECT_EQ(m_sink.m_reports[0].nIDPrompt, 40u);
    EXPECT_EQ(m_sink.m_reports[0].nIcon, unsigned(MB_ICONEXCLAMATION));
    EXPECT_EQ(m_sink.m_reports[0].nLine, 0u);
    EXPECT_EQ(ReadFileBytes(Path(strName)), strOriginal);
    // The old file is still there under its own name, with no temporary file beside it.
    EXPECT_EQ(Names(), std::vector<std::string>{strName});
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_FALSE(pDoc->IsBackupDone());
}

TEST_F(ConfigWriter, FileVanishedSinceOpenIsWrittenAfresh)
{
    WriteFileBytes(Path("V.CFG"), "[BEFORE]\r\n[CORVANE]\r\n");
    auto pDoc = Open("V.CFG");
    fs::remove(Path("V.CFG"));
    pDoc->SetModifiedFlag();

    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("V.CFG"), m_sink));
    // The lines outside the section live in the file and not in the document, so [BEFORE] is gone
    // with it. There was nothing to rename either, hence no V.001.
    EXPECT_EQ(ReadFileBytes(Path("V.CFG")), EMPTY_SECTION);
    EXPECT_EQ(Names(), std::vector<std::string>{"V.CFG"});
    EXPECT_TRUE(pDoc->IsBackupDone()) << "the file it created is this document's own";
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(ConfigWriter, SymbolicLinkStaysALinkToTheReplacedFile)
{
    fs::create_directory(m_dir.Path() / "real");
    WriteFileBytes(Path("real/R.CFG"), "[CORVANE]\r\nEVENT(A=1)\r\n");
    // The link target is relative and is resolved from the folder of the link. Renaming a new file
    // onto L.CFG itself would replace the link and leave real/R.CFG with its old content.
    fs::create_symlink("real/R.CFG", m_dir.Path() / "L.CFG");
    auto pDoc = Open("L.CFG");
    pDoc->AppendEvent("B=2;");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("L.CFG"), m_sink));

    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "L.CFG"));
    EXPECT_EQ(fs::read_symlink(m_dir.Path() / "L.CFG"), "real/R.CFG");
    EXPECT_NE(ReadFileBytes(Path("real/R.CFG")).find("EVENT(B=2)"), std::string::npos);
    // The backup belongs beside the real file, not beside the link.
    EXPECT_EQ(ReadFileBytes(Path("real/R.001")), "[CORVANE]\r\nEVENT(A=1)\r\n");
}

TEST_F(ConfigWriter, SavedFileKeepsThePermissionsOfTheOldOne)
{
    WriteFileBytes(Path("M.CFG"), "[CORVANE]\r\n");
    // Mode 0640 differs from the 0644 that a new file gets under the common mask 022, so a save
    // that forgot to copy the mode would be noticed.
    fs::permissions(Path("M.CFG"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    auto pDoc = Open("M.CFG");
    ASSERT_TRUE(WriteConfigFile(*pDoc, Path("M.CFG"), m_sink));
    EXPECT_EQ(fs::status(Path("M.CFG")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // The mask belongs to the whole process, so it is fixed for this save and put back afterwards.
    // A new file should get the ordinary mode: 0666 without the bits of 022 is 0644.
    mode_t nMask = ::umask(022);
    CZelDoc doc;
    doc.OnNewDocument();
    ASSERT_TRUE(WriteConfigFile(doc, Path("N.CFG"), m_sink));
    ::umask(nMask);
    struct stat st;
    ASSERT_EQ(::stat(Path("N.CFG").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// The checks of a forked child: its exit code names the first one that failed.
int ExpectSaveFailedAndNothingLost(CZelDoc& doc, const std::string& strPath, const std::string& strOriginal,
                                   const std::string& strReason)
{
    // Assertions recorded in a child do not reach the parent, so results travel as exit codes. The
    // caller must pass a modified document without a backup, and a file that is alone in its
    // folder. The document keeps pointing to this local sink, so it must not be used after the
    // return; the callers leave through std::_Exit at once.
    CReportList sink;
    doc.SetReportSink(&sink);
    try
    {
        // The save has to throw. A return, whether true or false, gives code 10.
        doc.OnSaveDocument(strPath);
        return 10;
    }
    catch (const CFileException& e)
    {
        if (e.GetFileName() != strPath)
            return 11;
        if (e.GetReason() != strReason)
            return 12;
    }
    if (!sink.m_reports.empty())
        return 13; // a file error is raised, not reported
    if (ReadFileBytes(strPath) != strOriginal)
        return 14;
    // The document must still count as unsaved and without a backup, so that the save can be tried
    // again.
    if (!doc.IsModified() || doc.IsBackupDone())
        return 15;
    std::size_t nFiles = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fs::path(strPath).parent_path()))
        ++nFiles;
    if (nFiles != 1)
        return 16; // a temporary file or a backup was left behind
    return 0;
}

using ConfigWriterDeathTest = ConfigWriter;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why these tests
// use an alias of the fixture.
TEST_F(ConfigWriterDeathTest, DirectoryNotWritableFailsTheSave)
{
    const std::string strOriginal = "[CORVANE]\r\nEVENT(A=1)\r\n";
    fs::create_directory(m_dir.Path() / "ro");
    WriteFileBytes(Path("ro/R.CFG"), strOriginal);
    // The file itself is open to everybody, so a refusal can only come from its folder, which is
    // made readable and searchable but not writable.
    fs::permissions(Path("ro/R.CFG"), fs::perms::all);
    fs::permissions(m_dir.Path() / "ro",
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The group is changed before the user, because a process that is no longer root may not
    // change its group. Exit code 20 means that the setup failed rather than one of the checks.
    // std::_Exit leaves the child without running destructors or exit handlers.
    EXPECT_EXIT(
        {
            // Root writes anywhere: the child gives that up first.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                std::_Exit(20);
            CZelDoc doc;
            doc.OnOpenDocument(Path("ro/R.CFG"));
            doc.SetModifiedFlag();
            std::_Exit(ExpectSaveFailedAndNothingLost(doc, Path("ro/R.CFG"), strOriginal,
                                                     "Permission denied to write in the folder " + Path("ro")));
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ConfigWriterDeathTest, WriteFailingHalfWayFailsTheSave)
{
    // A file size limit makes the writes fail part way, as a full disk does.
    const std::string strOriginal = "[CORVANE]\r\nEVENT(A=1)\r\n";
    // The check counts the entries of the file's folder and expects one, so the file gets a folder
    // to itself.
    fs::create_directory(m_dir.Path() / "full");
    WriteFileBytes(Path("full/F.CFG"), strOriginal);
    // The event texts have 36 characters or more, so 2000 of them come to at least 72000 bytes,
    // far above the limit of 10000. SIGXFSZ would end the process by default; once it is ignored,
    // the write fails with "File too large" instead. The limit is set in the child and does not
    // affect the parent.
    EXPECT_EXIT(
        {
            CZelDoc doc;
            doc.OnOpenDocument(Path("full/F.CFG"));
            for (int i = 0; i < 2000; ++i)
                doc.AppendEvent("TITLE=event " + std::to_string(i) + ";COMMAND=NQUELLSC SYS:;");
            doc.SetModifiedFlag();
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit;
            limit.rlim_cur = limit.rlim_max = 10000;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                std::_Exit(20);
            std::_Exit(ExpectSaveFailedAndNothingLost(doc, Path("full/F.CFG"), strOriginal, "File too large"));
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ConfigWriter, UnreadableOldFileIsNotReplaced)
{
    // A directory where the file should be: it cannot be read as the previous content.
    fs::create_directory(m_dir.Path() / "D.CFG");
    CZelDoc doc;
    doc.OnNewDocument();
    try
    {
        // The return value does not matter, as the call has to throw; coming back at all is the
        // failure.
        WriteConfigFile(doc, Path("D.CFG"), m_sink);
        ADD_FAILURE() << "saved over a directory";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.GetFileName(), Path("D.CFG"));
        EXPECT_EQ(e.GetReason(), "not a regular file");
    }
    EXPECT_TRUE(m_sink.m_reports.empty());
    // The directory must not have been renamed to a backup name on the way, as a regular file
    // would be.
    EXPECT_TRUE(fs::is_directory(m_dir.Path() / "D.CFG"));
    EXPECT_EQ(Names(), std::vector<std::string>{"D.CFG"});
}

TEST_F(ConfigWriter, FileExistsWhenItCanBeOpenedForReading)
{
    // An empty file exists too; size plays no part.
    WriteFileBytes(Path("E.CFG"), "");
    EXPECT_TRUE(FileExists(Path("E.CFG")));
    EXPECT_FALSE(FileExists(Path("MISSING.CFG")));
    // A name of 300 characters is beyond what common file systems take. The answer is a plain
    // false, not an exception.
    EXPECT_FALSE(FileExists(Path(std::string(300, 'L'))));
}
} // namespace
