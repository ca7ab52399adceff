#pragma once
#include <string>
#include <string_view>

// What the workstation alert dialog edits of the ALERT record.
struct SAlertFields
{
    std::string m_strNotify;
    std::string m_strResponse;

    bool operator==(const SAlertFields&) const = default;
};

SAlertFields DecodeAlert(std::string_view strRecord);

// Rewrites NOTIFY and RESPONSE, in this order, behind the other items.
void RebuildAlert(std::string& strRecord, const SAlertFields& fields);
