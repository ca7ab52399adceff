// libFuzzer harness for pasting events: the input is the clipboard's text
// block, byte for byte (it need not end with a zero byte). Checks:
// - pasting reads the text up to the block's first zero byte as opening a
//   file of that text reads it: the same document, the same reports and
//   notes on the same lines;
// - Undo of the paste gives back the document it went into, and Redo the
//   pasted one;
// - copying the pasted events and pasting them into another document gives
//   the same events again, and reading the copy reports nothing.
#include "DocumentDump.h"
#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "config/BuiltInTables.h"
#include "config/EntryRecord.h"
#include "config/EntryWriter.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "support/MemoryClipboard.h"
#include "platform/GlobalBlock.h"
#include "schedule/ClipboardFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
std::string DumpReports(const CReportList& reports)
{
    std::string strDump;
    for (const auto& report : reports.m_reports)
        strDump += std::to_string(report.nIDPrompt) + " line " + std::to_string(report.nLine) + ": " +
                   report.strText + "\n";
    for (const auto& note : reports.m_notes)
        strDump += "note " + std::to_string(note.nIDPrompt) + " line " + std::to_string(note.nLine) + ": " +
                   note.strText + "\n";
    return strDump;
}

// A document as the editor has one open: read from a file without the
// section, so that it holds the INTERNAL table and the default monitors.
void OpenEmpty(CZelDoc& doc, CReportList& reports, const std::string& strEmptyFile)
{
    doc.SetReportSink(&reports);
    Check(doc.OnOpenDocument(strEmptyFile), "an empty file opens");
    reports.m_reports.clear(); // its missing section header
    reports.m_notes.clear();
}

// Paste: the clipboard's text read into the document as a file is read.
void Paste(CZelDoc& doc)
{
    CClipboardFile file(0);
    file.TakeFromClipboard();
    doc.PasteSection(file);
    file.Release();
}

// After reading a file, a monitor written without its switch is on.
void SwitchOnMonitorsWithoutStatus(CZelDoc& doc)
{
    for (EMonitor eMonitor : {MONITOR_CONNECTION, MONITOR_MOUNT, MONITOR_ALERT, MONITOR_FILEACCESS})
    {
        std::string strRecord = doc.GetMonitor(eMonitor);
        if (FindKey(strRecord, "STATUS=") == KEY_NOT_FOUND)
            AppendItem(strRecord, "STATUS=", "ON");
        doc.SetMonitor(eMonitor, strRecord);
    }
}

std::string EventsOf(const CZelDoc& doc)
{
    std::string strEvents;
    for (const std::string& strEvent : doc.GetEventList())
        strEvents += "[" + strEvent + "]\n";
    return strEvents;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static bool s_bReady = (LoadBuiltInTables(), true);
    (void)s_bReady;
    static CScratchFolder s_scratch;
    static const std::string s_strEmpty = [] {
        std::string strPath = s_scratch / "EMPTY.CFG";
        WriteBytes(strPath, "");
        return strPath;
    }();
    const std::string strFile = s_scratch / "PASTED.CFG";

    CMemoryClipboard clipboard;
    std::unique_ptr<CGlobalBlock> pBlock = CGlobalBlock::Alloc(nSize);
    Check(pBlock != nullptr, "a block for the input");
    if (nSize > 0)
        std::memcpy(pBlock->GetData(), pData, nSize);
    clipboard.SetText(std::move(pBlock));

    CReportList pastedReports;
    CZelDoc pasted;
    OpenEmpty(pasted, pastedReports, s_strEmpty);
    Paste(pasted);
    {
        CReportList emptyReports;
        CZelDoc empty;
        OpenEmpty(empty, emptyReports, s_strEmpty);
        const std::string strPasted = DumpDocument(pasted);
        Check(pasted.CanUndo(), "a paste is a step");
        pasted.Undo();
        CheckEqual(DumpDocument(empty), DumpDocument(pasted), "undoing the paste gives back the document");
        pasted.Redo();
        CheckEqual(strPasted, DumpDocument(pasted), "redoing the paste pastes the same again");
    }

    std::string_view strText(reinterpret_cast<const char*>(pData), nSize);
    strText = strText.substr(0, strText.find('\0'));
    {
        WriteBytes(strFile, strText);
        CReportList readReports;
        CZelDoc read;
        read.SetReportSink(&readReports);
        Check(read.OnOpenDocument(strFile), "the text opens as a file");
        SwitchOnMonitorsWithoutStatus(pasted);
        CheckEqual(DumpDocument(read), DumpDocument(pasted), "pasting reads the text as a file is read");
        CheckEqual(DumpReports(readReports), DumpReports(pastedReports), "pasting reports what reading a file does");
    }

    // Copy every event, as Copy does with all lines selected.
    {
        CClipboardFile file(16384);
        file.WriteText("[CORVANE]\n\n");
        for (const std::string& strEvent : pasted.GetEventList())
            WriteEntry(file, "EVENT", strEvent);
        Check(file.HasBlock(), "the copy has its block");
        file.HandToClipboard();
    }
    const CGlobalBlock* pCopy = clipboard.GetBlock();
    Check(pCopy != nullptr && pCopy->GetSize() > 0, "the copy reached the clipboard");
    std::string strCopy = clipboard.GetString();
    Check(strCopy.size() < pCopy->GetSize(), "the copied text ends with a zero byte");

    CReportList copyReports;
    CZelDoc copy;
    OpenEmpty(copy, copyReports, s_strEmpty);
    Paste(copy);
    CheckEqual(EventsOf(pasted), EventsOf(copy), "pasting a copy of the events gives the same events");
    CheckEqual(std::string(), DumpReports(copyReports), "reading a copy reports nothing");
    return 0;
}
