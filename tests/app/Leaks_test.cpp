// What the program keeps while it runs long: opening and saving a large file
// many times, and opening and closing every dialog many times, ends with the
// memory in use it had after the first time, to the byte. Only the sanitizer
// build counts the bytes exactly (the allocator's own caches blur the count
// elsewhere), so these tests run there; its leak checker also looks at the end
// of each test for memory that nothing points to.
#include "ShellFixture.h"

#include "platform/AddressSanitizer.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#if NCV_ADDRESS_SANITIZER
// The sanitizer's count of the bytes the program holds (not every compiler
// ships the header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace
{
#if NCV_ADDRESS_SANITIZER
constexpr bool EXACT_COUNT = true;
// Bytes the program has allocated and not freed.
std::size_t BytesInUse()
{
    return __sanitizer_get_current_allocated_bytes();
}
#else
constexpr bool EXACT_COUNT = false;
std::size_t BytesInUse()
{
    return 0;
}
#endif

// A file of a thousand events, a hundred response entries and the lines of
// other sections around them: about 200 KB.
std::string LargeConfig()
{
    std::string strText = "; kept as it is\r\n[OTHER]\r\nKEY=VALUE\r\n[CORVANE]\r\nRESPONSE(ID=NIGHTLY)\r\n";
    for (int n = 0; n < 100; ++n)
        strText += "RESPONSE(ID=NIGHTLY;\r\n         R=" + std::to_string(n) +
                   ";\r\n         M=Result " + std::to_string(n) + ";\r\n         A=APPLOG)\r\n";
    strText += "CONNECTION(RESPONSE=INTERNAL;STATUS=ON;WHEN=NEWUSER;NOTIFY=SUPERVISOR;RTIMEOUT=5)\r\n";
    for (int n = 0; n < 1000; ++n)
        strText += "EVENT(NOTIFYU=SUPERVISOR;\r\n      TITLE=Scan number " + std::to_string(n) +
                   ";\r\n      COMMAND=NQUELLSC SYS: VOL1: /DOALLFILES /MUTANTS;\r\n      DAY=" +
                   std::to_string(n % 7 + 1) + ";\r\n      TIME=2:30;\r\n      TIMEDESC=Weekly at 02:30.;\r\n"
                   "      RESPONSE=NIGHTLY)\r\n";
    strText += "[AFTER]\r\nX=1\r\n";
    return strText;
}

// A server event whose scanner names its volumes, and a workstation event.
const char* const DIALOGS_CONFIG =
    "[CORVANE]\r\n"
    "EVENT(TITLE=Nightly scan;COMMAND=NQUELLSC SYS: VOL1:;TIME=2:30;RESPONSE=QSSTANDARD)\r\n"
    "EVENT(TITLE=User Event;USER=ADMIN;COMMAND=QUELLSCN /LOCAL;TIME=12:0)\r\n"
    "USERLIST(ID=GUEST,ADMIN)\r\n"
    "VOLUMELIST(VOLUMES=SYS:,VOL1:,VOL2:)\r\n";

class Leaks : public CShellTest
{
protected:
    // Runs fnRound nRounds times and returns how many more bytes are in use
    // after the last round than after the first. What the test itself records
    // of the frame's calls and the file dialogs is forgotten before each round.
    void SetUp() override
    {
        if (!EXACT_COUNT)
            GTEST_SKIP() << "counts the bytes in use in the sanitizer build only";
    }

    template <class F>
    long long GrowthOver(int nRounds, F fnRound)
    {
        m_listener.m_events.reserve(1000);
        m_fileDialog.m_asked.reserve(10);
        auto round = [&] {
            m_listener.m_events.clear();
            m_fileDialog.m_asked.clear();
            fnRound();
            // What the file dialogs were asked is the test's record, not the program's
            // memory (from the second round on it names the folder the last file came from).
            m_fileDialog.m_asked.clear();
        };
        round();
        const std::size_t nAfterFirst = BytesInUse();
        for (int n = 1; n < nRounds; ++n)
            round();
        return static_cast<long long>(BytesInUse()) - static_cast<long long>(nAfterFirst);
    }
};

// The thousand rounds in parts of their own, which the test run takes side by
// side: each part opens and saves the file its share of times from a fresh
// start, and keeps nothing either.
constexpr int SAVE_ROUNDS = 1000;
constexpr int SAVE_PARTS = 8;

class LeaksOfSaving : public Leaks, public ::testing::WithParamInterface<int>
{
};

TEST_P(LeaksOfSaving, OpeningAndSavingALargeFileAThousandTimesKeepsNothing)
{
    Start();
    const std::string strPath = WriteConfig("LARGE.CFG", LargeConfig());
    const std::string strBackup = m_dir / "LARGE.001";
    long long nGrowth = GrowthOver(SAVE_ROUNDS / SAVE_PARTS, [&] {
        OpenThroughMenu(strPath);
        ASSERT_NE(Active(), nullptr);
        ASSERT_EQ(ActiveDoc().GetEventList().size(), 1000u);
        ActiveDoc().SetModifiedFlag(true);
        ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
        ASSERT_FALSE(ActiveDoc().IsModified());
        ASSERT_TRUE(Frame().OnCommand(ID_FILE_CLOSE));
        ASSERT_EQ(Active(), nullptr);
        // Each document keeps the old version once; the next one finds the name free.
        ASSERT_TRUE(std::filesystem::remove(strBackup));
    });
    EXPECT_EQ(nGrowth, 0);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_TRUE(ReadTextFile(strPath).starts_with("; kept as it is\r\n[OTHER]\r\nKEY=VALUE\r\n[CORVANE]\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Part, LeaksOfSaving, ::testing::Range(1, SAVE_PARTS + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_of_" + std::to_string(SAVE_PARTS);
                         });

// Every dialog once, the nested ones through the buttons that open them, each
// closed with Cancel (or Close, or OK where that is all it has).
void ExpectEveryDialog(CTestModalRunner& dialogs)
{
    auto cancel = [](CDialog& dlg) { dlg.Click(IDCANCEL); };
    auto responseTables = [cancel](CTestModalRunner& runner) {
        runner.Expect(IDD_RESPONSE_TABLES, [](CDialog& dlg) {
            dlg.ChooseItem(IDC_TABLES_LIST, 0);
            dlg.Click(IDC_TABLE_CREATE);
            dlg.Click(IDC_ENTRY_ADD);
            dlg.Click(IDC_TABLES_CLOSE);
        });
        runner.Expect(IDD_TABLE_NAME, cancel);
        runner.Expect(IDD_RESPONSE_ENTRY, cancel);
    };

    // The server event: its scanner with the New Volumes dialog, the response editor.
    dialogs.Expect(IDD_SCHEDULE_EVENT, [](CDialog& dlg) {
        dlg.Click(IDC_EVENT_SCANNER);
        dlg.Click(IDC_RESPONSE_EDITOR);
        dlg.Click(IDCANCEL);
    });
    dialogs.Expect(IDD_SERVER_SCAN, [](CDialog& dlg) {
        dlg.Click(IDC_NQS_ADD);
        dlg.Click(IDCANCEL);
    });
    dialogs.Expect(IDD_NEW_VOLUMES, cancel);
    responseTables(dialogs);
    // The workstation event: its scanner.
    dialogs.Expect(IDD_SCHEDULE_EVENT, [](CDialog& dlg) {
        dlg.Click(IDC_EVENT_SCANNER);
        dlg.Click(IDCANCEL);
    });
    dialogs.Expect(IDD_DOS_SCAN, cancel);
    // Add: the Local/Remote question.
    dialogs.Expect(IDD_LOCAL_REMOTE, cancel);
    // The monitors, the connection's remote command with its scanner.
    dialogs.Expect(IDD_CONNECTION_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_CONNECTION_COMMAND);
        dlg.Click(IDCANCEL);
    });
    dialogs.Expect(IDD_REMOTE_COMMAND, [](CDialog& dlg) {
        dlg.Click(IDC_REMOTE_SCANNER);
        dlg.Click(IDCANCEL);
    });
    dialogs.Expect(IDD_DOS_SCAN, cancel);
    dialogs.Expect(IDD_ALERT_MONITOR, [](CDialog& dlg) {
        dlg.Click(IDC_RESPONSE_EDITOR);
        dlg.Click(IDCANCEL);
    });
    responseTables(dialogs);
    dialogs.Expect(IDD_VOLUME_MOUNT, [](CDialog& dlg) {
        dlg.Click(IDC_MOUNT_SCANNER);
        dlg.Click(IDCANCEL);
    });
    dialogs.Expect(IDD_SERVER_SCAN, cancel);
    dialogs.Expect(IDD_FILE_ACCESS, cancel);
    // The response tables editor from its command, and the About box.
    responseTables(dialogs);
    dialogs.Expect(IDD_ABOUTBOX, [](CDialog& dlg) { dlg.Click(IDOK); });
}

TEST_F(Leaks, OpeningAndClosingEveryDialogAHundredTimesKeepsNothing)
{
    Start();
    OpenThroughMenu(WriteConfig("D.CFG", DIALOGS_CONFIG));
    ASSERT_NE(Active(), nullptr);
    std::vector<unsigned> opened;
    long long nGrowth = GrowthOver(100, [&] {
        CTestModalRunner dialogs; // the round's own, so that its record goes with it
        ExpectEveryDialog(dialogs);
        for (int nLine : {0, 1})
        {
            ActiveView().SelectItems(IDC_SCHEDULE_LIST, {nLine});
            ASSERT_TRUE(Frame().OnCommand(ID_EVENT_EDIT));
        }
        for (unsigned nID : {ID_EVENT_ADD, ID_MONITOR_CONNECTION, ID_MONITOR_ALERT, ID_MONITOR_MOUNT,
                             ID_MONITOR_FILEACCESS, ID_RESPONSE_TABLES, ID_APP_ABOUT})
            ASSERT_TRUE(Frame().OnCommand(nID)) << nID;
        ASSERT_TRUE(dialogs.GetUnused().empty())
            << "dialogs the round expected did not open: " << ::testing::PrintToString(dialogs.GetUnused());
        opened = dialogs.GetOpened();
    });
    EXPECT_EQ(nGrowth, 0);
    // Every template but the schedule window's, which is the view itself.
    std::sort(opened.begin(), opened.end());
    opened.erase(std::unique(opened.begin(), opened.end()), opened.end());
    EXPECT_EQ(opened, (std::vector<unsigned>{IDD_VOLUME_MOUNT, IDD_ALERT_MONITOR, IDD_CONNECTION_MONITOR,
                                             IDD_REMOTE_COMMAND, IDD_SCHEDULE_EVENT, IDD_DOS_SCAN,
                                             IDD_RESPONSE_TABLES, IDD_ABOUTBOX, IDD_LOCAL_REMOTE, IDD_SERVER_SCAN,
                                             IDD_NEW_VOLUMES, IDD_TABLE_NAME, IDD_RESPONSE_ENTRY, IDD_FILE_ACCESS}));
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_FALSE(ActiveDoc().IsModified());
}
} // namespace
