#pragma once
#include "config/FileIdentity.h"
#include "config/MonitorRecord.h"
#include "config/ReportSink.h"
#include "config/ResponseTable.h"
#include "config/UndoHistory.h"
#include "config/UpdateHints.h"
#include "platform/CommandTarget.h"
#include "platform/Document.h"

#include <cstddef>
#include <deque>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

class CReadObserver;
class CResponseChecker;
class CResponseRecordIndex;
struct SBodyLine;
class CTextStream;

// The hint that names a monitor's record.
unsigned long MonitorHint(EMonitor eMonitor);

// The document of one configuration file: its events, monitors, global defaults
// and response tables, all as entry records.
//
// Every change made after reading goes through the editing operations below:
// each marks the document modified, tells all its views what changed and keeps
// in the history how to take it back. The section reader fills the records
// directly; a paste reads through PasteSection, which keeps what it added.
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
    // A file error raises CFileException naming strPathName.
    bool OnSaveDocument(const std::string& strPathName) override;
    // Clearing the flag marks the state the history comes back to unmodified.
    void SetModifiedFlag(bool bModified = true) override;

    // --- the records, as read or last changed
    const std::deque<std::string>& GetEventList() const { return m_eventList; }
    const CResponseTableList& GetTableList() const { return m_tableList; }
    const std::string& GetMonitor(EMonitor eMonitor) const;
    const std::string& GetDefaultUser() const { return m_strDefaultUser; }
    const std::string& GetDefaultGroup() const { return m_strDefaultGroup; }
    const std::string& GetGlobal() const { return m_strGlobal; }
    const std::string& GetUsers() const { return m_strUsers; }
    const std::string& GetVolumes() const { return m_strVolumes; }
    // The entry names the section reader knows, "[CORVANE]" first.
    const std::vector<std::string>& GetKnownNames() const { return m_knownNames; }

    // Where reading, saving and the response entry check tell the user what is
    // wrong: message boxes, unless another sink is set (nullptr: the boxes again).
    CReportSink& GetReportSink() const { return *m_pReportSink; }
    void SetReportSink(CReportSink* pSink) { m_pReportSink = pSink ? pSink : &m_messageBoxes; }

    // Told of each entry reading stores, with its lines; nullptr for none.
    CReadObserver* GetReadObserver() const { return m_pReadObserver; }
    void SetReadObserver(CReadObserver* pObserver) { m_pReadObserver = pObserver; }

    // Whether this document's saves have kept the old version of the file at
    // GetBackupPath() already, or created that file: saving there again makes
    // no further backup. A save to any other file starts afresh.
    bool IsBackupDone() const { return m_bBackupDone; }
    const std::string& GetBackupPath() const { return m_strBackupPath; }
    bool IsBackupDoneFor(const std::string& strPath) const
    {
        return m_bBackupDone && strPath == m_strBackupPath;
    }
    void SetBackupDone(bool bDone, const std::string& strPath = std::string())
    {
        m_bBackupDone = bDone;
        m_strBackupPath = bDone ? strPath : std::string();
    }

    // The file as this document last read or wrote it: a save over strPath asks
    // before it overwrites what another program has made of it since. nullptr
    // for any other file.
    const SFileIdentity* GetFileIdentity(const std::string& strPath) const
    {
        return m_fileIdentity.IsKnown() && strPath == m_strIdentityPath ? &m_fileIdentity : nullptr;
    }
    void SetFileIdentity(const std::string& strPath, const SFileIdentity& identity)
    {
        m_strIdentityPath = strPath;
        m_fileIdentity = identity;
    }

    // --- events
    // Replaces the event at nIndex (std::out_of_range when there is none).
    void ReplaceEvent(std::size_t nIndex, std::string strEvent);
    // Appends an event after the last one; returns its position.
    std::size_t AppendEvent(std::string strEvent);
    // Removes the events at the given positions, in one pass; positions that
    // hold no event are ignored. Nothing to remove changes nothing.
    void RemoveEvents(std::vector<std::size_t> positions);
    // Replaces several events at once, with one update (std::out_of_range,
    // before anything changes, when a position holds no event).
    void ReplaceEvents(std::vector<std::pair<std::size_t, std::string>> events);
    // Reads a pasted [CORVANE] section into the document as a file is read (events
    // after the last one, other entries where a file sends them) and marks it
    // modified, also when it added nothing.
    void PasteSection(CTextStream& stream);

    // --- monitors and lists
    // Replaces a monitor's record, even with the same text (a confirmed dialog
    // is a change).
    void SetMonitor(EMonitor eMonitor, std::string strRecord);
    void SetUserList(std::string strRecord);
    void SetVolumeList(std::string strRecord);

    // --- response tables
    // The table of exactly that name, created at the end when there is none.
    CResponseTable& CreateTable(const std::string& strName);
    // Gives the table a new name; its own entries' ID= items follow, so they
    // still belong to it when the file is read again.
    void RenameTable(CResponseTable& table, const std::string& strName);
    // Removes and destroys the table.
    void DeleteTable(CResponseTable& table);
    // Removes all own entries of the table; built-in entries show again.
    void ResetTable(CResponseTable& table);
    // Adds an entry by its ID= item, creating the table when needed. A
    // duplicate result is reported (string 29, to the report sink) and refused: false.
    bool AddEntry(const std::string& strEntry);
    // Appends an own entry to the table without any check (a built-in entry's
    // copy); returns its position among the own entries.
    std::size_t AppendEntry(CResponseTable& table, std::string strEntry);
    // Replaces the own entry at nIndex (std::out_of_range when there is none).
    void ChangeEntry(CResponseTable& table, std::size_t nIndex, std::string strEntry);
    // Removes the own entry at nIndex (std::out_of_range when there is none).
    void DeleteEntry(CResponseTable& table, std::size_t nIndex);
    // Replaces the tables INTERNAL, QSSTANDARD and QSEXTENDED by the defaults.
    void LoadDefaultTables();

    // --- Undo and Redo
    // Gathers every edit made while it lives into one step of the history,
    // named by string nName for the menu ("Delete", "Schedule Event"): one user
    // action, one step. Opened inside another, it joins the outer one; a step
    // that changed nothing is no step.
    //
    //   CZelDoc::CUserStep step(doc, IDS_STEP_CONNECTIONS);
    //   doc.SetMonitor(MONITOR_CONNECTION, strRecord);
    class CUserStep
    {
    public:
        CUserStep(CZelDoc& doc, unsigned nName) : m_doc(doc) { m_doc.m_history.BeginStep(nName); }
        ~CUserStep() { m_doc.m_history.EndStep(); }
        CUserStep(const CUserStep&) = delete;
        CUserStep& operator=(const CUserStep&) = delete;

    private:
        CZelDoc& m_doc;
    };

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The string that names the step Undo or Redo would take; 0 for none.
    unsigned GetUndoName() const { return m_history.GetUndoName(); }
    unsigned GetRedoName() const { return m_history.GetRedoName(); }
    // Take back the last step, or make the last undone one again: the views hear
    // what it touched, and the document is modified unless it is back where it
    // was last saved. The result names the events the step touched.
    SStepResult Undo();
    SStepResult Redo();
    const CUndoHistory& GetHistory() const { return m_history; }

    // The Monitors menu: a check mark on each monitor that is on.
    bool OnCmdMsg(unsigned nID, ECommand eWhat, CCmdUI* pCmdUI) override;

private:
    friend void ReadSection(CTextStream& stream, CZelDoc& doc, CReportSink& sink);
    friend void ParseEntry(const std::string& strName, std::string_view strBody, CZelDoc& doc,
                           CReportSink& sink, std::size_t nLine, CResponseRecordIndex* pIndex,
                           const std::vector<SBodyLine>* pLines, std::string* pRecord,
                           CResponseChecker* pChecker);

    void OnUpdateMonitorConnection(CCmdUI& cmdUI);
    void OnUpdateMonitorAlert(CCmdUI& cmdUI);
    void OnUpdateMonitorMount(CCmdUI& cmdUI);
    void OnUpdateMonitorFileAccess(CCmdUI& cmdUI);

    // The changes the history keeps (ZelDocChanges.h).
    class CNoChange;
    class CEventsReplaced;
    class CEventsAppended;
    class CEventsRemoved;
    class CRecordSwapped;
    class CTablesAppended;
    class CTableRemoved;
    class CTableRenamed;
    class CEntriesSwapped;
    class CEntryReplaced;
    class CEntriesAppended;
    class CEntryRemoved;

    // How many own entries each table has: what a run of AddResponseRecord may add to.
    std::vector<std::size_t> TableShape() const;
    // Keeps what the tables gained since the shape was taken: whole tables at
    // the end, and entries at the end of the others. False when they gained nothing.
    bool RecordTablesGrowth(const std::vector<std::size_t>& shape);
    // After Undo or Redo: the views hear of it, the modified flag follows the saved state.
    void AfterStep(const SStepResult& result);

    void SetDefaultMonitors();
    std::string& MonitorRecord(EMonitor eMonitor);
    static std::string CZelDoc::*MonitorMember(EMonitor eMonitor);
    std::size_t IndexOfTable(const CResponseTable& table) const;
    // Every edit ends here, with what it changed.
    void Changed(unsigned long lHint, std::unique_ptr<CDocChange> pChange);
    void Changed(unsigned long lHint);

    static const SCommandEntry<CZelDoc> s_commandMap[];

    CUndoHistory m_history;
    CMessageBoxSink m_messageBoxes;
    CReportSink* m_pReportSink = &m_messageBoxes;
    CReadObserver* m_pReadObserver = nullptr;
    bool m_bBackupDone = false;
    std::string m_strBackupPath; // the file m_bBackupDone was set for
    std::string m_strIdentityPath;
    SFileIdentity m_fileIdentity;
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
