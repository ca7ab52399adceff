#include "app/JsonListing.h"

#include "app/JsonText.h"
#include "app/RecordItems.h"
#include "config/EntryNames.h"
#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"
#include "responses/ResponseActions.h"
#include "responses/ResponseEntryText.h"
#include "schedule/EventCodec.h"
#include "schedule/EventDescription.h"
#include "schedule/EventSwitch.h"

#include <ostream>

using json = nlohmann::ordered_json;

namespace
{
// An object built member by member: the library's initializer lists copy every
// value they hold, nested ones included.
class CObject
{
public:
    // Room for every member, so that none is copied as the object grows.
    explicit CObject(std::size_t nMembers) { m_object.get_ref<json::object_t&>().reserve(nMembers); }
    CObject& Put(const char* pszKey, json value)
    {
        m_object.emplace(pszKey, std::move(value));
        return *this;
    }
    json Take() { return std::move(m_object); }

private:
    json m_object = json::object();
};

json ItemJson(const SRecordItem& item)
{
    return CObject(2).Put("key", AnsiJson(item.strKey)).Put("value", AnsiJson(item.strValue)).Take();
}

json ItemsJson(std::string_view strRecord)
{
    json items = json::array();
    for (const SRecordItem& item : SplitItems(strRecord))
        items.push_back(ItemJson(item));
    return items;
}

// A ',' list, empty names left out.
json NamesJson(std::string_view strList)
{
    json names = json::array();
    std::size_t nStart = 0;
    while (nStart <= strList.size())
    {
        std::size_t nEnd = std::min(strList.find(',', nStart), strList.size());
        if (nEnd > nStart)
            names.push_back(AnsiJson(strList.substr(nStart, nEnd - nStart)));
        nStart = nEnd + 1;
    }
    return names;
}

json TimingJson(const SEventFields& fields)
{
    STimingDescription description = DescribeTiming(fields);
    CObject timing(6);
    switch (fields.m_nTiming)
    {
    case TIMING_YEARLY:
        timing.Put("kind", "yearly").Put("month", fields.m_nMonth + 1).Put("day", description.nDay + 1);
        timing.Put("hour", fields.m_nHour).Put("minute", fields.m_nMinute);
        break;
    case TIMING_MONTHLY:
        timing.Put("kind", "monthly").Put("day", fields.m_nDay + 1);
        timing.Put("hour", fields.m_nHour).Put("minute", fields.m_nMinute);
        break;
    case TIMING_WEEKLY:
        timing.Put("kind", "weekly").Put("weekday", fields.m_nDay + 1);
        timing.Put("hour", fields.m_nHour).Put("minute", fields.m_nMinute);
        break;
    case TIMING_HOURLY:
        timing.Put("kind", "hourly").Put("minute", fields.m_nMinute);
        break;
    case TIMING_CUSTOM:
        timing.Put("kind", "custom").Put("period", fields.m_nPeriod);
        break;
    default:
        timing.Put("kind", "daily").Put("hour", fields.m_nHour).Put("minute", fields.m_nMinute);
        break;
    }
    return timing.Put("description", AnsiJson(description.strText)).Take();
}

json EventJson(const std::string& strEvent, std::size_t nPosition)
{
    SEventFields fields = DecodeEvent(strEvent);
    const bool bWorkstation = fields.m_nLocation == LOCATION_USER;
    json others = json::array();
    CManagedItems managed(EVENT_MANAGED_KEYS);
    for (const SRecordItem& item : SplitItems(strEvent))
        if (!managed.IsManaged(item.strKey))
            others.push_back(ItemJson(item));
    return CObject(11)
        .Put("position", nPosition)
        .Put("title", AnsiJson(fields.m_strTitle))
        .Put("location", bWorkstation ? "workstation" : "server")
        .Put("user", bWorkstation ? AnsiJson(fields.m_strUser) : json(nullptr))
        .Put("command", AnsiJson(fields.m_strCommand))
        .Put("timing", TimingJson(fields))
        .Put("timedesc", AnsiJson(GetTrimmedValue(strEvent, "TIMEDESC=")))
        .Put("notify", NamesJson(fields.m_strNotify))
        .Put("response", AnsiJson(fields.m_strResponse))
        .Put("on", !IsEventOff(strEvent))
        .Put("otherItems", std::move(others))
        .Take();
}

json MonitorJson(const std::string& strRecord)
{
    return CObject(2).Put("on", IsMonitorOn(strRecord)).Put("items", ItemsJson(strRecord)).Take();
}

json EntryJson(const std::string& strEntry)
{
    json actions = json::array();
    for (unsigned nBox : BoxesNamedBy(EntryValue(strEntry, "A=")))
        for (const SResponseAction& action : ResponseActions())
            if (action.nBoxID == nBox)
                actions.push_back(action.pszWord);
    return CObject(4)
        .Put("result", EntryResultNumber(strEntry))
        .Put("message", AnsiJson(EntryValue(strEntry, "M=")))
        .Put("actions", std::move(actions))
        .Put("items", ItemsJson(strEntry))
        .Take();
}

// The separator before each element of a list written piece by piece.
class CListWriter
{
public:
    explicit CListWriter(std::ostream& out) : m_out(out) { m_out << '['; }
    void Element(const json& value)
    {
        m_out << (m_bFirst ? "\n" : ",\n");
        m_bFirst = false;
        WriteJson(m_out, value);
    }
    void End() { m_out << (m_bFirst ? "]" : "\n]"); }

private:
    std::ostream& m_out;
    bool m_bFirst = true;
};
} // namespace

void WriteListingJson(const CZelDoc& doc, const std::string& strFile, std::ostream& out)
{
    out << "{\"file\":";
    WriteJson(out, SystemJson(strFile));

    out << ",\n\"events\":";
    CListWriter events(out);
    for (std::size_t i = 0; i < doc.GetEventList().size(); ++i)
        events.Element(EventJson(doc.GetEventList()[i], i + 1));
    events.End();

    out << ",\n\"monitors\":";
    WriteJson(out, {{ENTRY_CONNECTION, MonitorJson(doc.GetMonitor(MONITOR_CONNECTION))},
                    {ENTRY_ALERT, MonitorJson(doc.GetMonitor(MONITOR_ALERT))},
                    {ENTRY_FILEACCESS, MonitorJson(doc.GetMonitor(MONITOR_FILEACCESS))},
                    {ENTRY_MOUNT, MonitorJson(doc.GetMonitor(MONITOR_MOUNT))}});

    out << ",\n\"defaults\":";
    WriteJson(out, {{ENTRY_DEFAULTUSER, ItemsJson(doc.GetDefaultUser())},
                    {ENTRY_DEFAULTGROUP, ItemsJson(doc.GetDefaultGroup())},
                    {ENTRY_GLOBAL, ItemsJson(doc.GetGlobal())}});

    out << ",\n\"users\":";
    WriteJson(out, NamesJson(GetTrimmedValue(doc.GetUsers(), "ID=")));
    out << ",\n\"volumes\":";
    WriteJson(out, NamesJson(GetTrimmedValue(doc.GetVolumes(), "VOLUMES=")));

    out << ",\n\"responseTables\":[";
    bool bFirstTable = true;
    for (const auto& pTable : doc.GetTableList())
    {
        out << (bFirstTable ? "\n{\"name\":" : ",\n{\"name\":");
        bFirstTable = false;
        WriteJson(out, AnsiJson(pTable->m_strName));
        out << ",\"entries\":";
        CListWriter entries(out);
        for (const std::string& strEntry : pTable->m_entries)
            entries.Element(EntryJson(strEntry));
        entries.End();
        out << '}';
    }
    out << (bFirstTable ? "]}\n" : "\n]}\n");
}
