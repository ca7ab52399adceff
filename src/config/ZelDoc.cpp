/*
 * Keeps one configuration as text records and turns edits of them into changes that can be taken
 * back. Opening or creating a document fills the records directly; after that, an edit alters a
 * record in place and passes the old value, or a position, to Changed, which records it in
 * m_history, sets the modified flag and updates the views. Where a helper outside the class does
 * the adding, sizes taken before it are compared afterwards to find what to record. Undo and Redo
 * run the history against the document and let AfterStep settle the flag.
 */
#include "config/ZelDoc.h"

#include "config/ConfigFile.h"
#include "config/ConfigWriter.h"
#include "config/EntryNames.h"
#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/SectionReader.h"
#include "config/ZelDocChanges.h"
#include "platform/FileException.h"
#include "platform/MessageBox.h"
#include "platform/SafeSave.h"
#include "platform/StringTable.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace
{
// The item stays enabled; only its check mark follows the switch.
void ShowMonitorCheck(CCmdUI& cmdUI, const std::string& strRecord)
{
    cmdUI.SetCheck(IsMonitorOn(strRecord) ? 1 : 0);
}

// Sets the value of the record's first ID= item where it stands, so the item
// keeps its place in front of the others.
void SetTableId(std::string& strEntry, const std::string& strName)
{
    std::size_t nKey = FindKey(strEntry, "ID=");
    // An entry without the item gets one in front, so that it names its table all the same.
    if (nKey == KEY_NOT_FOUND)
    {
        strEntry.insert(0, "ID=" + strName + ";");
        return;
    }
    // 3 is the length of "ID=". In "ID=OLD;X=1" the key is at 0, so the value runs from 3 up to
    // the semicolon at 6 and three characters are replaced. Without a semicolon the value runs to
    // the end of the record.
    std::size_t nValue = nKey + 3;
    std::size_t nEnd = strEntry.find(';', nValue);
    strEntry.replace(nValue, nEnd == std::string::npos ? std::string::npos : nEnd - nValue, strName);
}
} // namespace

// The rows leave the other handler null and give an update handler, so what this map does for
// these items is set their check marks.
const SCommandEntry<CZelDoc> CZelDoc::s_commandMap[] = {
    {ID_MONITOR_CONNECTION, nullptr, &CZelDoc::OnUpdateMonitorConnection},
    {ID_MONITOR_ALERT, nullptr, &CZelDoc::OnUpdateMonitorAlert},
    {ID_MONITOR_MOUNT, nullptr, &CZelDoc::OnUpdateMonitorMount},
    {ID_MONITOR_FILEACCESS, nullptr, &CZelDoc::OnUpdateMonitorFileAccess},
};

unsigned long MonitorHint(EMonitor eMonitor)
{
    switch (eMonitor)
    {
    case MONITOR_CONNECTION:
        return HINT_CONNECTION;
    case MONITOR_ALERT:
        return HINT_ALERT;
    case MONITOR_MOUNT:
        return HINT_MOUNT;
    case MONITOR_FILEACCESS:
        return HINT_FILEACCESS;
    }
    // Reached for a value outside the four cases: the hint widens to everything the schedule
    // window shows, where MonitorMember throws.
    return HINT_ALL;
}

CZelDoc::CZelDoc()
    : m_knownNames(KNOWN_NAMES.begin(), KNOWN_NAMES.end())
{
}

CZelDoc::~CZelDoc()
{
    // Members are destroyed in reverse order of declaration, so the tables would go before
    // m_history, whose changes refer to them. Emptying both here keeps the order right.
    DeleteContents();
}

void CZelDoc::DeleteContents()
{
    // The history's changes point into the tables: they go first.
    m_history.Clear();
    m_tableList.RemoveAll();
    m_eventList.clear();
}

// Monitors start from their defaults before a file is read over them.
void CZelDoc::SetDefaultMonitors()
{
    for (EMonitor eMonitor : {MONITOR_CONNECTION, MONITOR_ALERT, MONITOR_MOUNT, MONITOR_FILEACCESS})
        MonitorRecord(eMonitor) = DefaultMonitorRecord(eMonitor);
}

bool CZelDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    SetBackupDone(false);

    // The record has an ID= item and nothing else, so INTERNAL starts as a bare header.
    // LoadDefaultTables differs: it loads a block of its own for this table.
    AddResponseRecord(m_tableList, "ID=INTERNAL", GetReportSink());
    LoadDefaultTable(m_tableList, IDS_QSSTANDARD_TABLE_BLOCK, GetReportSink());
    LoadDefaultTable(m_tableList, IDS_QSEXTENDED_TABLE_BLOCK, GetReportSink());

    SetDefaultMonitors();
    m_strDefaultUser = LoadString(IDS_DEFAULT_DEFAULTUSER);
    m_strDefaultGroup = LoadString(IDS_DEFAULT_DEFAULTGROUP);
    m_strGlobal = LoadString(IDS_DEFAULT_GLOBAL);
    m_strUsers = LoadString(IDS_DEFAULT_USERS);
    m_strVolumes = LoadString(IDS_DEFAULT_VOLUMES);
    return true;
}

bool CZelDoc::OnOpenDocument(const std::string& strPathName)
{
    // Constructed before the old contents are dropped: if the constructor throws, the document
    // still holds what it had.
    CConfigFile file(strPathName);
    DeleteContents();
    // The backup noted for the previous contents must not count for the file read now.
    SetBackupDone(false);

    // The boxes stop after a few: the command line's check lists every problem.
    CReportLimit limit(GetReportSink());
    // Comparing the pointers tells the built-in boxes from a sink set by SetReportSink. Such a
    // sink bypasses the limit and gets the reports directly.
    CReportSink& sink = m_pReportSink == &m_messageBoxes ? static_cast<CReportSink&>(limit) : GetReportSink();
    // Added to the emptied list before the read, so INTERNAL is the first table whatever the file
    // holds.
    AddResponseRecord(m_tableList, "ID=INTERNAL", sink);
    SetDefaultMonitors();

    // If this throws, the records keep whatever was read so far, and the file identity below is
    // not set.
    ReadSection(file, *this, sink);
    for (const std::string& strCopy : FindLeftOldCopies(strPathName))
        sink.Report(IDS_OLD_VERSION_LEFT, FormatString2(IDS_OLD_VERSION_LEFT, sink.PathInText(strCopy), sink.PathInText(strPathName)), 0,
                    MB_ICONEXCLAMATION);
    limit.Finish(strPathName);

    // A monitor written without its switch is on.
    for (std::string* pMonitor : {&m_strConnection, &m_strMount, &m_strAlert, &m_strFileAccess})
        if (FindKey(*pMonitor, "STATUS=") == KEY_NOT_FOUND)
            AppendItem(*pMonitor, "STATUS=", "ON");

    // Asked of the file object before it is closed. The identity is stored with its path because
    // GetFileIdentity answers for that path alone.
    SetFileIdentity(strPathName, file.GetIdentity());
    file.Close();
    return true;
}

bool CZelDoc::OnSaveDocument(const std::string& strPathName)
{
    try
    {
        // A false result, for a backup that could not be made, goes straight back to the caller;
        // the catch below deals with file errors.
        return WriteConfigFile(*this, strPathName, GetReportSink());
    }
    catch (const CFileException& e)
    {
        // The user knows the file by its path, not by the temporary file beside it.
        if (e.GetFileName() == strPathName)
            throw;
        throw e.Renamed(strPathName);
    }
}

void CZelDoc::SetModifiedFlag(bool bModified)
{
    // The edits in this class call the base version directly. Coming through here with false also
    // moves the history's saved mark to the present state, which AfterStep later compares against.
    CDocument::SetModifiedFlag(bModified);
    if (!bModified)
        m_history.MarkSaved();
}

void CZelDoc::Changed(unsigned long lHint, std::unique_ptr<CDocChange> pChange)
{
    // Recorded before the views are told, so a view that asks the history during its update finds
    // this edit in it.
    m_history.Record(std::move(pChange));
    Changed(lHint);
}

// Records nothing itself. Callers have either put their changes into the history already, as
// AddEntry does, or report a step that failed.
void CZelDoc::Changed(unsigned long lHint)
{
    CDocument::SetModifiedFlag(true);
    UpdateAllViews(lHint);
}

// --- Undo and Redo

SStepResult CZelDoc::Undo()
{
    SStepResult result;
    try
    {
        result = m_history.Undo(*this);
    }
    catch (...)
    {
        Changed(0); // whatever was taken back halfway, the views show it
        throw;
    }
    AfterStep(result);
    return result;
}

SStepResult CZelDoc::Redo()
{
    SStepResult result;
    try
    {
        result = m_history.Redo(*this);
    }
    catch (...)
    {
        // As in Undo, a failed step may have made part of its changes. AfterStep is skipped
        // because the history returned no result to describe that state, so the document counts as
        // modified and hint 0 refreshes everything.
        Changed(0);
        throw;
    }
    AfterStep(result);
    return result;
}

void CZelDoc::AfterStep(const SStepResult& result)
{
    // After a save, one edit and one undo, the history is back at the saved mark and the flag
    // clears; redoing the edit sets it again. The base version is called so that clearing the flag
    // does not go through MarkSaved.
    CDocument::SetModifiedFlag(!m_history.IsAtSaved());
    UpdateAllViews(result.lHint);
}

// --- events

void CZelDoc::ReplaceEvent(std::size_t nIndex, std::string strEvent)
{
    // A bad index throws here, before anything has changed. After the swap strEvent holds the old
    // text, which is what the change has to keep.
    std::swap(m_eventList.at(nIndex), strEvent);
    std::vector<std::pair<std::size_t, std::string>> replaced;
    replaced.emplace_back(nIndex, std::move(strEvent));
    Changed(HINT_EVENTS, std::make_unique<CEventsReplaced>(std::move(replaced)));
}

void CZelDoc::ReplaceEvents(std::vector<std::pair<std::size_t, std::string>> events)
{
    // The loop is there for the throw of at(): with every position checked first, the swaps below
    // can use [] and cannot stop halfway.
    for (const auto& event : events)
        m_eventList.at(event.first);
    if (events.empty())
        return;
    // Afterwards each pair carries the text it displaced, so the same vector serves as the undo
    // data. A position may occur twice; CEventsReplaced::Undo goes backwards for that reason.
    for (auto& [nIndex, strEvent] : events)
        std::swap(m_eventList[nIndex], strEvent);
    Changed(HINT_EVENTS, std::make_unique<CEventsReplaced>(std::move(events)));
}

std::size_t CZelDoc::AppendEvent(std::string strEvent)
{
    m_eventList.push_back(std::move(strEvent));
    const std::size_t nIndex = m_eventList.size() - 1;
    // No text is copied: the change knows the position and the count, and its Undo moves the
    // events out of the list.
    Changed(HINT_EVENTS, std::make_unique<CEventsAppended>(nIndex, 1));
    return nIndex;
}

void CZelDoc::RemoveEvents(std::vector<std::size_t> positions)
{
    // RemoveAt needs ascending positions without duplicates, and unique and lower_bound need the
    // sorting too. With 8 events, {7, 2, 2, 9} is sorted to {2, 2, 7, 9}, becomes {2, 7, 9}
    // without the duplicate and {2, 7} once positions from 8 upwards are cut off.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    positions.erase(std::lower_bound(positions.begin(), positions.end(), m_eventList.size()), positions.end());
    if (positions.empty())
        return;
    // A statement of its own, because the next one moves positions away.
    std::vector<std::string> removed = CEventsRemoved::RemoveAt(m_eventList, positions);
    Changed(HINT_EVENTS, std::make_unique<CEventsRemoved>(std::move(positions), std::move(removed)));
}

void CZelDoc::PasteSection(CTextStream& stream)
{
    // What a section can change: events at the end, whole records, tables and
    // their entries at the end. Only what did change is kept.
    std::string CZelDoc::*const records[] = {&CZelDoc::m_strConnection,  &CZelDoc::m_strMount,
                                             &CZelDoc::m_strAlert,       &CZelDoc::m_strFileAccess,
                                             &CZelDoc::m_strDefaultUser, &CZelDoc::m_strDefaultGroup,
                                             &CZelDoc::m_strGlobal,      &CZelDoc::m_strUsers,
                                             &CZelDoc::m_strVolumes};
    // Parallel to records, index by index: a member added there needs its hint at the same place
    // here. The default user, default group and global records have no bit of their own and take
    // 0, which means everything.
    const unsigned long hints[] = {HINT_CONNECTION, HINT_MOUNT, HINT_ALERT, HINT_FILEACCESS, 0, 0, 0,
                                   HINT_LISTS,      HINT_LISTS};
    std::vector<std::string> before;
    // The reader writes into the records directly, so the old texts have to be copied before it
    // runs.
    for (auto pMember : records)
        before.push_back(this->*pMember);
    const std::size_t nEvents = m_eventList.size();
    const std::vector<std::size_t> shape = TableShape();

    // Joins everything keep records into one step, or into the caller's step when one is already
    // open.
    CUserStep step(*this, 0);
    // Also after a read that failed half way, so that what it added can be taken back.
    auto keep = [&] {
        if (m_eventList.size() > nEvents)
            m_history.Record(std::make_unique<CEventsAppended>(nEvents, m_eventList.size() - nEvents));
        // The old text is moved out of before, so keep can run just once per paste. It does: the
        // failure path throws after calling it.
        for (std::size_t i = 0; i < std::size(records); ++i)
            if (this->*records[i] != before[i])
                m_history.Record(std::make_unique<CRecordSwapped>(records[i], std::move(before[i]), hints[i]));
        RecordTablesGrowth(shape);
    };
    try
    {
        ReadSection(stream, *this, GetReportSink());
    }
    catch (...)
    {
        keep();
        // After a failed read the views are updated here, for all parts, instead of relying on the
        // reader.
        Changed(0);
        throw;
    }
    keep();
    // A paste counts as a change even when it added nothing. The reader has
    // updated the views.
    m_history.Record(std::make_unique<CNoChange>(0));
    // The base version sets the flag without a second update of the views.
    CDocument::SetModifiedFlag(true);
}

std::vector<std::size_t> CZelDoc::TableShape() const
{
    std::vector<std::size_t> shape;
    shape.reserve(m_tableList.GetCount());
    // Position i in the result belongs to table i, so a shape is valid only as long as no table is
    // removed or moved.
    for (const auto& pTable : m_tableList)
        shape.push_back(pTable->m_entries.size());
    return shape;
}

bool CZelDoc::RecordTablesGrowth(const std::vector<std::size_t>& shape)
{
    bool bGrew = false;
    // Say the shape was {3, 0} and the tables now hold 5, 0 and 2 entries. The first table gets a
    // change for 2 entries from position 3, the second gets none, and the third is recorded below
    // as one table appended at position 2. Its entries need no change of their own, as they travel
    // with the table.
    for (std::size_t i = 0; i < shape.size() && i < m_tableList.GetCount(); ++i)
    {
        CResponseTable& table = *m_tableList.GetAt(i);
        if (table.m_entries.size() > shape[i])
        {
            m_history.Record(std::make_unique<CEntriesAppended>(table, shape[i], table.m_entries.size() - shape[i]));
            bGrew = true;
        }
    }
    if (m_tableList.GetCount() > shape.size())
    {
        m_history.Record(std::make_unique<CTablesAppended>(shape.size(), m_tableList.GetCount() - shape.size()));
        bGrew = true;
    }
    return bGrew;
}

// --- monitors and lists

std::string CZelDoc::*CZelDoc::MonitorMember(EMonitor eMonitor)
{
    // Gives a member pointer and not a reference, so that SetMonitor can both swap the record and
    // name it in the change it records.
    switch (eMonitor)
    {
    case MONITOR_CONNECTION:
        return &CZelDoc::m_strConnection;
    case MONITOR_ALERT:
        return &CZelDoc::m_strAlert;
    case MONITOR_MOUNT:
        return &CZelDoc::m_strMount;
    case MONITOR_FILEACCESS:
        return &CZelDoc::m_strFileAccess;
    }
    throw std::invalid_argument("CZelDoc: no such monitor");
}

std::string& CZelDoc::MonitorRecord(EMonitor eMonitor)
{
    return this->*MonitorMember(eMonitor);
}

const std::string& CZelDoc::GetMonitor(EMonitor eMonitor) const
{
    return this->*MonitorMember(eMonitor);
}

void CZelDoc::SetMonitor(EMonitor eMonitor, std::string strRecord)
{
    // Looked up before the swap, so an unknown monitor throws with the record untouched.
    std::string CZelDoc::*pMember = MonitorMember(eMonitor);
    std::swap(this->*pMember, strRecord);
    Changed(MonitorHint(eMonitor), std::make_unique<CRecordSwapped>(pMember, std::move(strRecord), MonitorHint(eMonitor)));
}

void CZelDoc::SetUserList(std::string strRecord)
{
    // Swapped as in SetMonitor: strRecord goes into the change with the old list.
    std::swap(m_strUsers, strRecord);
    Changed(HINT_LISTS, std::make_unique<CRecordSwapped>(&CZelDoc::m_strUsers, std::move(strRecord), HINT_LISTS));
}

void CZelDoc::SetVolumeList(std::string strRecord)
{
    std::swap(m_strVolumes, strRecord);
    Changed(HINT_LISTS, std::make_unique<CRecordSwapped>(&CZelDoc::m_strVolumes, std::move(strRecord), HINT_LISTS));
}

// --- response tables

std::size_t CZelDoc::IndexOfTable(const CResponseTable& table) const
{
    // Compares addresses, not names, so a table of the same name from another document is refused.
    // Several edits call this just for the throw, before they touch anything.
    for (std::size_t i = 0; i < m_tableList.GetCount(); ++i)
        if (m_tableList.GetAt(i) == &table)
            return i;
    throw std::invalid_argument("CZelDoc: the table " + table.m_strName + " is not this document's");
}

CResponseTable& CZelDoc::CreateTable(const std::string& strName)
{
    if (CResponseTable* pTable = FindTable(m_tableList, strName))
    {
        // Creating a table that is there counts as a change all the same.
        Changed(HINT_TABLES, std::make_unique<CNoChange>(HINT_TABLES));
        return *pTable;
    }
    CResponseTable* pTable = m_tableList.AddTail(std::make_unique<CResponseTable>(strName));
    Changed(HINT_TABLES, std::make_unique<CTablesAppended>(m_tableList.GetCount() - 1, 1));
    return *pTable;
}

void CZelDoc::RenameTable(CResponseTable& table, const std::string& strName)
{
    IndexOfTable(table);
    // Built first, with copies of the old name and entries, because the lines below overwrite them
    // in place.
    auto pChange = std::make_unique<CTableRenamed>(table, table.m_strName, table.m_pBuiltIn, table.m_entries);
    table.m_strName = strName;
    // A temporary table built from the new name supplies the pointer, so the renamed table gets
    // the same built-in part as one created under that name.
    table.m_pBuiltIn = CResponseTable(strName).m_pBuiltIn;
    for (std::string& strEntry : table.m_entries)
        SetTableId(strEntry, strName);
    Changed(HINT_TABLES, std::move(pChange));
}

void CZelDoc::DeleteTable(CResponseTable& table)
{
    const std::size_t nIndex = IndexOfTable(table);
    // The table object moves into the change instead of being freed, so references that earlier
    // changes hold to it stay valid. Once it is out of the list, IndexOfTable refuses it, and with
    // it further edits.
    Changed(HINT_TABLES, std::make_unique<CTableRemoved>(nIndex, m_tableList.TakeAt(nIndex)));
}

void CZelDoc::ResetTable(CResponseTable& table)
{
    IndexOfTable(table);
    std::vector<std::string> entries;
    // The swap empties the table and hands the old entries to the change without copying them.
    entries.swap(table.m_entries);
    Changed(HINT_TABLES, std::make_unique<CEntriesSwapped>(table, std::move(entries)));
}

bool CZelDoc::AddEntry(const std::string& strEntry)
{
    // AddResponseRecord picks the table by the ID= item and returns just success or failure, so
    // the sizes from before are needed to find out where the entry went.
    const std::vector<std::size_t> shape = TableShape();
    // A refused entry returns before a step is opened: nothing is recorded, and the modified flag
    // stays as it was.
    if (!AddResponseRecord(m_tableList, strEntry, GetReportSink()))
        return false;
    CUserStep step(*this, 0);
    // A header of a table that is there adds nothing, and counts all the same.
    if (!RecordTablesGrowth(shape))
        m_history.Record(std::make_unique<CNoChange>(HINT_TABLES));
    Changed(HINT_TABLES);
    return true;
}

std::size_t CZelDoc::AppendEntry(CResponseTable& table, std::string strEntry)
{
    IndexOfTable(table);
    table.m_entries.push_back(std::move(strEntry));
    const std::size_t nIndex = table.m_entries.size() - 1;
    Changed(HINT_TABLES, std::make_unique<CEntriesAppended>(table, nIndex, 1));
    return nIndex;
}

void CZelDoc::ChangeEntry(CResponseTable& table, std::size_t nIndex, std::string strEntry)
{
    IndexOfTable(table);
    // A bad index throws here, before the swap; afterwards strEntry holds the old text for the
    // change.
    std::swap(table.m_entries.at(nIndex), strEntry);
    Changed(HINT_TABLES, std::make_unique<CEntryReplaced>(table, nIndex, std::move(strEntry)));
}

void CZelDoc::DeleteEntry(CResponseTable& table, std::size_t nIndex)
{
    IndexOfTable(table);
    // Checked by hand because [] and erase do not check the index.
    if (nIndex >= table.m_entries.size())
        throw std::out_of_range("CZelDoc: no own entry " + std::to_string(nIndex));
    std::string strEntry = std::move(table.m_entries[nIndex]);
    table.m_entries.erase(table.m_entries.begin() + static_cast<std::ptrdiff_t>(nIndex));
    Changed(HINT_TABLES, std::make_unique<CEntryRemoved>(table, nIndex, std::move(strEntry)));
}

void CZelDoc::LoadDefaultTables()
{
    CUserStep step(*this, 0);
    // The inner loop repeats until the name is gone, so several tables of one name all go. Each
    // removal is recorded with the position the table had at that moment, which holds only if they
    // are undone in reverse order.
    for (const char* pszName : {"INTERNAL", "QSSTANDARD", "QSEXTENDED"})
        while (CResponseTable* pTable = FindTable(m_tableList, pszName))
        {
            const std::size_t nIndex = IndexOfTable(*pTable);
            m_history.Record(std::make_unique<CTableRemoved>(nIndex, m_tableList.TakeAt(nIndex)));
        }
    // Taken after the removals, so that positions match the remaining tables and the defaults
    // count as growth. With two tables left and three added, one change covers three tables from
    // position 2.
    const std::vector<std::size_t> shape = TableShape();
    LoadDefaultTable(m_tableList, IDS_INTERNAL_TABLE_BLOCK, GetReportSink());
    LoadDefaultTable(m_tableList, IDS_QSSTANDARD_TABLE_BLOCK, GetReportSink());
    LoadDefaultTable(m_tableList, IDS_QSEXTENDED_TABLE_BLOCK, GetReportSink());
    RecordTablesGrowth(shape);
    Changed(HINT_TABLES);
}

bool CZelDoc::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    // This document's map comes first; a command it does not handle goes on to the base class.
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
           CCmdTarget::OnCmdMsg(nID, eWhat, pCmdUI);
}

// Like the three handlers after it, this reads the record at every update, so the check mark also
// follows undo, redo and a newly opened file without any state of its own.
void CZelDoc::OnUpdateMonitorConnection(CCmdUI& cmdUI)
{
    ShowMonitorCheck(cmdUI, m_strConnection);
}

void CZelDoc::OnUpdateMonitorAlert(CCmdUI& cmdUI)
{
    ShowMonitorCheck(cmdUI, m_strAlert);
}

void CZelDoc::OnUpdateMonitorMount(CCmdUI& cmdUI)
{
    ShowMonitorCheck(cmdUI, m_strMount);
}

void CZelDoc::OnUpdateMonitorFileAccess(CCmdUI& cmdUI)
{
    ShowMonitorCheck(cmdUI, m_strFileAccess);
}
