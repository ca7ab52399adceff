// libFuzzer harness for the two scanner command grammars and the volume list.
// The input is a command, then (after the first line break) a volume list.
// Checks: reading a command built from a reading gives the same parts and the
// same command; the volume list keeps every name, in the list box's order, with
// each volume of the command selected; the option dialogs open on the command
// and show exactly what the grammar builds.
#include "platform/Ansi.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"
#include "res/ResourceIds.h"
#include "scanners/DosScanCommand.h"
#include "scanners/DosScanDlg.h"
#include "scanners/ServerScanCommand.h"
#include "scanners/ServerScanDlg.h"
#include "scanners/VolumeList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Aborts rather than asserting, so the checks also hold in builds with NDEBUG. libFuzzer takes the
// abort as a crash and keeps the input that caused it.
void Check(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

// Compares field by field, so a part added to the struct has to be added here too, or the round
// trip will not notice when it gets lost.
bool operator==(const SDosScanParts& a, const SDosScanParts& b)
{
    return a.strProgram == b.strProgram && a.strDrive == b.strDrive && a.strFiles == b.strFiles &&
           a.strBoot == b.strBoot && a.strMutants == b.strMutants && a.strReport == b.strReport &&
           a.strReportFile == b.strReportFile && a.strOptions == b.strOptions;
}

bool operator==(const SServerScanParts& a, const SServerScanParts& b)
{
    return a.strProgram == b.strProgram && a.strVolumes == b.strVolumes && a.strFiles == b.strFiles &&
           a.strRepair == b.strRepair && a.strMove == b.strMove && a.strMoveDirectory == b.strMoveDirectory &&
           a.strReport == b.strReport && a.strReportFile == b.strReportFile && a.strQueue == b.strQueue &&
           a.strQueueName == b.strQueueName && a.strMutants == b.strMutants && a.strOptions == b.strOptions;
}

void CheckDosGrammar(std::string_view strCommand)
{
    auto reading = ReadDosScanCommand(strCommand);
    // A refused command is a valid outcome with nothing to round-trip; CheckDialogs covers what
    // the dialog does with it.
    if (!reading)
        return;
    // The built command is not compared with the input, which may spell the same parts
    // differently. Only the built form has to come back unchanged from a second reading and
    // building.
    std::string strBuilt = BuildDosScanCommand(reading->parts);
    Check(strBuilt.starts_with(DOS_SCAN_PROGRAM));
    auto again = ReadDosScanCommand(strBuilt);
    Check(again && again->parts == reading->parts && BuildDosScanCommand(again->parts) == strBuilt);
}

// Returns the entries the list box should show, for CheckDialogs to compare. They are empty for a
// refused command, where CheckDialogs expects no dialog and never looks at them.
std::vector<SVolumeEntry> CheckServerGrammar(std::string_view strCommand, std::string_view strList)
{
    auto reading = ReadServerScanCommand(strCommand);
    if (!reading)
        return {};
    std::string strBuilt = BuildServerScanCommand(reading->parts);
    Check(strBuilt.starts_with(SERVER_SCAN_PROGRAM));
    auto again = ReadServerScanCommand(strBuilt);
    Check(again && again->parts == reading->parts && BuildServerScanCommand(again->parts) == strBuilt);

    // Exactly one repair button, the one the two parts make.
    const auto& controls = reading->controls;
    // The two checks together fix the mode: only strRepair filled means Repair, only strMove means
    // Move, both mean RepairWithBackups, and neither means none of these three.
    Check((controls.eRepair == ERepairMode::Repair || controls.eRepair == ERepairMode::RepairWithBackups) ==
          !reading->parts.strRepair.empty());
    Check((controls.eRepair == ERepairMode::Move || controls.eRepair == ERepairMode::RepairWithBackups) ==
          !reading->parts.strMove.empty());

    std::vector<std::string> names = SplitVolumeList(strList);
    // The command's volumes are added to names already sorted, so the order check below also
    // proves that adding them keeps the order.
    std::vector<SVolumeEntry> entries = AddVolumeNames(SortVolumeNames(names), controls.volumeNames);
    std::vector<std::string> keys;
    // keys[n] belongs to entries[n]; the selection check below relies on this to turn a position
    // in keys into an entry.
    for (const SVolumeEntry& entry : entries)
        keys.push_back(AnsiUpperCopy(entry.strName));
    Check(std::is_sorted(keys.begin(), keys.end()));
    // Compared by exact spelling, so a volume of the command that differs only in case must not
    // replace the list's own spelling.
    for (const std::string& strName : names)
        Check(std::any_of(entries.begin(), entries.end(), [&](const SVolumeEntry& e) { return e.strName == strName; }));
    for (const std::string& strName : controls.volumeNames)
    {
        // Case is ignored here. Where several entries differ only in case, find stops at the
        // first, so that one has to be selected.
        auto it = std::find(keys.begin(), keys.end(), AnsiUpperCopy(strName));
        Check(it != keys.end() && entries[it - keys.begin()].bSelected);
    }

    // What OK hands back reads as the same list, as long as no name holds the
    // separator and not every name is empty (a list of one empty name is "").
    std::vector<std::string> listed;
    for (const SVolumeEntry& entry : entries)
        listed.push_back(entry.strName);
    auto holdsComma = [](const std::string& s) { return s.find(',') != std::string::npos; };
    bool bComma = std::any_of(listed.begin(), listed.end(), holdsComma);
    bool bAllEmpty = std::all_of(listed.begin(), listed.end(), [](const std::string& s) { return s.empty(); });
    // all_of is true for an empty list, so a list without entries is skipped here as well.
    if (!bComma && !bAllEmpty)
    {
        std::vector<SVolumeEntry> back = SortVolumeNames(SplitVolumeList(JoinVolumeList(listed)));
        // Must come before the loop, which indexes listed by the size of back.
        Check(back.size() == listed.size());
        for (std::size_t n = 0; n < back.size(); ++n)
            Check(back[n].strName == listed[n]);
    }
    return entries;
}

// Opens both dialogs on the command and cancels them.
void CheckDialogs(const std::string& strCommand, const std::string& strList,
                  const std::vector<SVolumeEntry>& entries)
{
    CTestModalRunner runner;
    {
        CScriptedMessageBox boxes;
        auto reading = ReadDosScanCommand(strCommand);
        CDosScanDlg dlg;
        dlg.m_strCommand = strCommand;
        // Declared outside the if because the callback holds it by reference and runs only later,
        // inside DoModal.
        std::string strBuilt;
        if (reading)
        {
            strBuilt = BuildDosScanCommand(reading->parts);
            runner.Expect(IDD_DOS_SCAN, [&](CDialog& d) {
                Check(d.GetControl(IDC_SCAN_PREVIEW).GetText() == strBuilt);
                d.Click(IDCANCEL);
            });
        }
        // Given for both outcomes; the count below then proves that a box appeared only for a
        // refused command.
        boxes.Answer(IDOK);
        // A refused command has to end in IDCANCEL too, though no dialog was expected and nothing
        // clicked the button.
        Check(dlg.DoModal() == IDCANCEL);
        Check(boxes.m_boxes.size() == (reading ? 0u : 1u));
    }
    {
        CScriptedMessageBox boxes;
        auto reading = ReadServerScanCommand(strCommand);
        CServerScanDlg dlg;
        dlg.m_strCommand = strCommand;
        dlg.m_strVolumeList = strList;
        std::string strBuilt;
        if (reading)
        {
            strBuilt = BuildServerScanCommand(reading->parts);
            runner.Expect(IDD_SERVER_SCAN, [&](CDialog& d) {
                Check(d.GetControl(IDC_SCAN_PREVIEW).GetText() == strBuilt);
                const auto& items = d.GetControl(IDC_NQS_VOLUMES).GetItems();
                // The sizes are compared first so that entries[n] stays in range in the loop.
                Check(items.size() == entries.size());
                for (std::size_t n = 0; n < items.size(); ++n)
                    Check(items[n].strText == entries[n].strName && items[n].bSelected == entries[n].bSelected);
                d.Click(IDCANCEL);
            });
        }
        boxes.Answer(IDOK);
        Check(dlg.DoModal() == IDCANCEL);
        // Cancelling must leave the caller's volume list untouched.
        Check(dlg.m_strVolumeList == strList);
        Check(boxes.m_boxes.size() == (reading ? 0u : 1u));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    std::string_view strData(reinterpret_cast<const char*>(pData), nSize);
    std::size_t nBreak = strData.find('\n');
    // Without a line break nBreak is npos, so the whole input is the command and the list is
    // empty. "A\nB\nC" gives the command "A" and the list "B\nC"; a CR before the break stays in
    // the command.
    std::string strCommand(strData.substr(0, nBreak));
    std::string strList(nBreak == std::string_view::npos ? std::string_view() : strData.substr(nBreak + 1));

    CheckDosGrammar(strCommand);
    std::vector<SVolumeEntry> entries = CheckServerGrammar(strCommand, strList);
    CheckDialogs(strCommand, strList, entries);
    return 0;
}
