/*
 * Drives one CZelDoc through new, open, save, delete, event removal and problem reporting, and
 * compares what it holds as whole strings, so field order and the closing semicolon count. The
 * fixture owns a scratch directory, a scripted message box and the document, and loads the
 * built-in tables before a test body runs. Open writes text to D.CFG and reads it into that same
 * document, so a test that opens twice also shows what a second reading replaces. Problems in a
 * file arrive either in a report sink or as message boxes, and the later tests count them in both.
 */
#include "config/BuiltInTables.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/FileException.h"
#include "res/StringIds.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

namespace
{
using Texts = std::vector<std::string>;
using Events = std::deque<std::string>;

// This text is expected both from a new document and from a file without a CONNECTION entry, so a
// change here touches both paths.
const std::string CONNECTION_DEFAULT =
    "RESPONSE=INTERNAL;STATUS=OFF;WHEN=NEWUSER;NOTIFY=SUPERVISOR;GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=5;";
const std::string MOUNT_DEFAULT =
    "RESPONSE=QSSTANDARD;WHEN=ANYVOLMOUNT+STARTUP;NOTIFY=SUPERVISOR;COMMAND=NQUELLSC %VOLID;STATUS=OFF;";
const std::string ALERT_DEFAULT = "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=OFF;";
// Expected for an empty FILEACCESS() entry too, which is why that entry reads as STATUS=OFF and
// not as switched on.
const std::string FILEACCESS_DEFAULT =
    "RESPONSE=INTERNAL;STATUS=OFF;NOTIFY=SUPERVISOR;SCANPROTECTED=YES;SCANON=READWRITE;DOALLFILES=NO;"
    "DOBROADCAST=YES;ALERTMSG=%virusname% virus found in %infectedfile% at %time% on %date% %sendspec%;"
    "BROADCASTMSG=Server found %virusname% virus;";

// Keeps the list's order, so comparing the result checks the sequence of the tables as well as
// their names.
Texts TableNames(const CZelDoc& doc)
{
    Texts names;
    for (const auto& pTable : doc.GetTableList())
        names.push_back(pTable->m_strName);
    return names;
}

// The members are built before SetUp runs, so m_doc exists before the built-in tables are loaded.
// They are destroyed in reverse order, the document first and the directory last.
class ZelDoc : public testing::Test
{
protected:
    void SetUp() override { LoadBuiltInTables(); }

    CZelDoc& Open(const std::string& strFile)
    {
        WriteFileBytes(m_dir / "D.CFG", strFile);
        // Files with faulty entries come through here as well, so a reported problem must not make
        // the opening return false.
        EXPECT_TRUE(m_doc.OnOpenDocument(m_dir / "D.CFG"));
        return m_doc;
    }

    CTestDirectory m_dir;
    CScriptedMessageBox m_box;
    CZelDoc m_doc;
};

TEST_F(ZelDoc, KnowsTheHeaderAndTheElevenEntryNames)
{
    // Checked before any new or open: the names belong to the object from the start, while events
    // and tables are still empty.
    EXPECT_EQ(m_doc.GetKnownNames(),
              (Texts{"[CORVANE]", "EVENT", "CONNECTION", "RESPONSE", "MOUNT", "ALERT", "FILEACCESS",
                     "DEFAULTUSER", "DEFAULTGROUP", "GLOBAL", "USERLIST", "VOLUMELIST"}));
    EXPECT_FALSE(m_doc.IsBackupDone());
    EXPECT_TRUE(m_doc.GetEventList().empty());
    EXPECT_TRUE(m_doc.GetTableList().IsEmpty());
}

TEST_F(ZelDoc, NewDocumentCarriesTheDefaults)
{
    // Both flags are set first; on a fresh object the checks below would hold even if
    // OnNewDocument reset nothing.
    m_doc.SetModifiedFlag();
    m_doc.SetBackupDone(true);
    ASSERT_TRUE(m_doc.OnNewDocument());

    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.IsBackupDone());
    EXPECT_EQ(TableNames(m_doc), (Texts{"INTERNAL", "QSSTANDARD", "QSEXTENDED"}));
    // INTERNAL keeps its own entry list empty and points to the 32 built-in ones, whereas the
    // other two tables hold their entries themselves.
    EXPECT_TRUE(m_doc.GetTableList().GetAt(0)->m_entries.empty());
    ASSERT_NE(m_doc.GetTableList().GetAt(0)->m_pBuiltIn, nullptr);
    EXPECT_EQ(m_doc.GetTableList().GetAt(0)->m_pBuiltIn->size(), 32u);
    EXPECT_EQ(m_doc.GetTableList().GetAt(1)->m_entries.size(), 3u);
    EXPECT_EQ(m_doc.GetTableList().GetAt(2)->m_entries.size(), 11u);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_CONNECTION), CONNECTION_DEFAULT);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_MOUNT), MOUNT_DEFAULT);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_ALERT), ALERT_DEFAULT);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_FILEACCESS), FILEACCESS_DEFAULT);
    EXPECT_EQ(m_doc.GetDefaultUser(), "<EMPTY>;");
    EXPECT_EQ(m_doc.GetDefaultGroup(), "<EMPTY>;");
    EXPECT_EQ(m_doc.GetGlobal(), "CONBASETIMEOUT=2000;CONPROPTIMEOUT=1000;");
    EXPECT_EQ(m_doc.GetUsers(), "ID=GUEST,SUPERVISOR;");
    EXPECT_EQ(m_doc.GetVolumes(), "VOLUMES=SYS:,VOL1:,VOL2:,VOL3:,VOL4:;");
    EXPECT_TRUE(m_doc.GetEventList().empty());
}

TEST_F(ZelDoc, FileOfEventsOnlyGivesInternalTableAndDefaultMonitors)
{
    Open("[CORVANE]\r\nEVENT(TITLE=a)\r\nEVENT(TITLE=b)\r\n");
    // The file has no semicolon before the closing bracket; reading adds it, so TITLE=a is stored
    // as "TITLE=a;".
    EXPECT_EQ(m_doc.GetEventList(), (Events{"TITLE=a;", "TITLE=b;"}));
    EXPECT_EQ(TableNames(m_doc), Texts{"INTERNAL"});
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_CONNECTION), CONNECTION_DEFAULT);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_MOUNT), MOUNT_DEFAULT);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_ALERT), ALERT_DEFAULT);
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_FILEACCESS), FILEACCESS_DEFAULT);
    // Unlike the monitors, these five get no default when the file lacks them: they read as empty
    // here, though a new document fills them.
    for (const std::string* p : {&m_doc.GetDefaultUser(), &m_doc.GetDefaultGroup(), &m_doc.GetGlobal(),
                                 &m_doc.GetUsers(), &m_doc.GetVolumes()})
        EXPECT_EQ(*p, "");
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.IsBackupDone());
    EXPECT_TRUE(m_box.m_boxes.empty());
}

TEST_F(ZelDoc, MonitorWithoutSwitchIsReadAsOn)
{
    // A missing STATUS is added at the end as STATUS=ON, and one that is present stays where it
    // stands. The match must cover the whole key, or XSTATUS=ON would pass for the switch.
    Open("[CORVANE]\nALERT(RESPONSE=INTERNAL;NOTIFY=SUPERVISOR)\n"
         "CONNECTION(STATUS=OFF;RESPONSE=INTERNAL)\n"
         "MOUNT(RESPONSE=X;XSTATUS=ON)\n"
         "FILEACCESS()\n");
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_ALERT), "RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=ON;");
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_CONNECTION), "STATUS=OFF;RESPONSE=INTERNAL;");
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_MOUNT), "RESPONSE=X;XSTATUS=ON;STATUS=ON;") << "XSTATUS= is no switch";
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_FILEACCESS), FILEACCESS_DEFAULT);
}

TEST_F(ZelDoc, InternalHeaderInTheFileAddsNoSecondTable)
{
    // A header with INTERNAL joins the table that is already there. Names compare by case, so
    // "internal" becomes a third table.
    Open("[CORVANE]\nRESPONSE(ID=INTERNAL)\nRESPONSE(ID=QSSTANDARD)\nRESPONSE(ID=internal)\n");
    EXPECT_EQ(TableNames(m_doc), (Texts{"INTERNAL", "QSSTANDARD", "internal"}));
}

TEST_F(ZelDoc, OpeningReplacesEventsAndTablesOfTheSameObject)
{
    m_doc.OnNewDocument();
    m_doc.AppendEvent("OLD=1;");
    // QSSTANDARD and QSEXTENDED from the new document must go too, because this file does not
    // define them.
    Open("[CORVANE]\nEVENT(NEW=1)\n");
    EXPECT_EQ(m_doc.GetEventList(), Events{"NEW=1;"});
    EXPECT_EQ(TableNames(m_doc), Texts{"INTERNAL"});
}

TEST_F(ZelDoc, FileThatCannotBeOpenedRaisesAndLeavesTheDocument)
{
    m_doc.OnNewDocument();
    // The tables survive only if the file is opened before the old contents are cleared.
    EXPECT_THROW(m_doc.OnOpenDocument(m_dir / "MISSING.CFG"), CFileException);
    EXPECT_EQ(TableNames(m_doc), (Texts{"INTERNAL", "QSSTANDARD", "QSEXTENDED"}));
}

TEST_F(ZelDoc, DeleteContentsEmptiesOnlyEventsAndTables)
{
    m_doc.OnNewDocument();
    m_doc.AppendEvent("A=1;");
    m_doc.DeleteContents();
    EXPECT_TRUE(m_doc.GetEventList().empty());
    EXPECT_TRUE(m_doc.GetTableList().IsEmpty());
    // The monitor, user and default texts keep their values, so DeleteContents alone does not give
    // a blank document.
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_CONNECTION), CONNECTION_DEFAULT);
    EXPECT_EQ(m_doc.GetUsers(), "ID=GUEST,SUPERVISOR;");
    EXPECT_EQ(m_doc.GetDefaultUser(), "<EMPTY>;");
}

TEST_F(ZelDoc, RemoveEventsTakesOutExactlyTheGivenPositions)
{
    for (int i = 0; i < 100000; ++i)
        m_doc.AppendEvent(std::to_string(i));
    std::vector<std::size_t> positions;
    // The index is unsigned: after position 1, subtracting 2 wraps to a huge value, which fails
    // the test against 100000 and ends the loop with 50000 positions collected.
    for (std::size_t i = 99999; i < 100000; i -= 2) // every odd position, in reverse
        positions.push_back(i);
    positions.push_back(1); // a repeat is harmless
    m_doc.RemoveEvents(positions);
    ASSERT_EQ(m_doc.GetEventList().size(), 50000u);
    // Only even numbers remain, so index k holds 2k: index 49999 holds 99998.
    EXPECT_EQ(m_doc.GetEventList()[0], "0");
    EXPECT_EQ(m_doc.GetEventList()[1], "2");
    EXPECT_EQ(m_doc.GetEventList()[49999], "99998");
}

TEST_F(ZelDoc, SaveDocumentRaisesAFileErrorAndStaysModified)
{
    m_doc.OnNewDocument();
    m_doc.SetModifiedFlag();
    const std::string strPath = m_dir / "NO/SUCH/DIR.CFG";
    try
    {
        m_doc.OnSaveDocument(strPath);
        // Without this line the test would pass when no exception comes at all.
        ADD_FAILURE() << "saved into a missing directory";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.GetFileName(), strPath);
        EXPECT_EQ(e.GetReason(), "No such file or directory");
    }
    EXPECT_TRUE(m_box.m_boxes.empty()) << "the command that saves reports it";
    EXPECT_TRUE(m_doc.IsModified());

    // The same document then saves to a good path, and only that success clears the modified flag.
    EXPECT_TRUE(m_doc.OnSaveDocument(m_dir / "OK.CFG"));
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ZelDoc, ReportsGoToTheSinkSetAndOtherwiseToMessageBoxes)
{
    const std::string strDuplicate = "[CORVANE]\nRESPONSE(ID=T;R=1;M=a)\nRESPONSE(ID=T;R=1;M=b)\n";
    CReportList sink;
    m_doc.SetReportSink(&sink);
    Open(strDuplicate);
    EXPECT_FALSE(m_doc.AddEntry("ID=T;R=1;M=c;"));
    // One report comes from the file, for the second R=1 on its third line, and one from AddEntry,
    // which has no line and so gives 0.
    ASSERT_EQ(sink.m_reports.size(), 2u);
    EXPECT_EQ(sink.m_reports[0].nLine, 3u);
    EXPECT_EQ(sink.m_reports[1].nLine, 0u);
    EXPECT_TRUE(m_box.m_boxes.empty());

    m_doc.SetReportSink(nullptr);
    m_box.Answer(IDOK);
    Open(strDuplicate);
    ASSERT_EQ(m_box.m_boxes.size(), 1u);
    EXPECT_EQ(m_box.m_boxes[0].nHelpContext, 0x30000u + 29);
    EXPECT_EQ(m_box.m_boxes[0].nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    // Still two: once the sink is taken away, the second reading must not reach it.
    EXPECT_EQ(sink.m_reports.size(), 2u);
}
TEST_F(ZelDoc, CraftedFileShowsTwentyBoxesAndThenOneThatCountsTheRest)
{
    // Each entry opened while another is open is one message: 1000 of them.
    std::string strFile = "[CORVANE]\n";
    // Counting from 0 to 1000 gives 1001 entries. The first 1000 are cut short by the next and the
    // last is open at the end, so there are 1001 problems; 20 are shown, which leaves 981.
    for (int i = 0; i <= 1000; ++i)
        strFile += "EVENT(A=" + std::to_string(i) + ";\n";
    for (int i = 0; i < 20; ++i)
        m_box.Expect(IDS_MISSING_END_OF_SECTION);
    m_box.Expect(IDS_MORE_PROBLEMS_NOT_SHOWN);
    Open(strFile);
    ASSERT_EQ(m_box.m_boxes.size(), 21u);
    EXPECT_EQ(m_box.m_boxes[20].strText, "981 further problems were found while reading this file and are not shown "
                                         "one by one.\n\nncvedit --check " +
                                             (m_dir / "D.CFG") + " lists them all.");
    EXPECT_EQ(m_box.m_boxes[20].nHelpContext, 0x30000u + IDS_MORE_PROBLEMS_NOT_SHOWN);

    // The next reading starts counting again; the command line's sink sees all.
    m_box.m_boxes.clear();
    for (int i = 0; i < 20; ++i)
        m_box.Expect(IDS_MISSING_END_OF_SECTION);
    m_box.Expect(IDS_MORE_PROBLEMS_NOT_SHOWN);
    Open(strFile);
    EXPECT_EQ(m_box.m_boxes.size(), 21u);
    CReportList sink;
    m_doc.SetReportSink(&sink);
    Open(strFile);
    // A sink gets all 1001 reports; the limit of twenty holds for the boxes only.
    EXPECT_EQ(sink.m_reports.size(), 1001u);
}

TEST_F(ZelDoc, TwentyProblemsOrFewerNeedNoCountingBox)
{
    std::string strFile = "[CORVANE]\n";
    // Nineteen entries cut short by the next, and the last one left open.
    for (int i = 0; i < 20; ++i)
        strFile += "EVENT(A=" + std::to_string(i) + ";\n";
    for (int i = 0; i < 19; ++i)
        m_box.Expect(IDS_MISSING_END_OF_SECTION);
    m_box.Expect(IDS_ENTRY_OPEN_AT_SECTION_END);
    Open(strFile);
    // Nineteen plus one is exactly the limit, so a counting box would appear here if the limit
    // were off by one.
    EXPECT_EQ(m_box.m_boxes.size(), 20u);
}
} // namespace
