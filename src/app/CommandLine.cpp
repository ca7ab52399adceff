#include "app/CommandLine.h"

#include "config/BuiltInTables.h"
#include "config/SectionReader.h"
#include "config/ZelDoc.h"
#include "platform/EndSignals.h"
#include "platform/FileException.h"
#include "platform/MessageBox.h"
#include "schedule/EventLine.h"

#include <algorithm>
#include <ostream>

namespace
{
constexpr const char* VERSION_TEXT = "ncvedit 1.2";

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

// Shows each box as a line on the error stream, naming the file and, while a
// file is read, the line. Questions are answered "no".
class CStreamMessageBox : public CMessageBoxService
{
public:
    CStreamMessageBox(std::ostream& err, std::string strFile)
        : m_err(err), m_strFile(std::move(strFile)), m_pPrevious(SetMessageBoxService(this))
    {
    }
    ~CStreamMessageBox() override { SetMessageBoxService(m_pPrevious); }
    CStreamMessageBox(const CStreamMessageBox&) = delete;
    CStreamMessageBox& operator=(const CStreamMessageBox&) = delete;

    int Show(const std::string& strText, unsigned nType, unsigned) override
    {
        m_err << m_strFile;
        if (std::size_t nLine = GetReportLine(); nLine > 0)
            m_err << ':' << nLine;
        m_err << ": " << FoldLines(strText) << '\n';
        ++m_nCount;
        switch (nType & MB_TYPEMASK)
        {
        case MB_OK:
            return IDOK;
        case MB_OKCANCEL:
            return IDCANCEL;
        default:
            return IDNO;
        }
    }

    int GetCount() const { return m_nCount; }

private:
    std::ostream& m_err;
    std::string m_strFile;
    CMessageBoxService* m_pPrevious;
    int m_nCount = 0;
};

// Opens the file as File Open does; false (after saying why) when it cannot be read.
bool OpenDocument(CZelDoc& doc, const std::string& strFile, std::ostream& err)
{
    try
    {
        doc.OnOpenDocument(strFile);
    }
    catch (const CFileException& e)
    {
        err << strFile << ": cannot read: " << e.GetReason() << '\n';
        return false;
    }
    doc.SetPathName(strFile);
    return true;
}

int Check(const std::vector<std::string>& files, std::ostream& err)
{
    int nStatus = EXIT_OK;
    for (const std::string& strFile : files)
    {
        CStreamMessageBox box(err, strFile);
        CZelDoc doc;
        if (!OpenDocument(doc, strFile, err))
            nStatus = EXIT_UNREADABLE;
        else if (box.GetCount() > 0)
            nStatus = std::max(nStatus, static_cast<int>(EXIT_PROBLEMS));
    }
    return nStatus;
}

int List(const std::string& strFile, std::ostream& out, std::ostream& err)
{
    CStreamMessageBox box(err, strFile);
    CZelDoc doc;
    if (!OpenDocument(doc, strFile, err))
        return EXIT_UNREADABLE;
    for (std::size_t i = 0; i < doc.GetEventList().size(); ++i)
        out << BuildEventLine(doc.GetEventList()[i], i + 1) << '\n';
    for (const std::string& strLine : BuildMonitorLines(doc))
        out << strLine << '\n';
    return EXIT_OK;
}

int New(const std::string& strFile, std::ostream& err)
{
    CStreamMessageBox box(err, strFile);
    CZelDoc doc;
    if (!doc.OnNewDocument())
        return EXIT_PROBLEMS;
    return doc.DoSave(strFile) ? EXIT_OK : EXIT_PROBLEMS;
}

int Resave(const std::string& strFile, std::ostream& err)
{
    CStreamMessageBox box(err, strFile);
    CZelDoc doc;
    if (!OpenDocument(doc, strFile, err))
        return EXIT_UNREADABLE;
    return doc.DoSave(doc.GetPathName()) ? EXIT_OK : EXIT_PROBLEMS;
}

int UsageError(const std::string& strProblem, std::ostream& err)
{
    err << "ncvedit: " << strProblem << '\n';
    PrintUsage(err);
    return EXIT_USAGE;
}
} // namespace

bool IsCommandLineMode(const std::vector<std::string>& args)
{
    return !args.empty() && !args[0].empty() && args[0][0] == '-';
}

void PrintUsage(std::ostream& stream)
{
    stream << "Usage: ncvedit [FILE]\n"
              "       ncvedit --check FILE...\n"
              "       ncvedit --list FILE\n"
              "       ncvedit --new FILE\n"
              "       ncvedit --resave FILE\n"
              "       ncvedit --help | --version\n"
              "\n"
              "  --check FILE...  report every problem the editor finds while opening each FILE;\n"
              "                   exit status 0 none, 1 some, 2 a FILE cannot be read\n"
              "  --list FILE      print the schedule window's lines and the monitors' states\n"
              "  --new FILE       write a new configuration with the editor's defaults to FILE\n"
              "  --resave FILE    open FILE and save it again, keeping a numbered backup\n"
              "  --help           show this text\n"
              "  --version        show the program's version\n";
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Ended by a signal, a save leaves no temporary file behind.
    EndOnSignalsCleanly();
    LoadBuiltInTables();
    if (args.empty())
        return UsageError("no option given", err);
    const std::string& strOption = args[0];
    std::vector<std::string> files(args.begin() + 1, args.end());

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
    if (strOption == "--check")
    {
        if (files.empty())
            return UsageError("--check needs at least one FILE", err);
        return Check(files, err);
    }
    if (strOption == "--list" || strOption == "--new" || strOption == "--resave")
    {
        if (files.size() != 1)
            return UsageError(strOption + " needs exactly one FILE", err);
        if (strOption == "--list")
            return List(files[0], out, err);
        if (strOption == "--new")
            return New(files[0], err);
        return Resave(files[0], err);
    }
    return UsageError("unknown option '" + strOption + "'", err);
}
