// Comparing two configuration files of 100,000 events that differ in 100 of
// them, beside listing both (the baseline: reading each file once and printing
// its lines). Prints the ratio the comparison is held to.

#include "app/CommandLine.h"
#include "config/BuiltInTables.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"

#include <benchmark/benchmark.h>
#include "RatioReport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Writes two generated files into a fresh temporary directory, then times listing both against
// diffing them through the same in-process command-line call. Output goes to a stream that
// discards it, so producing the text is timed but showing it is not. The reporter keeps each
// benchmark's best time, and main divides the two into the ratio that decides the exit status.
constexpr int EVENTS = 100000;
// Must divide EVENTS evenly: 100000 / 100 gives a step of 1000, so events 0, 1000 up to 99000
// change, exactly 100. With 300 the step would round down to 333 and 301 would change.
constexpr int CHANGED_EVENTS = 100;

// Takes what it is given and keeps nothing: the terminal is not what is measured.
class CNullBuffer : public std::streambuf
{
protected:
    // Returning eof would set the stream's badbit, and later output would be skipped instead of
    // formatted.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Defined before g_null, which holds its address, so it is built first and destroyed last.
CNullBuffer g_nullBuffer;
std::ostream g_null(&g_nullBuffer);

// Event(3000, true) has USER=USER90, title number 3000, LOG0.TXT, /MUTANTS and TIME=12:0, the
// minute unpadded.
std::string Event(int i, bool bChanged)
{
    const bool bWorkstation = i % 3 == 0;
    return std::string(bWorkstation ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
           "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event number " + std::to_string(i % 50000) +
           ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" + std::to_string(i % 10) + ".TXT" + (bChanged ? " /MUTANTS" : "") +
           ";TIME=12:" + std::to_string(i % 60) + ";TIMEDESC=Daily at 12:00.;";
}

// Every thousandth event of the second file differs; the titles repeat twice.
void WriteFile(const std::string& strPath, bool bSecond)
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < EVENTS; ++i)
        doc.AppendEvent(Event(i, bSecond && i % (EVENTS / CHANGED_EVENTS) == 0));
    doc.SetBackupDone(true);
    CReportList reports;
    WriteConfigFile(doc, strPath, reports);
}

void BM_ListBoth(benchmark::State& state, std::string strA, std::string strB)
{
    for (auto _ : state)
    {
        RunCommandLine({"--list", strA}, g_null, g_null);
        RunCommandLine({"--list", strB}, g_null, g_null);
    }
}

void BM_Diff(benchmark::State& state, std::string strA, std::string strB)
{
    for (auto _ : state)
        if (RunCommandLine({"--diff", strA, strB}, g_null, g_null) != 1)
            state.SkipWithError("the files compare equal");
}
} // namespace

int main(int argc, char** argv)
{
    LoadBuiltInTables();
    // A writable array, because mkdtemp replaces the X's in place.
    char szDir[] = "/tmp/ncvedit-bench-XXXXXX";
    if (!::mkdtemp(szDir))
        return 1;
    const fs::path dir = szDir;
    const std::string strA = (dir / "A.CFG").string();
    const std::string strB = (dir / "B.CFG").string();
    WriteFile(strA, false);
    WriteFile(strB, true);

    // The reporter's lookups below must repeat these names exactly; an unknown name yields 0.0.
    benchmark::RegisterBenchmark("ListBoth/events100k", BM_ListBoth, strA, strB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    benchmark::RegisterBenchmark("Diff/events100k", BM_Diff, strA, strB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    benchmark::Initialize(&argc, argv);
    CCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRatios (files: %.1f MB each, %d events differ)\n", fs::file_size(strA) / 1e6, CHANGED_EVENTS);
    PrintRatio("diff / list of both, 100,000 events", reporter.Time("Diff/events100k") / reporter.Time("ListBoth/events100k"), 3);

    // With an error code, a failed removal neither throws nor alters the exit status.
    std::error_code ec;
    fs::remove_all(dir, ec);
    benchmark::Shutdown();
    return RatioExitStatus();
}
