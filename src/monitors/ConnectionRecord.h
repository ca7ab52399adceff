#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What the connection monitor dialog and its remote command dialog edit of the
// CONNECTION record.
struct SConnectionFields
{
    bool m_bStartup = false; // WHEN= STARTUP: check existing connections at start
    bool m_bNewUser = false; // WHEN= NEWUSER: check connections as users log in
    std::string m_strInclude;
    std::string m_strExclude;
    std::string m_strNotify;
    std::string m_strResponse;
    std::string m_strCommand;
    bool m_bWait = false;         // GUARDMODE=
    std::uint16_t m_nTimeout = 2; // RTIMEOUT=, minutes

    bool operator==(const SConnectionFields&) const = default;
};

// Absent items leave their fields at the starting values above.
SConnectionFields DecodeConnection(std::string_view strRecord);

// Rewrites WHEN, INCLUDE, EXCLUDE, NOTIFY, RESPONSE, COMMAND, GUARDMODE and RTIMEOUT
// in this order behind the items the dialog does not know.
void RebuildConnection(std::string& strRecord, const SConnectionFields& fields);

// An RTIMEOUT= value in minutes: "H:M" (hours 0 to 23, minutes 0 to 59, anything
// else counts as 0) or a plain number of minutes (below 0 counts as 0, above
// 65535 as 65535), so that every time-out written as a plain number reads back.
std::uint16_t ReadRemoteTimeout(std::string_view strValue);
