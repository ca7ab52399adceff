#pragma once
#include "config/ResponseTable.h"
#include "platform/CommandTarget.h"
#include "platform/Document.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// The document of one configuration file: its events, monitors, global defaults
// and response tables, all as entry records.
class CZelDoc : public CDocument, public CCmdTarget
{
public:
    CZelDoc();
    ~CZelDoc() override;

    // Empties the events and the tables; monitors and global defaults stay.
    void DeleteContents() override;
    // The editor's defaults: three response tables, the monitors switched off.
    bool OnNewDocument() override;
    // Reads the [CORVANE] section of the file. A file that cannot be opened or
    // read raises CFileException.
    bool OnOpenDocument(const std::string& strPathName) override;
    // Writes the file with its backup. False when the backup could not be made.
    bool OnSaveDocument(const std::string& strPathName) override;

    // Removes the events at the given positions of m_eventList, in one pass.
    void RemoveEvents(std::vector<std::size_t> positions);

    // The Monitors menu: a check mark on each monitor that is on.
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;
    void OnUpdateMonitorConnection(CCmdUI& cmdUI);
    void OnUpdateMonitorAlert(CCmdUI& cmdUI);
    void OnUpdateMonitorMount(CCmdUI& cmdUI);
    void OnUpdateMonitorFileAccess(CCmdUI& cmdUI);

    bool m_bBackupDone = false;
    std::vector<std::string> m_knownNames;
    // A deque: grows at either end without moving its events.
    std::deque<std::string> m_eventList;
    CResponseTableList m_tableList;
    std::string m_strConnection;
    std::string m_strMount;
    std::string m_strAlert;
    std::string m_strFileAccess;
    std::string m_strDefaultUser;
    std::string m_strDefaultGroup;
    std::string m_strGlobal;
    std::string m_strUsers;
    std::string m_strVolumes;
};
