/*
 * Runs the alert and volume mount dialogs from scripts and checks what they leave in the document,
 * the pick lists and the help recorder. A test queues a script per dialog template with
 * m_runner.Expect, and the answer to the question that OK raises with m_boxes.Expect. It then
 * calls EditAlertMonitor or EditMountMonitor, which plays the script. The queueing has to come
 * first, because the scripts run inside that call. The edit functions return true after a
 * confirmed OK and false after a cancel, and the record is compared afterwards as text.
 */
#include "monitors/AlertMonitorDlg.h"
#include "monitors/VolumeMountDlg.h"

#include "monitors/MonitorCommands.h"
#include "monitors/MonitorDlgFixture.h"
#include "platform/Control.h"
#include "res/ResourceIds.h"
#include "scanners/ServerScanDlg.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace
{
using AlertMonitorDlgTest = MonitorDlgTest;
using VolumeMountDlgTest = MonitorDlgTest;

// Escape counts as a cancel. Comparing the whole record, not just two items, would also catch a
// cancelled run that merely reordered it.
TEST_F(AlertMonitorDlgTest, DefaultRecordOpensWithInternalAndSupervisor)
{
    m_runner.Expect(IDD_ALERT_MONITOR, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_RESPONSE).GetText(), "INTERNAL");
        EXPECT_EQ(dlg.GetControl(IDC_NOTIFY).GetText(), "SUPERVISOR");
        dlg.PressEscape();
    });
    // Held as a copy, so a change to the document's own text would show in the comparison below.
    const std::string strBefore = m_doc.GetMonitor(MONITOR_ALERT);
    EXPECT_FALSE(EditAlertMonitor(m_doc));
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_ALERT), strBefore);
}

// The same input ends in two forms. Leaving the field only changes the case, so the field and the
// pick list hold "ADMIN, OPS"; the record separates names with a bare comma and holds "ADMIN,OPS".
TEST_F(AlertMonitorDlgTest, NotifyIsUpperCasedWhenLeftAndStoredAfterOk)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_ALERT_MONITOR, [](CDialog& dlg) {
        dlg.Type(IDC_NOTIFY, "admin, ops");
        dlg.MoveFocus(IDC_RESPONSE);
        EXPECT_EQ(dlg.GetControl(IDC_NOTIFY).GetText(), "ADMIN, OPS");
        dlg.Type(IDC_RESPONSE, "");
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditAlertMonitor(m_doc));
    ExpectKeepChangesAsked();
    // An empty response writes no RESPONSE= item.
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_ALERT), "STATUS=OFF;NOTIFY=ADMIN,OPS;");
    EXPECT_EQ(PickList("NotifyLists")[0], "ADMIN, OPS");
}

// Enter acts as OK without a focus move in the script. The stored name is in capitals all the
// same, so the step for leaving the field ran before the record was built. Once the question is
// answered, the focus is back in the field.
TEST_F(AlertMonitorDlgTest, EnterInTheNotifyFieldLeavesItForTheQuestion)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_ALERT_MONITOR, [](CDialog& dlg) {
        dlg.Type(IDC_NOTIFY, "admin");
        dlg.PressEnter();
        EXPECT_EQ(dlg.GetFocusID(), static_cast<unsigned>(IDC_NOTIFY));
    });
    EXPECT_TRUE(EditAlertMonitor(m_doc));
    ExpectKeepChangesAsked();
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_ALERT), "STATUS=OFF;NOTIFY=ADMIN;RESPONSE=INTERNAL;");
}

// The field takes only what fits as typed, but a value read from the file is
// shown and written back whole, however long.
TEST_F(AlertMonitorDlgTest, LongValuesFromTheRecordPassThroughWhole)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    // Sixty names, USER0 to USER59, make 409 characters: ten of five and fifty of six, with 59
    // commas between them.
    std::string strNotify;
    for (int n = 0; n < 60; ++n)
        strNotify += "USER" + std::to_string(n) + ",";
    // The last comma has to go, because reading a record drops empty names and the field would
    // then differ from strNotify.
    strNotify.pop_back();
    const std::string strResponse(300, 'T');
    // The record has no STATUS item, and the result must have none either: OK writes the items of
    // the dialog's fields and does not fill in others.
    m_doc.SetMonitor(MONITOR_ALERT, "NOTIFY=" + strNotify + ";RESPONSE=" + strResponse + ";");
    m_runner.Expect(IDD_ALERT_MONITOR, [&](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_NOTIFY).GetText(), strNotify);
        EXPECT_EQ(dlg.GetControl(IDC_RESPONSE).GetText(), strResponse);
        // Moving into the field and out again runs its leaving step on the long text. The text is
        // already in capitals, so any difference afterwards would be a cut.
        dlg.MoveFocus(IDC_NOTIFY);
        dlg.MoveFocus(IDC_RESPONSE);
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditAlertMonitor(m_doc));
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_ALERT), "NOTIFY=" + strNotify + ";RESPONSE=" + strResponse + ";");
}

// ElementsAre with one element demands exactly one help request. The click on Cancel after it
// shows that Help leaves the dialog open.
TEST_F(AlertMonitorDlgTest, HelpOpensTheTopicOfTemplateFive)
{
    m_runner.Expect(IDD_ALERT_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        dlg.Click(IDCANCEL);
    });
    EditAlertMonitor(m_doc);
    EXPECT_THAT(m_help.m_requests, ElementsAre(CHelpRecorder::SRequest{CHelpRecorder::EKind::Context, 0x20005}));
}

// Looking and cancelling must not mark the document as modified, so that is checked along with the
// return value.
TEST_F(VolumeMountDlgTest, DefaultRecordOpensWithBothBoxesTicked)
{
    m_runner.Expect(IDD_VOLUME_MOUNT, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_MOUNT_STARTUP).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_MOUNT_ANYVOLMOUNT).GetCheck(), 1);
        EXPECT_EQ(dlg.GetControl(IDC_MOUNT_COMMAND).GetText(), "NQUELLSC %VOLID");
        EXPECT_EQ(dlg.GetControl(IDC_RESPONSE).GetText(), "QSSTANDARD");
        EXPECT_EQ(dlg.GetControl(IDC_NOTIFY).GetText(), "SUPERVISOR");
        dlg.Click(IDCANCEL);
    });
    EXPECT_FALSE(EditMountMonitor(m_doc));
    EXPECT_FALSE(m_doc.IsModified());
}

// Two orders are fixed here, and they differ. The record has NOTIFY before COMMAND, while the pick
// lists are saved with the command's section first and the notify section second.
TEST_F(VolumeMountDlgTest, OkWithNothingChangedStoresCommandThenNotify)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_VOLUME_MOUNT, [](CDialog& dlg) { dlg.Click(IDOK); });
    EXPECT_TRUE(EditMountMonitor(m_doc));
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_MOUNT), "STATUS=OFF;WHEN=STARTUP+ANYVOLMOUNT;NOTIFY=SUPERVISOR;"
                                               "COMMAND=NQUELLSC %VOLID;RESPONSE=QSSTANDARD;");
    EXPECT_THAT(ProfileSections(), ElementsAre("QS-NetWare", "NotifyLists"));
    // Entry 0 is the newest one, which is the text the dialog was closed with.
    EXPECT_EQ(PickList("QS-NetWare")[0], "NQUELLSC %VOLID");
}

// Both boxes start ticked from the default record, so one click each clears them. With neither
// set, WHEN disappears altogether instead of staying with an empty value.
TEST_F(VolumeMountDlgTest, UntickingBothBoxesRemovesWhen)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_VOLUME_MOUNT, [](CDialog& dlg) {
        dlg.Click(IDC_MOUNT_STARTUP);
        dlg.Click(IDC_MOUNT_ANYVOLMOUNT);
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditMountMonitor(m_doc));
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_MOUNT).find("WHEN="), std::string::npos);
}

// An emptied command must not reach the pick list: it neither adds a blank entry nor pushes out
// the stored one. A pick list reads back as eight entries, with empty strings for the unused ones.
TEST_F(VolumeMountDlgTest, EmptyCommandRemovesCommandAndStoresNoPickList)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    StorePickList("QS-NetWare", {"NQUELLSC SYS:"});
    m_runner.Expect(IDD_VOLUME_MOUNT, [](CDialog& dlg) {
        dlg.Type(IDC_MOUNT_COMMAND, "");
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditMountMonitor(m_doc));
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_MOUNT),
              "STATUS=OFF;WHEN=STARTUP+ANYVOLMOUNT;NOTIFY=SUPERVISOR;RESPONSE=QSSTANDARD;");
    EXPECT_THAT(PickList("QS-NetWare"), ElementsAre("NQUELLSC SYS:", "", "", "", "", "", "", ""));
}

// The command keeps its case in the field and in the record, because its leaving step does not
// change it, but the pick list stores it in capitals. The list is needed twice, for the drop-down
// and for saving, and each old entry must still come out once.
TEST_F(VolumeMountDlgTest, CommandIsKeptAsTypedWhenLeftAndPickListLoadsOnce)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    StorePickList("QS-NetWare", {"NQUELLSC SYS:", "NQUELLSC VOL1:"});
    m_runner.Expect(IDD_VOLUME_MOUNT, [this](CDialog& dlg) {
        dlg.Type(IDC_MOUNT_COMMAND, "nquellsc %volid /m");
        dlg.MoveFocus(IDC_NOTIFY);
        EXPECT_EQ(dlg.GetControl(IDC_MOUNT_COMMAND).GetText(), "nquellsc %volid /m");
        dlg.DropDown(IDC_MOUNT_COMMAND);
        // The typed text is not in the list yet; it joins the pick list only through OK.
        EXPECT_THAT(Items(dlg.GetControl(IDC_MOUNT_COMMAND)), ElementsAre("NQUELLSC SYS:", "NQUELLSC VOL1:"));
        dlg.CloseUp(IDC_MOUNT_COMMAND);
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditMountMonitor(m_doc));
    EXPECT_NE(m_doc.GetMonitor(MONITOR_MOUNT).find("COMMAND=nquellsc %volid /m;"), std::string::npos);
    EXPECT_THAT(PickList("QS-NetWare"),
                ElementsAre("NQUELLSC %VOLID /M", "NQUELLSC SYS:", "NQUELLSC VOL1:", "", "", "", "", ""));
}

// Opens the scanner dialog twice from the mount dialog, first closing it with OK and then with
// Escape. The first must hand its command back, the second must change nothing.
TEST_F(VolumeMountDlgTest, ScannerButtonComposesTheCommandWithoutAVolumeList)
{
    // Two questions are queued for two OKs: that of the first scanner run and that of the mount
    // dialog. The second scanner run is left with Escape.
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    const std::string strVolumes = m_doc.GetVolumes();
    // Filled by the first scanner script and read by the later ones, so the scripts capture it by
    // reference.
    std::string strComposed;
    // Scripts are matched by dialog template, so the scanner's can be queued before that of the
    // mount dialog, which opens first. Two scripts for the same template are played in the order
    // they were queued.
    m_runner.Expect<CServerScanDlg>(IDD_SERVER_SCAN, [&](CServerScanDlg& dlg) {
        EXPECT_EQ(dlg.m_strCommand, "NQUELLSC %VOLID");
        EXPECT_EQ(dlg.m_strVolumeList, "");
        EXPECT_EQ(dlg.GetControl(IDC_NQS_VOLUMES).GetCount(), 0);
        dlg.Click(IDC_NQS_DATAFILES);
        strComposed = dlg.GetControl(IDC_SCAN_PREVIEW).GetText();
        dlg.Click(IDOK);
    });
    m_runner.Expect<CServerScanDlg>(IDD_SERVER_SCAN, [&](CServerScanDlg& dlg) {
        EXPECT_EQ(dlg.m_strCommand, strComposed);
        // Changes the options again before Escape, so that a command leaking out of the cancelled
        // run would differ from strComposed.
        dlg.Click(IDC_NQS_DATAFILES);
        dlg.PressEscape();
    });
    m_runner.Expect(IDD_VOLUME_MOUNT, [&](CDialog& dlg) {
        dlg.Click(IDC_MOUNT_SCANNER);
        EXPECT_EQ(dlg.GetControl(IDC_MOUNT_COMMAND).GetText(), strComposed);
        dlg.Click(IDC_MOUNT_SCANNER);
        EXPECT_EQ(dlg.GetControl(IDC_MOUNT_COMMAND).GetText(), strComposed);
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(EditMountMonitor(m_doc));
    // Makes sure the click changed the command at all; otherwise the comparisons with strComposed
    // would hold even if nothing was handed back.
    EXPECT_NE(strComposed, "NQUELLSC %VOLID");
    EXPECT_NE(m_doc.GetMonitor(MONITOR_MOUNT).find("COMMAND=" + strComposed + ";"), std::string::npos)
        << m_doc.GetMonitor(MONITOR_MOUNT);
    EXPECT_EQ(m_doc.GetVolumes(), strVolumes) << "the scanner's volume list goes nowhere";
}

TEST_F(VolumeMountDlgTest, HelpOpensTheTopicOfTemplateFour)
{
    m_runner.Expect(IDD_VOLUME_MOUNT, [](CDialog& dlg) {
        dlg.Click(IDC_HELP_BUTTON);
        dlg.Click(IDCANCEL);
    });
    EditMountMonitor(m_doc);
    EXPECT_THAT(m_help.m_requests, ElementsAre(CHelpRecorder::SRequest{CHelpRecorder::EKind::Context, 0x20004}));
}
} // namespace
