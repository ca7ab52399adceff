/*
 * Translates the FILEACCESS record's text into dialog fields and back. Decoding reads items by key
 * and leaves the record as it is. Rebuilding takes out the items it owns and appends them again,
 * so they gather behind the items it does not touch. Both directions use the same keys, so a
 * changed key changes reading and writing together.
 */
#include "monitors/FileAccessRecord.h"

#include "config/EntryRecord.h"
#include "config/NotifyList.h"
#include "monitors/MonitorItems.h"

namespace
{
constexpr std::string_view KEY_SCANON = "SCANON=";
constexpr std::string_view KEY_DOALLFILES = "DOALLFILES=";
constexpr std::string_view KEY_SCANPROTECTED = "SCANPROTECTED=";
constexpr std::string_view KEY_MOVE = "MOVE=";

// The two flags become one word that DecodeFileAccess turns back into the same flags: reads
// without writes gives READONLY.
std::string_view ScanOnValue(bool bReads, bool bWrites)
{
    if (bReads && bWrites)
        return "READWRITE";
    if (bReads)
        return "READONLY";
    if (bWrites)
        return "WRITEONLY";
    return "NONE";
}

void ReplaceYesNo(std::string& strRecord, std::string_view strKey, bool bYes)
{
    // Taking out every copy first means a record with duplicates of the key ends up with one item.
    RemoveEveryItem(strRecord, strKey);
    AppendItem(strRecord, strKey, bYes ? "YES" : "NO");
}
} // namespace

SFileAccessFields DecodeFileAccess(std::string_view strRecord)
{
    SFileAccessFields fields;
    std::string strScanOn = GetTrimmedValue(strRecord, KEY_SCANON);
    // The word is looked for anywhere in the value, case-sensitively, and the first match in this
    // order wins. With none of the three, as in NONE, both flags stay false.
    if (strScanOn.find("READWRITE") != std::string::npos)
        fields.m_bScanReads = fields.m_bScanWrites = true;
    else if (strScanOn.find("READONLY") != std::string::npos)
        fields.m_bScanReads = true;
    else if (strScanOn.find("WRITEONLY") != std::string::npos)
        fields.m_bScanWrites = true;
    fields.m_bDataFiles = ValueContains(strRecord, KEY_DOALLFILES, "YES");
    fields.m_bProtected = ValueContains(strRecord, KEY_SCANPROTECTED, "YES");
    fields.m_strResponse = GetTrimmedValue(strRecord, KEY_RESPONSE_TABLE);
    fields.m_strInclude = GetTrimmedValue(strRecord, KEY_INCLUDE);
    fields.m_strNotify = ReadNotifyList(strRecord);
    fields.m_strMoveDir = GetTrimmedValue(strRecord, KEY_MOVE);
    // The directory alone decides: an empty one decodes as no move.
    fields.m_bMove = !fields.m_strMoveDir.empty();
    return fields;
}

void RebuildFileAccess(std::string& strRecord, const SFileAccessFields& fields)
{
    EndLastItem(strRecord);
    RemoveEveryItem(strRecord, KEY_SCANON);
    AppendItem(strRecord, KEY_SCANON, ScanOnValue(fields.m_bScanReads, fields.m_bScanWrites));
    ReplaceYesNo(strRecord, KEY_DOALLFILES, fields.m_bDataFiles);
    ReplaceYesNo(strRecord, KEY_SCANPROTECTED, fields.m_bProtected);
    RemoveEveryItem(strRecord, KEY_MOVE);
    // Moving with an empty directory writes CONFINED.VIR, which the next decode returns as the
    // directory. With moving off no MOVE= item is written, even if a directory is set.
    if (fields.m_bMove)
        AppendItem(strRecord, KEY_MOVE,
                   fields.m_strMoveDir.empty() ? DEFAULT_MOVE_DIR : std::string_view(fields.m_strMoveDir));
    ReplaceItemUnlessEmpty(strRecord, KEY_INCLUDE, fields.m_strInclude);
    ReplaceNotifyItem(strRecord, fields.m_strNotify);
    ReplaceItemUnlessEmpty(strRecord, KEY_RESPONSE_TABLE, fields.m_strResponse);
}
