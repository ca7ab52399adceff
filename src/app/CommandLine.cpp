#include "app/CommandLine.h"

#include "app/DiffMode.h"
#include "app/Printable.h"
#include "app/JsonCheck.h"
#include "app/JsonListing.h"
#include "app/ScheduleListing.h"

#include "config/BuiltInTables.h"
#include "config/ReadObserver.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "platform/EndSignals.h"
#include "platform/FileException.h"
#include "platform/FileSizeLimit.h"
#include "res/StringIds.h"
#include "res/Version.h"
#include "schedule/EventLine.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <ostream>
#include <unistd.h>
#include <utility>

namespace
{
constexpr const char* VERSION_TEXT = "ncvedit " NCV_VERSION;

enum : int
{
    EXIT_OK = 0,
    EXIT_PROBLEMS = 1,
    EXIT_UNREADABLE = 2,
    EXIT_USAGE = 2,
};

// A message on one line: each run of line breaks becomes one space.
std::string FoldLines(const std::string& strText)
{
    std::string strResult;
    strResult.reserve(strText.size());
    bool bBreak = false;
    for (char c : strText)
    {
        if (c == '\n' || c == '\r')
        {
            bBreak = true;
            continue;
        }
        if (bBreak && !strResult.empty())
            strResult += ' ';
        bBreak = false;
        strResult += c;
    }
    return strResult;
}


// Prints each report and note as a line on the error stream, naming the file
// and, when the report is about one, the line. Each question is printed too,
// and answered No: the command line does nothing it would have to ask about.
class CStreamReportSink : public CReportSink
{
public:
    CStreamReportSink(std::ostream& err, const std::string& strFile) : m_err(err), m_strFile(Printable(strFile)) {}

    void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned) override
    {
        if (nIDPrompt == IDS_NO_SECTION_HEADER)
            m_bNoSection = true;
        Print(strText, nLine);
    }
    void Note(unsigned, const std::string& strText, std::size_t nLine) override { Print(strText, nLine); }
    bool Ask(unsigned, const std::string& strText, unsigned) override
    {
        Print(strText, 0);
        return false;
    }

    int GetCount() const { return m_nCount; }
    // Whether reading found no [CORVANE] section.
    bool IsSectionMissing() const { return m_bNoSection; }

private:
    void Print(const std::string& strText, std::size_t nLine)
    {
        m_err << m_strFile;
        if (nLine > 0)
            m_err << ':' << nLine;
        m_err << ": " << FoldLines(strText) << '\n';
        ++m_nCount;
    }

    std::ostream& m_err;
    std::string m_strFile;
    int m_nCount = 0;
    bool m_bNoSection = false;
};

// Whether the process ends with the run (SetCommandLineEndsProcess).
bool g_bProcessEnds = false;
// The run's last document when the process ends with the run: left to the
// system, which takes back a large document's memory at once instead of text
// by text. Still reachable from here, so no leak checker counts it.
CZelDoc* g_pLeftToTheSystem = nullptr;

// A document of the run, taken apart at the end of its scope unless it is the
// run's last and the process ends with the run.
class CRunDocument
{
public:
    explicit CRunDocument(bool bLast) : m_pDoc(std::make_unique<CZelDoc>()), m_bLast(bLast) {}
    ~CRunDocument()
    {
        if (m_bLast && g_bProcessEnds)
            g_pLeftToTheSystem = m_pDoc.release();
    }
    CRunDocument(const CRunDocument&) = delete;
    CRunDocument& operator=(const CRunDocument&) = delete;
    CZelDoc& operator*() const { return *m_pDoc; }

private:
    std::unique_ptr<CZelDoc> m_pDoc;
    bool m_bLast;
};

// Saves as File Save does; false (after saying why) when the file was not replaced.
bool SaveDocument(CZelDoc& doc, const std::string& strFile, std::ostream& err)
{
    try
    {
        return doc.OnSaveDocument(strFile);
    }
    catch (const CFileException& e)
    {
        err << Printable(strFile) << ": cannot save: " << e.GetReason() << '\n';
        return false;
    }
}

int Check(const std::vector<std::string>& files, std::ostream& err)
{
    int nStatus = EXIT_OK;
    for (const std::string& strFile : files)
    {
        CStreamReportSink sink(err, strFile);
        CRunDocument pDoc(&strFile == &files.back());
        CZelDoc& doc = *pDoc;
        doc.SetReportSink(&sink);
        // Every report about an event or a response record is made while it is
        // read: none is kept.
        CRecordsPassedBy records;
        if (!OpenDocument(doc, strFile, err, records))
            nStatus = EXIT_UNREADABLE;
        else if (sink.GetCount() > 0)
            nStatus = std::max(nStatus, static_cast<int>(EXIT_PROBLEMS));
    }
    return nStatus;
}

// Hears of nothing: the second reading of a JSON listing, whose reports the
// first has printed.
class CSilentSink : public CReportSink
{
public:
    void Report(unsigned, const std::string&, std::size_t, unsigned) override {}
    void Note(unsigned, const std::string&, std::size_t) override {}
    bool Ask(unsigned, const std::string&, unsigned) override { return false; }
};

// The file's size and digest as the document read it.
std::pair<std::int64_t, std::uint64_t> ContentRead(const CZelDoc& doc, const std::string& strFile)
{
    const SFileIdentity* pIdentity = doc.GetFileIdentity(strFile);
    return pIdentity ? std::pair{pIdentity->nSize, pIdentity->nDigest} : std::pair{std::int64_t{-1}, std::uint64_t{0}};
}

// The JSON is larger than the file and many times the plain listing's lines:
// too much to hold until the reading has succeeded, as the plain listing holds
// its lines. So the file is read twice: once as the plain listing reads it,
// with its reports, keeping no event; then, only when that reading succeeded,
// again, each event's JSON written as it is read.
int ListJson(const std::string& strFile, std::ostream& out, std::ostream& err)
{
    std::pair<std::int64_t, std::uint64_t> first;
    {
        CStreamReportSink sink(err, strFile);
        CZelDoc doc;
        doc.SetReportSink(&sink);
        CRecordsPassedBy records;
        if (!OpenDocument(doc, strFile, err, records))
            return EXIT_UNREADABLE;
        first = ContentRead(doc, strFile);
    }
    CSilentSink silent;
    CRunDocument pDoc(true);
    CZelDoc& doc = *pDoc;
    doc.SetReportSink(&silent);
    CJsonListing listing(strFile, out);
    if (!OpenDocument(doc, strFile, err, listing))
        return EXIT_UNREADABLE;
    // Replaced between the two readings, the file's reports would not be the
    // listing's.
    if (ContentRead(doc, strFile) != first)
    {
        err << Printable(strFile) << ": cannot read: changed while it was read\n";
        return EXIT_UNREADABLE;
    }
    listing.Finish(doc);
    return EXIT_OK;
}

// Whether out is the process's standard output and that is a terminal.
bool IsTerminal(const std::ostream& out)
{
    return out.rdbuf() == std::cout.rdbuf() && ::isatty(STDOUT_FILENO) == 1;
}

int List(const std::string& strFile, std::ostream& out, std::ostream& err)
{
    CStreamReportSink sink(err, strFile);
    CRunDocument pDoc(true);
    CZelDoc& doc = *pDoc;
    doc.SetReportSink(&sink);
    // The schedule lines are made as the events are read, while each record
    // is at hand; the document keeps no event.
    CScheduleListing listing;
    if (!OpenDocument(doc, strFile, err, listing))
        return EXIT_UNREADABLE;
    // A script reading the lines gets their bytes; a terminal gets no control
    // character a file could have put in a title.
    const bool bTerminal = IsTerminal(out);
    listing.WriteTo(out, bTerminal);
    std::string strText;
    for (const std::string& strLine : BuildMonitorLines(doc))
    {
        strText += strLine;
        strText += '\n';
    }
    if (bTerminal)
        strText = PrintableLines(strText);
    out.write(strText.data(), static_cast<std::streamsize>(strText.size()));
    return EXIT_OK;
}

int New(const std::string& strFile, std::ostream& err)
{
    CStreamReportSink sink(err, strFile);
    CZelDoc doc;
    doc.SetReportSink(&sink);
    if (!doc.OnNewDocument())
        return EXIT_PROBLEMS;
    return SaveDocument(doc, strFile, err) ? EXIT_OK : EXIT_PROBLEMS;
}

int Resave(const std::string& strFile, std::ostream& err)
{
    CStreamReportSink sink(err, strFile);
    CRunDocument pDoc(true);
    CZelDoc& doc = *pDoc;
    doc.SetReportSink(&sink);
    if (!OpenDocument(doc, strFile, err))
        return EXIT_UNREADABLE;
    // A file that is not a configuration (another program's text, a UTF-16 or
    // binary file) is no file to add a section to unasked: message 25 said why.
    if (sink.IsSectionMissing())
        return EXIT_PROBLEMS;
    return SaveDocument(doc, strFile, err) ? EXIT_OK : EXIT_PROBLEMS;
}

int UsageError(const std::string& strProblem, std::ostream& err)
{
    err << "ncvedit: " << strProblem << '\n';
    PrintUsage(err);
    return EXIT_USAGE;
}
} // namespace

bool OpenDocument(CZelDoc& doc, const std::string& strFile, std::ostream& err)
{
    try
    {
        doc.OnOpenDocument(strFile);
    }
    catch (const CFileException& e)
    {
        err << Printable(strFile) << ": cannot read: " << e.GetReason() << '\n';
        return false;
    }
    doc.SetPathName(strFile);
    return true;
}

bool OpenDocument(CZelDoc& doc, const std::string& strFile, std::ostream& err, CReadObserver& observer)
{
    doc.SetReadObserver(&observer);
    const bool bRead = OpenDocument(doc, strFile, err);
    doc.SetReadObserver(nullptr);
    return bRead;
}

void SetCommandLineEndsProcess(bool bEnds)
{
    g_bProcessEnds = bEnds;
}

bool IsCommandLineMode(const std::vector<std::string>& args)
{
    return !args.empty() && !args[0].empty() && args[0][0] == '-' && args[0] != END_OF_OPTIONS;
}

void PrintUsage(std::ostream& stream)
{
    stream << "Usage: ncvedit [--] [FILE]\n"
              "       ncvedit --check [--json] FILE...\n"
              "       ncvedit --list [--json] FILE\n"
              "       ncvedit --diff FILE1 FILE2\n"
              "       ncvedit --new FILE\n"
              "       ncvedit --resave FILE\n"
              "       ncvedit --help | --version\n"
              "\n"
              "Without an option the editor's window opens, on FILE when one is named.\n"
              "\n"
              "  --check FILE...  report every problem the editor finds while opening each FILE,\n"
              "                   as FILE:LINE: message; exit status 0 none, 1 some, 2 a FILE\n"
              "                   cannot be read\n"
              "                     ncvedit --check SERVER*.CFG\n"
              "  --list FILE      print the schedule window's lines and the monitors' states\n"
              "                     ncvedit --list SERVER1.CFG\n"
              "  --json           with --list: the whole document as JSON (events with their\n"
              "                   decoded timing, monitors, lists, response tables); with --check:\n"
              "                   one object for each FILE with its problems; UTF-8\n"
              "                     ncvedit --list --json SERVER1.CFG | jq '.events[].title'\n"
              "  --diff FILE1 FILE2\n"
              "                   compare two configurations by meaning, entry by entry, with the\n"
              "                   line of each difference in each file ('-' FILE1, '+' FILE2);\n"
              "                   the order of entries and items does not count; exit status\n"
              "                   0 equal, 1 different, 2 a FILE cannot be read\n"
              "                     ncvedit --diff SERVER1.001 SERVER1.CFG\n"
              "  --new FILE       write a new configuration with the editor's defaults to FILE\n"
              "                     ncvedit --new SERVER2.CFG\n"
              "  --resave FILE    open FILE and save it again, keeping a numbered backup\n"
              "                     ncvedit --resave SERVER1.CFG\n"
              "  --help           show this text\n"
              "  --version        show the program's version\n"
              "  --               ends the options: the FILE after it may begin with '-'\n";
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Ended by a signal, a save leaves no temporary file behind.
    EndOnSignalsCleanly();
    ReportFileSizeLimitAsError();
    if (args.empty())
        return UsageError("no option given", err);
    const std::string& strOption = args[0];
    // --json right behind --list or --check asks for their output as JSON.
    const bool bJson = args.size() > 1 && args[1] == "--json";
    std::vector<std::string> files(args.begin() + (bJson ? 2 : 1), args.end());
    if (bJson && strOption != "--list" && strOption != "--check")
        return UsageError("--json goes with --list or --check", err);
    // "--" ends the options: a file whose name starts with '-' may follow.
    if (!files.empty() && files.front() == END_OF_OPTIONS)
        files.erase(files.begin());

    if (strOption == "--help" || strOption == "--version")
    {
        if (!files.empty())
            return UsageError(strOption + " takes no FILE", err);
        if (strOption == "--help")
            PrintUsage(out);
        else
            out << VERSION_TEXT << '\n';
        return EXIT_OK;
    }
    // Every mode past here opens or makes a document.
    LoadBuiltInTables();
    if (strOption == "--check")
    {
        if (files.empty())
            return UsageError("--check needs at least one FILE", err);
        return bJson ? CheckJson(files, out) : Check(files, err);
    }
    if (strOption == "--list" || strOption == "--new" || strOption == "--resave")
    {
        if (files.size() != 1)
            return UsageError(strOption + " needs exactly one FILE", err);
        if (strOption == "--list")
            return bJson ? ListJson(files[0], out, err) : List(files[0], out, err);
        if (strOption == "--new")
            return New(files[0], err);
        return Resave(files[0], err);
    }
    if (strOption == "--diff")
    {
        if (files.size() != 2)
            return UsageError("--diff needs exactly two FILEs", err);
        return RunDiff(files[0], files[1], out, err);
    }
    return UsageError("unknown option '" + strOption + "'", err);
}
