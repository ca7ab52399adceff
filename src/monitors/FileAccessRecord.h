#pragma once
#include <string>
#include <string_view>

// What the file access monitor dialog edits of the FILEACCESS record. DOBROADCAST=,
// ALERTMSG= and BROADCASTMSG= are not among them: they are carried unchanged.
struct SFileAccessFields
{
    bool m_bScanReads = false;  // SCANON=
    bool m_bScanWrites = false; // SCANON=
    bool m_bDataFiles = false;  // DOALLFILES=
    bool m_bProtected = false;  // SCANPROTECTED=
    bool m_bMove = false;       // MOVE= present
    std::string m_strMoveDir;
    std::string m_strInclude;
    std::string m_strNotify;
    std::string m_strResponse;

    bool operator==(const SFileAccessFields&) const = default;
};

// Infected files go here when moving is asked for without a directory.
inline constexpr std::string_view DEFAULT_MOVE_DIR = "CONFINED.VIR";

SFileAccessFields DecodeFileAccess(std::string_view strRecord);

// Rewrites SCANON, DOALLFILES, SCANPROTECTED, MOVE, INCLUDE, NOTIFY and RESPONSE, in
// this order, behind the other items.
void RebuildFileAccess(std::string& strRecord, const SFileAccessFields& fields);
