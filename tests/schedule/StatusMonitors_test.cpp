/*
 * Opens a configuration file in a schedule window and clicks its monitor buttons, with the user's
 * part in each dialog scripted beforehand. SetUp writes the file and loads it into m_doc, and
 * m_view turns a button click into the dialog for one monitor. One test cancels every dialog and
 * expects no change. The other confirms them, saves the document and reads the file into a second
 * document, so that the written text is checked and not just the state in memory.
 */
#include "schedule/Status.h"

#include "config/BuiltInTables.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using ::testing::ElementsAre;

namespace
{
// Both commands run to more than 300 characters, so that a dialog field or a file line of limited
// length would show up as a shortened command.
const std::string LONG_COMMAND = "QUELLSCN C: /REPORT=F:\\" + std::string(300, 'R') + ".RPT";
const std::string LONG_MOUNT_COMMAND = "NQUELLSC %VOLID /REPORT=SYS:\\" + std::string(300, 'M') + ".RPT";

// A file opened in its schedule window, with a profile of its own.
class StatusMonitors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("NCVEDIT_PROFILE", (m_dir / "ncvedit.ini").c_str(), 1);
        LoadBuiltInTables();
        // The text is made awkward on purpose: NOTIFY has empty names, FUTURE is a key the
        // expected output merely carries along, the items stand out of write order, and SCANON is
        // in lower case.
        WriteFileBytes(Path(), WithCrLf("; kept\n"
                                        "[CORVANE]\n"
                                        "RESPONSE(ID=NIGHTLY)\n"
                                        "CONNECTION(WHEN=NEWUSER+STARTUP;\n"
                                        "           INCLUDE=STAFF;\n"
                                        "           NOTIFY=,,A,,B,;\n"
                                        "           RESPONSE=INTERNAL;\n"
                                        "           COMMAND=" + LONG_COMMAND + ";\n"
                                        "           GUARDMODE=WAITIFWINDOWS;\n"
                                        "           RTIMEOUT=120;\n"
                                        "           FUTURE=1)\n"
                                        "ALERT(RESPONSE=INTERNAL;NOTIFY=SUPERVISOR)\n"
                                        "_MOUNT(RESPONSE=QSSTANDARD;WHEN=ANYVOLMOUNT;NOTIFY=SUPERVISOR;\n"
                                        "       COMMAND=" + LONG_MOUNT_COMMAND + ";STATUS=OFF)\n"
                                        "FILEACCESS(STATUS=YES;SCANON=readonly;DOALLFILES=YES;SCANPROTECTED=NO;\n"
                                        "           MOVE=INFECTED;DOBROADCAST=YES;ALERTMSG=x;BROADCASTMSG=y;\n"
                                        "           NOTIFY=SUPERVISOR)\n"));
        Open(m_doc);
    }

    std::string Path() const { return m_dir / "SERVER1.CFG"; }

    void Open(CZelDoc& doc)
    {
        ASSERT_TRUE(doc.OnOpenDocument(Path()));
        doc.AddView(&m_view);
        // The controls are created only if the view has none yet, so Open can be called again with
        // another document.
        if (!m_view.HasControls())
            m_view.Create();
        m_view.OnInitialUpdate();
    }

    CTestDirectory m_dir;
    CScriptedMessageBox m_boxes;
    CTestModalRunner m_runner;
    CZelDoc m_doc;
    CStatus m_view;
};

TEST_F(StatusMonitors, EachButtonOpensItsMonitorsDialogAndCancelChangesNothing)
{
    // The dialogs are scripted in the same order as the buttons are clicked further down, and
    // GetOpened must then list them in that order.
    for (unsigned nTemplate : {IDD_CONNECTION_MONITOR, IDD_ALERT_MONITOR, IDD_FILE_ACCESS, IDD_VOLUME_MOUNT})
        m_runner.Expect(nTemplate, [](CDialog& dlg) { dlg.Click(IDCANCEL); });
    const std::string strConnection = m_doc.GetMonitor(MONITOR_CONNECTION);
    for (unsigned nButton : {ID_MONITOR_CONNECTION, ID_MONITOR_ALERT, ID_MONITOR_FILEACCESS, ID_MONITOR_MOUNT})
        m_view.Click(nButton);
    EXPECT_THAT(m_runner.GetOpened(), ElementsAre(IDD_CONNECTION_MONITOR, IDD_ALERT_MONITOR,
                                                  IDD_FILE_ACCESS, IDD_VOLUME_MOUNT));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetMonitor(MONITOR_CONNECTION), strConnection);
}

TEST_F(StatusMonitors, EveryMonitorChangedThroughItsDialogIsSavedAndReadBackInWriteOrder)
{
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_boxes.Expect(IDS_KEEP_CHANGES);
    m_runner.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        // The file has ",,A,,B,"; the empty names are dropped before the dialog shows the list.
        EXPECT_EQ(dlg.GetControl(IDC_CONNECTION_NOTIFY).GetText(), "A,B");
        // The box was checked from WHEN=NEWUSER+STARTUP, so this click clears it and STARTUP alone
        // remains.
        dlg.Click(IDC_CONNECTION_NEWUSER);
        dlg.Type(IDC_CONNECTION_EXCLUDE, "guests");
        // Opens the remote command dialog inside this one. Its script is queued below, still
        // before any button is clicked.
        dlg.Click(IDC_CONNECTION_COMMAND);
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_REMOTE_COMMAND, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_COMMAND).GetText(), LONG_COMMAND);
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_TIMEOUT).GetText(), "120");
        EXPECT_EQ(dlg.GetControl(IDC_REMOTE_WAIT).GetCheck(), 1);
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_ALERT_MONITOR, [](CDialog& dlg) {
        dlg.DropDown(IDC_RESPONSE);
        // NIGHTLY is the response that the file itself defines, so the list must offer it.
        dlg.ChooseItem(IDC_RESPONSE, dlg.GetControl(IDC_RESPONSE).FindStringExact(-1, "NIGHTLY"));
        dlg.Type(IDC_NOTIFY, "admin");
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_VOLUME_MOUNT, [](CDialog& dlg) {
        EXPECT_EQ(dlg.GetControl(IDC_MOUNT_COMMAND).GetText(), LONG_MOUNT_COMMAND);
        dlg.Click(IDC_MOUNT_STARTUP);
        dlg.Click(IDOK);
    });
    m_runner.Expect(IDD_FILE_ACCESS, [](CDialog& dlg) {
        // The value is compared with regard to case, so "readonly" checks no box. Clicking the
        // writes box then stores WRITEONLY.
        EXPECT_EQ(dlg.GetControl(IDC_FILEACCESS_READS).GetCheck(), 0) << "readonly is no READONLY";
        dlg.Click(IDC_FILEACCESS_WRITES);
        // Clears the move option, and the MOVE item is gone from the saved monitor.
        dlg.Click(IDC_FILEACCESS_MOVE);
        dlg.Type(IDC_NOTIFY, "ops");
        dlg.Click(IDOK);
    });
    for (unsigned nButton : {ID_MONITOR_CONNECTION, ID_MONITOR_ALERT, ID_MONITOR_MOUNT, ID_MONITOR_FILEACCESS})
        m_view.Click(nButton);
    EXPECT_TRUE(m_runner.GetUnused().empty());
    EXPECT_TRUE(m_doc.IsModified());
    ASSERT_TRUE(m_doc.OnSaveDocument(Path()));

    const std::string strSaved = ReadFileBytes(Path());
    // rfind with position 0 can match only at the start, so this asks whether the file begins with
    // the comment line and the heading.
    EXPECT_EQ(strSaved.rfind("; kept\r\n[CORVANE]\r\n", 0), 0u);
    // The mount monitor was edited but not switched on, so it keeps its underscore.
    EXPECT_NE(strSaved.find("\r\n_MOUNT("), std::string::npos);
    EXPECT_NE(strSaved.find("\r\nFILEACCESS("), std::string::npos) << "STATUS=YES is no OFF";

    CZelDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(Path()));
    // FUTURE=1 comes first and is kept although no dialog sets it; the dialog's items follow in a
    // fixed order, not the file's. The typed "guests" is stored as GUESTS, and the checked wait
    // box is written as WAITIFPENDING+WAITIFWINDOWS where the file had only the second.
    EXPECT_EQ(reread.GetMonitor(MONITOR_CONNECTION),
              "FUTURE=1;STATUS=ON;WHEN=STARTUP;INCLUDE=STAFF;EXCLUDE=GUESTS;NOTIFY=A,B;RESPONSE=INTERNAL;"
              "COMMAND=" + LONG_COMMAND + ";GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;RTIMEOUT=120;");
    EXPECT_EQ(reread.GetMonitor(MONITOR_ALERT), "STATUS=ON;NOTIFY=ADMIN;RESPONSE=NIGHTLY;");
    EXPECT_EQ(reread.GetMonitor(MONITOR_MOUNT), "STATUS=OFF;WHEN=STARTUP+ANYVOLMOUNT;NOTIFY=SUPERVISOR;"
                                                "COMMAND=" + LONG_MOUNT_COMMAND + ";RESPONSE=QSSTANDARD;");
    // Here "ops" keeps its lower case, unlike "admin" in the alert monitor, and STATUS=YES is not
    // turned into ON.
    EXPECT_EQ(reread.GetMonitor(MONITOR_FILEACCESS),
              "STATUS=YES;DOBROADCAST=YES;ALERTMSG=x;BROADCASTMSG=y;"
              "SCANON=WRITEONLY;DOALLFILES=YES;SCANPROTECTED=NO;NOTIFY=ops;");
}
} // namespace
