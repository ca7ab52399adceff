// libFuzzer harness for reading and saving a configuration file. The input is
// the whole file. Checks, for every input:
// - open, save over the file, open again gives the same document, and reading
//   the saved file reports nothing;
// - the saved file keeps every line outside the section byte for byte (every
//   line end written as CR LF), in place;
// - the backup holds the input unchanged, and nothing else stays behind;
// - Save As of the reopened document writes the same bytes again;
// - a reading that keeps no event and no response record (the command line's
//   check) reports exactly what the keeping reading reports.
#include "DocumentDump.h"
#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "config/BuiltInTables.h"
#include "config/ReadObserver.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// The file's lines outside the editor's section, as a plain reading of the
// layout finds them: CR LF, LF and a CR alone each end a line; the section
// starts at the first line that begins with "[CORVANE]" and ends before the
// next line that begins with '['.
struct SOutside
{
    std::vector<std::string> before;
    bool bHeader = false;
    std::vector<std::string> after; // from the line that ends the section
    bool bLastEnded = true;         // whether the file's last line has its line end
};

SOutside FindOutside(std::string_view strFile)
{
    SOutside outside;
    enum
    {
        BEFORE,
        INSIDE,
        AFTER
    } ePlace = BEFORE;
    // A byte order mark at the very start is no part of the first line.
    std::size_t nPos = strFile.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (nPos < strFile.size())
    {
        std::size_t nEnd = strFile.find_first_of("\r\n", nPos);
        std::string_view strLine = strFile.substr(nPos, nEnd == std::string_view::npos ? std::string_view::npos
                                                                                      : nEnd - nPos);
        outside.bLastEnded = nEnd != std::string_view::npos;
        if (nEnd == std::string_view::npos)
            nPos = strFile.size();
        else if (strFile[nEnd] == '\r' && nEnd + 1 < strFile.size() && strFile[nEnd + 1] == '\n')
            nPos = nEnd + 2;
        else
            nPos = nEnd + 1;

        if (ePlace == BEFORE && strLine.starts_with("[CORVANE]"))
        {
            ePlace = INSIDE;
            outside.bHeader = true;
            continue;
        }
        if (ePlace == INSIDE && strLine.starts_with("["))
            ePlace = AFTER;
        if (ePlace == BEFORE)
            outside.before.emplace_back(strLine);
        else if (ePlace == AFTER)
            outside.after.emplace_back(strLine);
    }
    return outside;
}

// Lines as the writer puts them down: each with CR LF, the last one without a
// line end when bLastEnded is false.
std::string Render(const std::vector<std::string>& lines, bool bLastEnded)
{
    std::string strText;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        strText += lines[i];
        if (i + 1 < lines.size() || bLastEnded)
            strText += "\r\n";
    }
    return strText;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string strText;
    for (const std::string& strLine : lines)
        strText += strLine + "\n";
    return strText;
}

// Every report and note of a reading, in order, one per line.
std::string ReportsOf(const CReportList& sink)
{
    std::string strText;
    for (const auto* pList : {&sink.m_reports, &sink.m_notes})
        for (const auto& report : *pList)
            strText += std::to_string(report.nIDPrompt) + ":" + std::to_string(report.nLine) + ":" +
                       std::to_string(report.nIcon) + ":" + report.strText + "\n";
    return strText;
}

void CheckOutsideKept(std::string_view strInput, const std::string& strSaved)
{
    SOutside input = FindOutside(strInput);
    SOutside saved = FindOutside(strSaved);
    Check(saved.bHeader, "the saved file has its section header");
    CheckEqual(JoinLines(input.before), JoinLines(saved.before), "the lines before the section are kept");
    CheckEqual(JoinLines(input.after), JoinLines(saved.after), "the lines after the section are kept");
    const std::string strMark = strInput.starts_with("\xEF\xBB\xBF") ? "\xEF\xBB\xBF" : "";
    Check(strSaved.starts_with(strMark + Render(input.before, true) + "[CORVANE]\r\n"),
          "the lines before the section are kept byte for byte, with a byte order mark where it was");
    Check(input.after.empty() || strSaved.ends_with(Render(input.after, input.bLastEnded)),
          "the lines after the section are kept byte for byte, at the end");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static bool s_bReady = (LoadBuiltInTables(), true);
    (void)s_bReady;
    static CScratchFolder s_scratch;
    const std::string strPath = s_scratch / "IN.CFG";
    const std::string strBackup = s_scratch / "IN.001";
    const std::string strCopy = s_scratch / "COPY.CFG";

    std::string_view strInput(reinterpret_cast<const char*>(pData), nSize);
    WriteBytes(strPath, strInput);

    CReportList firstReports;
    CZelDoc first;
    first.SetReportSink(&firstReports);
    Check(first.OnOpenDocument(strPath), "the input opens");
    {
        CReportList passedReports;
        CZelDoc passing;
        passing.SetReportSink(&passedReports);
        CRecordsPassedBy records;
        passing.SetReadObserver(&records);
        Check(passing.OnOpenDocument(strPath), "the input opens keeping no record");
        CheckEqual(ReportsOf(firstReports), ReportsOf(passedReports),
                   "a reading that keeps no record reports what the keeping one reports");
    }
    first.SetPathName(strPath);
    Check(first.OnSaveDocument(strPath), "the document saves over its file");
    Check(!first.IsModified(), "a saved document is not modified");
    const std::string strSaved = ReadBytes(strPath);
    CheckEqual(std::string(strInput), ReadBytes(strBackup), "the backup holds the file as it was");
    CheckOutsideKept(strInput, strSaved);

    CReportList againReports;
    CZelDoc again;
    again.SetReportSink(&againReports);
    Check(again.OnOpenDocument(strPath), "the saved file opens");
    again.SetPathName(strPath);
    CheckEqual(DumpDocument(first), DumpDocument(again), "open, save, open gives the same document");
    Check(againReports.m_reports.empty() && againReports.m_notes.empty(), "reading a saved file reports nothing");

    Check(again.OnSaveDocument(strCopy), "Save As to a new file");
    CheckEqual(strSaved, ReadBytes(strCopy), "saving the document read back writes the same file");

    std::filesystem::remove(strPath);
    std::filesystem::remove(strBackup);
    std::filesystem::remove(strCopy);
    Check(s_scratch.IsEmpty(), "saving leaves nothing but the file and its backup");
    return 0;
}
