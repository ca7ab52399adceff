#pragma once
// What every benchmark program prints at its end: the best time of each
// benchmark, and the ratios the editor is held to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's best time (a name measured more than once keeps its fastest run).
class CCollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            auto [it, bNew] = m_times.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            if (!bNew)
                it->second = std::min(it->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& strName) const
    {
        auto it = m_times.find(strName);
        return it == m_times.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_times;
};

// How many ratios printed so far were over their limits.
inline int& RatiosOver()
{
    static int s_nOver = 0;
    return s_nOver;
}

// One line: the ratio, its limit and whether it is kept. bStrict: the ratio must stay below.
// A ratio that cannot be computed (a benchmark did not run) counts as over.
inline void PrintRatio(const char* pszWhat, double dRatio, double dLimit, bool bStrict = false)
{
    const bool bOk = bStrict ? dRatio < dLimit : dRatio <= dLimit;
    if (!bOk)
        ++RatiosOver();
    std::printf("  %-58s %6.2f  (limit %s%.1f)  %s\n", pszWhat, dRatio, bStrict ? "<" : "", dLimit,
                bOk ? "ok" : "OVER");
}

// One line for a ratio shown for information only, held to no limit.
inline void PrintInfoRatio(const char* pszWhat, double dRatio)
{
    std::printf("  %-58s %6.2f  (for information)\n", pszWhat, dRatio);
}

// The benchmark program's exit status: 1 when any ratio was over its limit.
inline int RatioExitStatus()
{
    if (RatiosOver() > 0)
        std::printf("%d ratio(s) over the limit\n", RatiosOver());
    return RatiosOver() > 0 ? 1 : 0;
}
