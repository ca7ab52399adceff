// The program's command line as a script runs it, each run a whole process from
// spawn to exit, beside the plain programs it is held to, taking turns with
// them: --version beside a C program that prints one line; --resave, --list
// and --check of 10,000 to 1,000,000 events beside awk copying the same file
// line by line; --check of 100,000 response tables and of one table with
// 65,536 entries beside the same awk, and their growth for ten times the work;
// the peak memory of the largest runs beside the file's size. Prints the
// ratios the program is held to, each from the medians of runs made in turns
// with its baseline's.

#include "config/BuiltInTables.h"
#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"

#include <benchmark/benchmark.h>
#include "BenchStart.h"
#include "ChildProcess.h"
#include "RatioReport.h"
#include "TakingTurns.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace
{
fs::path g_dir;
CReportList g_reports;
std::map<std::string, long> g_peaks; // the largest peak of each benchmark, bytes

std::string EventsFile(int nEvents)
{
    return (g_dir / ("EVENTS" + std::to_string(nEvents) + ".CFG")).string();
}

std::string TablesFile(int nTables)
{
    return (g_dir / ("TABLES" + std::to_string(nTables) + ".CFG")).string();
}

std::string EntriesFile(int nEntries)
{
    return (g_dir / ("ENTRIES" + std::to_string(nEntries) + ".CFG")).string();
}

void Save(CZelDoc& doc, const std::string& strPath)
{
    doc.SetBackupDone(true);
    WriteConfigFile(doc, strPath, g_reports);
}

void WriteEventsFile(int nEvents)
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < nEvents; ++i)
        doc.AppendEvent(std::string(i % 3 == 0 ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
                        "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event number " + std::to_string(i) +
                        ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" + std::to_string(i % 10) + ".TXT;TIME=12:" +
                        std::to_string(i % 60) + ";TIMEDESC=Daily at 12:00.;");
    Save(doc, EventsFile(nEvents));
}

void WriteTablesFile(int nTables)
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < nTables; ++i)
        doc.AppendEntry(doc.CreateTable("TABLE" + std::to_string(i)),
                        "ID=TABLE" + std::to_string(i) + ";R=0;A=APPLOG;M=[QUELLSCAN] Nothing found.;");
    Save(doc, TablesFile(nTables));
}

void WriteEntriesFile(int nEntries)
{
    CZelDoc doc;
    doc.OnNewDocument();
    CResponseTable& table = doc.CreateTable("ALLRESULTS");
    for (int i = 0; i < nEntries; ++i)
        doc.AppendEntry(table, "ID=ALLRESULTS;R=" + std::to_string(i) + ";A=APPLOG+CONSOLE;M=[QUELLSCAN] Result " +
                                   std::to_string(i) + " of the scan;");
    Save(doc, EntriesFile(nEntries));
}

std::int64_t Now()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct SCommand
{
    std::vector<std::string> args; // args[0] is looked up in PATH
    std::string strOut = "/dev/null";
};

// Runs the command to its end: wall seconds, and its peak memory into nPeak.
// -1 when it could not run or failed.
double Run(const SCommand& command, long& nPeak)
{
    std::vector<char*> argv;
    std::vector<std::string> args = command.args;
    for (std::string& str : args)
        argv.push_back(str.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, command.strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::int64_t nStart = Now();
    pid_t pid = 0;
    const int nError = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (nError != 0)
        return -1;
    int nStatus = 0;
    rusage usage{};
    ::wait4(pid, &nStatus, 0, &usage);
    const double dSeconds = double(Now() - nStart) / 1e9;
    nPeak = usage.ru_maxrss * 1024L;
    // --check answers 1 for a file with problems; these files have none.
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 ? dSeconds : -1;
}

// The program's run beside its baseline's. fnBefore runs untimed before each
// run of the program (a --resave's backup removed, say).
void BM_Pair(benchmark::State& state, std::string strName, SCommand command, SCommand baseline,
             void (*fnBefore)(const SCommand&))
{
    long& nMaxPeak = g_peaks[strName];
    TakeTurns(
        state, strName,
        [&] {
            if (fnBefore)
                fnBefore(command);
            long nPeak = 0;
            const double dSeconds = Run(command, nPeak);
            nMaxPeak = std::max(nMaxPeak, nPeak);
            return dSeconds;
        },
        [&] {
            long nPeak = 0;
            return Run(baseline, nPeak);
        });
}

// Each --resave keeps the old version once: the name is made free for the next run.
void RemoveBackup(const SCommand& command)
{
    fs::path path = command.args.back();
    std::error_code ec;
    fs::remove(path.replace_extension(".001"), ec);
}

std::string Awk()
{
    return "awk";
}

std::string Program()
{
    return NCV_PROGRAM;
}
} // namespace

int main(int argc, char** argv)
{
    const CBenchStart start("process-bench");
    g_dir = start.Dir();
    const std::vector<int> eventCounts{10000, 100000, 1000000};
    // Written by a child: a process's peak memory counts the memory of the
    // process it was started from, which is this one, and that stays small.
    const long nWritten = InChild([&] {
        for (int n : eventCounts)
            WriteEventsFile(n);
        for (int n : {10000, 100000})
            WriteTablesFile(n);
        for (int n : {6554, 65536})
            WriteEntriesFile(n);
        return 0L;
    });
    if (nWritten != 0)
        return 1;

    auto add = [](const std::string& strName, SCommand command, SCommand baseline, int nIterations,
                  void (*fnBefore)(const SCommand&) = nullptr) {
        benchmark::RegisterBenchmark(strName.c_str(), BM_Pair, strName, command, baseline, fnBefore)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(nIterations);
    };
    // Twice each: a busy stretch of the machine then weighs on fewer of the runs.
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        add("Version", {{Program(), "--version"}}, {{NCV_PRINT_ONE_LINE}}, 100);
        for (int n : eventCounts)
        {
            const std::string strFile = EventsFile(n);
            const std::string strCount = std::to_string(n);
            const int nIterations = n >= 1000000 ? 5 : n >= 100000 ? 8 : 30;
            const SCommand awk{{Awk(), "{print}", strFile}};
            add("Resave/" + strCount, {{Program(), "--resave", strFile}}, {{Awk(), "{print}", strFile}, strFile + ".awk"},
                nIterations, RemoveBackup);
            add("List/" + strCount, {{Program(), "--list", strFile}}, awk, nIterations);
            add("Check/" + strCount, {{Program(), "--check", strFile}}, awk, nIterations);
        }
        add("CheckTables/100000", {{Program(), "--check", TablesFile(100000)}}, {{Awk(), "{print}", TablesFile(100000)}},
            10);
        add("CheckEntries/65536", {{Program(), "--check", EntriesFile(65536)}}, {{Awk(), "{print}", EntriesFile(65536)}},
            10);
        // The growth for ten times the work: the larger run beside the smaller.
        add("TablesGrowth", {{Program(), "--check", TablesFile(100000)}}, {{Program(), "--check", TablesFile(10000)}}, 10);
        add("EntriesGrowth", {{Program(), "--check", EntriesFile(65536)}}, {{Program(), "--check", EntriesFile(6554)}},
            10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The program's median run beside its baseline's, both from the same turns.
    auto ratio = [&](const std::string& strName) { return TakenTurns().Ratio(strName); };
    auto peak = [&](const std::string& strName) { return g_peaks[strName]; };
    std::printf("\nRatios (files of 10,000 to 1,000,000 events: %.1f to %.1f MB)\n",
                fs::file_size(EventsFile(10000)) / 1e6, fs::file_size(EventsFile(1000000)) / 1e6);
    PrintRatio("--version / a C program printing one line", ratio("Version"), 1.5);
    for (int n : eventCounts)
    {
        const std::string strCount = std::to_string(n);
        PrintRatio(("--resave / awk copying the file, " + strCount + " events").c_str(),
                   ratio("Resave/" + strCount), 1.5);
    }
    for (int n : eventCounts)
    {
        const std::string strCount = std::to_string(n);
        const double dLimit = n >= 100000 ? 1.2 : 2.0; // a small file is mostly the start
        PrintRatio(("--list / awk, " + strCount + " events").c_str(), ratio("List/" + strCount), dLimit);
        PrintRatio(("--check / awk, " + strCount + " events").c_str(), ratio("Check/" + strCount), dLimit);
    }
    PrintRatio("--check / awk, 100,000 response tables", ratio("CheckTables/100000"), 2);
    PrintRatio("--check / awk, one table of 65,536 entries", ratio("CheckEntries/65536"), 2);
    PrintRatio("--check time, 10x the tables", ratio("TablesGrowth"), 11);
    PrintRatio("--check time, 10x the entries of one table", ratio("EntriesGrowth"), 11);
    // Above what the program needs for no file at all (its code and libraries).
    const double dBase = static_cast<double>(peak("Version"));
    const double dSize = static_cast<double>(fs::file_size(EventsFile(1000000)));
    PrintRatio("peak memory of --resave above --version's / file size, 1M",
               (static_cast<double>(peak("Resave/1000000")) - dBase) / dSize, 1.2);
    PrintRatio("peak memory of --check above --version's / file size, 1M",
               (static_cast<double>(peak("Check/1000000")) - dBase) / dSize, 1.2);
    return RatioExitStatus();
}
