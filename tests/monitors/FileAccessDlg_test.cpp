/*
 * Drives the file access dialog with scripted clicks and typing, then checks the record text left
 * in the document, the pick lists in the profile and the help request. A script has to be queued
 * before EditFileAccessMonitor is called, because the dialog runs inside that call and takes its
 * input from the queue. The document comes from the fixture and starts on the default record, so a
 * test that needs another starting state sets the record first. Tests of written text compare the
 * whole record, which pins the order of the items as well as their values.
 */
#include "monitors/FileAccessDlg.h"

#include "monitors/MonitorCommands.h"
#include "monitors/MonitorDlgFixture.h"
#include "platform/Control.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
// The items every file access edit leaves where they were.
const std::string CARRIED =
    "STATUS=OFF;DOBROADCAST=YES;ALERTMSG=%virusname% virus found in %infectedfile% at %time% on "
    "%date% %sendspec%;BROADCASTMSG=Server found %virusname% virus;";

class FileAccessDlgTest : public MonitorDlgTest
{
protected:
    const std::string& Record() const { return m_doc.GetMonitor(MONITOR_FILEACCESS); }
    // Runs the dialog, then OK, and confirms the question it asks.
    bool RunAndConfirm(std::function<void(CDialog&)> script)
    {
        // Queued ahead of the dialog because OK asks the question while the dialog is still
        // running.
        m_boxes.Expect(IDS_KEEP_CHANGES);
        // The script is captured by value, so the queued closure doesn't depend on this function's
        // parameter staying alive.
        m_runner.Expect(IDD_FILE_ACCESS, [script](CDialog& dlg) {
            script(dlg);
            dlg.Click(IDOK);
        });
        return EditFileAccessMonitor(m_doc);
    }
};

// The default record has SCANON=READWRITE, which ticks both scan boxes, and no MOVE item, which
// leaves the move box clear and its directory disabled.
TEST_F(FileAccessDlgTest, DefaultRecordOpensAsTheDefaultsSay)
{
    m_runner.Expect(IDD_FILE_ACCESS, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_READS).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_WRITES).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_DATAFILES).GetCheck(), 0);
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_PROTECTED).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_MOVE).GetCheck(), 0);
        EXPECT_FALSE(dlg.GetControl(IDC_FILEACCESS_MOVE_DIR).IsEnabled());
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_INCLUDE).GetText(), "");
        EXPECT_EQ(dlg.GetControl(IDC_RESPONSE).GetText(), "INTERNAL");
        EXPECT_EQ(dlg.GetControl(IDC_NOTIFY).GetText(), "SUPERVISOR");
        dlg.Click(IDCANCEL);
    });
    // Cancel has to report false and leave the document unmodified; no message box is queued on
    // this path.
    EXPECT_FALSE(EditFileAccessMonitor(m_doc));
    EXPECT_FALSE(m_doc.IsModified());
}

// The default record mixes the dialog's items with the carried ones, for example RESPONSE before
// STATUS. A confirmed OK takes the dialog's items out and appends them in a fixed order, so the
// text changes even though no field did. MOVE and INCLUDE don't appear because the box is clear
// and the group is empty.
TEST_F(FileAccessDlgTest, OkWithNothingChangedPutsTheWrittenItemsBehindTheCarriedOnes)
{
    EXPECT_TRUE(RunAndConfirm([](CDialog&) {}));
    ExpectKeepChangesAsked();
    EXPECT_EQ(Record(), CARRIED + "SCANON=READWRITE;DOALLFILES=NO;SCANPROTECTED=YES;"
                                  "NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;");
}

TEST_F(FileAccessDlgTest, RecordWithMoveOpensTickedWithTheDirectoryEnabledAndFilled)
{
    // The record is replaced before the dialog opens, since the controls are filled from it at
    // that point. The presence of MOVE ticks the box, and its value becomes the directory text.
    m_doc.SetMonitor(MONITOR_FILEACCESS, "MOVE=INFECTED;SCANON=WRITEONLY;");
    m_runner.Expect(IDD_FILE_ACCESS, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_MOVE).GetCheck(), 1);
        EXPECT_TRUE(dlg.GetControl(IDC_FILEACCESS_MOVE_DIR).IsEnabled());
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_MOVE_DIR).GetText(), "INFECTED");
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_READS).GetCheck(), 0);
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_WRITES).GetCheck(), 1);
        dlg.Click(IDCANCEL);
    });
    EditFileAccessMonitor(m_doc);
}

TEST_F(FileAccessDlgTest, MovedToEnablesTheDirectoryAndGivesItTheFocus)
{
    m_runner.Expect(IDD_FILE_ACCESS, [](CDialog& dlg) {
        CControl& dir = dlg.GetControl(IDC_FILEACCESS_MOVE_DIR);
        dlg.Click(IDC_FILEACCESS_MOVE);
        EXPECT_TRUE(dir.IsEnabled());
        // The cast gives both sides of the comparison the same signedness.
        EXPECT_EQ(dlg.GetFocusID(), static_cast<unsigned>(IDC_FILEACCESS_MOVE_DIR));
        dlg.Type(IDC_FILEACCESS_MOVE_DIR, "virus dir");
        // The directory is put into its record form when the field loses the focus, so the focus
        // has to move before the text is read: "virus dir" becomes "VIRUS_DIR".
        dlg.MoveFocus(IDC_NOTIFY);
        EXPECT_EQ(dir.GetText(), "VIRUS_DIR");
        dlg.Click(IDC_FILEACCESS_MOVE);
        EXPECT_FALSE(dir.IsEnabled());
        EXPECT_EQ(dir.GetText(), "VIRUS_DIR") << "unticking keeps the text";
        dlg.Click(IDC_FILEACCESS_MOVE);
        dlg.Click(IDCANCEL);
    });
    EditFileAccessMonitor(m_doc);
}

// One edit and the record tail it should give. The edit runs on a dialog opened from the default
// record, so a single click on a box reverses its default state.
struct SFileAccessCase
{
    // Becomes the suffix of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* pszName;
    std::function<void(CDialog&)> fnEdit;
    const char* pszWritten; // what follows the carried items
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const SFileAccessCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class FileAccessEdit : public FileAccessDlgTest, public ::testing::WithParamInterface<SFileAccessCase>
{
};

TEST_P(FileAccessEdit, WritesTheRecord)
{
    EXPECT_TRUE(RunAndConfirm(GetParam().fnEdit));
    EXPECT_EQ(Record(), CARRIED + GetParam().pszWritten);
}

INSTANTIATE_TEST_SUITE_P(
    All, FileAccessEdit,
    ::testing::Values(
        SFileAccessCase{"NeitherScanOnIsNone",
                        [](CDialog& dlg) {
                            // Both scan boxes start ticked, so these two clicks clear them and
                            // SCANON becomes NONE instead of being left out.
                            dlg.Click(IDC_FILEACCESS_READS);
                            dlg.Click(IDC_FILEACCESS_WRITES);
                        },
                        "SCANON=NONE;DOALLFILES=NO;SCANPROTECTED=YES;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;"},
        SFileAccessCase{"ReadsOnly", [](CDialog& dlg) { dlg.Click(IDC_FILEACCESS_WRITES); },
                        "SCANON=READONLY;DOALLFILES=NO;SCANPROTECTED=YES;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;"},
        SFileAccessCase{"DataFilesAndNotSentrelStations",
                        [](CDialog& dlg) {
                            // The first box starts clear and the second ticked, so one click on
                            // each gives DOALLFILES=YES and SCANPROTECTED=NO.
                            dlg.Click(IDC_FILEACCESS_DATAFILES);
                            dlg.Click(IDC_FILEACCESS_PROTECTED);
                        },
                        "SCANON=READWRITE;DOALLFILES=YES;SCANPROTECTED=NO;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;"},
        SFileAccessCase{"MovedToWithoutDirectory", [](CDialog& dlg) { dlg.Click(IDC_FILEACCESS_MOVE); },
                        "SCANON=READWRITE;DOALLFILES=NO;SCANPROTECTED=YES;MOVE=CONFINED.VIR;"
                        "NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;"},
        SFileAccessCase{"MovedToDirectoryAndIncludeGroup",
                        [](CDialog& dlg) {
                            // The box is ticked first because the directory field is disabled
                            // until then.
                            dlg.Click(IDC_FILEACCESS_MOVE);
                            dlg.Type(IDC_FILEACCESS_MOVE_DIR, "sys:virus dir");
                            // No focus change follows, so OK is clicked straight after typing and
                            // the record must still get the converted text, ALL_USERS.
                            dlg.Type(IDC_FILEACCESS_INCLUDE, "all users");
                        },
                        "SCANON=READWRITE;DOALLFILES=NO;SCANPROTECTED=YES;MOVE=SYS:VIRUS_DIR;"
                        "INCLUDE=ALL_USERS;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;"},
        // Unlike the other monitor dialogs, the notify list is written as typed.
        SFileAccessCase{"NotifyKeptInLowerCase",
                        [](CDialog& dlg) {
                            // The space separates two names and is written as a comma, so "admin
                            // ops" becomes "admin,ops" with its case kept.
                            dlg.Type(IDC_NOTIFY, "admin ops");
                            dlg.MoveFocus(IDC_RESPONSE);
                        },
                        "SCANON=READWRITE;DOALLFILES=NO;SCANPROTECTED=YES;NOTIFY=admin,ops;RESPONSE=INTERNAL;"}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(FileAccessDlgTest, DirectoryWithoutMovedToIsStoredInItsPickListButNotInTheRecord)
{
    EXPECT_TRUE(RunAndConfirm([](CDialog& dlg) {
        // Ticking enables the directory so that it can be typed into; the second click below
        // clears the box again while the text stays.
        dlg.Click(IDC_FILEACCESS_MOVE);
        dlg.Type(IDC_FILEACCESS_MOVE_DIR, "quarantine");
        dlg.Type(IDC_FILEACCESS_INCLUDE, "staff");
        dlg.Click(IDC_FILEACCESS_MOVE);
    }));
    EXPECT_EQ(Record().find("MOVE="), std::string::npos) << Record();
    // Pins the order in which the lists are first saved: directory, include group, notify list.
    // The match is exact, so a section for the response would fail here.
    EXPECT_THAT(ProfileSections(), ElementsAre("FileAccessMoveDirs", "FileAccessIncludeGroups", "NotifyLists"));
    EXPECT_EQ(PickList("FileAccessMoveDirs")[0], "QUARANTINE");
    EXPECT_EQ(PickList("FileAccessIncludeGroups")[0], "STAFF");
    // The notify field wasn't touched, yet its current text is saved to its list as well.
    EXPECT_EQ(PickList("NotifyLists")[0], "SUPERVISOR");
}

TEST_F(FileAccessDlgTest, PickListsLoadOnTheirFirstDropDown)
{
    // Writes COMMAND1 alone in each section. The seven missing keys must not turn up as blank
    // entries, which the one-element matches below would catch.
    StorePickList("FileAccessMoveDirs", {"SYS:QUARANTINE"});
    StorePickList("FileAccessIncludeGroups", {"STAFF"});
    StorePickList("NotifyLists", {"OPS"});
    m_runner.Expect(IDD_FILE_ACCESS, [](CDialog& dlg) {
        dlg.Click(IDC_FILEACCESS_MOVE);
        // The pairs must share one type to form a list that can be looped over; std::pair deduces
        // const char* for the literals although their lengths differ.
        for (auto [nID, pszItem] : {std::pair{IDC_FILEACCESS_MOVE_DIR, "SYS:QUARANTINE"},
                                   std::pair{IDC_FILEACCESS_INCLUDE, "STAFF"}, std::pair{IDC_NOTIFY, "OPS"}})
        {
            // The entries are read after the drop-down has been simulated, as that is when the
            // list has to be filled.
            dlg.DropDown(nID);
            EXPECT_THAT(Items(dlg.GetControl(nID)), ElementsAre(pszItem)) << nID;
            dlg.CloseUp(nID);
        }
        dlg.Click(IDCANCEL);
    });
    EditFileAccessMonitor(m_doc);
}

TEST_F(FileAccessDlgTest, HelpOpensTheTopicOfTemplate115)
{
    m_runner.Expect(IDD_FILE_ACCESS, [](CDialog& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        dlg.Click(IDCANCEL);
    });
    EditFileAccessMonitor(m_doc);
    // The context is 0x20000 plus the template number: 0x73 is 115. One click must give exactly
    // one request.
    EXPECT_THAT(m_help.m_requests, ElementsAre(CHelpRecorder::SRequest{CHelpRecorder::EKind::Context, 0x20073}));
}
} // namespace
