#pragma once
#include <string>
#include <string_view>

// What the volume mount dialog edits of the MOUNT record.
struct SMountFields
{
    bool m_bStartup = false;     // WHEN= STARTUP: scan all volumes at start
    bool m_bAnyVolMount = false; // WHEN= ANYVOLMOUNT: scan each volume as it is mounted
    std::string m_strNotify;
    std::string m_strCommand;
    std::string m_strResponse;

    bool operator==(const SMountFields&) const = default;
};

SMountFields DecodeMount(std::string_view strRecord);

// Rewrites WHEN, NOTIFY, COMMAND and RESPONSE, in this order, behind the other items.
void RebuildMount(std::string& strRecord, const SMountFields& fields);
