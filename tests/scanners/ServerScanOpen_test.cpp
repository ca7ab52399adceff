/*
 * Checks what the server scan dialog makes of a command when it opens and what it hands back when
 * the user just presses OK. Each row gives a command and a volume list and names the expected
 * text, list box, ticks, disabled controls and fields. The preview is read before OK and the
 * result after it, and both must be the same normalised command. A second group of rows holds
 * commands for which the dialog must not open.
 */
#include "scanners/ServerScanDlg.h"

#include "ScannerDlgFixture.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr unsigned VOLUMES = IDC_NQS_VOLUMES, ALLVOL = IDC_NQS_ALLVOLUMES, ADD = IDC_NQS_ADD,
                   DEL = IDC_NQS_DEL, DATA = IDC_NQS_DATAFILES, MUT = IDC_NQS_MUTANTS,
                   NOREPAIR = IDC_NQS_NOREPAIR, REPAIR = IDC_NQS_REPAIR, BACKUPS = IDC_NQS_REPAIR_BACKUP,
                   MOVE = IDC_NQS_MOVE, MOVEGROUP = IDC_NQS_MOVE_GROUP, MOVEDIR = IDC_NQS_MOVE_DIR,
                   REPORT = IDC_SCAN_REPORT, REPORTFILE = IDC_SCAN_REPORT_FILE, QUEUE = IDC_NQS_QUEUE,
                   QUEUENAME = IDC_NQS_QUEUE_NAME, OPTIONS = IDC_SCAN_OPTIONS;

// One opening of the dialog. The members with defaults come last, so that a row can stop as soon
// as the rest is as usual: fields empty and the volume list unchanged.
struct SOpenCase
{
    const char* pszName;
    const char* pszCommand;
    const char* pszVolumeList;
    // The command in its normal form, expected in the preview at the start and again after OK.
    const char* pszResult;
    // The names are joined with ',' and a selected one has '*' behind it: "SYS:*,VOL1:" has SYS:
    // selected and VOL1: not.
    const char* pszLines;              // the list box as it opened
    // Follows the order of the ids that the test passes to Checked; a right set in another order
    // fails.
    std::vector<unsigned> checked;
    std::vector<unsigned> disabled;    // of the controls that can be
    const char* pszListOut = nullptr;  // what OK hands back; the list as it came when null
    const char* pszMoveDirectory = "";
    const char* pszReportFile = "";
    const char* pszQueueName = "";
    // Keeps the blank in front of the first switch, as in " /X".
    const char* pszOptions = "";
};

// Disabled at the start, as the template makes them.
const std::vector<unsigned> NO_FIELDS = {MOVEGROUP, MOVEDIR, REPORTFILE, QUEUENAME};

class ServerScanOpenTest : public ScannerDlgTest, public ::testing::WithParamInterface<SOpenCase>
{
};

TEST_P(ServerScanOpenTest, ShowsTheOptionsAndVolumesAndReturnsTheCommandInItsFixedOrder)
{
    const SOpenCase& row = GetParam();
    CServerScanDlg dlg;
    dlg.m_strCommand = row.pszCommand;
    dlg.m_strVolumeList = row.pszVolumeList;
    std::string strShown, strLines;
    // The text and the list are copied out while the dialog is open and before OK, so they show
    // the opening state and not something OK produced.
    m_runner.Expect<CServerScanDlg>(IDD_SERVER_SCAN, [&](CServerScanDlg& d) {
        strShown = d.GetControl(IDC_SCAN_PREVIEW).GetText();
        strLines = Lines(d.GetControl(VOLUMES));
        m_boxes.Answer(IDOK);
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(strShown, row.pszResult);
    // Pressing OK without any change must give what the preview showed at the start.
    EXPECT_EQ(dlg.m_strCommand, row.pszResult);
    EXPECT_EQ(strLines, row.pszLines);
    // The list can change although the user did nothing: volumes named in the command and missing
    // from the list are added, as VOL9: is to "SYS:,VOL1:".
    EXPECT_EQ(dlg.m_strVolumeList, row.pszListOut ? row.pszListOut : row.pszVolumeList);
    EXPECT_EQ(Checked(dlg, {ALLVOL, DATA, MUT, NOREPAIR, REPAIR, BACKUPS, MOVE, REPORT, QUEUE}), row.checked);
    // A placeholder disables the whole volume choice, the All Volumes box included. /ALLVOLUMES
    // disables the list, Add and Del but leaves its own box enabled, so that it can be switched
    // off again.
    EXPECT_EQ(Disabled(dlg, {VOLUMES, ADD, DEL, ALLVOL, MOVEGROUP, MOVEDIR, REPORTFILE, QUEUENAME}), row.disabled);
    EXPECT_EQ(dlg.GetControl(MOVEDIR).GetText(), row.pszMoveDirectory);
    EXPECT_EQ(dlg.GetControl(REPORTFILE).GetText(), row.pszReportFile);
    EXPECT_EQ(dlg.GetControl(QUEUENAME).GetText(), row.pszQueueName);
    EXPECT_EQ(dlg.GetControl(OPTIONS).GetText(), row.pszOptions);
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u); // message 26 only
}

// Result order is volumes, data files, disinfect, move, report, queue, mutants, then unknown
// switches. Switches are split at blanks: SYS:/DOALLFILES is one volume name, and SYS without a
// colon or slash is dropped. /QUEUE=A /QUEUE=B leaves B, while a bare /QUEUE counts as unknown and
// goes to the options. %VOLID wins over /ALLVOLUMES whichever comes first. The list
// ",SYS:,,VOL1:," gives two empty names, which sort to the front; the comma at its end adds none.
INSTANTIATE_TEST_SUITE_P(
    Commands, ServerScanOpenTest,
    ::testing::Values(
        SOpenCase{"EmptyWithAVolumeList", "", "SYS:,VOL1:", "NQUELLSC", "SYS:,VOL1:", {NOREPAIR}, NO_FIELDS},
        SOpenCase{"Placeholder", "NQUELLSC %VOLID", "SYS:", "NQUELLSC %VOLID", "SYS:", {NOREPAIR},
                  {VOLUMES, ADD, DEL, ALLVOL, MOVEGROUP, MOVEDIR, REPORTFILE, QUEUENAME}},
        SOpenCase{"AllVolumesAfterThePlaceholderIsIgnored", "NQUELLSC %VOLID /ALLVOLUMES", "", "NQUELLSC %VOLID", "",
                  {NOREPAIR}, {VOLUMES, ADD, DEL, ALLVOL, MOVEGROUP, MOVEDIR, REPORTFILE, QUEUENAME}},
        SOpenCase{"PlaceholderAfterAllVolumesTurnsItOff", "NQUELLSC /ALLVOLUMES %VOLID", "", "NQUELLSC %VOLID", "",
                  {NOREPAIR}, {VOLUMES, ADD, DEL, ALLVOL, MOVEGROUP, MOVEDIR, REPORTFILE, QUEUENAME}},
        SOpenCase{"VolumesAreAddedAndSelected", "NQUELLSC SYS: VOL9:", "SYS:,VOL1:", "NQUELLSC SYS: VOL9:",
                  "SYS:*,VOL1:,VOL9:*", {NOREPAIR}, NO_FIELDS, "SYS:,VOL1:,VOL9:"},
        SOpenCase{"VolumesKeepTheCommandsOrder", "NQUELLSC VOL1: SYS:", "SYS:,VOL1:", "NQUELLSC VOL1: SYS:",
                  "SYS:*,VOL1:*", {NOREPAIR}, NO_FIELDS},
        SOpenCase{"VolumeMatchesAnEntryWhateverItsCase", "NQUELLSC SYS: \xE9T\xE9:", "sys:,\xC9T\xC9:",
                  "NQUELLSC SYS: \xE9T\xE9:", "sys:*,\xC9T\xC9:*", {NOREPAIR}, NO_FIELDS},
        SOpenCase{"AllVolumesStillListsTheNamedOnes", "NQUELLSC /ALLVOLUMES SYS:", "", "NQUELLSC /ALLVOLUMES",
                  "SYS:*", {ALLVOL, NOREPAIR}, {VOLUMES, ADD, DEL, MOVEGROUP, MOVEDIR, REPORTFILE, QUEUENAME}, "SYS:"},
        SOpenCase{"AllVolumesReplacesTheNamedOnes", "NQUELLSC SYS: /ALLVOLUMES", "", "NQUELLSC /ALLVOLUMES",
                  "SYS:*", {ALLVOL, NOREPAIR}, {VOLUMES, ADD, DEL, MOVEGROUP, MOVEDIR, REPORTFILE, QUEUENAME}, "SYS:"},
        SOpenCase{"WordWithoutColonOrSlashIsDropped", "NQUELLSC SYS /X", "", "NQUELLSC /X", "", {NOREPAIR},
                  NO_FIELDS, nullptr, "", "", "", " /X"},
        SOpenCase{"SlashesStayInsideWords", "NQUELLSC SYS:/DOALLFILES", "", "NQUELLSC SYS:/DOALLFILES",
                  "SYS:/DOALLFILES*", {NOREPAIR}, NO_FIELDS, "SYS:/DOALLFILES"},
        SOpenCase{"RepairIsDataFilesAndDisinfect", "NQUELLSC SYS: /REPAIR", "SYS:",
                  "NQUELLSC SYS: /DOALLFILES /DISINFECT", "SYS:*", {DATA, REPAIR}, NO_FIELDS},
        SOpenCase{"MoveAndDisinfectInAnyOrderRepairWithBackups", "NQUELLSC SYS: /MOVE=SYS:\\BAD /DISINFECT", "",
                  "NQUELLSC SYS: /DISINFECT /MOVE=SYS:\\BAD", "SYS:*", {BACKUPS}, {REPORTFILE, QUEUENAME}, "SYS:",
                  "SYS:\\BAD"},
        SOpenCase{"MoveAlone", "NQUELLSC /MOVE", "", "NQUELLSC /MOVE", "", {MOVE}, {REPORTFILE, QUEUENAME}},
        SOpenCase{"DisinfectAlone", "NQUELLSC /DISINFECT", "", "NQUELLSC /DISINFECT", "", {REPAIR}, NO_FIELDS},
        SOpenCase{"RepeatedSwitchesLeaveOneRepairButtonOn", "NQUELLSC /MOVE /DISINFECT /DISINFECT /MOVE", "",
                  "NQUELLSC /DISINFECT /MOVE", "", {BACKUPS}, {REPORTFILE, QUEUENAME}},
        SOpenCase{"QueueWithoutANameIsAnUnknownSwitch", "NQUELLSC SYS: /QUEUE", "", "NQUELLSC SYS: /QUEUE",
                  "SYS:*", {NOREPAIR}, NO_FIELDS, "SYS:", "", "", "", " /QUEUE"},
        SOpenCase{"UnknownSwitchesGoBehindTheKnownOnes", "NQUELLSC /DELETE /MUTANTS", "", "NQUELLSC /MUTANTS /DELETE",
                  "", {MUT, NOREPAIR}, NO_FIELDS, nullptr, "", "", "", " /DELETE"},
        SOpenCase{"LowerCase", "nquellsc sys: /doallfiles", "", "NQUELLSC SYS: /DOALLFILES", "SYS:*",
                  {DATA, NOREPAIR}, NO_FIELDS, "SYS:"},
        SOpenCase{"EveryPart",
                  "NQUELLSC SYS: VOL1: /DOALLFILES /DISINFECT /MOVE=SYS:\\QUARANT /REPORT=SYS:\\SCAN.RPT "
                  "/QUEUE=PQ1 /MUTANTS /X",
                  "SYS:,VOL1:",
                  "NQUELLSC SYS: VOL1: /DOALLFILES /DISINFECT /MOVE=SYS:\\QUARANT /REPORT=SYS:\\SCAN.RPT "
                  "/QUEUE=PQ1 /MUTANTS /X",
                  "SYS:*,VOL1:*", {DATA, MUT, BACKUPS, REPORT, QUEUE}, {}, nullptr, "SYS:\\QUARANT",
                  "SYS:\\SCAN.RPT", "PQ1", " /X"},
        SOpenCase{"SwitchesComeBackInTheirOrder", "NQUELLSC /X /MUTANTS /QUEUE=PQ1 /REPORT /REPORT=R /DISINFECT SYS:",
                  "", "NQUELLSC SYS: /DISINFECT /REPORT /REPORT=R /QUEUE=PQ1 /MUTANTS /X", "SYS:*",
                  {MUT, REPAIR, REPORT, QUEUE}, {MOVEGROUP, MOVEDIR}, "SYS:", "", "R", "PQ1", " /X"},
        SOpenCase{"TheLastQueueNameDecides", "NQUELLSC /QUEUE=A /QUEUE=B", "", "NQUELLSC /QUEUE=B", "",
                  {NOREPAIR, QUEUE}, {MOVEGROUP, MOVEDIR, REPORTFILE}, nullptr, "", "", "B"},
        SOpenCase{"EmptyNamesOfTheListAreKept", "", ",SYS:,,VOL1:,", "NQUELLSC", ",,SYS:,VOL1:", {NOREPAIR},
                  NO_FIELDS, ",,SYS:,VOL1:"}),
    [](const auto& info) { return std::string(info.param.pszName); });

class ServerScanWrongProgramTest : public ScannerDlgTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ServerScanWrongProgramTest, IsRefusedWithMessage27AndCancel)
{
    CServerScanDlg dlg;
    dlg.m_strCommand = GetParam();
    dlg.m_strVolumeList = "SYS:";
    // For the refusal message. No dialog is announced to m_runner, because DoModal has to return
    // without showing one.
    m_boxes.Answer(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // A refused command leaves the caller's volume list as it was.
    EXPECT_EQ(dlg.m_strVolumeList, "SYS:");
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Expecting to edit \"NQUELLSC\" command.");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 27);
}

// The program word must be exactly NQUELLSC: a path in front, an extension or a leading slash is
// refused. A command of blanks is refused too, whereas an empty one opens the dialog as a new
// NQUELLSC command.
INSTANTIATE_TEST_SUITE_P(Commands, ServerScanWrongProgramTest,
                         ::testing::Values("QUELLSCN", "SYS:\\NQUELLSC SYS:", "NQUELLSC.NLM", "  ",
                                           "/NQUELLSC"));
} // namespace
