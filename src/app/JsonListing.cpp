#include "app/JsonListing.h"

#include "app/JsonText.h"
#include "app/RecordItems.h"
#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"
#include "responses/ResponseActions.h"
#include "responses/ResponseEntryText.h"
#include "schedule/EventCodec.h"
#include "schedule/EventDescription.h"

#include <ostream>

using json = nlohmann::ordered_json;

namespace
{
json ItemsJson(std::string_view strRecord)
{
    json items = json::array();
    for (const SRecordItem& item : SplitItems(strRecord))
        items.push_back({{"key", AnsiJson(item.strKey)}, {"value", AnsiJson(item.strValue)}});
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
    json timing;
    switch (fields.m_nTiming)
    {
    case TIMING_YEARLY:
        timing = {{"kind", "yearly"}, {"month", fields.m_nMonth + 1}, {"day", description.nDay + 1},
                  {"hour", fields.m_nHour}, {"minute", fields.m_nMinute}};
        break;
    case TIMING_MONTHLY:
        timing = {{"kind", "monthly"}, {"day", fields.m_nDay + 1}, {"hour", fields.m_nHour},
                  {"minute", fields.m_nMinute}};
        break;
    case TIMING_WEEKLY:
        timing = {{"kind", "weekly"}, {"weekday", fields.m_nDay + 1}, {"hour", fields.m_nHour},
                  {"minute", fields.m_nMinute}};
        break;
    case TIMING_HOURLY:
        timing = {{"kind", "hourly"}, {"minute", fields.m_nMinute}};
        break;
    case TIMING_CUSTOM:
        timing = {{"kind", "custom"}, {"period", fields.m_nPeriod}};
        break;
    default:
        timing = {{"kind", "daily"}, {"hour", fields.m_nHour}, {"minute", fields.m_nMinute}};
        break;
    }
    timing["description"] = AnsiJson(description.strText);
    return timing;
}

json EventJson(const std::string& strEvent, std::size_t nPosition)
{
    SEventFields fields = DecodeEvent(strEvent);
    json event = {{"position", nPosition},
                  {"title", AnsiJson(fields.m_strTitle)},
                  {"location", fields.m_nLocation == LOCATION_USER ? "workstation" : "server"}};
    event["user"] = fields.m_nLocation == LOCATION_USER ? AnsiJson(fields.m_strUser) : json(nullptr);
    event["command"] = AnsiJson(fields.m_strCommand);
    event["timing"] = TimingJson(fields);
    event["timedesc"] = AnsiJson(GetTrimmedValue(strEvent, "TIMEDESC="));
    event["notify"] = NamesJson(fields.m_strNotify);
    event["response"] = AnsiJson(fields.m_strResponse);
    event["on"] = strEvent.find("STATUS=OFF") == std::string::npos;
    json others = json::array();
    CManagedItems managed(EVENT_MANAGED_KEYS);
    for (const SRecordItem& item : SplitItems(strEvent))
        if (!managed.IsManaged(item.strKey))
            others.push_back({{"key", AnsiJson(item.strKey)}, {"value", AnsiJson(item.strValue)}});
    event["otherItems"] = std::move(others);
    return event;
}

json MonitorJson(const std::string& strRecord)
{
    return {{"on", IsMonitorOn(strRecord)}, {"items", ItemsJson(strRecord)}};
}

json EntryJson(const std::string& strEntry)
{
    json actions = json::array();
    for (unsigned nBox : BoxesNamedBy(EntryValue(strEntry, "A=")))
        for (const SResponseAction& action : ResponseActions())
            if (action.nBoxID == nBox)
                actions.push_back(action.pszWord);
    return {{"result", EntryResultNumber(strEntry)},
            {"message", AnsiJson(EntryValue(strEntry, "M="))},
            {"actions", std::move(actions)},
            {"items", ItemsJson(strEntry)}};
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
    WriteJson(out, {{"CONNECTION", MonitorJson(doc.GetMonitor(MONITOR_CONNECTION))},
                    {"ALERT", MonitorJson(doc.GetMonitor(MONITOR_ALERT))},
                    {"FILEACCESS", MonitorJson(doc.GetMonitor(MONITOR_FILEACCESS))},
                    {"MOUNT", MonitorJson(doc.GetMonitor(MONITOR_MOUNT))}});

    out << ",\n\"defaults\":";
    WriteJson(out, {{"DEFAULTUSER", ItemsJson(doc.GetDefaultUser())},
                    {"DEFAULTGROUP", ItemsJson(doc.GetDefaultGroup())},
                    {"GLOBAL", ItemsJson(doc.GetGlobal())}});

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
