// The command line's modes on large files: comparing two configuration files
// of 100,000 events that differ in 100 of them, beside listing both (reading
// each file once and printing its lines); and the JSON listing of 100,000 and
// of 1,000,000 events beside the plain listing, in time and in peak memory.
// Prints the ratios they are held to, each from the medians of runs made in
// turns with its baseline's.

#include "app/CommandLine.h"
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
#include <malloc.h>
#include <ostream>
#include <streambuf>
#include <string>

namespace fs = std::filesystem;

namespace
{
constexpr int EVENTS = 100000;
constexpr int LARGE_EVENTS = 1000000;
constexpr int CHANGED_EVENTS = 100;

// Takes what it is given and keeps nothing: the terminal is not what is measured.
class CNullBuffer : public std::streambuf
{
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

CNullBuffer g_nullBuffer;
std::ostream g_null(&g_nullBuffer);

std::string Event(int i, bool bChanged)
{
    const bool bWorkstation = i % 3 == 0;
    return std::string(bWorkstation ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
           "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event number " + std::to_string(i % 50000) +
           ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" + std::to_string(i % 10) + ".TXT" + (bChanged ? " /MUTANTS" : "") +
           ";TIME=12:" + std::to_string(i % 60) + ";TIMEDESC=Daily at 12:00.;";
}

// Every thousandth event of the second file differs; the titles repeat twice.
void WriteFile(const std::string& strPath, bool bSecond, int nEvents = EVENTS)
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < nEvents; ++i)
        doc.AppendEvent(Event(i, bSecond && i % (EVENTS / CHANGED_EVENTS) == 0));
    doc.SetBackupDone(true);
    CReportList reports;
    WriteConfigFile(doc, strPath, reports);
}

// One run of the command line: its seconds, or -1 when it did not answer nStatus.
double TimedRun(const std::vector<std::string>& args, int nStatus = 0)
{
    int nAnswer = 0;
    const double dSeconds = SecondsOf([&] { nAnswer = RunCommandLine(args, g_null, g_null); });
    return nAnswer == nStatus ? dSeconds : -1;
}

// One mode beside another, in turns.
void BM_Beside(benchmark::State& state, std::string strName, std::vector<std::string> args,
               std::vector<std::string> baseline)
{
    RunCommandLine(args, g_null, g_null); // untimed, so that both start warm
    RunCommandLine(baseline, g_null, g_null);
    TakeTurns(state, strName, [&] { return TimedRun(args, strName.starts_with("Diff") ? 1 : 0); },
              [&] { return TimedRun(baseline); });
}

// --diff of two files beside --list of each.
void BM_DiffBesideLists(benchmark::State& state, std::string strA, std::string strB)
{
    RunCommandLine({"--diff", strA, strB}, g_null, g_null); // untimed, so that both start warm
    TakeTurns(
        state, "Diff/events100k", [&] { return TimedRun({"--diff", strA, strB}, 1); },
        [&] {
            const double dA = TimedRun({"--list", strA});
            const double dB = TimedRun({"--list", strB});
            return dA < 0 || dB < 0 ? -1 : dA + dB;
        });
}

// Peak memory of the mode above what the process held before, in bytes.
long PeakMemoryOf(const std::vector<std::string>& args)
{
    return InChild([&] {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // peak back to the current size
        long nBase = StatusValue("VmRSS:");
        RunCommandLine(args, g_null, g_null);
        return StatusValue("VmHWM:") - nBase;
    });
}

} // namespace

int main(int argc, char** argv)
{
    const CBenchStart start("bench");
    const fs::path& dir = start.Dir();
    const std::string strA = (dir / "A.CFG").string();
    const std::string strB = (dir / "B.CFG").string();
    const std::string strLarge = (dir / "LARGE.CFG").string();
    InChild([&] { WriteFile(strA, false); return 0L; });
    InChild([&] { WriteFile(strB, true); return 0L; });
    InChild([&] { WriteFile(strLarge, false, LARGE_EVENTS); return 0L; });
    const long nPeakList = PeakMemoryOf({"--list", strLarge});
    const long nPeakJson = PeakMemoryOf({"--list", "--json", strLarge});

    benchmark::RegisterBenchmark("Diff/events100k", BM_DiffBesideLists, strA, strB)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
    for (const auto& [strName, strPath] : {std::pair{std::string("events100k"), strA},
                                           std::pair{std::string("events1M"), strLarge}})
    {
        const std::string strTurns = "ListJson/" + strName;
        benchmark::RegisterBenchmark(strTurns.c_str(), BM_Beside, strTurns,
                                     std::vector<std::string>{"--list", "--json", strPath},
                                     std::vector<std::string>{"--list", strPath})
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(strName == "events1M" ? 4 : 15);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRatios (files: %.1f MB each, %d events differ)\n", fs::file_size(strA) / 1e6, CHANGED_EVENTS);
    // Each ratio from the medians of runs made in turns with its baseline's.
    const CTakenTurns& turns = TakenTurns();
    PrintRatio("diff / list of both, 100,000 events", turns.Ratio("Diff/events100k"), 3);
    PrintRatio("list --json / list, 100,000 events", turns.Ratio("ListJson/events100k"), 10);
    PrintRatio("list --json / list, 1,000,000 events", turns.Ratio("ListJson/events1M"), 10);
    std::printf("  peak memory, 1,000,000 events: --list %.1f MB, --list --json %.1f MB\n", nPeakList / 1e6,
                nPeakJson / 1e6);
    PrintRatio("peak memory list --json / list, 1,000,000 events",
               static_cast<double>(nPeakJson) / static_cast<double>(nPeakList), 1.1);

    benchmark::Shutdown();
    return RatioExitStatus();
}
