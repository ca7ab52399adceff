/*
 * Writes a document as one JSON object, streaming the events while they arrive and adding the rest
 * at the end. The constructor opens the object and its events array, EventTaken appends one event
 * per call, and Finish closes the array and adds monitors, defaults, names and response tables, so
 * it has to come last and only once. All of them append to m_strBlock, which WriteIfFull passes to
 * the stream whenever it has grown large enough. Events are put together directly as text, while
 * smaller parts go through JSON values.
 */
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

#include <algorithm>
#include <charconv>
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
    // Takes the value by value and moves it in, so a temporary is not copied. A key that is
    // already present keeps its first value, because emplace does not overwrite.
    CObject& Put(const char* pszKey, json value)
    {
        m_object.emplace(pszKey, std::move(value));
        return *this;
    }
    // Moves the object out, so the builder is spent after this call.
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

void AppendNumber(std::string& strOut, long long nNumber)
{
    // The longest 64-bit number takes 20 characters, sign included, so the conversion cannot run
    // out of room. to_chars writes no terminating zero, which is why the end comes from
    // result.ptr.
    char szNumber[24];
    const std::to_chars_result result = std::to_chars(szNumber, szNumber + sizeof szNumber, nNumber);
    strOut.append(szNumber, result.ptr);
}

// A ',' list as an array of its names, empty names left out.
void AppendNames(std::string& strOut, std::string_view strList)
{
    strOut += '[';
    bool bFirst = true;
    std::size_t nStart = 0;
    while (nStart <= strList.size())
    {
        // Without a further comma, find returns npos and min turns it into the end of the list.
        // For "A,,B" the ranges are 0 to 1, 2 to 2 and 3 to 4: A and B are written, the empty one
        // is skipped, and nStart becomes 5, which ends the loop. Blanks around a name are kept.
        std::size_t nEnd = std::min(strList.find(',', nStart), strList.size());
        if (nEnd > nStart)
        {
            if (!bFirst)
                strOut += ',';
            bFirst = false;
            AppendAnsiJson(strOut, strList.substr(nStart, nEnd - nStart));
        }
        nStart = nEnd + 1;
    }
    strOut += ']';
}

void AppendTiming(std::string& strOut, const SEventFields& fields)
{
    STimingDescription description = DescribeTiming(fields);
    auto member = [&strOut](const char* pszKey, int nValue) {
        strOut += pszKey;
        AppendNumber(strOut, nValue);
    };
    switch (fields.m_nTiming)
    {
    case TIMING_YEARLY:
        strOut += "{\"kind\":\"yearly\"";
        // Months and days are counted from 0 in the decoded fields and from 1 in the JSON, so a
        // stored month of 11 is written as 12. The day of a yearly event is taken from the
        // description's result, not from the fields as in the monthly and weekly cases.
        member(",\"month\":", fields.m_nMonth + 1);
        member(",\"day\":", description.nDay + 1);
        member(",\"hour\":", fields.m_nHour);
        member(",\"minute\":", fields.m_nMinute);
        break;
    case TIMING_MONTHLY:
        strOut += "{\"kind\":\"monthly\"";
        member(",\"day\":", fields.m_nDay + 1);
        member(",\"hour\":", fields.m_nHour);
        member(",\"minute\":", fields.m_nMinute);
        break;
    case TIMING_WEEKLY:
        strOut += "{\"kind\":\"weekly\"";
        member(",\"weekday\":", fields.m_nDay + 1);
        member(",\"hour\":", fields.m_nHour);
        member(",\"minute\":", fields.m_nMinute);
        break;
    case TIMING_HOURLY:
        strOut += "{\"kind\":\"hourly\"";
        member(",\"minute\":", fields.m_nMinute);
        break;
    case TIMING_CUSTOM:
        strOut += "{\"kind\":\"custom\"";
        member(",\"period\":", fields.m_nPeriod);
        break;
    // Any other timing value is listed as daily too, so the object has a kind whatever was
    // decoded.
    default:
        strOut += "{\"kind\":\"daily\"";
        member(",\"hour\":", fields.m_nHour);
        member(",\"minute\":", fields.m_nMinute);
        break;
    }
    strOut += ",\"description\":";
    AppendAnsiJson(strOut, description.strText);
    strOut += '}';
}

// The event's object as the library writes it on one line, made as text: the
// listing of a large file makes millions of them.
void AppendEvent(std::string& strOut, std::string_view strEvent, std::size_t nPosition,
                 std::vector<SRecordItem>& items)
{
    SEventFields fields = DecodeEvent(strEvent);
    SplitItems(strEvent, items);
    // The stored description as GetTrimmedValue finds it, the switch as
    // IsEventOff tells it: from the items at hand.
    const SRecordItem* pTimeDesc = nullptr;
    bool bOff = false;
    // The first TIMEDESC that has an equals sign wins, but a single STATUS beginning with OFF is
    // enough to switch the event off: STATUS=ON followed by STATUS=OFF gives "on":false. With no
    // STATUS at all the event counts as on.
    for (const SRecordItem& item : items)
    {
        if (!pTimeDesc && item.bHasEquals && item.strKey == "TIMEDESC")
            pTimeDesc = &item;
        if (item.strKey == "STATUS" && item.strValue.starts_with("OFF"))
            bOff = true;
    }
    const bool bWorkstation = fields.m_nLocation == LOCATION_USER;
    strOut += "{\"position\":";
    AppendNumber(strOut, static_cast<long long>(nPosition));
    strOut += ",\"title\":";
    AppendAnsiJson(strOut, fields.m_strTitle);
    if (bWorkstation)
    {
        strOut += ",\"location\":\"workstation\",\"user\":";
        AppendAnsiJson(strOut, fields.m_strUser);
    }
    else
    {
        strOut += ",\"location\":\"server\",\"user\":null";
    }
    strOut += ",\"command\":";
    AppendAnsiJson(strOut, fields.m_strCommand);
    strOut += ",\"timing\":";
    AppendTiming(strOut, fields);
    strOut += ",\"timedesc\":";
    // Stays empty when the record has no TIMEDESC, so the member is written as an empty string and
    // not left out.
    std::string strTimeDesc;
    if (pTimeDesc)
        ExtractTrimmedValue(strTimeDesc, pTimeDesc->strValue);
    AppendAnsiJson(strOut, strTimeDesc);
    strOut += ",\"notify\":";
    AppendNames(strOut, fields.m_strNotify);
    strOut += ",\"response\":";
    AppendAnsiJson(strOut, fields.m_strResponse);
    strOut += bOff ? ",\"on\":false" : ",\"on\":true";
    strOut += ",\"otherItems\":[";
    bool bFirst = true;
    CManagedItems managed(EVENT_MANAGED_KEYS);
    for (const SRecordItem& item : items)
    {
        // Skipped items make the loop position useless for placing commas, so bFirst changes only
        // when an item is really written. The remaining items keep their order in the record.
        if (managed.IsManaged(item.strKey))
            continue;
        strOut += bFirst ? "{\"key\":" : ",{\"key\":";
        bFirst = false;
        AppendAnsiJson(strOut, item.strKey);
        strOut += ",\"value\":";
        AppendAnsiJson(strOut, item.strValue);
        strOut += '}';
    }
    strOut += "]}";
}

json MonitorJson(const std::string& strRecord)
{
    return CObject(2).Put("on", IsMonitorOn(strRecord)).Put("items", ItemsJson(strRecord)).Take();
}

json EntryJson(const std::string& strEntry)
{
    json actions = json::array();
    // The outer loop sets the order, so the words follow the boxes as BoxesNamedBy returns them
    // and not the order of the action table. A box that no action carries adds nothing.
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

} // namespace

CJsonListing::CJsonListing(const std::string& strFile, std::ostream& out) : m_out(out)
{
    // The room beyond BLOCK_SIZE lets the record that crosses the limit fit without a reallocation
    // in the usual case; a longer one just makes the string grow.
    m_strBlock.reserve(BLOCK_SIZE + 4096);
    m_strBlock += "{\"file\":";
    AppendJson(m_strBlock, SystemJson(strFile));
    m_strBlock += ",\n\"events\":[";
}

void CJsonListing::EventTaken(std::string_view strRecord)
{
    // The separator looks at the count before the next line raises it: the first event gets a
    // plain line break and position 1, the second a comma and position 2.
    m_strBlock += m_nEvents == 0 ? "\n" : ",\n";
    AppendEvent(m_strBlock, strRecord, ++m_nEvents, m_items);
    WriteIfFull();
}

void CJsonListing::WriteIfFull()
{
    // Checked only after a whole event, entry or table has been appended, so a block can be larger
    // than BLOCK_SIZE but is not cut inside one of them.
    if (m_strBlock.size() < BLOCK_SIZE)
        return;
    m_out.write(m_strBlock.data(), static_cast<std::streamsize>(m_strBlock.size()));
    m_strBlock.clear();
}

void CJsonListing::Finish(const CZelDoc& doc)
{
    // An alias of m_strBlock, not a copy: the WriteIfFull calls below empty this same string.
    std::string& strOut = m_strBlock;
    strOut += m_nEvents == 0 ? "]" : "\n]";

    strOut += ",\n\"monitors\":";
    // A braced list whose elements are all pairs starting with a string becomes an object, and
    // ordered_json keeps the members in the order given here.
    AppendJson(strOut, {{ENTRY_CONNECTION, MonitorJson(doc.GetMonitor(MONITOR_CONNECTION))},
                        {ENTRY_ALERT, MonitorJson(doc.GetMonitor(MONITOR_ALERT))},
                        {ENTRY_FILEACCESS, MonitorJson(doc.GetMonitor(MONITOR_FILEACCESS))},
                        {ENTRY_MOUNT, MonitorJson(doc.GetMonitor(MONITOR_MOUNT))}});

    strOut += ",\n\"defaults\":";
    AppendJson(strOut, {{ENTRY_DEFAULTUSER, ItemsJson(doc.GetDefaultUser())},
                        {ENTRY_DEFAULTGROUP, ItemsJson(doc.GetDefaultGroup())},
                        {ENTRY_GLOBAL, ItemsJson(doc.GetGlobal())}});

    strOut += ",\n\"users\":";
    AppendNames(strOut, GetTrimmedValue(doc.GetUsers(), "ID="));
    strOut += ",\n\"volumes\":";
    AppendNames(strOut, GetTrimmedValue(doc.GetVolumes(), "VOLUMES="));

    strOut += ",\n\"responseTables\":[";
    bool bFirstTable = true;
    for (const auto& pTable : doc.GetTableList())
    {
        strOut += bFirstTable ? "\n{\"name\":" : ",\n{\"name\":";
        bFirstTable = false;
        AppendJson(strOut, AnsiJson(pTable->m_strName));
        strOut += ",\"entries\":[";
        bool bFirstEntry = true;
        for (const std::string& strEntry : pTable->m_entries)
        {
            strOut += bFirstEntry ? "\n" : ",\n";
            bFirstEntry = false;
            AppendJson(strOut, EntryJson(strEntry));
            // Checking after each entry, and not just after each table, keeps a table with many
            // entries from piling up in memory.
            WriteIfFull();
        }
        strOut += bFirstEntry ? "]}" : "\n]}";
        WriteIfFull();
    }
    strOut += bFirstTable ? "]}\n" : "\n]}\n";
    // Writes what is left whatever its size, since WriteIfFull holds back anything shorter than a
    // block.
    m_out.write(strOut.data(), static_cast<std::streamsize>(strOut.size()));
    strOut.clear();
}
