#include "config/ZelDoc.h"

#include "config/ConfigFile.h"
#include "config/ConfigWriter.h"
#include "config/EntryNames.h"
#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/SectionReader.h"
#include "platform/FileException.h"
#include "platform/StringTable.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <algorithm>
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
    if (nKey == KEY_NOT_FOUND)
    {
        strEntry.insert(0, "ID=" + strName + ";");
        return;
    }
    std::size_t nValue = nKey + 3;
    std::size_t nEnd = strEntry.find(';', nValue);
    strEntry.replace(nValue, nEnd == std::string::npos ? std::string::npos : nEnd - nValue, strName);
}
} // namespace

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
    return HINT_ALL;
}

CZelDoc::CZelDoc()
    : m_knownNames(KNOWN_NAMES.begin(), KNOWN_NAMES.end())
{
}

CZelDoc::~CZelDoc()
{
    DeleteContents();
}

void CZelDoc::DeleteContents()
{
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
    CConfigFile file(strPathName, CConfigFile::modeRead);
    DeleteContents();
    SetBackupDone(false);

    // The boxes stop after a few: the command line's check lists every problem.
    CReportLimit limit(GetReportSink());
    CReportSink& sink = m_pReportSink == &m_messageBoxes ? static_cast<CReportSink&>(limit) : GetReportSink();
    AddResponseRecord(m_tableList, "ID=INTERNAL", sink);
    SetDefaultMonitors();

    ReadSection(file, *this, sink);
    limit.Finish(strPathName);

    // A monitor written without its switch is on.
    for (std::string* pMonitor : {&m_strConnection, &m_strMount, &m_strAlert, &m_strFileAccess})
        if (FindKey(*pMonitor, "STATUS=") == KEY_NOT_FOUND)
            AppendItem(*pMonitor, "STATUS=", "ON");

    SetFileIdentity(strPathName, file.GetIdentity());
    file.Close();
    return true;
}

bool CZelDoc::OnSaveDocument(const std::string& strPathName)
{
    try
    {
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

void CZelDoc::Changed(unsigned long lHint)
{
    SetModifiedFlag(true);
    UpdateAllViews(lHint);
}

// --- events

void CZelDoc::ReplaceEvent(std::size_t nIndex, std::string strEvent)
{
    m_eventList.at(nIndex) = std::move(strEvent);
    Changed(HINT_EVENTS);
}

std::size_t CZelDoc::AppendEvent(std::string strEvent)
{
    m_eventList.push_back(std::move(strEvent));
    Changed(HINT_EVENTS);
    return m_eventList.size() - 1;
}

void CZelDoc::RemoveEvents(std::vector<std::size_t> positions)
{
    std::sort(positions.begin(), positions.end());
    auto itNext = positions.begin();
    std::size_t nOut = 0;
    for (std::size_t i = 0; i < m_eventList.size(); ++i)
    {
        while (itNext != positions.end() && *itNext < i)
            ++itNext;
        if (itNext != positions.end() && *itNext == i)
            continue;
        if (nOut != i)
            m_eventList[nOut] = std::move(m_eventList[i]);
        ++nOut;
    }
    if (nOut == m_eventList.size())
        return;
    m_eventList.resize(nOut);
    Changed(HINT_EVENTS);
}

// --- monitors and lists

std::string& CZelDoc::MonitorRecord(EMonitor eMonitor)
{
    switch (eMonitor)
    {
    case MONITOR_CONNECTION:
        return m_strConnection;
    case MONITOR_ALERT:
        return m_strAlert;
    case MONITOR_MOUNT:
        return m_strMount;
    case MONITOR_FILEACCESS:
        return m_strFileAccess;
    }
    throw std::invalid_argument("CZelDoc: no such monitor");
}

const std::string& CZelDoc::GetMonitor(EMonitor eMonitor) const
{
    return const_cast<CZelDoc*>(this)->MonitorRecord(eMonitor);
}

void CZelDoc::SetMonitor(EMonitor eMonitor, std::string strRecord)
{
    MonitorRecord(eMonitor) = std::move(strRecord);
    Changed(MonitorHint(eMonitor));
}

void CZelDoc::SetUserList(std::string strRecord)
{
    m_strUsers = std::move(strRecord);
    Changed(HINT_LISTS);
}

void CZelDoc::SetVolumeList(std::string strRecord)
{
    m_strVolumes = std::move(strRecord);
    Changed(HINT_LISTS);
}

// --- response tables

std::size_t CZelDoc::IndexOfTable(const CResponseTable& table) const
{
    for (std::size_t i = 0; i < m_tableList.GetCount(); ++i)
        if (m_tableList.GetAt(i) == &table)
            return i;
    throw std::invalid_argument("CZelDoc: the table " + table.m_strName + " is not this document's");
}

CResponseTable& CZelDoc::CreateTable(const std::string& strName)
{
    CResponseTable* pTable = FindTable(m_tableList, strName);
    if (!pTable)
        pTable = m_tableList.AddTail(std::make_unique<CResponseTable>(strName));
    Changed(HINT_TABLES);
    return *pTable;
}

void CZelDoc::RenameTable(CResponseTable& table, const std::string& strName)
{
    IndexOfTable(table);
    table.m_strName = strName;
    table.m_pBuiltIn = CResponseTable(strName).m_pBuiltIn;
    for (std::string& strEntry : table.m_entries)
        SetTableId(strEntry, strName);
    Changed(HINT_TABLES);
}

void CZelDoc::DeleteTable(CResponseTable& table)
{
    m_tableList.RemoveAt(IndexOfTable(table));
    Changed(HINT_TABLES);
}

void CZelDoc::ResetTable(CResponseTable& table)
{
    IndexOfTable(table);
    table.m_entries.clear();
    Changed(HINT_TABLES);
}

bool CZelDoc::AddEntry(const std::string& strEntry)
{
    if (!AddResponseRecord(m_tableList, strEntry, GetReportSink()))
        return false;
    Changed(HINT_TABLES);
    return true;
}

std::size_t CZelDoc::AppendEntry(CResponseTable& table, std::string strEntry)
{
    IndexOfTable(table);
    table.m_entries.push_back(std::move(strEntry));
    Changed(HINT_TABLES);
    return table.m_entries.size() - 1;
}

void CZelDoc::ChangeEntry(CResponseTable& table, std::size_t nIndex, std::string strEntry)
{
    IndexOfTable(table);
    table.m_entries.at(nIndex) = std::move(strEntry);
    Changed(HINT_TABLES);
}

void CZelDoc::DeleteEntry(CResponseTable& table, std::size_t nIndex)
{
    IndexOfTable(table);
    if (nIndex >= table.m_entries.size())
        throw std::out_of_range("CZelDoc: no own entry " + std::to_string(nIndex));
    table.m_entries.erase(table.m_entries.begin() + static_cast<std::ptrdiff_t>(nIndex));
    Changed(HINT_TABLES);
}

void CZelDoc::LoadDefaultTables()
{
    for (const char* pszName : {"INTERNAL", "QSSTANDARD", "QSEXTENDED"})
        while (CResponseTable* pTable = FindTable(m_tableList, pszName))
            m_tableList.RemoveAt(IndexOfTable(*pTable));
    LoadDefaultTable(m_tableList, IDS_INTERNAL_TABLE_BLOCK, GetReportSink());
    LoadDefaultTable(m_tableList, IDS_QSSTANDARD_TABLE_BLOCK, GetReportSink());
    LoadDefaultTable(m_tableList, IDS_QSEXTENDED_TABLE_BLOCK, GetReportSink());
    Changed(HINT_TABLES);
}

bool CZelDoc::OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI)
{
    return DispatchCommand(*this, s_commandMap, nID, eWhat, pCmdUI) ||
           CCmdTarget::OnCmdMsg(nID, eWhat, pCmdUI);
}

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
