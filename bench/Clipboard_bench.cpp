// Copy and Paste of 10,000 and 100,000 selected events in the schedule window,
// through a clipboard in memory and through the system clipboard (Qt,
// offscreen), beside reading the same events from a file into a window.
// Prints the ratios the editor is held to, each from the medians of runs made
// in turns with its baseline's.

#include "config/SectionReader.h"
#include "config/ConfigFile.h"
#include "config/ZelDoc.h"
#include "support/MemoryClipboard.h"
#include "platform/Control.h"
#include "qt/QtClipboard.h"
#include "res/ResourceIds.h"
#include "schedule/Status.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include "RatioReport.h"
#include "TakingTurns.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace
{
constexpr int FEW = 10000;
constexpr int MANY = 100000;

// A document shown in its schedule window.
struct SWindow
{
    explicit SWindow(int nEvents = 0)
    {
        doc.OnNewDocument();
        for (int i = 0; i < nEvents; ++i)
        {
            const bool bWorkstation = i % 3 == 0;
            doc.AppendEvent(std::string(bWorkstation ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
                            "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event (number) " + std::to_string(i) +
                            ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" + std::to_string(i % 10) + ".TXT;TIME=12:" +
                            std::to_string(i % 60) + ";TIMEDESC=Daily at 12:00.;" +
                            (i % 7 == 0 ? "STATUS=OFF;" : ""));
        }
        doc.AddView(&view);
        view.Create();
        view.OnInitialUpdate();
    }

    void Run(unsigned nID) { view.OnCmdMsg(nID, ECommand::Run, nullptr); }

    CZelDoc doc;
    CStatus view;
};

// A window of nEvents events, all selected, that copies them when asked.
class CCopier
{
public:
    explicit CCopier(int nEvents) : m_window(nEvents) { m_window.Run(ID_EDIT_SELECT_ALL); }
    void CopyUntimed() { m_window.Run(ID_EDIT_COPY); }
    // A copy timed as a user's copy again: the clipboard already holds the
    // same text (copied untimed), which the copy replaces.
    double Copy()
    {
        CopyUntimed();
        return SecondsOf([&] { m_window.Run(ID_EDIT_COPY); });
    }

private:
    SWindow m_window;
};

// Pastes into a new empty window (made and freed untimed) what the clipboard
// holds: its seconds, or -1 when the paste did not bring nEvents events.
double PasteInto(int nEvents)
{
    auto pTarget = std::make_unique<SWindow>();
    const double dSeconds = SecondsOf([&] { pTarget->Run(ID_EDIT_PASTE); });
    return pTarget->doc.GetEventList().size() == static_cast<std::size_t>(nEvents) ? dSeconds : -1;
}

// The same text as a file, read into a new window as opening does.
double ReadFile(const std::string& strPath, int nEvents)
{
    auto pTarget = std::make_unique<SWindow>();
    const double dSeconds = SecondsOf([&] {
        CConfigFile file(strPath);
        ReadSection(file, pTarget->doc, pTarget->doc.GetReportSink());
    });
    return pTarget->doc.GetEventList().size() == static_cast<std::size_t>(nEvents) ? dSeconds : -1;
}

// Copy of many events beside a copy of few, in turns.
void BM_CopyGrowth(benchmark::State& state, std::string strName, CClipboardService* pClipboard)
{
    CClipboardService* pPrevious = SetClipboardService(pClipboard);
    CCopier many(MANY), few(FEW);
    TakeTurns(state, strName, [&] { return many.Copy(); }, [&] { return few.Copy(); });
    SetClipboardService(pPrevious);
}

// Paste of many events beside a paste of few, in turns; each paste's text is
// copied untimed just before it.
void BM_PasteGrowth(benchmark::State& state, std::string strName, CClipboardService* pClipboard)
{
    CClipboardService* pPrevious = SetClipboardService(pClipboard);
    CCopier many(MANY), few(FEW);
    TakeTurns(
        state, strName,
        [&] {
            many.CopyUntimed();
            return PasteInto(MANY);
        },
        [&] {
            few.CopyUntimed();
            return PasteInto(FEW);
        });
    SetClipboardService(pPrevious);
}

// Paste, or copy, of many events beside reading the same text from a file.
void BM_PasteBesideFile(benchmark::State& state, std::string strName, CClipboardService* pClipboard,
                        std::string strPath)
{
    CClipboardService* pPrevious = SetClipboardService(pClipboard);
    CCopier(MANY).CopyUntimed();
    TakeTurns(state, strName, [&] { return PasteInto(MANY); }, [&] { return ReadFile(strPath, MANY); });
    SetClipboardService(pPrevious);
}

void BM_CopyBesideFile(benchmark::State& state, std::string strName, CClipboardService* pClipboard,
                       std::string strPath)
{
    CClipboardService* pPrevious = SetClipboardService(pClipboard);
    CCopier many(MANY);
    TakeTurns(state, strName, [&] { return many.Copy(); }, [&] { return ReadFile(strPath, MANY); });
    SetClipboardService(pPrevious);
}

std::string WriteClipboardFile(const fs::path& dir, int nEvents)
{
    CMemoryClipboard clipboard;
    SWindow source(nEvents);
    source.Run(ID_EDIT_SELECT_ALL);
    source.Run(ID_EDIT_COPY);
    const std::string strPath = (dir / ("EVENTS" + std::to_string(nEvents) + ".CFG")).string();
    std::ofstream(strPath, std::ios::binary) << clipboard.GetString();
    return strPath;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    char szDir[] = "/tmp/ncvedit-clipboard-bench-XXXXXX";
    if (!::mkdtemp(szDir))
        return 1;
    const fs::path dir(szDir);
    const std::string strMany = WriteClipboardFile(dir, MANY);

    CMemoryClipboard memory;
    CQtClipboard system;
    auto add = [](const std::string& strName, int nIterations, auto fn, auto... args) {
        benchmark::RegisterBenchmark(strName.c_str(), fn, strName, args...)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(nIterations);
    };
    add("CopyGrowth", 20, BM_CopyGrowth, &memory);
    add("PasteGrowth", 20, BM_PasteGrowth, &memory);
    add("SystemCopyGrowth", 20, BM_CopyGrowth, &system);
    add("SystemPasteGrowth", 20, BM_PasteGrowth, &system);
    add("PasteBesideFile", 20, BM_PasteBesideFile, &memory, strMany);
    add("SystemPasteBesideFile", 20, BM_PasteBesideFile, &system, strMany);
    add("SystemCopyBesideFile", 20, BM_CopyBesideFile, &system, strMany);
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(dir);

    // Each ratio from the medians of runs made in turns with its baseline's.
    const CTakenTurns& turns = TakenTurns();
    std::printf("\nRatios:\n");
    PrintRatio("copy of 10,000 events through the system clipboard, s",
               turns.Median(CTakenTurns::Beside("SystemCopyGrowth")), 1, true);
    PrintRatio("paste of 10,000 events through the system clipboard, s",
               turns.Median(CTakenTurns::Beside("SystemPasteGrowth")), 1, true);
    // Linear is about 10, quadratic 100; memory that a copy of 15 MB first
    // touches makes the larger one dearer per event.
    PrintRatio("copy 100,000 / copy 10,000", turns.Ratio("CopyGrowth"), 20);
    PrintRatio("paste 100,000 / paste 10,000", turns.Ratio("PasteGrowth"), 20);
    PrintRatio("system copy 100,000 / 10,000", turns.Ratio("SystemCopyGrowth"), 20);
    PrintRatio("system paste 100,000 / 10,000", turns.Ratio("SystemPasteGrowth"), 20);
    PrintRatio("paste / reading the same text from a file, 100,000", turns.Ratio("PasteBesideFile"), 1.5);
    // Through the system clipboard the text is converted once each way.
    PrintRatio("system paste / reading the same text from a file, 100,000", turns.Ratio("SystemPasteBesideFile"), 1.3);
    PrintRatio("system copy / reading the same text from a file, 100,000", turns.Ratio("SystemCopyBesideFile"), 1.3);
    return RatioExitStatus();
}
