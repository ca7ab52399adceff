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
    unsigned nID;
};

void PrintTo(const SValueField& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ValueField : public MonitorDlgTest, public ::testing::WithParamInterface<SValueField>
{
protected:
    void Open()
    {
        switch (GetParam().nTemplate)
        {
        case IDD_CONNECTION_MONITOR:
            EditConnectionMonitor(m_doc);
            break;
        case IDD_REMOTE_COMMAND: {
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
        dlg.Type(nID, "A;B;");
        EXPECT_EQ(dlg.GetControl(nID).GetText(), "AB");
        dlg.Click(IDCANCEL);
    });
    Open();
    EXPECT_TRUE(m_runner.GetUnused().empty());
}

INSTANTIATE_TEST_SUITE_P(
    All, ValueField,
    ::testing::Values(SValueField{"ConnectionInclude", IDD_CONNECTION_MONITOR, IDC_CONNECTION_INCLUDE},
                      SValueField{"ConnectionExclude", IDD_CONNECTION_MONITOR, IDC_CONNECTION_EXCLUDE},
                      SValueField{"ConnectionResponse", IDD_CONNECTION_MONITOR, IDC_RESPONSE},
                      SValueField{"ConnectionNotify", IDD_CONNECTION_MONITOR, IDC_CONNECTION_NOTIFY},
                      SValueField{"RemoteCommand", IDD_REMOTE_COMMAND, IDC_REMOTE_COMMAND},
                      SValueField{"AlertResponse", IDD_ALERT_MONITOR, IDC_RESPONSE},
                      SValueField{"AlertNotify", IDD_ALERT_MONITOR, IDC_NOTIFY},
                      SValueField{"MountCommand", IDD_VOLUME_MOUNT, IDC_MOUNT_COMMAND},
                      SValueField{"MountResponse", IDD_VOLUME_MOUNT, IDC_RESPONSE},
                      SValueField{"MountNotify", IDD_VOLUME_MOUNT, IDC_NOTIFY},
                      SValueField{"FileAccessInclude", IDD_FILE_ACCESS, IDC_FILEACCESS_INCLUDE},
                      SValueField{"FileAccessMoveDir", IDD_FILE_ACCESS, IDC_FILEACCESS_MOVE_DIR},
                      SValueField{"FileAccessResponse", IDD_FILE_ACCESS, IDC_RESPONSE},
                      SValueField{"FileAccessNotify", IDD_FILE_ACCESS, IDC_NOTIFY}),
    [](const auto& info) { return std::string(info.param.pszName); });
} // namespace
