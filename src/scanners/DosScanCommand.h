#pragma once
#include <optional>
#include <string>
#include <string_view>

// The workstation scanner's command line: eight parts written one after the
// other, each non-empty part with its own leading separator, in this order.
struct SDosScanParts
{
    std::string strProgram;    // "QUELLSCN"
    std::string strDrive;      // "", " C:", " /LOCAL", " /ALLDRIVES"
    std::string strFiles;      // "", " /NOFILES", " /DOALLFILES"
    std::string strBoot;       // "", " /NOBOOT", " /NOPART"
    std::string strMutants;    // "", " /MUTANTS"
    std::string strReport;     // "", " /REPORT" once for each REPORT word read
    std::string strReportFile; // "", or "=" and a file name
    std::string strOptions;    // words the dialog does not know, each with " " or " /"
};

// The drive radio buttons.
enum class EDosDrive
{
    None,
    DriveC,    // 1006 "&C:\"
    Local,     // 1007 "&Local Drives Only"
    AllDrives, // 1008 "&All Drives"
};

// What the option dialog's controls show once a command has been read. The
// check boxes follow the words one by one, so they can differ from the parts:
// /NOBOOT /NOPART leaves both boot boxes off while the boot part is " /NOPART".
struct SDosScanControls
{
    EDosDrive eDrive = EDosDrive::None;
    bool bExecutables = true;  // 1054
    bool bDataFiles = false;   // 1055
    bool bBootSectors = true;  // 117
    bool bPartitions = true;   // 118
    bool bMutants = false;     // 101
    bool bReport = false;      // 1060 on, and 1059 enabled
    std::string strReportFile; // 1059's text
    std::string strOptions;    // 1093's text
};

inline constexpr std::string_view DOS_SCAN_PROGRAM = "QUELLSCN";

struct SDosScanReading
{
    SDosScanParts parts;
    SDosScanControls controls;
};

// Reads a command into its parts and the controls' states. Words are separated
// by blanks and slashes, and compared once a to z are upper-cased. An empty
// command is the bare program word. Nothing when the first word is not the
// program word (a path or an extension makes it another word).
std::optional<SDosScanReading> ReadDosScanCommand(std::string_view strCommand);

// The parts joined in their order.
std::string BuildDosScanCommand(const SDosScanParts& parts);
