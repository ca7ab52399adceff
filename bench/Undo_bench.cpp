// Undo of single-event edits in a document of 100,000 events: 1,000 edits, then
// 1,000 Undos, beside the edits themselves (the baseline of the same run), and
// the memory the history takes beside the document's. Prints the ratios the
// editor is held to.

#include "config/ConfigWriter.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "res/StringIds.h"

#include <benchmark/benchmark.h>
#include "BenchStart.h"
#include "RatioReport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr int EVENTS = 100000;
constexpr int EDITS = 1000;

CReportList g_reports;

std::string EventText(int i)
{
    return std::string(i % 3 == 0 ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
           "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event number " + std::to_string(i) +
           ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" + std::to_string(i % 10) + ".TXT;TIME=12:" +
           std::to_string(i % 60) + ";TIMEDESC=Daily at 12:00.;";
}

void WriteEventsFile(const std::string& strPath)
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < EVENTS; ++i)
        doc.AppendEvent(EventText(i));
    doc.SetBackupDone(true);
    WriteConfigFile(doc, strPath, g_reports);
}

// Spread over the whole list, front, middle and back alike.
std::size_t Position(int nEdit, std::size_t nCount)
{
    return static_cast<std::size_t>(nEdit) * 7919u % nCount;
}

// One Schedule Event OK: the event's body rewritten, as one step.
void ReplaceOne(CZelDoc& doc, int nEdit)
{
    const std::size_t nEvent = Position(nEdit, doc.GetEventList().size());
    std::string strEvent = doc.GetEventList()[nEvent];
    strEvent.replace(strEvent.rfind("TIME=12:"), 8, "TIME=13:");
    CZelDoc::CUserStep step(doc, IDS_STEP_SCHEDULE_EVENT);
    doc.ReplaceEvent(nEvent, std::move(strEvent));
}

// One Delete of a single event, as one step.
void RemoveOne(CZelDoc& doc, int nEdit)
{
    CZelDoc::CUserStep step(doc, IDS_STEP_DELETE);
    doc.RemoveEvents({Position(nEdit, doc.GetEventList().size())});
}

std::unique_ptr<CZelDoc> Open(const std::string& strPath)
{
    auto pDoc = std::make_unique<CZelDoc>();
    pDoc->SetReportSink(&g_reports);
    pDoc->OnOpenDocument(strPath);
    return pDoc;
}

// The steps undone last are dropped by the next edit; that is done here,
// outside the timing, so that each round times only its own work.
void DropRedo(CZelDoc& doc)
{
    ReplaceOne(doc, 0);
    doc.Undo();
}

using FEdit = void (*)(CZelDoc&, int);

// Times the 1,000 edits of each round; the Undos that bring the document back run untimed.
void BM_Edit(benchmark::State& state, std::string strPath, FEdit fnEdit)
{
    auto pDoc = Open(strPath);
    for (auto _ : state)
    {
        auto tStart = std::chrono::steady_clock::now();
        for (int n = 0; n < EDITS; ++n)
            fnEdit(*pDoc, n);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count());
        while (pDoc->CanUndo())
            pDoc->Undo();
        DropRedo(*pDoc);
    }
}

// Times the 1,000 Undos of each round; the edits before them run untimed.
void BM_Undo(benchmark::State& state, std::string strPath, FEdit fnEdit)
{
    auto pDoc = Open(strPath);
    for (auto _ : state)
    {
        for (int n = 0; n < EDITS; ++n)
            fnEdit(*pDoc, n);
        auto tStart = std::chrono::steady_clock::now();
        for (int n = 0; n < EDITS; ++n)
            benchmark::DoNotOptimize(pDoc->Undo());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count());
        DropRedo(*pDoc);
    }
}

std::size_t BytesInUse()
{
    ::malloc_trim(0);
    return mallinfo2().uordblks;
}

struct SMemory
{
    double dAfterEdits; // (document + history) / document
    double dAfterUndos;
};

SMemory MemoryOfHistory(const std::string& strPath, FEdit fnEdit)
{
    const std::size_t nBase = BytesInUse();
    auto pDoc = Open(strPath);
    const double dDocument = static_cast<double>(BytesInUse() - nBase);
    for (int n = 0; n < EDITS; ++n)
        fnEdit(*pDoc, n);
    const double dEdited = static_cast<double>(BytesInUse() - nBase);
    while (pDoc->CanUndo())
        pDoc->Undo();
    const double dUndone = static_cast<double>(BytesInUse() - nBase);
    return {dEdited / dDocument, dUndone / dDocument};
}
} // namespace

int main(int argc, char** argv)
{
    const CBenchStart start("bench");
    const std::string strPath = (start.Dir() / "EVENTS.CFG").string();
    WriteEventsFile(strPath);

    const SMemory replaceMemory = MemoryOfHistory(strPath, ReplaceOne);
    const SMemory removeMemory = MemoryOfHistory(strPath, RemoveOne);

    // A round of deletes takes a third of a second: more time gives it more rounds to average.
    for (auto [pszName, fnEdit, dMinTime] :
         {std::tuple{"Replace", &ReplaceOne, 1.0}, std::tuple{"Remove", &RemoveOne, 4.0}})
    {
        benchmark::RegisterBenchmark((std::string("Edit/") + pszName).c_str(), BM_Edit, strPath, fnEdit)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(dMinTime);
        benchmark::RegisterBenchmark((std::string("Undo/") + pszName).c_str(), BM_Undo, strPath, fnEdit)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(dMinTime);
    }
    benchmark::Initialize(&argc, argv);
    CCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto t = [&](const char* pszName) { return reporter.Time(pszName); };
    std::printf("\nRatios (%d events, %d edits and %d Undos)\n", EVENTS, EDITS, EDITS);
    PrintRatio("undo / edit, one event replaced (Schedule Event OK)", t("Undo/Replace") / t("Edit/Replace"), 1.5);
    PrintRatio("undo / edit, one event deleted", t("Undo/Remove") / t("Edit/Remove"), 1.5);
    PrintRatio("memory with history / document, after the replacements", replaceMemory.dAfterEdits, 1.2);
    PrintRatio("memory with history / document, after their Undos", replaceMemory.dAfterUndos, 1.2);
    PrintRatio("memory with history / document, after the deletes", removeMemory.dAfterEdits, 1.2);
    PrintRatio("memory with history / document, after their Undos", removeMemory.dAfterUndos, 1.2);

    benchmark::Shutdown();
    return RatioExitStatus();
}
