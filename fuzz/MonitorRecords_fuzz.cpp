// libFuzzer harness for the four monitor records: decoded into their dialogs'
// fields and rebuilt after an OK without changes, as the monitor commands do.
// The input is the record. Checks, for each of the four, on a plain record
// (see PlainRecord.h):
// - rebuilding ends the record's last item and is stable after one round: an
//   OK on the result changes nothing (a notify list of separators only takes
//   two rounds);
// - the result decodes as the fields that were rebuilt, the connection's
//   RTIMEOUT= time-out among them;
// - the items the dialog does not write come first, byte for byte.
// The switch: switched on, a record shows on; switched off, it shows off. Every time-out the dialog can hand back reads back as written.
#include "FuzzCheck.h"
#include "PlainRecord.h"

#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "monitors/AlertRecord.h"
#include "monitors/ConnectionRecord.h"
#include "monitors/FileAccessRecord.h"
#include "monitors/MountRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
constexpr std::array<std::string_view, 8> CONNECTION_KEYS = {
    "WHEN=", "INCLUDE=", "EXCLUDE=", "NOTIFY=", "RESPONSE=", "COMMAND=", "GUARDMODE=", "RTIMEOUT="};
constexpr std::array<std::string_view, 2> ALERT_KEYS = {"NOTIFY=", "RESPONSE="};
constexpr std::array<std::string_view, 4> MOUNT_KEYS = {"WHEN=", "NOTIFY=", "COMMAND=", "RESPONSE="};
constexpr std::array<std::string_view, 7> FILEACCESS_KEYS = {
    "SCANON=", "DOALLFILES=", "SCANPROTECTED=", "MOVE=", "INCLUDE=", "NOTIFY=", "RESPONSE="};

// The fields as a rebuilt record holds them: the notify list as a ',' list that
// reads back as it is.
template <typename TFields>
TFields Stored(TFields fields)
{
    fields.m_strNotify = StoredNotifyList(fields.m_strNotify);
    return fields;
}

template <typename TFields, std::size_t N>
void CheckRebuild(const std::string& strInput, TFields (*pDecode)(std::string_view),
                  void (*pRebuild)(std::string&, const TFields&), const std::array<std::string_view, N>& keys,
                  const char* pszName)
{
    TFields fields = pDecode(strInput);
    std::string strOnce = strInput;
    pRebuild(strOnce, fields);
    if (!IsPlainRecord(strInput, keys))
        return;

    std::string strWhat = pszName;
    Check(strOnce.empty() || strOnce.back() == ';', (strWhat + ": a rebuilt record ends its last item").c_str());
    Check(IsPlainRecord(strOnce, keys), (strWhat + ": a plain record stays plain").c_str());
    Check(strOnce.starts_with(OtherItems(strInput, keys)),
          (strWhat + ": the items the dialog does not write come first, unchanged").c_str());
    TFields again = pDecode(strOnce);
    Check(again == Stored(fields), (strWhat + ": the rebuilt record decodes as the fields it was built from").c_str());
    std::string strTwice = strOnce;
    pRebuild(strTwice, again);
    // A notify field of separators only is stored as an empty item, which
    // reads as no names: one round more.
    if (!fields.m_strNotify.empty() && again.m_strNotify.empty())
    {
        std::string strThrice = strTwice;
        pRebuild(strThrice, pDecode(strTwice));
        CheckEqual(strTwice, strThrice, (strWhat + ": rebuilding is stable after two rounds").c_str());
        return;
    }
    CheckEqual(strOnce, strTwice, (strWhat + ": rebuilding is stable after one round").c_str());
}

void CheckSwitch(const std::string& strInput)
{
    std::string strOn = strInput;
    SetMonitorSwitch(strOn, true);
    Check(IsMonitorOn(strOn), "a monitor switched on is on");
    std::string strOff = strOn;
    SetMonitorSwitch(strOff, false);
    Check(!IsMonitorOn(strOff), "a monitor switched off is off");
}

void CheckTimeout(std::string_view strInput)
{
    std::uint16_t nTimeout = 0;
    for (std::size_t i = 0; i < strInput.size() && i < 2; ++i)
        nTimeout = static_cast<std::uint16_t>(nTimeout << 8 | static_cast<unsigned char>(strInput[i]));
    Check(ReadRemoteTimeout(std::to_string(nTimeout)) == nTimeout, "a written time-out reads back");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    CheckRebuild<SConnectionFields>(strInput, DecodeConnection, RebuildConnection, CONNECTION_KEYS, "CONNECTION");
    CheckRebuild<SAlertFields>(strInput, DecodeAlert, RebuildAlert, ALERT_KEYS, "ALERT");
    CheckRebuild<SMountFields>(strInput, DecodeMount, RebuildMount, MOUNT_KEYS, "MOUNT");
    CheckRebuild<SFileAccessFields>(strInput, DecodeFileAccess, RebuildFileAccess, FILEACCESS_KEYS, "FILEACCESS");
    CheckSwitch(strInput);
    CheckTimeout(strInput);
    return 0;
}
