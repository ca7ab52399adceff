// Undo and Redo of every edit the document makes: taken back, the document
// writes the very bytes it wrote before; made again, the bytes of the edit.
#include "config/BuiltInTables.h"
#include "config/ConfigFile.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/View.h"
#include "res/StringIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using ::testing::ElementsAre;

namespace
{
// The edits below count on these contents: five events with indexes 0 to 4, and the tables
// INTERNAL with one entry, NIGHTLY with three and SPARE with none. Lines with STATUS=OFF have an
// underscore before their keyword. Adding or moving an event or table here changes what the fixed
// indexes and names in EDITS refer to, and the counts the history tests expect.
const std::string SAMPLE = WithCrLf("; lines outside the section stay\n"
                                    "[CORVANE]\n"
                                    "RESPONSE(ID=INTERNAL)\n"
                                    "RESPONSE(ID=NIGHTLY)\n"
                                    "RESPONSE(ID=SPARE)\n"
                                    "CONNECTION(RESPONSE=INTERNAL;STATUS=ON;WHEN=NEWUSER)\n"
                                    "ALERT(RESPONSE=INTERNAL;NOTIFY=SUPERVISOR)\n"
                                    "_MOUNT(RESPONSE=NIGHTLY;COMMAND=NQUELLSC %VOLID;STATUS=OFF)\n"
                                    "EVENT(TITLE=First;TIME=1:0;TIMEDESC=Daily at 01:00.)\n"
                                    "EVENT(TITLE=Second;USER=ADMIN;TIME=2:0)\n"
                                    "_EVENT(TITLE=Third;STATUS=OFF;DAY=3;TIME=3:0)\n"
                                    "EVENT(TITLE=Fourth;PERIOD=45)\n"
                                    "EVENT(TITLE=Fifth;DATE=12/25;TIME=9:5)\n"
                                    "USERLIST(ID=GUEST,SUPERVISOR)\n"
                                    "VOLUMELIST(VOLUMES=SYS:,VOL1:)\n"
                                    "GLOBAL(CONBASETIMEOUT=2000)\n"
                                    "RESPONSE(ID=NIGHTLY;R=0;A=;M=Nothing.)\n"
                                    "RESPONSE(ID=NIGHTLY;R=1;A=HOLD;M=One.)\n"
                                    "RESPONSE(ID=NIGHTLY;R=2;A=APPLOG;M=Two.)\n"
                                    "RESPONSE(ID=INTERNAL;R=0;A=HOLD;M=Session OK.)\n"
                                    "[OTHER]\n"
                                    "kept=1\n");

// Events, a monitor, a list, a default, entries for a table there and for a new one.
const std::string PASTED = WithCrLf("[CORVANE]\n"
                                    "EVENT(TITLE=Pasted one;TIME=4:0)\n"
                                    "_EVENT(TITLE=Pasted two;STATUS=OFF;TIME=5:0)\n"
                                    "CONNECTION(RESPONSE=NIGHTLY;STATUS=OFF)\n"
                                    "USERLIST(ID=OPS)\n"
                                    "DEFAULTGROUP(STAFF)\n"
                                    "RESPONSE(ID=NIGHTLY;R=9;A=;M=Nine.)\n"
                                    "RESPONSE(ID=BRANDNEW;R=1;A=;M=New.)\n");

// Records every update the document sends it.
class CHintRecorder : public CView
{
public:
    void OnUpdate(CView*, unsigned long lHint) override { m_hints.push_back(lHint); }
    std::vector<unsigned long> m_hints;
};

// Looks the table up anew in the given document. The exception for a missing name is a
// std::logic_error, which the test that runs all edits in a row relies on to skip an edit.
CResponseTable& Table(CZelDoc& doc, const char* pszName)
{
    CResponseTable* pTable = FindTable(doc.GetTableList(), pszName);
    if (!pTable)
        throw std::logic_error(std::string("no table ") + pszName);
    return *pTable;
}

// One case of the parameterized tests. The directory is passed along for edits that need a file to
// read from; the others ignore it.
struct SEdit
{
    // Also becomes part of the test's name, so it must be unique in EDITS and hold only letters
    // and digits.
    const char* pszName;
    std::function<void(CZelDoc&, const CTestDirectory&)> fnEdit;
};

// GoogleTest prints a parameter through this operator, so a failure shows the edit's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const SEdit& edit)
{
    return os << edit.pszName;
}

// The text goes through a file because CConfigFile is opened from a path. Each call overwrites
// PASTE.TXT, so one directory serves several pastes.
void Paste(CZelDoc& doc, const CTestDirectory& dir, const std::string& strText)
{
    WriteFileBytes(dir / "PASTE.TXT", strText);
    CConfigFile file(dir / "PASTE.TXT");
    doc.PasteSection(file);
}

// Each edit must work on a freshly opened SAMPLE and leave exactly one undo step there, even one
// like SetMonitorAlertUnchanged that sets what is already set. The order matters as well, because
// one history test runs them one after another on the same document.
const SEdit EDITS[] = {
    {"AppendEvent", [](CZelDoc& doc, auto&) { doc.AppendEvent("TITLE=Added;TIME=6:0;"); }},
    {"ReplaceEvent", [](CZelDoc& doc, auto&) { doc.ReplaceEvent(2, "TITLE=Replaced;TIME=7:0;"); }},
    {"ReplaceEvents", [](CZelDoc& doc, auto&) {
         // The indexes are given out of order on purpose of coverage: the last event first, then
         // the first, both in one step.
         doc.ReplaceEvents({{4, "TITLE=Last;STATUS=OFF;"}, {0, "TITLE=First;STATUS=OFF;"}});
     }},
    {"RemoveOneEvent", [](CZelDoc& doc, auto&) { doc.RemoveEvents({2}); }},
    {"RemoveFirstAndLastEvents", [](CZelDoc& doc, auto&) { doc.RemoveEvents({4, 0, 1}); }},
    {"RemoveEveryEvent", [](CZelDoc& doc, auto&) { doc.RemoveEvents({0, 1, 2, 3, 4}); }},
    {"PasteSection", [](CZelDoc& doc, auto& dir) { Paste(doc, dir, PASTED); }},
    {"PasteWithoutSection", [](CZelDoc& doc, auto& dir) { Paste(doc, dir, "no section here\r\n"); }},
    {"SetMonitorConnection", [](CZelDoc& doc, auto&) { doc.SetMonitor(MONITOR_CONNECTION, "STATUS=OFF;"); }},
    {"SetMonitorAlertUnchanged", [](CZelDoc& doc, auto&) {
         doc.SetMonitor(MONITOR_ALERT, doc.GetMonitor(MONITOR_ALERT));
     }},
    {"SetMonitorMount", [](CZelDoc& doc, auto&) { doc.SetMonitor(MONITOR_MOUNT, "STATUS=ON;COMMAND=X;"); }},
    {"SetMonitorFileAccess", [](CZelDoc& doc, auto&) { doc.SetMonitor(MONITOR_FILEACCESS, "STATUS=ON;"); }},
    {"SetUserList", [](CZelDoc& doc, auto&) { doc.SetUserList("ID=GUEST,SUPERVISOR,OPS;"); }},
    {"SetVolumeList", [](CZelDoc& doc, auto&) { doc.SetVolumeList("VOLUMES=SYS:;"); }},
    {"CreateTable", [](CZelDoc& doc, auto&) { doc.CreateTable("WEEKLY"); }},
    {"CreateTableThatIsThere", [](CZelDoc& doc, auto&) { doc.CreateTable("SPARE"); }},
    {"RenameTable", [](CZelDoc& doc, auto&) { doc.RenameTable(Table(doc, "NIGHTLY"), "QSSTANDARD"); }},
    {"DeleteTable", [](CZelDoc& doc, auto&) { doc.DeleteTable(Table(doc, "NIGHTLY")); }},
    {"ResetTable", [](CZelDoc& doc, auto&) { doc.ResetTable(Table(doc, "INTERNAL")); }},
    {"AddEntryToATable", [](CZelDoc& doc, auto&) { doc.AddEntry("ID=SPARE;R=3;A=;M=Three.;"); }},
    {"AddEntryMakingATable", [](CZelDoc& doc, auto&) { doc.AddEntry("ID=FRESH;R=3;A=;M=Three.;"); }},
    {"AddHeaderOfATableThatIsThere", [](CZelDoc& doc, auto&) { doc.AddEntry("ID=SPARE;"); }},
    {"AppendEntry", [](CZelDoc& doc, auto&) { doc.AppendEntry(Table(doc, "NIGHTLY"), "ID=NIGHTLY;R=7;A=;M=7;"); }},
    {"ChangeEntry", [](CZelDoc& doc, auto&) { doc.ChangeEntry(Table(doc, "NIGHTLY"), 1, "ID=NIGHTLY;R=1;A=;M=1;"); }},
    {"DeleteEntry", [](CZelDoc& doc, auto&) { doc.DeleteEntry(Table(doc, "NIGHTLY"), 1); }},
    {"LoadDefaultTables", [](CZelDoc& doc, auto&) { doc.LoadDefaultTables(); }},
    {"OneUserStepOfSeveralEdits", [](CZelDoc& doc, auto&) {
         // The edits made while this object lives are gathered into one step, which ends with the
         // lambda. Without it, these four calls would count as separate steps and the check for a
         // single step would fail.
         CZelDoc::CUserStep step(doc, IDS_STEP_SCHEDULE_EVENT);
         doc.ReplaceEvent(1, "TITLE=Second;USER=OPS;TIME=2:0;");
         doc.SetUserList("ID=GUEST,OPS;");
         doc.SetVolumeList("VOLUMES=SYS:,VOL9:;");
         doc.RemoveEvents({3});
     }},
};

// Gives each test its own directory with a fresh SERVER1.CFG, so a test may save over the file
// without touching another's.
class ZelDocUndo : public testing::TestWithParam<SEdit>
{
protected:
    void SetUp() override
    {
        LoadBuiltInTables();
        WriteFileBytes(m_dir / "SERVER1.CFG", SAMPLE);
    }

    // The report sink is set before the file is read, so reports from opening it land in
    // m_reports. The path is set afterwards because tests save with GetPathName. It can be called
    // again on the same document to reopen the file.
    void Open(CZelDoc& doc)
    {
        doc.SetReportSink(&m_reports);
        ASSERT_TRUE(doc.OnOpenDocument(m_dir / "SERVER1.CFG"));
        doc.SetPathName(m_dir / "SERVER1.CFG");
    }

    // The document's bytes as a save writes them, in a file of their own.
    std::string Written(CZelDoc& doc)
    {
        // Each call takes a new number, W1.CFG, W2.CFG and so on, and starts from the same small
        // file. No result can carry over text from an earlier write, so two results differ only
        // where the document does.
        const std::string strPath = m_dir / ("W" + std::to_string(++m_nWritten) + ".CFG");
        WriteFileBytes(strPath, "[OTHER]\r\nkept=1\r\n");
        EXPECT_TRUE(WriteConfigFile(doc, strPath, m_reports));
        return ReadFileBytes(strPath);
    }

    CTestDirectory m_dir;
    CReportList m_reports;
    int m_nWritten = 0;
};

// The starting point is itself a written file, not SAMPLE, so differences in layout between the
// two do not matter. The second round catches a change that gives away its stored data on the
// first undo or redo and has nothing left for the next.
TEST_P(ZelDocUndo, UndoWritesTheBytesOfBeforeAndRedoThoseOfTheEdit)
{
    CZelDoc doc;
    Open(doc);
    const std::string strBefore = Written(doc);
    GetParam().fnEdit(doc, m_dir);
    const std::string strEdited = Written(doc);
    ASSERT_TRUE(doc.CanUndo());
    EXPECT_EQ(doc.GetHistory().GetStepCount(), 1u) << "one edit, one step";

    doc.Undo();
    EXPECT_EQ(Written(doc), strBefore);
    // The edit was the only step, so one undo must empty the undo side and fill the redo side.
    EXPECT_FALSE(doc.CanUndo());
    ASSERT_TRUE(doc.CanRedo());
    doc.Redo();
    EXPECT_EQ(Written(doc), strEdited);
    // Twice round, the changes hold what they need again.
    doc.Undo();
    EXPECT_EQ(Written(doc), strBefore);
    doc.Redo();
    EXPECT_EQ(Written(doc), strEdited);
}

// The mark depends on where the history stands relative to the saved state, not on whether an edit
// has ever been made. Opening sets that state at the start; the save moves it behind the edit, so
// from then on undo sets the mark and redo clears it.
TEST_P(ZelDocUndo, TheModifiedMarkFollowsTheSavedState)
{
    CZelDoc doc;
    Open(doc);
    GetParam().fnEdit(doc, m_dir);
    EXPECT_TRUE(doc.IsModified());
    doc.Undo();
    EXPECT_FALSE(doc.IsModified()) << "back where it was opened";
    doc.Redo();
    EXPECT_TRUE(doc.IsModified());

    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName()));
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(doc.CanUndo()) << "a save keeps the history";
    doc.Undo();
    EXPECT_TRUE(doc.IsModified()) << "one step before the save";
    doc.Redo();
    EXPECT_FALSE(doc.IsModified()) << "back at the save";
}

// The view is added after opening, so it hears only the edit at first. Undo and redo must each
// send a single update, even for a step of several edits that sent several hints.
TEST_P(ZelDocUndo, UndoAndRedoTellTheViewsWhatTheEditTouched)
{
    CZelDoc doc;
    Open(doc);
    CHintRecorder view;
    doc.AddView(&view);
    GetParam().fnEdit(doc, m_dir);
    // Hints are bits, so those of all the edit's updates are joined into one mask. A hint of 0
    // sets every bit, and then any later hint is accepted.
    unsigned long lEdited = 0;
    for (unsigned long lHint : view.m_hints)
        lEdited |= lHint == 0 ? ~0ul : lHint; // 0: everything
    view.m_hints.clear();
    doc.Undo();
    doc.Redo();
    ASSERT_EQ(view.m_hints.size(), 2u) << "one update each";
    for (unsigned long lHint : view.m_hints)
    {
        if (lHint == 0)
            continue; // everything
        // Passes only if each bit of the hint is also in the mask. With a mask of 5, a hint of 4
        // passes, but 6 fails because 6 & 5 is 4. Sending fewer bits than the edit did is not
        // caught here.
        EXPECT_EQ(lHint & lEdited, lHint) << "a hint the edit did not send: " << lHint;
    }
    // The view was declared after the document and so is destroyed before it; it is taken off
    // first so that the document does not keep a pointer to it.
    doc.RemoveView(&view);
}

// Uses the edit's name in place of an index, so a single edit can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EveryEdit, ZelDocUndo, testing::ValuesIn(EDITS),
                         [](const testing::TestParamInfo<SEdit>& info) { return std::string(info.param.pszName); });

// Shares the setup and helpers, but its tests run once each without a parameter, so they must not
// call GetParam.
class ZelDocHistory : public ZelDocUndo
{
};

// Keeps the bytes after each edit that ran, undoes everything, then redoes one step per kept
// state. This holds only if each edit that ran made exactly one step. The events go from 5 to 6,
// 5, 2 and 0 before the paste brings in two, so later edits meet other contents than in the tests
// above.
TEST_F(ZelDocHistory, ManyStepsUndoToTheOpenedFileAndRedoToTheLast)
{
    CZelDoc doc;
    Open(doc);
    const std::string strOpened = Written(doc);
    std::vector<std::string> states;
    for (const SEdit& edit : EDITS)
    {
        if (std::string(edit.pszName) == "PasteWithoutSection")
            continue; // its message box is the only thing it does
        try
        {
            // Table throws while the arguments are worked out, before the document is touched, so
            // a skipped edit leaves neither a step nor a state. Once RenameTable has turned
            // NIGHTLY into QSSTANDARD, this happens to DeleteTable, AppendEntry, ChangeEntry and
            // DeleteEntry.
            edit.fnEdit(doc, m_dir);
        }
        catch (const std::logic_error&)
        {
            continue; // its table was renamed or deleted by an edit before it
        }
        states.push_back(Written(doc));
    }
    while (doc.CanUndo())
        doc.Undo();
    EXPECT_EQ(Written(doc), strOpened);
    for (const std::string& strState : states)
    {
        ASSERT_TRUE(doc.CanRedo());
        doc.Redo();
        EXPECT_EQ(Written(doc), strState);
    }
    EXPECT_FALSE(doc.CanRedo());
}

// A name of 0 means there is nothing to undo or redo. The inner step is destroyed first and adds
// nothing of its own, so the one step made keeps the outer name; a step in which no edit was made
// leaves no trace.
TEST_F(ZelDocHistory, StepsCarryTheirNamesAndNestedStepsJoinTheOuterOne)
{
    CZelDoc doc;
    Open(doc);
    EXPECT_EQ(doc.GetUndoName(), 0u);
    {
        CZelDoc::CUserStep cut(doc, IDS_STEP_CUT);
        CZelDoc::CUserStep del(doc, IDS_STEP_DELETE);
        doc.RemoveEvents({0});
    }
    {
        CZelDoc::CUserStep nothing(doc, IDS_STEP_SCHEDULE_EVENT); // cancelled: no step
    }
    EXPECT_EQ(doc.GetHistory().GetStepCount(), 1u);
    EXPECT_EQ(doc.GetUndoName(), IDS_STEP_CUT);
    doc.Undo();
    EXPECT_EQ(doc.GetRedoName(), IDS_STEP_CUT);
    EXPECT_EQ(doc.GetUndoName(), 0u);
}

// The file holds event A, but the new edit drops the step that led to it. Undoing B returns to the
// five events of the opened file, which no longer match what was saved, so the mark must stay set.
TEST_F(ZelDocHistory, AnEditAfterUndoDropsWhatWasUndoneAndTheSavedStateItHeld)
{
    CZelDoc doc;
    Open(doc);
    doc.AppendEvent("TITLE=A;");
    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName()));
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
    doc.AppendEvent("TITLE=B;");
    EXPECT_FALSE(doc.CanRedo());
    doc.Undo();
    EXPECT_TRUE(doc.IsModified()) << "the saved state is gone with the step that led there";
    EXPECT_EQ(doc.GetEventList().size(), 5u);
}

// The steps belong to contents that opening or starting a document replaces, so none may be left
// to undo, including one that deleted a table.
TEST_F(ZelDocHistory, OpeningAndStartingANewDocumentForgetTheHistory)
{
    CZelDoc doc;
    Open(doc);
    doc.RemoveEvents({0, 1});
    doc.DeleteTable(Table(doc, "NIGHTLY"));
    Open(doc);
    EXPECT_FALSE(doc.CanUndo());
    doc.AppendEvent("TITLE=A;");
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());
}

// A result lists the events the step brought in or back, by their present index and in ascending
// order, though they were removed as 3, 1. When the events are gone, the list is empty and nPlace
// gives the index where the first one stood.
TEST_F(ZelDocHistory, AStepNamesTheEventsItTouchedWhereTheyAreNow)
{
    CZelDoc doc;
    Open(doc);
    doc.RemoveEvents({3, 1});
    SStepResult undone = doc.Undo();
    EXPECT_THAT(undone.events, ElementsAre(1u, 3u));
    SStepResult redone = doc.Redo();
    EXPECT_TRUE(redone.events.empty());
    EXPECT_EQ(redone.nPlace, 1u) << "where the first of them was";

    // Two of the five events are removed at this point, so the pasted ones follow the remaining
    // three as indexes 3 and 4.
    Paste(doc, m_dir, PASTED);
    EXPECT_THAT(doc.Undo().events, ElementsAre());
    EXPECT_THAT(doc.Redo().events, ElementsAre(3u, 4u));

    doc.SetMonitor(MONITOR_ALERT, "STATUS=ON;");
    EXPECT_EQ(doc.Undo().nPlace, std::string::npos) << "no event";
}

// The replacement is all or nothing: index 0 is valid, but index 99 makes the whole call throw,
// and event 0 must keep its text with no step recorded.
TEST_F(ZelDocHistory, AReplaceOfAnEventThatIsNotThereChangesNothing)
{
    CZelDoc doc;
    Open(doc);
    const std::string strOpened = Written(doc);
    EXPECT_THROW(doc.ReplaceEvents({{0, "TITLE=X;"}, {99, "TITLE=Y;"}}), std::out_of_range);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(Written(doc), strOpened);
}
} // namespace
