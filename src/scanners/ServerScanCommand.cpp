#include "scanners/ServerScanCommand.h"

#include "scanners/CommandWords.h"

namespace
{
constexpr std::string_view ALLVOLUMES = "/ALLVOLUMES";
constexpr std::string_view DOALLFILES = "/DOALLFILES";
constexpr std::string_view MUTANTS = "/MUTANTS";
constexpr std::string_view DISINFECT = "/DISINFECT";
constexpr std::string_view MOVE = "/MOVE";
constexpr std::string_view REPAIR = "/REPAIR";
constexpr std::string_view REPORT = "/REPORT";
constexpr std::string_view QUEUE = "/QUEUE";
constexpr std::string_view VOLID = "%VOLID";

bool Holds(std::string_view strText, std::string_view strPart)
{
    return strText.find(strPart) != std::string_view::npos;
}

// The word from its first "=" to its end; false when it holds none.
bool ValueOf(std::string_view strWord, std::string& strPart, std::string& strText)
{
    std::size_t nEquals = strWord.find('=');
    if (nEquals == std::string_view::npos)
        return false;
    strPart = strWord.substr(nEquals);
    strText = strWord.substr(nEquals + 1);
    return true;
}

struct SReader
{
    SServerScanParts& parts;
    SServerScanControls& controls;
    // Whether the volumes part holds the placeholder, kept as the part changes so
    // that a long list of volumes is not searched again for each name.
    bool bPlaceholder = false;

    void ReadWord(std::string_view strWord);
};

void SReader::ReadWord(std::string_view strWord)
{
    if (strWord == DOALLFILES)
    {
        parts.strFiles = " /DOALLFILES";
        controls.bDataFiles = true;
    }
    else if (strWord == MUTANTS)
    {
        parts.strMutants = " /MUTANTS";
        controls.bMutants = true;
    }
    else if (strWord == VOLID)
    {
        parts.strVolumes = " %VOLID";
        bPlaceholder = true;
        controls.bAllVolumes = false;
        controls.bAllVolumesEnabled = false;
        controls.bVolumeChoice = false;
    }
    else if (strWord == ALLVOLUMES)
    {
        if (bPlaceholder)
            return;
        parts.strVolumes = " /ALLVOLUMES";
        controls.bAllVolumes = true;
        controls.bVolumeChoice = false;
    }
    else if (strWord == REPAIR)
    {
        parts.strFiles = " /DOALLFILES";
        controls.bDataFiles = true;
        parts.strRepair = " /DISINFECT";
    }
    else if (strWord == DISINFECT)
    {
        parts.strRepair = " /DISINFECT";
    }
    else if (strWord.starts_with(MOVE))
    {
        parts.strMove = " /MOVE";
        controls.bMoveDirectory = true;
        ValueOf(strWord, parts.strMoveDirectory, controls.strMoveDirectory);
    }
    else if (strWord.starts_with(REPORT))
    {
        parts.strReport += " /REPORT";
        controls.bReport = true;
        ValueOf(strWord, parts.strReportFile, controls.strReportFile);
    }
    else if (strWord.starts_with(QUEUE) && Holds(strWord, "="))
    {
        // Only the last queue name is kept, so the switch is written once: a bare
        // /QUEUE in front of it would read back as an unknown switch.
        parts.strQueue = " /QUEUE";
        controls.bQueue = true;
        ValueOf(strWord, parts.strQueueName, controls.strQueueName);
    }
    else if (strWord.starts_with('/'))
    {
        parts.strOptions += ' ';
        parts.strOptions += strWord;
    }
    else if (Holds(strWord, ":"))
    {
        if (!controls.bAllVolumes && !bPlaceholder)
        {
            parts.strVolumes += ' ';
            parts.strVolumes += strWord;
            bPlaceholder = Holds(strWord, VOLID);
        }
        controls.volumeNames.emplace_back(strWord);
    }
    // Any other word is dropped.
}

// The radio buttons follow from the two parts. Taking the switches word by word
// gives the same button, but could leave two on when a switch repeats.
ERepairMode RepairMode(const SServerScanParts& parts)
{
    if (parts.strRepair.empty())
        return parts.strMove.empty() ? ERepairMode::NoRepair : ERepairMode::Move;
    return parts.strMove.empty() ? ERepairMode::Repair : ERepairMode::RepairWithBackups;
}
} // namespace

std::optional<SServerScanReading> ReadServerScanCommand(std::string_view strCommand)
{
    SServerScanReading reading;
    SServerScanParts& parts = reading.parts;
    if (strCommand.empty())
    {
        parts.strProgram = SERVER_SCAN_PROGRAM;
        return reading;
    }
    std::string strUpper = UpperCaseLettersAToZ(strCommand);
    std::vector<SCommandWord> words = SplitCommandWords(strUpper, " ");
    if (words.empty() || words[0].strText != SERVER_SCAN_PROGRAM)
        return std::nullopt;

    parts.strProgram = words[0].strText;
    SReader reader{parts, reading.controls};
    for (std::size_t n = 1; n < words.size(); ++n)
        reader.ReadWord(words[n].strText);
    reading.controls.eRepair = RepairMode(parts);
    reading.controls.strOptions = parts.strOptions;
    return reading;
}

std::string BuildServerScanCommand(const SServerScanParts& parts)
{
    const std::string* const order[] = {
        &parts.strProgram, &parts.strVolumes,    &parts.strFiles,      &parts.strRepair,
        &parts.strMove,    &parts.strMoveDirectory, &parts.strReport,  &parts.strReportFile,
        &parts.strQueue,   &parts.strQueueName,  &parts.strMutants,    &parts.strOptions,
    };
    std::size_t nSize = 0;
    for (const std::string* pPart : order)
        nSize += pPart->size();
    std::string strCommand;
    strCommand.reserve(nSize);
    for (const std::string* pPart : order)
        strCommand += *pPart;
    return strCommand;
}
