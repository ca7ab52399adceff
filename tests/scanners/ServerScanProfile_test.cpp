// The server scanner dialog keeps three pick lists: its OK writes them to the
// profile in one save, on top of what the profile holds then.
#include "ServerScanDlgFixture.h"

#include "platform/SafeSave.h"

#include <gtest/gtest.h>

namespace server_scan_test
{
namespace
{
int g_nSaves = 0;

int CountSaves(ESaveStep eStep)
{
    if (eStep == ESaveStep::Replace)
        ++g_nSaves;
    return 0;
}

TEST_F(ServerScanDlgTest, OkWritesAllThreePickListsInOneSave)
{
    StorePickList("NQSReportNames", {"OLD.RPT"});
    g_nSaves = 0;
    SetSaveStepHook(&CountSaves);
    int nResult = Run("NQUELLSC", "", [&](CServerScanDlg& dlg) {
        dlg.Click(REPORT);
        dlg.Type(REPORTFILE, "new.rpt");
        dlg.Click(MOVE);
        dlg.Type(MOVEDIR, "sys:\\bad");
        dlg.Click(QUEUE);
        dlg.Type(QUEUENAME, "q1");
        dlg.MoveFocus(OPTIONS);
        // Another program changes the profile while the dialog is open.
        ASSERT_TRUE(Profile().WriteString("Other", "KEY", "kept"));
        g_nSaves = 0;
    });
    SetSaveStepHook(nullptr);
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(g_nSaves, 1) << "one save for the dialog's OK";
    EXPECT_EQ(StoredPickList("NQSReportNames"), (std::vector<std::string>{"NEW.RPT", "OLD.RPT"}));
    EXPECT_EQ(StoredPickList("NQSBackupDirNames"), std::vector<std::string>{"SYS:\\BAD"});
    EXPECT_EQ(StoredPickList("NQSPrintQueueNames"), std::vector<std::string>{"Q1"});
    EXPECT_EQ(Profile().GetString("Other", "KEY", ""), "kept");
}
} // namespace
} // namespace server_scan_test
