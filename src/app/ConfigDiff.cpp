/*
 * Compares two opened configurations by meaning and returns their differences as groups of '-' and
 * '+' lines. Each part of a document pairs its records first: monitors and defaults by name,
 * events by title and location, tables by name and their entries by result number. A pair then
 * goes through CompareFields, which compares decoded values, and CompareOtherItems, which compares
 * the remaining items as text; a record without a partner is listed whole. SEntry ties a record to
 * its line numbers and splits it late, and CGroup gathers the lines and drops itself when there
 * are none. Records are held as views, so both documents must stay unchanged during the run.
 */
#include "app/ConfigDiff.h"

#include "app/EntryLines.h"
#include "app/RecordItems.h"
#include "config/EntryNames.h"
#include "config/EntryRecord.h"
#include "config/FlatHashIndex.h"
#include "config/MonitorRecord.h"
#include "config/ZelDoc.h"
#include "monitors/AlertRecord.h"
#include "monitors/ConnectionRecord.h"
#include "monitors/FileAccessRecord.h"
#include "monitors/MonitorItems.h"
#include "monitors/MountRecord.h"
#include "responses/ResponseActions.h"
#include "responses/ResponseEntryText.h"
#include "schedule/EventCodec.h"
#include "schedule/EventDescription.h"
#include "schedule/EventSwitch.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
using KeyList = std::vector<std::string_view>;

// One record of one document, with its lines.
struct SEntry
{
    SEntry(std::string_view strRecordIn, SEntryLines linesIn) : strRecord(strRecordIn), lines(linesIn) {}

    // Only a view: the document's text must outlive the entry.
    std::string_view strRecord;
    SEntryLines lines;

    // Split when first asked for: most records of two files are equal.
    const std::vector<SRecordItem>& Items() const
    {
        // Filled once and kept, so repeated calls from LineOf and the loops over the items cost
        // one split. The member is mutable because callers hold the entry as const.
        if (!m_items)
            m_items = SplitItems(strRecord);
        return *m_items;
    }

    // The line of the first item of one of the keys; the entry's line without one.
    std::size_t LineOf(const KeyList& keys) const
    {
        // The record's order decides, not that of the keys: with keys DATE, DAY, TIME, PERIOD and
        // a record holding TITLE, TIME, DATE, the result is the line of TIME.
        for (std::size_t i = 0; i < Items().size(); ++i)
            if (std::find(keys.begin(), keys.end(), Items()[i].strKey) != keys.end())
                return ItemLine(i);
        return lines.nLine;
    }
    std::size_t ItemLine(std::size_t nItem) const
    {
        std::size_t nLine = lines.ItemLine(nItem);
        return nLine ? nLine : lines.nLine;
    }

private:
    mutable std::optional<std::vector<SRecordItem>> m_items;
};

// A value the editor reads out of a record, as it shows (or would write) it.
struct SField
{
    std::string strLabel; // "COMMAND=", "timing: "
    std::string strValue;
    std::vector<std::string_view> keys; // whose item the value is read from
    // Must stay declared after strValue, from which it is initialized when a field is given only
    // three values. A fourth value lets the comparison differ from the text shown, as for the A=
    // item of a response entry.
    std::string strMeaning = strValue; // what is compared
};

std::string OnOff(bool bOn)
{
    return bOn ? "on" : "off";
}

std::string YesNo(bool bYes)
{
    return bYes ? "YES" : "NO";
}

// --- the managed values of each kind of record, and the keys they come from

// The switch compares as on or off.
const KeyList EVENT_KEYS = [] {
    // STATUS is added because EventFields reports it as the switch. Were it left out, a changed
    // STATUS would also be compared as plain text by CompareOtherItems.
    KeyList keys(EVENT_MANAGED_KEYS.begin(), EVENT_MANAGED_KEYS.end());
    keys.push_back("STATUS");
    return keys;
}();
// This list and the keys named in ConnectionFields must agree. A key with a field but not listed
// here would be reported twice, and one listed here without a field would have its first item's
// changes go unreported. The same holds for the lists below.
const KeyList CONNECTION_KEYS = {"STATUS", "WHEN", "INCLUDE", "EXCLUDE", "NOTIFY",
                                     "RESPONSE", "COMMAND", "GUARDMODE", "RTIMEOUT"};
const KeyList ALERT_KEYS = {"STATUS", "NOTIFY", "RESPONSE"};
const KeyList MOUNT_KEYS = {"STATUS", "WHEN", "NOTIFY", "COMMAND", "RESPONSE"};
const KeyList FILEACCESS_KEYS = {"STATUS", "SCANON", "DOALLFILES", "SCANPROTECTED", "MOVE",
                                     "INCLUDE", "NOTIFY", "RESPONSE"};
// ID and R have no field in ResponseEntryFields, so a difference in their first items gives no
// line; the entries have already been paired by result number.
const KeyList ENTRY_KEYS = {"ID", "R", "A", "M"};
const KeyList NO_KEYS = {};

std::vector<SField> EventFields(std::string_view strRecord)
{
    // Works on decoded fields, so two spellings that decode to the same value give no difference.
    // Four keys feed the one timing field, which is compared by its description.
    SEventFields fields = DecodeEvent(strRecord);
    std::vector<SField> result;
    result.push_back({"switch: ", OnOff(!IsEventOff(strRecord)), {"STATUS"}});
    result.push_back({"timing: ", DescribeTiming(fields).strText, {"DATE", "DAY", "TIME", "PERIOD"}});
    // Inserted in the middle of the list, so the fields after it shift by one. CompareFields pairs
    // by position and therefore needs both events to be of the same location.
    if (fields.m_nLocation == LOCATION_USER)
        result.push_back({"USER=", fields.m_strUser, {"USER"}});
    result.push_back({"COMMAND=", fields.m_strCommand, {"COMMAND"}});
    result.push_back({"NOTIFY=", fields.m_strNotify, {"NOTIFY"}});
    result.push_back({"RESPONSE=", fields.m_strResponse, {"RESPONSE"}});
    return result;
}

std::vector<SField> ConnectionFields(std::string_view strRecord)
{
    // WHEN is rebuilt from two flags, so the order of its words in the file cannot show as a
    // difference. GUARDMODE likewise appears either as the full pair of words or as empty,
    // following the one flag m_bWait.
    SConnectionFields f = DecodeConnection(strRecord);
    return {{"switch: ", OnOff(IsMonitorOn(strRecord)), {"STATUS"}},
            {"WHEN=", JoinWhen(f.m_bStartup, f.m_bNewUser, "NEWUSER"), {"WHEN"}},
            {"INCLUDE=", f.m_strInclude, {"INCLUDE"}},
            {"EXCLUDE=", f.m_strExclude, {"EXCLUDE"}},
            {"NOTIFY=", f.m_strNotify, {"NOTIFY"}},
            {"RESPONSE=", f.m_strResponse, {"RESPONSE"}},
            {"COMMAND=", f.m_strCommand, {"COMMAND"}},
            {"GUARDMODE=", f.m_bWait ? "WAITIFPENDING+WAITIFWINDOWS" : "", {"GUARDMODE"}},
            {"RTIMEOUT=", std::to_string(f.m_nTimeout), {"RTIMEOUT"}}};
}

std::vector<SField> AlertFields(std::string_view strRecord)
{
    SAlertFields f = DecodeAlert(strRecord);
    return {{"switch: ", OnOff(IsMonitorOn(strRecord)), {"STATUS"}},
            {"NOTIFY=", f.m_strNotify, {"NOTIFY"}},
            {"RESPONSE=", f.m_strResponse, {"RESPONSE"}}};
}

std::vector<SField> MountFields(std::string_view strRecord)
{
    // As with connections, WHEN is written anew from its two flags rather than taken from the
    // record's text.
    SMountFields f = DecodeMount(strRecord);
    return {{"switch: ", OnOff(IsMonitorOn(strRecord)), {"STATUS"}},
            {"WHEN=", JoinWhen(f.m_bStartup, f.m_bAnyVolMount, "ANYVOLMOUNT"), {"WHEN"}},
            {"NOTIFY=", f.m_strNotify, {"NOTIFY"}},
            {"COMMAND=", f.m_strCommand, {"COMMAND"}},
            {"RESPONSE=", f.m_strResponse, {"RESPONSE"}}};
}

std::vector<SField> FileAccessFields(std::string_view strRecord)
{
    SFileAccessFields f = DecodeFileAccess(strRecord);
    // The two flags give one of four words: reads without writes is READONLY, both are READWRITE,
    // neither is NONE.
    const char* pszScanOn = f.m_bScanReads ? (f.m_bScanWrites ? "READWRITE" : "READONLY")
                                           : (f.m_bScanWrites ? "WRITEONLY" : "NONE");
    // The directory of MOVE counts only while m_bMove is set; otherwise the value is empty on that
    // side, whatever m_strMoveDir holds.
    return {{"switch: ", OnOff(IsMonitorOn(strRecord)), {"STATUS"}},
            {"SCANON=", pszScanOn, {"SCANON"}},
            {"DOALLFILES=", YesNo(f.m_bDataFiles), {"DOALLFILES"}},
            {"SCANPROTECTED=", YesNo(f.m_bProtected), {"SCANPROTECTED"}},
            {"MOVE=", f.m_bMove ? f.m_strMoveDir : "", {"MOVE"}},
            {"INCLUDE=", f.m_strInclude, {"INCLUDE"}},
            {"NOTIFY=", f.m_strNotify, {"NOTIFY"}},
            {"RESPONSE=", f.m_strResponse, {"RESPONSE"}}};
}

// The actions compare as the boxes they tick, whatever their order and separators.
std::vector<SField> ResponseEntryFields(std::string_view strRecord)
{
    // Sorting makes the order of the actions irrelevant: boxes 7 and 3 become "3,7,", as do 3 and
    // 7. The comma after each number keeps boxes 1 and 12 apart from 11 and 2. The text shown in a
    // difference is still the record's own A= value.
    std::vector<unsigned> boxes = BoxesNamedBy(EntryValue(strRecord, "A="));
    std::sort(boxes.begin(), boxes.end());
    std::string strBoxes;
    for (unsigned nBox : boxes)
        strBoxes += std::to_string(nBox) + ",";
    return {{"M=", EntryValue(strRecord, "M="), {"M"}},
            {"A=", EntryValue(strRecord, "A="), {"A"}, strBoxes}};
}

struct SKind
{
    // Null when the kind has no decoded values; CompareFields then does nothing and the items are
    // compared as text alone.
    std::vector<SField> (*pFields)(std::string_view);
    // A reference, so the list must outlive the kind; the kinds here refer to the constant lists
    // above.
    const KeyList& managed;
};

const SKind EVENT_KIND{EventFields, EVENT_KEYS};
// With no managed key, each item of such a record reaches CompareOtherItems.
const SKind TEXT_KIND{nullptr, NO_KEYS};
const SKind ENTRY_KIND{ResponseEntryFields, ENTRY_KEYS};

// Builds the lines of one entry's group.
class CGroup
{
public:
    // A line of 0 stands for the side that does not have the entry.
    CGroup(std::string strEntry, std::size_t nLineA, std::size_t nLineB)
    {
        m_group.strEntry = std::move(strEntry);
        m_group.nLineA = nLineA;
        m_group.nLineB = nLineB;
    }

    // The sign tells the side: '-' for the first document, '+' for the second. The line number
    // must come from that same side.
    void Line(char cSign, std::size_t nLine, std::string strText)
    {
        m_group.lines.push_back({cSign, nLine, std::move(strText)});
    }

    // The group, when it has a line.
    void AddTo(std::vector<SDiffGroup>& groups)
    {
        // Callers may open a group before knowing whether anything differs, since an empty one
        // vanishes here. The group is moved out, so this has to be the last call on the object.
        if (!m_group.lines.empty())
            groups.push_back(std::move(m_group));
    }

private:
    SDiffGroup m_group;
};

std::string ItemText(const SRecordItem& item)
{
    // An item without an equals sign has its whole text in strValue, so no key is written before
    // it.
    if (!item.bHasEquals)
        return std::string(item.strValue);
    std::string strText(item.strKey);
    strText += '=';
    strText.append(item.strValue);
    return strText;
}

// Every item, for an entry only one document has.
void ListWhole(CGroup& group, char cSign, const SEntry& entry)
{
    // Managed items are included here too, as written in the record: with no partner there is
    // nothing to decode and compare.
    for (std::size_t i = 0; i < entry.Items().size(); ++i)
        group.Line(cSign, entry.ItemLine(i), ItemText(entry.Items()[i]));
}

// The items the kind does not manage (and any second item of a managed key,
// which the editor carries as it is), by key and by their place among the
// items of that key, as text.
void CompareOtherItems(CGroup& group, const SEntry& a, const SEntry& b, const KeyList& managed)
{
    struct SOther
    {
        // The item's index in its entry, used to fetch both its text and its line.
        std::size_t nItem;
        // Set only on the second document's items, when the first document has an item of the same
        // key and place.
        bool bMatched = false;
    };
    auto collect = [&](const SEntry& entry) {
        std::map<std::pair<std::string_view, std::size_t>, SOther> others;
        // The map sorts by key, so this list keeps the record's order for the output.
        std::vector<std::pair<std::string_view, std::size_t>> order;
        std::unordered_map<std::string_view, std::size_t> counts;
        // Made anew for each entry, because what counts as managed depends on the items already
        // met: only the first item of a managed key does. IsManaged must therefore be asked once
        // for each item, in order.
        CManagedItems managedItems(managed);
        for (std::size_t i = 0; i < entry.Items().size(); ++i)
        {
            std::string_view strKey = entry.Items()[i].strKey;
            // Counted before managed items are skipped, so places stay true. With NOTIFY managed,
            // the items NOTIFY, X, NOTIFY, X leave X at place 0, NOTIFY at place 1 and X at place
            // 1.
            std::size_t nCount = counts[strKey]++;
            if (managedItems.IsManaged(strKey))
                continue;
            others.emplace(std::pair{strKey, nCount}, SOther{i});
            order.emplace_back(strKey, nCount);
        }
        return std::pair{std::move(others), std::move(order)};
    };
    auto [othersA, orderA] = collect(a);
    auto [othersB, orderB] = collect(b);
    for (const auto& key : orderA)
    {
        const SOther& itemA = othersA.at(key);
        auto it = othersB.find(key);
        if (it == othersB.end())
        {
            group.Line('-', a.ItemLine(itemA.nItem), ItemText(a.Items()[itemA.nItem]));
            continue;
        }
        // Marked even when the values differ: the pair is reported here, and the loop over orderB
        // must not report the item again as an addition.
        it->second.bMatched = true;
        const SRecordItem& itemB = b.Items()[it->second.nItem];
        if (a.Items()[itemA.nItem].strValue != itemB.strValue)
        {
            group.Line('-', a.ItemLine(itemA.nItem), ItemText(a.Items()[itemA.nItem]));
            group.Line('+', b.ItemLine(it->second.nItem), ItemText(itemB));
        }
    }
    // What is still unmarked exists only in the second record.
    for (const auto& key : orderB)
    {
        const SOther& itemB = othersB.at(key);
        if (!itemB.bMatched)
            group.Line('+', b.ItemLine(itemB.nItem), ItemText(b.Items()[itemB.nItem]));
    }
}

void CompareFields(CGroup& group, const SEntry& a, const SEntry& b, const SKind& kind)
{
    if (!kind.pFields)
        return;
    std::vector<SField> fieldsA = kind.pFields(a.strRecord);
    std::vector<SField> fieldsB = kind.pFields(b.strRecord);
    // Both lists have the same fields in the same order, but for an event's
    // user, which only workstation events have, and they match by location.
    for (std::size_t i = 0; i < fieldsA.size() && i < fieldsB.size(); ++i)
    {
        const SField& fieldA = fieldsA[i];
        const SField& fieldB = fieldsB[i];
        // Meaning decides, but the values as shown are printed. Both lines are written even when
        // one value is empty, so a removed command appears as a '-' line with its text and a '+'
        // line with the bare label.
        if (fieldA.strMeaning == fieldB.strMeaning)
            continue;
        group.Line('-', a.LineOf(fieldA.keys), fieldA.strLabel + fieldA.strValue);
        group.Line('+', b.LineOf(fieldB.keys), fieldB.strLabel + fieldB.strValue);
    }
}

// Two records of the same entry, managed values first.
void CompareEntries(CGroup& group, const SEntry& a, const SEntry& b, const SKind& kind)
{
    // Equal text cannot differ in meaning, so the common case ends before anything is decoded or
    // split.
    if (a.strRecord == b.strRecord)
        return;
    CompareFields(group, a, b, kind);
    CompareOtherItems(group, a, b, kind.managed);
}

// --- the parts of a document

void CompareMonitors(const SDiffSide& a, const SDiffSide& b, std::vector<SDiffGroup>& groups)
{
    struct SMonitor
    {
        const char* pszName;
        EMonitor eMonitor;
        SKind kind;
    };
    // In the order the file holds them.
    const SMonitor monitors[] = {
        {ENTRY_FILEACCESS, MONITOR_FILEACCESS, {FileAccessFields, FILEACCESS_KEYS}},
        {ENTRY_CONNECTION, MONITOR_CONNECTION, {ConnectionFields, CONNECTION_KEYS}},
        {ENTRY_MOUNT, MONITOR_MOUNT, {MountFields, MOUNT_KEYS}},
        {ENTRY_ALERT, MONITOR_ALERT, {AlertFields, ALERT_KEYS}},
    };
    for (const SMonitor& monitor : monitors)
    {
        // The entry name serves twice: it finds the lines and it titles the group. The enumerator
        // fetches the record, so name and enumerator in the table above must belong together.
        SEntry entryA{a.doc.GetMonitor(monitor.eMonitor), a.lines.Named(monitor.pszName)};
        SEntry entryB{b.doc.GetMonitor(monitor.eMonitor), b.lines.Named(monitor.pszName)};
        CGroup group(monitor.pszName, entryA.lines.nLine, entryB.lines.nLine);
        CompareEntries(group, entryA, entryB, monitor.kind);
        group.AddTo(groups);
    }
}

std::string EventTitle(std::string_view strEvent)
{
    // Makes a copy for display; matching uses the view in SEventKey instead.
    return GetTrimmedValue(strEvent, "TITLE=");
}

bool IsWorkstationEvent(std::string_view strEvent)
{
    // The presence of the key decides, whatever its value.
    return FindKey(strEvent, "USER=") != KEY_NOT_FOUND;
}

// What matches two events: their title, as the editor reads it, and where they run.
struct SEventKey
{
    std::string_view strTitle;
    bool bWorkstation;

    explicit SEventKey(std::string_view strEvent) : bWorkstation(IsWorkstationEvent(strEvent))
    {
        // The title as GetTrimmedValue reads it, without copying it.
        constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
        std::size_t nKey = FindKey(strEvent, "TITLE=");
        // Without a title, or with a blank one, strTitle stays empty. Such events are matched
        // among themselves, in their order.
        if (nKey == KEY_NOT_FOUND)
            return;
        // Skips the six characters of "TITLE=".
        std::string_view value = strEvent.substr(nKey + 6);
        // Without a semicolon, find gives npos and substr keeps the rest of the record.
        value = value.substr(0, value.find(';'));
        std::size_t nFirst = value.find_first_not_of(WHITE_SPACE);
        if (nFirst == std::string_view::npos)
            return;
        // For "TITLE= Night run ;" the value is " Night run " with its first character at 1 and
        // its last at 9, so 9 - 1 + 1 = 9 characters remain: "Night run".
        strTitle = value.substr(nFirst, value.find_last_not_of(WHITE_SPACE) - nFirst + 1);
    }
    bool operator==(const SEventKey&) const = default;
};

std::string EventName(std::string_view strEvent, std::size_t nOccurrence)
{
    std::string strName = "EVENT \"" + EventTitle(strEvent) + "\"";
    strName += IsWorkstationEvent(strEvent) ? " (workstation)" : " (server)";
    // Occurrences count from 0 but are shown from 1, and the first goes unnumbered: occurrence 1
    // is shown as "#2".
    if (nOccurrence > 0)
        strName += " #" + std::to_string(nOccurrence + 1);
    return strName;
}

void CompareEventPair(const SEntry& entryA, const SEntry& entryB, std::size_t nOccurrence,
                      std::vector<SDiffGroup>& groups)
{
    // Follows the steps of CompareEntries, with the check of the stored description put between
    // the managed values and the other items. The caller has already ruled out equal records.
    CGroup group(EventName(entryA.strRecord, nOccurrence), entryA.lines.nLine, entryB.lines.nLine);
    CompareFields(group, entryA, entryB, EVENT_KIND);
    // The stored description is what the schedule list shows: it counts when
    // the timing itself is the same.
    const std::string strDescA = GetTrimmedValue(entryA.strRecord, "TIMEDESC=");
    const std::string strDescB = GetTrimmedValue(entryB.strRecord, "TIMEDESC=");
    // When the timings differ, CompareFields has already printed a timing line, and a changed
    // description would only repeat it.
    if (strDescA != strDescB && DescribeTiming(DecodeEvent(entryA.strRecord)).strText ==
                                    DescribeTiming(DecodeEvent(entryB.strRecord)).strText)
    {
        group.Line('-', entryA.LineOf({"TIMEDESC"}), "TIMEDESC=" + strDescA);
        group.Line('+', entryB.LineOf({"TIMEDESC"}), "TIMEDESC=" + strDescB);
    }
    CompareOtherItems(group, entryA, entryB, EVENT_KEYS);
    group.AddTo(groups);
}

void CompareEvents(const SDiffSide& a, const SDiffSide& b, std::vector<SDiffGroup>& groups)
{
    const std::deque<std::string>& eventsA = a.doc.GetEventList();
    const std::deque<std::string>& eventsB = b.doc.GetEventList();
    // The events of B of each title and location, in their order (a stretch
    // of orderB each), and how many of A's have been met so far; found by a
    // flat index, as a hundred thousand titles make a node-based map's every
    // look a cache miss.
    struct SSameKey
    {
        // Holds a view of the title of the event that first brought the key in, so the event lists
        // must not change while keys is in use.
        SEventKey key;
        std::size_t nFirstB = 0;
        std::size_t nCountB = 0;
        std::size_t nMetInA = 0;
    };
    std::vector<SSameKey> keys;
    CFlatHashIndex byKey;
    auto keyOf = [&](std::string_view strEvent) {
        // Finds the key's index or adds the key. The flat index stores positions in keys rather
        // than pointers, so the vector may grow.
        const SEventKey key(strEvent);
        // The location changes the hash, so a server and a workstation event of one title do not
        // share it; equality is still settled by comparing the keys.
        const std::uint32_t nHash = HashOfSeries(key.strTitle) ^ (key.bWorkstation ? 0x9E3779B0u : 0u);
        std::uint32_t nKey = byKey.Find(nHash, [&](std::uint32_t n) { return keys[n].key == key; });
        if (nKey == CFlatHashIndex::NO_ITEM)
        {
            nKey = static_cast<std::uint32_t>(keys.size());
            keys.push_back(SSameKey{key});
            byKey.Add(nHash, nKey);
        }
        return nKey;
    };
    std::vector<std::uint32_t> keyOfB(eventsB.size());
    std::vector<std::size_t> occurrenceB(eventsB.size());
    for (std::size_t j = 0; j < eventsB.size(); ++j)
    {
        keyOfB[j] = keyOf(eventsB[j]);
        // The count so far is this event's occurrence number among events of the same key; after
        // the loop it is the key's total.
        occurrenceB[j] = keys[keyOfB[j]].nCountB++;
    }
    // Each key gets a stretch of orderB as long as its count. For titles X, Y, X the counts are 2
    // and 1, the stretches start at 0 and 2, and orderB becomes 0, 2, 1.
    std::size_t nStretch = 0;
    for (SSameKey& same : keys)
    {
        same.nFirstB = nStretch;
        nStretch += same.nCountB;
    }
    std::vector<std::size_t> orderB(eventsB.size());
    for (std::size_t j = 0; j < eventsB.size(); ++j)
        orderB[keys[keyOfB[j]].nFirstB + occurrenceB[j]] = j;
    std::vector<bool> matchedB(eventsB.size(), false);
    for (std::size_t i = 0; i < eventsA.size(); ++i)
    {
        // A key known only to the first document is added here with a count of 0. Adding may move
        // the vector, so the reference is good only until the next call of keyOf.
        SSameKey& same = keys[keyOf(eventsA[i])];
        const std::size_t nOccurrence = same.nMetInA++;
        // The nth event of a key pairs with the nth in the other document. With three in A and two
        // in B, the third has occurrence 2, which is not below 2, and is listed whole as removed.
        if (nOccurrence >= same.nCountB)
        {
            SEntry entryA{eventsA[i], a.lines.Event(i)};
            CGroup group(EventName(eventsA[i], nOccurrence), entryA.lines.nLine, 0);
            ListWhole(group, '-', entryA);
            group.AddTo(groups);
            continue;
        }
        const std::size_t j = orderB[same.nFirstB + nOccurrence];
        matchedB[j] = true;
        // Identical records are skipped without being split or decoded, but matchedB has been set
        // first so that they do not appear as added.
        if (eventsA[i] != eventsB[j])
            CompareEventPair({eventsA[i], a.lines.Event(i)}, {eventsB[j], b.lines.Event(j)}, nOccurrence, groups);
    }
    for (std::size_t j = 0; j < eventsB.size(); ++j)
    {
        if (matchedB[j])
            continue;
        SEntry entryB{eventsB[j], b.lines.Event(j)};
        // The stored occurrence keeps the numbering in step with the pairs: if A has one such
        // event and B has two, the extra one is named "#2".
        CGroup group(EventName(eventsB[j], occurrenceB[j]), 0, entryB.lines.nLine);
        ListWhole(group, '+', entryB);
        group.AddTo(groups);
    }
}

// The names of a list's item, in order, each once.
std::vector<std::string> ListNames(std::string_view strRecord, std::string_view strKey)
{
    std::string strList = GetTrimmedValue(strRecord, strKey);
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    std::size_t nStart = 0;
    // The test allows nStart to equal the size, so an empty list runs once and yields an empty
    // name, which is dropped. "U1,,U2,U1" gives U1 and U2.
    while (nStart <= strList.size())
    {
        // Without a further comma, npos is cut down to the size; nStart then passes the end and
        // the loop stops.
        std::size_t nEnd = std::min(strList.find(',', nStart), strList.size());
        std::string strName = strList.substr(nStart, nEnd - nStart);
        if (!strName.empty() && seen.insert(strName).second)
            names.push_back(std::move(strName));
        nStart = nEnd + 1;
    }
    return names;
}

void CompareList(CGroup& group, const SEntry& a, const SEntry& b, std::string_view strKey,
                 const char* pszWhat)
{
    // Drops the equals sign: "ID=" finds the value, while "ID" is the key of the split item. keys
    // holds a view of this string, so it must live as long as keys.
    const std::string strItemKey(strKey.substr(0, strKey.size() - 1));
    const KeyList keys = {strItemKey};
    std::vector<std::string> namesA = ListNames(a.strRecord, strKey);
    std::vector<std::string> namesB = ListNames(b.strRecord, strKey);
    std::unordered_set<std::string> setA(namesA.begin(), namesA.end());
    std::unordered_set<std::string> setB(namesB.begin(), namesB.end());
    // Membership alone is compared, so a reordered or repeated name gives no line. Each name is
    // reported at the line of the item that holds the list.
    for (const std::string& strName : namesA)
        if (!setB.count(strName))
            group.Line('-', a.LineOf(keys), std::string(pszWhat) + " " + strName);
    for (const std::string& strName : namesB)
        if (!setA.count(strName))
            group.Line('+', b.LineOf(keys), std::string(pszWhat) + " " + strName);
    // The first item of the list's key has been handled by name above; the rest of the record is
    // compared as text.
    if (a.strRecord != b.strRecord)
        CompareOtherItems(group, a, b, {keys.front()});
}

void CompareDefaults(const SDiffSide& a, const SDiffSide& b, std::vector<SDiffGroup>& groups)
{
    struct SDefault
    {
        const char* pszName;
        const std::string& (CZelDoc::*pGet)() const;
    };
    const SDefault defaults[] = {{ENTRY_DEFAULTUSER, &CZelDoc::GetDefaultUser},
                                 {ENTRY_DEFAULTGROUP, &CZelDoc::GetDefaultGroup},
                                 {ENTRY_GLOBAL, &CZelDoc::GetGlobal}};
    for (const SDefault& item : defaults)
    {
        SEntry entryA{(a.doc.*item.pGet)(), a.lines.Named(item.pszName)};
        SEntry entryB{(b.doc.*item.pGet)(), b.lines.Named(item.pszName)};
        CGroup group(item.pszName, entryA.lines.nLine, entryB.lines.nLine);
        // These records have no decoded fields, so their items are matched by key and place.
        // Moving an item among items of other keys makes no difference.
        CompareEntries(group, entryA, entryB, TEXT_KIND);
        group.AddTo(groups);
    }
    {
        SEntry entryA{a.doc.GetUsers(), a.lines.Named(ENTRY_USERLIST)};
        SEntry entryB{b.doc.GetUsers(), b.lines.Named(ENTRY_USERLIST)};
        CGroup group(ENTRY_USERLIST, entryA.lines.nLine, entryB.lines.nLine);
        CompareList(group, entryA, entryB, "ID=", "user");
        group.AddTo(groups);
    }
    {
        SEntry entryA{a.doc.GetVolumes(), a.lines.Named(ENTRY_VOLUMELIST)};
        SEntry entryB{b.doc.GetVolumes(), b.lines.Named(ENTRY_VOLUMELIST)};
        CGroup group(ENTRY_VOLUMELIST, entryA.lines.nLine, entryB.lines.nLine);
        CompareList(group, entryA, entryB, "VOLUMES=", "volume");
        group.AddTo(groups);
    }
}

std::string EntryName(const CResponseTable& table, std::string_view strEntry, std::size_t nOccurrence)
{
    // The table's name is part of the title, as the same result number can occur in several
    // tables.
    std::string strName = "RESPONSE " + table.m_strName + " R=" + std::to_string(EntryResultNumber(strEntry));
    if (nOccurrence > 0)
        strName += " #" + std::to_string(nOccurrence + 1);
    return strName;
}

// A table only one document has: its header, then each entry whole.
void ListTable(const CResponseTable& table, const CEntryLines& lines, char cSign,
               std::vector<SDiffGroup>& groups)
{
    const std::size_t nLine = lines.TableLine(table);
    CGroup header("RESPONSE " + table.m_strName, cSign == '-' ? nLine : 0, cSign == '+' ? nLine : 0);
    // This line makes sure the group is kept, so that a table without entries is still reported.
    header.Line(cSign, nLine, "ID=" + table.m_strName);
    header.AddTo(groups);
    std::unordered_map<std::uint16_t, std::size_t> counts;
    for (std::size_t i = 0; i < table.m_entries.size(); ++i)
    {
        SEntry entry{table.m_entries[i], lines.TableEntry(table, i)};
        std::size_t nOccurrence = counts[EntryResultNumber(entry.strRecord)]++;
        CGroup group(EntryName(table, entry.strRecord, nOccurrence), cSign == '-' ? entry.lines.nLine : 0,
                     cSign == '+' ? entry.lines.nLine : 0);
        ListWhole(group, cSign, entry);
        group.AddTo(groups);
    }
}

void CompareTable(const CResponseTable& tableA, const CResponseTable& tableB, const SDiffSide& a,
                  const SDiffSide& b, std::vector<SDiffGroup>& groups)
{
    std::map<std::pair<std::uint16_t, std::size_t>, std::size_t> entriesB;
    std::vector<std::size_t> occurrenceB(tableB.m_entries.size());
    {
        std::unordered_map<std::uint16_t, std::size_t> counts;
        for (std::size_t j = 0; j < tableB.m_entries.size(); ++j)
        {
            std::uint16_t nResult = EntryResultNumber(tableB.m_entries[j]);
            occurrenceB[j] = counts[nResult]++;
            // The key is the result number with its occurrence: two entries of result 5 at indexes
            // 0 and 3 are stored as (5, 0) to 0 and (5, 1) to 3.
            entriesB.emplace(std::pair{nResult, occurrenceB[j]}, j);
        }
    }
    std::vector<bool> matchedB(tableB.m_entries.size(), false);
    std::unordered_map<std::uint16_t, std::size_t> countsA;
    for (std::size_t i = 0; i < tableA.m_entries.size(); ++i)
    {
        SEntry entryA{tableA.m_entries[i], a.lines.TableEntry(tableA, i)};
        std::uint16_t nResult = EntryResultNumber(entryA.strRecord);
        std::size_t nOccurrence = countsA[nResult]++;
        // Pairs by result number and occurrence, so entries with different results may stand in
        // another order without a difference.
        auto it = entriesB.find({nResult, nOccurrence});
        if (it == entriesB.end())
        {
            CGroup group(EntryName(tableA, entryA.strRecord, nOccurrence), entryA.lines.nLine, 0);
            ListWhole(group, '-', entryA);
            group.AddTo(groups);
            continue;
        }
        matchedB[it->second] = true;
        SEntry entryB{tableB.m_entries[it->second], b.lines.TableEntry(tableB, it->second)};
        CGroup group(EntryName(tableA, entryA.strRecord, nOccurrence), entryA.lines.nLine, entryB.lines.nLine);
        // Equal records add no line, and AddTo then drops the group.
        CompareEntries(group, entryA, entryB, ENTRY_KIND);
        group.AddTo(groups);
    }
    // Entries only the second table has come last, in that table's order.
    for (std::size_t j = 0; j < tableB.m_entries.size(); ++j)
    {
        if (matchedB[j])
            continue;
        SEntry entryB{tableB.m_entries[j], b.lines.TableEntry(tableB, j)};
        CGroup group(EntryName(tableB, entryB.strRecord, occurrenceB[j]), 0, entryB.lines.nLine);
        ListWhole(group, '+', entryB);
        group.AddTo(groups);
    }
}

// The tables of a list by name (each name is there once).
std::unordered_map<std::string_view, const CResponseTable*> TablesByName(const CResponseTableList& tables)
{
    // Holds views of the names and plain pointers to tables the list owns, so it is valid only
    // while the list stays unchanged.
    std::unordered_map<std::string_view, const CResponseTable*> byName;
    byName.reserve(tables.GetCount());
    for (const auto& pTable : tables)
        byName.emplace(pTable->m_strName, pTable.get());
    return byName;
}

void CompareTables(const SDiffSide& a, const SDiffSide& b, std::vector<SDiffGroup>& groups)
{
    const auto tablesA = TablesByName(a.doc.GetTableList());
    const auto tablesB = TablesByName(b.doc.GetTableList());
    // Follows the first document's order for shared and removed tables alike; tables found only in
    // the second come after them.
    for (const auto& pTable : a.doc.GetTableList())
    {
        auto it = tablesB.find(pTable->m_strName);
        if (it != tablesB.end())
            CompareTable(*pTable, *it->second, a, b, groups);
        else
            ListTable(*pTable, a.lines, '-', groups);
    }
    for (const auto& pTable : b.doc.GetTableList())
        if (!tablesA.count(pTable->m_strName))
            ListTable(*pTable, b.lines, '+', groups);
}
} // namespace

std::vector<SDiffGroup> CompareDocuments(const SDiffSide& a, const SDiffSide& b)
{
    std::vector<SDiffGroup> groups;
    // The order of these calls is the order of the groups in the result. An empty result means
    // that no part found a difference.
    CompareMonitors(a, b, groups);
    CompareEvents(a, b, groups);
    CompareDefaults(a, b, groups);
    CompareTables(a, b, groups);
    return groups;
}
