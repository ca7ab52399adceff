/*
 * Splits a scanner command into its parts and the matching control states, and joins parts into a
 * command again. The words after the program word are read from left to right: a later drive,
 * files or boot word replaces that part, while report and unknown words add up. A rebuilt command
 * follows the fixed order of the parts, not the typed order, and its words are upper-cased.
 */
#include "scanners/DosScanCommand.h"

#include "scanners/CommandWords.h"

namespace
{
constexpr std::string_view DRIVE_C = "C:";
constexpr std::string_view LOCAL = "LOCAL";
constexpr std::string_view ALLDRIVES = "ALLDRIVES";
constexpr std::string_view NOFILES = "NOFILES";
constexpr std::string_view DOALLFILES = "DOALLFILES";
constexpr std::string_view NOBOOT = "NOBOOT";
constexpr std::string_view NOPART = "NOPART";
constexpr std::string_view MUTANTS = "MUTANTS";
constexpr std::string_view REPORT = "REPORT";

void ReadWord(std::string_view strWord, char chBefore, SDosScanParts& parts, SDosScanControls& controls)
{
    if (strWord == DRIVE_C)
    {
        parts.strDrive = " C:";
        controls.eDrive = EDosDrive::DriveC;
    }
    else if (strWord == LOCAL)
    {
        parts.strDrive = " /LOCAL";
        controls.eDrive = EDosDrive::Local;
    }
    else if (strWord == ALLDRIVES)
    {
        parts.strDrive = " /ALLDRIVES";
        controls.eDrive = EDosDrive::AllDrives;
    }
    else if (strWord == NOFILES)
    {
        parts.strFiles = " /NOFILES";
        controls.bExecutables = false;
        controls.bDataFiles = false;
    }
    else if (strWord == DOALLFILES)
    {
        parts.strFiles = " /DOALLFILES";
        controls.bExecutables = true;
        controls.bDataFiles = true;
    }
    else if (strWord == NOBOOT)
    {
        parts.strBoot = " /NOBOOT";
        controls.bBootSectors = false;
        controls.bPartitions = false;
    }
    else if (strWord == NOPART)
    {
        parts.strBoot = " /NOPART";
        controls.bPartitions = false;
    }
    else if (strWord == MUTANTS)
    {
        parts.strMutants = " /MUTANTS";
        controls.bMutants = true;
    }
    else if (strWord.starts_with(REPORT))
    {
        // The prefix test lets a file name follow: "REPORT=A.TXT" gives the part "=A.TXT" and the
        // control text "A.TXT".
        parts.strReport += " /REPORT";
        controls.bReport = true;
        std::size_t nEquals = strWord.find('=');
        if (nEquals != std::string_view::npos)
        {
            parts.strReportFile = strWord.substr(nEquals);
            controls.strReportFile = strWord.substr(nEquals + 1);
        }
    }
    else
    {
        // A word the dialog does not know keeps the separator it had.
        parts.strOptions += chBefore == '/' ? " /" : " ";
        parts.strOptions += strWord;
    }
}
} // namespace

std::optional<SDosScanReading> ReadDosScanCommand(std::string_view strCommand)
{
    SDosScanReading reading;
    SDosScanParts& parts = reading.parts;
    if (strCommand.empty())
    {
        // The controls keep their initial values here, as they do for the program word alone.
        parts.strProgram = DOS_SCAN_PROGRAM;
        return reading;
    }
    // The words are views into strUpper, so it has to stay alive until they have been read.
    std::string strUpper = UpperCaseLettersAToZ(strCommand);
    std::vector<SCommandWord> words = SplitCommandWords(strUpper, " /");
    if (words.empty() || words[0].strText != DOS_SCAN_PROGRAM)
        return std::nullopt;

    parts.strProgram = words[0].strText;
    // A word after the first has at least one separator before it, so nStart - 1 is in range. It
    // indexes strCommand because upper-casing moves no character.
    for (std::size_t n = 1; n < words.size(); ++n)
        ReadWord(words[n].strText, strCommand[words[n].nStart - 1], parts, reading.controls);
    // The separators stay in the text: "QUELLSCN /FOO BAR" shows " /FOO BAR".
    reading.controls.strOptions = parts.strOptions;
    return reading;
}

std::string BuildDosScanCommand(const SDosScanParts& parts)
{
    std::string strCommand;
    strCommand.reserve(parts.strProgram.size() + parts.strDrive.size() + parts.strFiles.size() +
                       parts.strBoot.size() + parts.strMutants.size() + parts.strReport.size() +
                       parts.strReportFile.size() + parts.strOptions.size());
    strCommand += parts.strProgram;
    strCommand += parts.strDrive;
    strCommand += parts.strFiles;
    strCommand += parts.strBoot;
    strCommand += parts.strMutants;
    strCommand += parts.strReport;
    // This has to come right after the report part, so that the '=' joins the last "/REPORT".
    strCommand += parts.strReportFile;
    strCommand += parts.strOptions;
    return strCommand;
}
