// Opening and saving configuration files of 100,000 and 1,000,000 events, of
// one 4 MB value, of one response table with an entry for every result and of
// 100,000 response tables, beside a plain loop that copies the same file line by line
// (the I/O limit of the machine). Prints the ratios the editor is held to.

#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"

#include <benchmark/benchmark.h>
#include "BenchStart.h"
#include "ChildProcess.h"
#include "RatioReport.h"
#include "TakingTurns.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr int SMALL_EVENTS = 100000;
constexpr int LARGE_EVENTS = 1000000;
// The filler piece in WriteLongValueFile is 32 characters, so 4,194,304 is reached after exactly
// 131,072 appends, with nothing over.
constexpr std::size_t LONG_VALUE_SIZE = 4 * 1024 * 1024;
constexpr int RESULT_COUNT = 65536;
constexpr int TABLE_COUNT = 100000;

// Set once in main, before the first path is built. The forked children that write the files
// inherit it, so they and the benchmarks agree on every path.
fs::path g_dir;
// The files written here have nothing to report; a save that fails says so itself.
CReportList g_reports;

// The count is part of the name, so the two sizes lie side by side: 100000 gives EVENTS100000.CFG.
std::string EventsFile(int nEvents)
{
    return (g_dir / ("EVENTS" + std::to_string(nEvents) + ".CFG")).string();
}

std::string LongValueFile()
{
    return (g_dir / "LONGVAL.CFG").string();
}

std::string ResponsesFile()
{
    return (g_dir / "RESULTS.CFG").string();
}

std::string TablesFile()
{
    return (g_dir / "TABLES.CFG").string();
}

// The copy lies beside its source, so it is written to the same folder and goes with it at the
// end. The loop and the save of one file write to the same copy, one after the other.
std::string CopyOf(const std::string& strPath)
{
    return strPath + ".out";
}

void WriteEventsFile(int nEvents)
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < nEvents; ++i)
    {
        // Events 0, 3, 6 and so on carry a USER field, and the number wraps at 97: event 99 gets
        // USER2. The file thus mixes events of two shapes instead of repeating one line.
        bool bWorkstation = i % 3 == 0;
        doc.AppendEvent(
            std::string(bWorkstation ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
            "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event number " + std::to_string(i) +
            ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" + std::to_string(i % 10) +
            ".TXT;TIME=12:" + std::to_string(i % 60) + ";TIMEDESC=Daily at 12:00.;");
    }
    doc.SetBackupDone(true);
    WriteConfigFile(doc, EventsFile(nEvents), g_reports);
}

void WriteLongValueFile()
{
    CZelDoc doc;
    doc.OnNewDocument();
    std::string strValue;
    // Reserved in full up front, so the appends below never move the 4 MB string.
    strValue.reserve(LONG_VALUE_SIZE);
    // The filler holds no semicolon, which ends a field in the string given to AppendEvent; one in
    // it would cut COMMAND short.
    while (strValue.size() < LONG_VALUE_SIZE)
        strValue += "scan all the volumes [weekly] # ";
    doc.AppendEvent("TITLE=Long;COMMAND=" + strValue + ";TIMEDESC=Daily at 12:00.;");
    doc.SetBackupDone(true);
    WriteConfigFile(doc, LongValueFile(), g_reports);
}

void WriteResponsesFile()
{
    CZelDoc doc;
    doc.OnNewDocument();
    // One table takes every entry, with R from 0 to 65535. WriteTablesFile has the opposite shape,
    // many tables of one entry each, so the two files load different parts of the lookup and the
    // output.
    CResponseTable& table = doc.CreateTable("ALLRESULTS");
    for (int i = 0; i < RESULT_COUNT; ++i)
        doc.AppendEntry(table, "ID=ALLRESULTS;R=" + std::to_string(i) + ";A=APPLOG+CONSOLE;M=[QUELLSCAN] Result " +
                                  std::to_string(i) + " of the scan;");
    doc.SetBackupDone(true);
    WriteConfigFile(doc, ResponsesFile(), g_reports);
}

void WriteTablesFile()
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < TABLE_COUNT; ++i)
        doc.AppendEntry(doc.CreateTable("TABLE" + std::to_string(i)), "ID=TABLE" + std::to_string(i) + ";R=0;A=APPLOG;M=[QUELLSCAN] Nothing found.;");
    doc.SetBackupDone(true);
    WriteConfigFile(doc, TablesFile(), g_reports);
}

// Peak memory above the baseline while the file is open, in bytes.
long PeakMemoryOfOpen(const std::string& strPath)
{
    // The order matters: free heap pages are given back, the peak is reset, the base is read, and
    // only then is the file opened. Without the trim, the open could reuse pages already counted
    // in the base and seem to need less memory than it does.
    return InChild([&] {
        ::malloc_trim(0);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the base is read.
        std::ofstream("/proc/self/clear_refs") << "5"; // peak back to the current size
        // The colon belongs to the key: StatusValue compares whole words of the status file.
        long nBase = StatusValue("VmRSS:");
        CZelDoc doc;
        doc.OnOpenDocument(strPath);
        // Read while doc is still alive. VmHWM is a high-water mark, so buffers the open used and
        // freed again count as well.
        return StatusValue("VmHWM:") - nBase;
    });
}

// The baseline of the Loop cases: it reads and writes every byte but parses nothing. Closing the
// output flushes it, so that cost is inside the measured time too.
void CopyLineByLine(const std::string& strFrom, const std::string& strTo)
{
    FILE* pIn = std::fopen(strFrom.c_str(), "rb");
    FILE* pOut = std::fopen(strTo.c_str(), "wb");
    // Starting from null and 0, getline allocates the buffer itself and grows it to the longest
    // line, about 4 MB for the long value. It is freed once, after the loop.
    char* pszLine = nullptr;
    std::size_t nSize = 0;
    ssize_t nLength;
    // The length includes the newline, so the copy is byte for byte the same; the end of the file
    // gives -1 and ends the loop.
    while ((nLength = ::getline(&pszLine, &nSize, pIn)) > 0)
        std::fwrite(pszLine, 1, static_cast<std::size_t>(nLength), pOut);
    std::free(pszLine);
    std::fclose(pIn);
    std::fclose(pOut);
}

// Each case runs once untimed first, so that every size starts warm: the file in
// the page cache and the heap grown.
void BM_Loop(benchmark::State& state, std::string strPath)
{
    CopyLineByLine(strPath, CopyOf(strPath));
    for (auto _ : state)
        CopyLineByLine(strPath, CopyOf(strPath));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(strPath)));
}

void BM_Open(benchmark::State& state, std::string strPath)
{
    {
        // The inner block frees this document before the timed loop, so that two of them are never
        // open together.
        CZelDoc warmUp;
        warmUp.OnOpenDocument(strPath);
    }
    for (auto _ : state)
    {
        // On the heap rather than a plain local, so that reset() can destroy it while the timer is
        // paused.
        auto pDoc = std::make_unique<CZelDoc>();
        pDoc->OnOpenDocument(strPath);
        benchmark::DoNotOptimize(pDoc->GetEventList().size());
        state.PauseTiming(); // closing is not opening
        pDoc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(strPath)));
}

// The document is opened once and saved again and again to the copy. The source stays as it was
// written, since the other cases read it and the byte count is taken from it.
void BM_Save(benchmark::State& state, std::string strPath)
{
    CZelDoc doc;
    doc.OnOpenDocument(strPath);
    doc.SetBackupDone(true); // one backup a document: none piles up here
    // The target exists before the first save, so that every save, the untimed one included,
    // replaces a file.
    fs::copy_file(strPath, CopyOf(strPath), fs::copy_options::overwrite_existing);
    WriteConfigFile(doc, CopyOf(strPath), g_reports);
    for (auto _ : state)
        if (!WriteConfigFile(doc, CopyOf(strPath), g_reports))
            state.SkipWithError("save failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(strPath)));
}

// One open into a new document, which is closed untimed: its seconds.
double TimedOpen(const std::string& strPath)
{
    // Made before the clock starts and freed after it stops, so the seconds cover the open alone.
    auto pDoc = std::make_unique<CZelDoc>();
    const double dSeconds = SecondsOf([&] {
        pDoc->OnOpenDocument(strPath);
        benchmark::DoNotOptimize(pDoc->GetEventList().size());
    });
    pDoc.reset();
    return dSeconds;
}

// The growth for ten times the events: each open (or save) of the large file
// beside one of the small file, in turns, so that both meet the machine's
// same moments.
void BM_OpenGrowth(benchmark::State& state, std::string strLarge, std::string strSmall)
{
    TimedOpen(strLarge);
    TimedOpen(strSmall);
    TakeTurns(state, "OpenGrowth", [&] { return TimedOpen(strLarge); }, [&] { return TimedOpen(strSmall); });
}

void BM_SaveGrowth(benchmark::State& state, std::string strLarge, std::string strSmall)
{
    CZelDoc large, small;
    // The pairs hold pointers, so the loop prepares the very documents and paths that the turns
    // below use, not copies.
    for (auto [pDoc, pPath] : {std::pair{&large, &strLarge}, std::pair{&small, &strSmall}})
    {
        pDoc->OnOpenDocument(*pPath);
        pDoc->SetBackupDone(true);
        fs::copy_file(*pPath, CopyOf(*pPath), fs::copy_options::overwrite_existing);
        WriteConfigFile(*pDoc, CopyOf(*pPath), g_reports);
    }
    auto save = [](CZelDoc& doc, const std::string& strPath) {
        bool bSaved = false;
        const double dSeconds = SecondsOf([&] { bSaved = WriteConfigFile(doc, CopyOf(strPath), g_reports); });
        // A failed save gives -1 instead of its seconds, so a quick failure does not pass for a
        // fast save.
        return bSaved ? dSeconds : -1.0;
    };
    TakeTurns(state, "SaveGrowth", [&] { return save(large, strLarge); }, [&] { return save(small, strSmall); });
}

} // namespace

int main(int argc, char** argv)
{
    // Must outlive everything that touches the files: its destructor removes the folder when main
    // returns. The children leave through _Exit, which runs no destructors, so they do not remove
    // it early.
    const CBenchStart start("bench");
    g_dir = start.Dir();
    // InChild waits for its child, so each file is complete before the next step, and the memory
    // of building a million events never enters this process.
    InChild([] { WriteEventsFile(SMALL_EVENTS); return 0L; });
    InChild([] { WriteEventsFile(LARGE_EVENTS); return 0L; });
    InChild([] { WriteLongValueFile(); return 0L; });
    InChild([] { WriteResponsesFile(); return 0L; });
    InChild([] { WriteTablesFile(); return 0L; });

    const std::string strSmall = EventsFile(SMALL_EVENTS);
    const std::string strLarge = EventsFile(LARGE_EVENTS);
    const std::string strLong = LongValueFile();
    const std::string strResponses = ResponsesFile();
    const std::string strTables = TablesFile();
    // Measured before any benchmark runs, while the process that the child is forked from is still
    // small.
    long nPeakSmall = PeakMemoryOfOpen(strSmall);
    long nPeakLong = PeakMemoryOfOpen(strLong);

    // Each file gets three cases named kind/name, such as Open/events1M. The ratios below look the
    // times up by these strings, so a name changed here must be changed there.
    for (const auto& [strName, strPath] : {std::pair{std::string("events100k"), strSmall},
                                           std::pair{std::string("events1M"), strLarge},
                                           std::pair{std::string("value4MB"), strLong},
                                           std::pair{std::string("results64k"), strResponses},
                                           std::pair{std::string("tables100k"), strTables}})
    {
        benchmark::RegisterBenchmark(("Loop/" + strName).c_str(), BM_Loop, strPath)->Unit(benchmark::kMillisecond)->MinTime(1.0);
        benchmark::RegisterBenchmark(("Open/" + strName).c_str(), BM_Open, strPath)->Unit(benchmark::kMillisecond)->MinTime(1.0);
        benchmark::RegisterBenchmark(("Save/" + strName).c_str(), BM_Save, strPath)->Unit(benchmark::kMillisecond)->MinTime(1.0);
    }
    benchmark::RegisterBenchmark("OpenGrowth", BM_OpenGrowth, strLarge, strSmall)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);
    benchmark::RegisterBenchmark("SaveGrowth", BM_SaveGrowth, strLarge, strSmall)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);
    benchmark::Initialize(&argc, argv);
    CCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto t = [&](const char* pszName) { return reporter.Time(pszName); };
    // Here a MB is 1,000,000 bytes, so the long value alone counts as 4.2.
    std::printf("\nRatios (files: %.1f MB, %.1f MB, %.1f MB)\n", fs::file_size(strSmall) / 1e6,
                fs::file_size(strLarge) / 1e6, fs::file_size(strLong) / 1e6);
    PrintRatio("open / loop, 100,000 events", t("Open/events100k") / t("Loop/events100k"), 3);
    PrintRatio("save / loop, 100,000 events", t("Save/events100k") / t("Loop/events100k"), 3);
    PrintRatio("open / loop, 1,000,000 events", t("Open/events1M") / t("Loop/events1M"), 3);
    PrintRatio("save / loop, 1,000,000 events", t("Save/events1M") / t("Loop/events1M"), 3);
    PrintRatio("open / loop, 4 MB value", t("Open/value4MB") / t("Loop/value4MB"), 3);
    PrintRatio("save / loop, 4 MB value", t("Save/value4MB") / t("Loop/value4MB"), 3);
    PrintRatio("open / loop, 65,536 response entries", t("Open/results64k") / t("Loop/results64k"), 3);
    PrintRatio("save / loop, 65,536 response entries", t("Save/results64k") / t("Loop/results64k"), 3);
    PrintRatio("open / loop, 100,000 response tables", t("Open/tables100k") / t("Loop/tables100k"), 3);
    PrintRatio("save / loop, 100,000 response tables", t("Save/tables100k") / t("Loop/tables100k"), 3);
    // Ten times the events should take about ten times as long, and quadratic work would take 100
    // times; 12 leaves a fifth for noise.
    PrintRatio("open time, 10x events", TakenTurns().Ratio("OpenGrowth"), 12);
    PrintRatio("save time, 10x events", TakenTurns().Ratio("SaveGrowth"), 12);
    // The peak is already net of the process's own base. With a limit of 4, a file of 10 MB may
    // take up to 40 MB to open.
    PrintRatio("peak memory open / file size, 100,000 events",
               static_cast<double>(nPeakSmall) / static_cast<double>(fs::file_size(strSmall)), 4);
    PrintRatio("peak memory open / file size, 4 MB value",
               static_cast<double>(nPeakLong) / static_cast<double>(fs::file_size(strLong)), 4);

    benchmark::Shutdown();
    return RatioExitStatus();
}
