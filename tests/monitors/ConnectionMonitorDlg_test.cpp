/*
 * Plays scripted runs of the connection monitor dialog and of the dialogs it opens, the remote
 * command and the response tables. Values travel from the record into the fields, through the
 * nested dialogs, and on a confirmed OK into the record and the pick lists. Nested dialogs hand
 * their values back to the connection dialog, not to the document, so a cancel at either level has
 * to be checked on its own. Scripts and answers are queued before the dialog is run.
 */
#include "monitors/ConnectionMonitorDlg.h"

#include "monitors/MonitorCommands.h"
#include "monitors/MonitorDlgFixture.h"
#include "monitors/RemoteCommandDlg.h"
#include "platform/Control.h"
#include "res/ResourceIds.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
// Adds short access to the connection record to the shared fixture.
class ConnectionMonitorDlgTest : public MonitorDlgTest
{
protected:
    // Setting the record is part of the preparation, so the modified flag is cleared after it;
    // IsModified then tells only what the dialog did.
    void SetRecord(const std::string& strRecord)
    {
        m_doc.SetMonitor(MONITOR_CONNECTION, strRecord);
        m_doc.SetModifiedFlag(false);
    }
    // Returns a reference into the document, so a test that compares before and after has to take
    // a copy.
    const std::string& Record() const { return m_doc.GetMonitor(MONITOR_CONNECTION); }
};

// The remote command dialog is opened and cancelled from within the first script, so this covers
// the starting values of both dialogs and shows that two cancels leave the record, the modified
// flag and the message boxes untouched.
TEST_F(ConnectionMonitorDlgTest, DefaultRecordOpensAsTheDefaultsSay)
{
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_NEWUSER).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_STARTUP).GetCheck(), 0);
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_INCLUDE).GetText(), "");
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_EXCLUDE).GetText(), "");
        EXPECT_EQ(dlg.GetControl(IDC_RESPONSE).GetText(), "INTERNAL");
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_NOTIFY).GetText(), "SUPERVISOR");
        dlg.Click(IDC_CONNECTION_COMMAND);
        dlg.Click(IDCANCEL);
    });
    m_runner.Expect(IDD_REMOTE_COMMAND, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), "");
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_WAIT).GetCheck(), 1);
        // The timeout is shown with at least two digits: 5 becomes "05".
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_TIMEOUT).GetText(), "05");
        dlg.Click(IDCANCEL);
    });
    const std::string strBefore = Record();
    EXPECT_FALSE(EditConnectionMonitor(m_doc));
    EXPECT_EQ(Record(), strBefore);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

// OK rebuilds the record even when no field was touched, so the question is asked and the document
// counts as modified.
TEST_F(ConnectionMonitorDlgTest, OkWithNothingChangedWritesTheItemsInTheirOrder)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) { dlg.Click(IDOK); });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    EXPECT_EQ(Record(), "STATUS=OFF;WHEN=NEWUSER;NOTIFY=SUPERVISOR;RESPONSE=INTERNAL;"
                        "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=5;");
    EXPECT_TRUE(m_doc.IsModified());
    ExpectKeepChangesAsked();
}

// One field with the text typed into it and the text it must show once the focus has moved on.
struct SLeaveCase
{
    const char* pszName;
    unsigned nID;
    const char* pszTyped;
    const char* pszLeft;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes. It
// has to stay in the namespace of SLeaveCase to be found.
void PrintTo(const SLeaveCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Joins the dialog fixture with the parameter interface, so a parameterised test can use the
// document and the script runner.
class ConnectionFieldLeft : public ConnectionMonitorDlgTest,
                            public ::testing::WithParamInterface<SLeaveCase>
{
};

// The text is checked twice, because it may change only when the focus leaves the field and not
// while it is being typed.
TEST_P(ConnectionFieldLeft, TakesItsNormalForm)
{
    const SLeaveCase& c = GetParam();
    // The dialog is run directly rather than through EditConnectionMonitor, since only the field's
    // behaviour matters and the script ends with a cancel.
    CConnectionMonitorDlg dlg(m_doc);
    m_runner.Expect(IDD_CONNECTION_MONITOR, [&](CDialog& d) {
        d.Type(c.nID, c.pszTyped);
        EXPECT_EQ(d.GetControl(c.nID).GetText(), c.pszTyped) << "changed before it was left";
        // Any other control would do as the target; a check box has no text of its own to disturb
        // the result.
        d.MoveFocus(IDC_CONNECTION_NEWUSER);
        EXPECT_EQ(d.GetControl(c.nID).GetText(), c.pszLeft);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

// Group names turn each blank into its own underscore, so " guests  all" gets one in front and two
// in the middle. The accented case holds the single byte E9, which becomes C9, so capitals are not
// limited to ASCII. The last argument builds the test names from pszName, which must therefore be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    All, ConnectionFieldLeft,
    ::testing::Values(
        SLeaveCase{"IncludeMyGroup", IDC_CONNECTION_INCLUDE, "my group", "MY_GROUP"},
        SLeaveCase{"ExcludeEveryBlank", IDC_CONNECTION_EXCLUDE, " guests  all", "_GUESTS__ALL"},
        SLeaveCase{"IncludeAccentedLetters", IDC_CONNECTION_INCLUDE, "caf\xE9 staff", "CAF\xC9_STAFF"},
        SLeaveCase{"NotifyAdmin", IDC_CONNECTION_NOTIFY, "admin", "ADMIN"},
        // Blanks separate names of a notify list: they stay.
        SLeaveCase{"NotifyKeepsBlanks", IDC_CONNECTION_NOTIFY, "ops admin", "OPS ADMIN"},
        // The response field is taken as typed.
        SLeaveCase{"ResponseAsTyped", IDC_RESPONSE, "my table", "my table"}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ConnectionMonitorDlgTest, EditsOfEveryFieldReachTheRecord)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // A record without WHEN and GUARDMODE opens with those boxes clear, and 1:30 is shown as 90
    // minutes. FUTURE is a key the dialog does not know and must survive the edit.
    SetRecord("STATUS=ON;FUTURE=KEPT;RTIMEOUT=1:30;");
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_NEWUSER).GetCheck(), 0);
        dlg.Click(IDC_CONNECTION_STARTUP);
        dlg.Type(IDC_CONNECTION_INCLUDE, "staff");
        dlg.Type(IDC_CONNECTION_EXCLUDE, "guests");
        dlg.Type(IDC_RESPONSE, "QSEXTENDED");
        dlg.Type(IDC_CONNECTION_NOTIFY, "supervisor+ops admin");
        dlg.Click(IDC_CONNECTION_COMMAND);
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_REMOTE_COMMAND, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_WAIT).GetCheck(), 0);
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_TIMEOUT).GetText(), "90");
        dlg.Type(IDC_REMOTE_COMMAND, "QUELLSCN C: /M");
        // The box starts clear, so this one click is what brings GUARDMODE into the record.
        dlg.Click(IDC_REMOTE_WAIT);
        dlg.Type(IDC_REMOTE_TIMEOUT, "7");
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    // Items without a field come first, in their old order, and the dialog's own follow in their
    // fixed order. The notify names, typed with a plus and a blank between them, are stored in
    // capitals with commas.
    EXPECT_EQ(Record(), "STATUS=ON;FUTURE=KEPT;WHEN=STARTUP;INCLUDE=STAFF;EXCLUDE=GUESTS;"
                        "NOTIFY=SUPERVISOR,OPS,ADMIN;RESPONSE=QSEXTENDED;COMMAND=QUELLSCN C: /M;"
                        "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=7;");
}

// The first remote command script changes all three values and cancels; the second opens the
// dialog again and must find the old ones. Checking only the final record would not show where a
// leaked value came from.
TEST_F(ConnectionMonitorDlgTest, CancelInTheRemoteCommandKeepsTheConnectionFields)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    SetRecord("COMMAND=QUELLSCN C:;RTIMEOUT=5;");
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_CONNECTION_COMMAND);
        dlg.Click(IDC_CONNECTION_COMMAND); // opens with what the connection dialog still holds
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_REMOTE_COMMAND, [](CDialog& dlg) {
        dlg.Type(IDC_REMOTE_COMMAND, "QUELLSCN D:");
        dlg.Click(IDC_REMOTE_WAIT);
        dlg.Type(IDC_REMOTE_TIMEOUT, "30");
        dlg.Click(IDCANCEL);
    });
    m_runner.Expect(IDD_REMOTE_COMMAND, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), "QUELLSCN C:");
        // Clear because the record has no GUARDMODE item; the click in the cancelled run must not
        // be remembered.
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_WAIT).GetCheck(), 0);
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_TIMEOUT).GetText(), "05");
        dlg.PressEscape();
    });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    EXPECT_EQ(Record(), "COMMAND=QUELLSCN C:;RTIMEOUT=5;");
}
// Clear empties the command but leaves the timeout at 12. The wait box is ticked because one
// GUARDMODE word is enough to set it, and the rebuild then writes both words.
TEST_F(ConnectionMonitorDlgTest, ClearInTheRemoteCommandWritesNoCommand)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    SetRecord("COMMAND=QUELLSCN C:;GUARDMODE=WAITIFWINDOWS;RTIMEOUT=12;");
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_CONNECTION_COMMAND);
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_REMOTE_COMMAND, [](CDialog& dlg) {
        dlg.Click(IDC_REMOTE_CLEAR);
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), "");
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_WAIT).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_TIMEOUT).GetText(), "12");
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    EXPECT_EQ(Record(), "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=12;");
    // The cleared command must not be saved as a pick list entry, so the newest place stays empty.
    EXPECT_EQ(PickList("QS-DOS")[0], "");
}

// Answering the question with Cancel returns to the open dialog. By then the fields have taken
// their normal form, but no pick list may have been written; only the second OK stores anything.
TEST_F(ConnectionMonitorDlgTest, CancelInTheConfirmationKeepsTheDialogOpenAndStoresNoPickList)
{
    // Answers are used in the order they are queued: the first OK is refused, the second accepted.
    m_boxes.Expect(IDS_KEEP_CHANGES, IDCANCEL);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_CONNECTION_MONITOR, [this](CDialog& dlg) {
        dlg.Type(IDC_CONNECTION_NOTIFY, "ops");
        dlg.Type(IDC_CONNECTION_EXCLUDE, "guests");
        // Typed last, so this field still has the focus when OK is clicked. That it reads "STAFF"
        // afterwards shows that OK runs the leaving step as well.
        dlg.Type(IDC_CONNECTION_INCLUDE, "staff");
        dlg.Click(IDOK);
        ExpectKeepChangesAsked(0);
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_INCLUDE).GetText(), "STAFF");
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_NOTIFY).GetText(), "OPS");
        EXPECT_THAT(ProfileSections(), ElementsAre());
        dlg.Click(IDOK);
        ExpectKeepChangesAsked(1);
    });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    EXPECT_EQ(Record(), "STATUS=OFF;WHEN=NEWUSER;INCLUDE=STAFF;EXCLUDE=GUESTS;NOTIFY=OPS;RESPONSE=INTERNAL;"
                        "GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=5;");
    // Stored in this order, whatever order the fields were typed in.
    EXPECT_THAT(ProfileSections(), ElementsAre("IncludeGroups", "ExcludeGroups", "NotifyLists"));
    EXPECT_EQ(PickList("IncludeGroups")[0], "STAFF");
    EXPECT_EQ(PickList("ExcludeGroups")[0], "GUESTS");
    EXPECT_EQ(PickList("NotifyLists")[0], "OPS");
}

// Covers both ways a pick list gets loaded: by its first drop-down, and by OK if it was never
// opened.
TEST_F(ConnectionMonitorDlgTest, PickListsLoadOnTheirFirstDropDownAndBeforeTheyAreSaved)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    StorePickList("IncludeGroups", {"STAFF", "ADMINS"});
    StorePickList("ExcludeGroups", {"OLD1", "OLD2"});
    m_runner.Expect(IDD_CONNECTION_MONITOR, [this](CDialog& dlg) {
        CControl& include = dlg.GetControl(IDC_CONNECTION_INCLUDE);
        dlg.Type(IDC_CONNECTION_INCLUDE, "new");
        dlg.DropDown(IDC_CONNECTION_INCLUDE);
        EXPECT_THAT(Items(include), ElementsAre("ADMINS", "STAFF")); // a sorted box
        EXPECT_EQ(include.GetText(), "new");
        dlg.CloseUp(IDC_CONNECTION_INCLUDE);
        // Changes the profile behind the dialog's back. Neither the second drop-down nor the saved
        // list may show "CHANGED", because the entries read first are the ones kept.
        StorePickList("IncludeGroups", {"CHANGED"});
        dlg.DropDown(IDC_CONNECTION_INCLUDE);
        EXPECT_THAT(Items(include), ElementsAre("ADMINS", "STAFF")) << "read once a run";
        dlg.CloseUp(IDC_CONNECTION_INCLUDE);
        // Exclude never dropped down: OK loads its list before it stores the text.
        dlg.Type(IDC_CONNECTION_EXCLUDE, "guests");
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    // The box shows its entries sorted, but saving must not take that order: STAFF stays ahead of
    // ADMINS as it was in the profile.
    EXPECT_THAT(PickList("IncludeGroups"), ElementsAre("NEW", "STAFF", "ADMINS", "", "", "", "", ""))
        << "newest first, as the profile held them";
    // OLD1 and OLD2 survive only because the list was loaded before saving; the new entry moves
    // them down by one place.
    EXPECT_THAT(PickList("ExcludeGroups"), ElementsAre("GUESTS", "OLD1", "OLD2", "", "", "", "", ""));
}

// Unlike the pick lists, this list is filled again on every drop-down, so a table created while
// the dialog is open turns up the next time. Filling it must leave the typed text alone, even when
// that names no table.
TEST_F(ConnectionMonitorDlgTest, ResponseListShowsTheDocumentsTablesOnEachDropDown)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_CONNECTION_MONITOR, [this](CDialog& dlg) {
        CControl& response = dlg.GetControl(IDC_RESPONSE);
        EXPECT_EQ(response.GetCount(), 0);
        dlg.DropDown(IDC_RESPONSE);
        EXPECT_THAT(Items(response), ElementsAre("INTERNAL", "QSEXTENDED", "QSSTANDARD"));
        EXPECT_EQ(response.GetText(), "INTERNAL");
        dlg.CloseUp(IDC_RESPONSE);
        m_doc.CreateTable("NIGHTLY");
        dlg.Type(IDC_RESPONSE, "nothing yet");
        dlg.DropDown(IDC_RESPONSE);
        EXPECT_THAT(Items(response), ElementsAre("INTERNAL", "NIGHTLY", "QSEXTENDED", "QSSTANDARD"));
        EXPECT_EQ(response.GetText(), "nothing yet");
        // Index 1 is NIGHTLY, the second name in sorted order behind INTERNAL.
        dlg.ChooseItem(IDC_RESPONSE, 1);
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    EXPECT_NE(Record().find("RESPONSE=NIGHTLY;"), std::string::npos) << Record();
}

TEST_F(ConnectionMonitorDlgTest, HelpOpensTheTopicOfTemplateSix)
{
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        // Help must not end the dialog, or the click on Cancel would have nothing left to close.
        EXPECT_FALSE(dlg.IsEnded());
        dlg.Click(IDCANCEL);
    });
    EditConnectionMonitor(m_doc);
    EXPECT_THAT(m_help.m_requests, ElementsAre(CHelpRecorder::SRequest{CHelpRecorder::EKind::Context, 0x20006}));
}
// The tables dialog opens on the table named in the response field, and on closing its selection
// is put back there. With the selection removed there is no name, so the field becomes empty and
// the record loses its RESPONSE item.
TEST_F(ConnectionMonitorDlgTest, ResponseEditorClosedWithNoTableSelectedEmptiesTheResponse)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_RESPONSE_EDITOR);
        EXPECT_EQ(dlg.GetControl(IDC_RESPONSE).GetText(), "");
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_RESPONSE_TABLES, [](CDialog& dlg) {
        const CControl& tables = dlg.GetControl(IDC_TABLES_LIST);
        EXPECT_EQ(tables.GetItemText(tables.GetCurSel()), "INTERNAL");
        // An index of -1 takes the selection away without choosing another table.
        dlg.ChooseItem(IDC_TABLES_LIST, -1);
        dlg.Click(IDC_TABLES_CLOSE);
    });
    EXPECT_TRUE(EditConnectionMonitor(m_doc));
    EXPECT_EQ(Record().find("RESPONSE="), std::string::npos) << Record();
}
} // namespace
