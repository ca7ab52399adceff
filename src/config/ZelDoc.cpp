#include "config/ZelDoc.h"

#include "config/ConfigFile.h"
#include "config/ConfigWriter.h"
#include "config/EntryRecord.h"
#include "config/MonitorRecord.h"
#include "config/SectionReader.h"
#include "platform/StringTable.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <algorithm>

namespace
{
// Monitors start from their defaults before a file is read over them.
void SetDefaultMonitors(CZelDoc& doc)
{
    doc.m_strConnection = LoadString(IDS_DEFAULT_CONNECTION);
    doc.m_strMount = LoadString(IDS_DEFAULT_MOUNT);
    doc.m_strAlert = LoadString(IDS_DEFAULT_ALERT);
    doc.m_strFileAccess = LoadString(IDS_DEFAULT_FILEACCESS_1) + LoadString(IDS_DEFAULT_FILEACCESS_2);
}

// The item stays enabled; only its check mark follows the switch.
void ShowMonitorCheck(CCmdUI& cmdUI, const std::string& strRecord)
{
    cmdUI.SetCheck(IsMonitorOn(strRecord) ? 1 : 0);
}

const SCommandEntry<CZelDoc> s_commandMap[] = {
    {ID_MONITOR_CONNECTION, nullptr, &CZelDoc::OnUpdateMonitorConnection},
    {ID_MONITOR_ALERT, nullptr, &CZelDoc::OnUpdateMonitorAlert},
    {ID_MONITOR_MOUNT, nullptr, &CZelDoc::OnUpdateMonitorMount},
    {ID_MONITOR_FILEACCESS, nullptr, &CZelDoc::OnUpdateMonitorFileAccess},
};
} // namespace

CZelDoc::CZelDoc()
    : m_knownNames{"[CORVANE]",   "EVENT",       "CONNECTION", "RESPONSE",
                   "MOUNT",       "ALERT",       "FILEACCESS", "DEFAULTUSER",
                   "DEFAULTGROUP", "GLOBAL",     "USERLIST",   "VOLUMELIST"}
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

bool CZelDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    m_bBackupDone = false;

    AddResponseRecord(m_tableList, "ID=INTERNAL");
    LoadDefaultTable(m_tableList, IDS_QSSTANDARD_TABLE_BLOCK);
    LoadDefaultTable(m_tableList, IDS_QSEXTENDED_TABLE_BLOCK);

    SetDefaultMonitors(*this);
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
    m_bBackupDone = false;

    AddResponseRecord(m_tableList, "ID=INTERNAL");
    SetDefaultMonitors(*this);

    ReadSection(file, *this);

    // A monitor written without its switch is on.
    for (std::string* pMonitor : {&m_strConnection, &m_strMount, &m_strAlert, &m_strFileAccess})
        if (FindKey(*pMonitor, "STATUS=") == KEY_NOT_FOUND)
            AppendItem(*pMonitor, "STATUS=", "ON");

    file.Close();
    return true;
}

bool CZelDoc::OnSaveDocument(const std::string& strPathName)
{
    return WriteConfigFile(*this, strPathName);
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
    m_eventList.resize(nOut);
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
