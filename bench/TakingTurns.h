#pragma once
// Runs timed in turns with the runs they are held to. The machine here changes
// speed from one moment to the next: two series measured one after the other
// can each meet another speed, and a series' mean follows its every slow run.
// So each turn times one run of each side, in an order that changes from turn
// to turn, and a ratio comes from the medians of all the runs of its two sides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

// The seconds fnRun takes.
template <typename Run>
double SecondsOf(Run&& fnRun)
{
    const auto start = std::chrono::steady_clock::now();
    fnRun();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class CTakenTurns
{
public:
    // The seconds of every run of a side, by its name.
    std::vector<double>& Runs(const std::string& strName) { return m_runs[strName]; }
    static std::string Beside(const std::string& strName) { return strName + " beside"; }

    double Median(const std::string& strName) const
    {
        auto it = m_runs.find(strName);
        if (it == m_runs.end() || it->second.empty())
            return 0.0;
        std::vector<double> runs = it->second;
        std::sort(runs.begin(), runs.end());
        const std::size_t n = runs.size();
        return n % 2 == 1 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
    }
    // The median run of strName beside the median run of what it was timed beside.
    double Ratio(const std::string& strName) const { return Median(strName) / Median(Beside(strName)); }

private:
    std::map<std::string, std::vector<double>> m_runs;
};

inline CTakenTurns& TakenTurns()
{
    static CTakenTurns s_turns;
    return s_turns;
}

// The benchmark's loop: each iteration runs fnRun and fnBaseline, each of which
// times its own run and returns its seconds (negative: it failed), and files
// both under strName; the time shown is fnRun's, with the baseline's beside it.
template <typename Run, typename Baseline>
void TakeTurns(benchmark::State& state, const std::string& strName, Run&& fnRun, Baseline&& fnBaseline)
{
    std::vector<double>& runs = TakenTurns().Runs(strName);
    std::vector<double>& baselineRuns = TakenTurns().Runs(CTakenTurns::Beside(strName));
    double dBaselineTotal = 0.0;
    bool bRunFirst = runs.size() % 2 == 0;
    for (auto _ : state)
    {
        double dRun = -1;
        double dBaseline = -1;
        for (const bool bRun : {bRunFirst, !bRunFirst})
            (bRun ? dRun : dBaseline) = bRun ? fnRun() : fnBaseline();
        bRunFirst = !bRunFirst;
        if (dRun < 0 || dBaseline < 0)
        {
            state.SkipWithError(dRun < 0 ? "the run failed" : "the baseline failed");
            return;
        }
        runs.push_back(dRun);
        baselineRuns.push_back(dBaseline);
        dBaselineTotal += dBaseline;
        state.SetIterationTime(dRun);
    }
    state.counters["baseline_ms"] = benchmark::Counter(dBaselineTotal * 1e3, benchmark::Counter::kAvgIterations);
}
