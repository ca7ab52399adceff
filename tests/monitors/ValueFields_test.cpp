/*
 * Runs the same two typing checks on the text fields of five monitor dialogs, with one table row
 * per field. A test queues a script for the row's template, and Open then starts the matching
 * dialog, where the script types into the row's control and cancels. The checks cover which
 * characters a field refuses and how much typed text it takes.
 */
#include "monitors/MonitorCommands.h"
#include "monitors/MonitorDlgFixture.h"
#include "monitors/RemoteCommandDlg.h"
#include "platform/Control.h"
#include "res/ResourceIds.h"

namespace
{
// Every field whose text becomes a record value.
struct SValueField
{
    const char* pszName;
    unsigned nTemplate;
    // Identifies a field only together with the template, since IDC_RESPONSE and IDC_NOTIFY appear
    // in several dialogs.
    unsigned nID;
    bool bScrolls; // its text may run past the field's width
};

void PrintTo(const SValueField& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ValueField : public MonitorDlgTest, public ::testing::WithParamInterface<SValueField>
{
protected:
    // Maps the template to the call that opens it. A template without a case opens nothing, so a
    // new row for another dialog needs a case here too.
    void Open()
    {
        switch (GetParam().nTemplate)
        {
        case IDD_CONNECTION_MONITOR:
            EditConnectionMonitor(m_doc);
            break;
        case IDD_REMOTE_COMMAND: {
            // This dialog works on its own fields and not on the document, so it is built and run
            // directly.
            CRemoteCommandDlg dlg;
            dlg.DoModal();
            break;
        }
        case IDD_ALERT_MONITOR:
            EditAlertMonitor(m_doc);
            break;
        case IDD_VOLUME_MOUNT:
            EditMountMonitor(m_doc);
            break;
        case IDD_FILE_ACCESS:
            m_doc.SetMonitor(MONITOR_FILEACCESS, "MOVE=X;"); // the directory field enabled
            EditFileAccessMonitor(m_doc);
            break;
        }
    }
};

// A ';' would end the item early and turn the rest into another item.
TEST_P(ValueField, RefusesTheItemEnd)
{
    const unsigned nID = GetParam().nID;
    m_runner.Expect(GetParam().nTemplate, [nID](CDialog& dlg) {
        // Both semicolons are dropped and the letters around them kept, so the rest of the typed
        // text isn't lost at the first refused character.
        dlg.Type(nID, "A;B;");
        EXPECT_EQ(dlg.GetControl(nID).GetText(), "AB");
        dlg.Click(IDCANCEL);
    });
    Open();
    // Shows that the script really ran. If no dialog had opened, the checks inside it would have
    // been skipped and the test would have passed without them.
    EXPECT_TRUE(m_runner.GetUnused().empty());
}

// Without sideways scrolling a field takes only what its width shows, as the
// window measures it; the others take all of it.
TEST_P(ValueField, TakesAsMuchTypedTextAsItsWidthAllows)
{
    const unsigned nID = GetParam().nID;
    const bool bScrolls = GetParam().bScrolls;
    // Ten words of seven characters, from "GROUP0 " to "GROUP9 ", give 70 characters. The text has
    // to be longer than the widest field that doesn't scroll.
    std::string strTyped;
    for (int n = 0; n < 10; ++n)
        strTyped += "GROUP" + std::to_string(n) + " ";
    // Capturing by reference works because Open runs the script before these locals go out of
    // scope.
    m_runner.Expect(GetParam().nTemplate, [&](CDialog& dlg) {
        dlg.Type(nID, strTyped);
        // Read while the field still has the focus, so the blanks haven't yet been turned into
        // commas or underscores.
        const std::string strKept = dlg.GetControl(nID).GetText();
        if (bScrolls)
        {
            EXPECT_EQ(strKept, strTyped);
        }
        else
        {
            // Makes sure that something was cut. Without this, the next check would also hold for
            // a field wide enough to show the whole text.
            EXPECT_LT(strKept.size(), strTyped.size());
            // What is kept must be the beginning of the typed text, up to the length the window
            // says will fit.
            EXPECT_EQ(strKept, strTyped.substr(0, dlg.FitLength(dlg.GetControl(nID), strTyped)));
        }
        dlg.Click(IDCANCEL);
    });
    Open();
}

INSTANTIATE_TEST_SUITE_P(
    All, ValueField,
    ::testing::Values(SValueField{"ConnectionInclude", IDD_CONNECTION_MONITOR, IDC_CONNECTION_INCLUDE, true},
                      SValueField{"ConnectionExclude", IDD_CONNECTION_MONITOR, IDC_CONNECTION_EXCLUDE, true},
                      SValueField{"ConnectionResponse", IDD_CONNECTION_MONITOR, IDC_RESPONSE, false},
                      SValueField{"ConnectionNotify", IDD_CONNECTION_MONITOR, IDC_CONNECTION_NOTIFY, true},
                      SValueField{"RemoteCommand", IDD_REMOTE_COMMAND, IDC_REMOTE_COMMAND, true},
                      SValueField{"AlertResponse", IDD_ALERT_MONITOR, IDC_RESPONSE, false},
                      SValueField{"AlertNotify", IDD_ALERT_MONITOR, IDC_NOTIFY, false},
                      SValueField{"MountCommand", IDD_VOLUME_MOUNT, IDC_MOUNT_COMMAND, true},
                      SValueField{"MountResponse", IDD_VOLUME_MOUNT, IDC_RESPONSE, false},
                      SValueField{"MountNotify", IDD_VOLUME_MOUNT, IDC_NOTIFY, false},
                      SValueField{"FileAccessInclude", IDD_FILE_ACCESS, IDC_FILEACCESS_INCLUDE, true},
                      SValueField{"FileAccessMoveDir", IDD_FILE_ACCESS, IDC_FILEACCESS_MOVE_DIR, false},
                      SValueField{"FileAccessResponse", IDD_FILE_ACCESS, IDC_RESPONSE, false},
                      SValueField{"FileAccessNotify", IDD_FILE_ACCESS, IDC_NOTIFY, false}),
    [](const auto& info) { return std::string(info.param.pszName); });
} // namespace
