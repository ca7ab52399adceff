#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The server scanner's command line: twelve parts written one after the other,
// each non-empty part with its own leading separator, in this order.
struct SServerScanParts
{
    std::string strProgram;       // "NQUELLSC"
    std::string strVolumes;       // "", " %VOLID", " /ALLVOLUMES", or " NAME" per chosen volume
    std::string strFiles;         // "", " /DOALLFILES"
    std::string strRepair;        // "", " /DISINFECT"
    std::string strMove;          // "", " /MOVE"
    std::string strMoveDirectory; // "", or "=" and a directory
    std::string strReport;        // "", " /REPORT" once for each REPORT word read
    std::string strReportFile;    // "", or "=" and a file name
    std::string strQueue;         // "", " /QUEUE"
    std::string strQueueName;     // "", or "=" and a print queue
    std::string strMutants;       // "", " /MUTANTS"
    std::string strOptions;       // switches the dialog does not know, each with " "
};

// The repair radio buttons, exactly one of them on.
enum class ERepairMode
{
    NoRepair,          // 1062: no repair part, no move part
    Repair,            // 1063: repair part only
    RepairWithBackups, // 1064: both
    Move,              // 1065: move part only
};

// What the option dialog's controls show once a command has been read.
struct SServerScanControls
{
    bool bAllVolumes = false;       // 1071 checked
    bool bAllVolumesEnabled = true; // 1071 enabled
    bool bVolumeChoice = true;      // 1070, 1072 and 1073 enabled
    // Volume names of the command, in its order, each to be added to 1070
    // unless an entry equal to it but for case is there, and selected.
    std::vector<std::string> volumeNames;
    bool bDataFiles = false; // 1068
    bool bMutants = false;   // 1069
    ERepairMode eRepair = ERepairMode::NoRepair;
    bool bMoveDirectory = false;    // 1066 and 1057 enabled
    std::string strMoveDirectory;   // 1057's text
    bool bReport = false;           // 1060 on, and 1059 enabled
    std::string strReportFile;      // 1059's text
    bool bQueue = false;            // 1061 on, and 1058 enabled
    std::string strQueueName;       // 1058's text
    std::string strOptions;         // 1093's text
};

struct SServerScanReading
{
    SServerScanParts parts;
    SServerScanControls controls;
};

inline constexpr std::string_view SERVER_SCAN_PROGRAM = "NQUELLSC";

// Reads a command into its parts and the controls' states. Words are separated
// by blanks only and compared once a to z are upper-cased; switches keep their
// slash. An empty command is the bare program word. Nothing when the first word
// is not the program word.
std::optional<SServerScanReading> ReadServerScanCommand(std::string_view strCommand);

// The parts joined in their order.
std::string BuildServerScanCommand(const SServerScanParts& parts);
