// Copy and Paste of 10,000 and 100,000 selected events in the schedule window,
// through a clipboard in memory and through the system clipboard (Qt,
// offscreen), beside reading the same events from a file into a window.
// Prints the ratios the editor is held to.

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

void BM_Copy(benchmark::State& state, CClipboardService* pClipboard, int nEvents)
{
    CClipboardService* pPrevious = SetClipboardService(pClipboard);
    SWindow window(nEvents);
    window.Run(ID_EDIT_SELECT_ALL);
    for (auto _ : state)
        window.Run(ID_EDIT_COPY);
    SetClipboardService(pPrevious);
}

void BM_Paste(benchmark::State& state, CClipboardService* pClipboard, int nEvents)
{
    CClipboardService* pPrevious = SetClipboardService(pClipboard);
    {
        SWindow source(nEvents);
        source.Run(ID_EDIT_SELECT_ALL);
        source.Run(ID_EDIT_COPY);
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pTarget = std::make_unique<SWindow>();
        state.ResumeTiming();
        pTarget->Run(ID_EDIT_PASTE);
        state.PauseTiming();
        if (pTarget->doc.GetEventList().size() != static_cast<std::size_t>(nEvents))
            state.SkipWithError("the paste lost events");
        pTarget.reset();
        state.ResumeTiming();
    }
    SetClipboardService(pPrevious);
}

// The same text as a file, read into a window as opening does.
void BM_ReadFile(benchmark::State& state, const std::string& strPath, int nEvents)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pTarget = std::make_unique<SWindow>();
        state.ResumeTiming();
        CConfigFile file(strPath);
        ReadSection(file, pTarget->doc, pTarget->doc.GetReportSink());
        state.PauseTiming();
        if (pTarget->doc.GetEventList().size() != static_cast<std::size_t>(nEvents))
            state.SkipWithError("the file lost events");
        pTarget.reset();
        state.ResumeTiming();
    }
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
    const std::string strFew = WriteClipboardFile(dir, FEW);
    const std::string strMany = WriteClipboardFile(dir, MANY);

    CMemoryClipboard memory;
    CQtClipboard system;
    auto add = [](const std::string& strName, auto fn, auto... args) {
        benchmark::RegisterBenchmark(strName.c_str(), fn, args...)->Unit(benchmark::kMillisecond)->MinTime(1.0);
    };
    for (int nEvents : {FEW, MANY})
    {
        const std::string strCount = std::to_string(nEvents);
        add("Copy/" + strCount, BM_Copy, &memory, nEvents);
        add("Paste/" + strCount, BM_Paste, &memory, nEvents);
        add("SystemCopy/" + strCount, BM_Copy, &system, nEvents);
        add("SystemPaste/" + strCount, BM_Paste, &system, nEvents);
        add("ReadFile/" + strCount, BM_ReadFile, nEvents == FEW ? strFew : strMany, nEvents);
    }
    benchmark::Initialize(&argc, argv);
    CCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(dir);

    auto t = [&](const std::string& strName) { return reporter.Time(strName); };
    std::printf("\nRatios:\n");
    PrintRatio("copy of 10,000 events through the system clipboard, s", t("SystemCopy/10000") / 1000, 1, true);
    PrintRatio("paste of 10,000 events through the system clipboard, s", t("SystemPaste/10000") / 1000, 1, true);
    // Linear is about 10, quadratic 100; memory that a copy of 15 MB first
    // touches makes the larger one dearer per event.
    PrintRatio("copy 100,000 / copy 10,000", t("Copy/100000") / t("Copy/10000"), 20);
    PrintRatio("paste 100,000 / paste 10,000", t("Paste/100000") / t("Paste/10000"), 20);
    PrintRatio("system copy 100,000 / 10,000", t("SystemCopy/100000") / t("SystemCopy/10000"), 20);
    PrintRatio("system paste 100,000 / 10,000", t("SystemPaste/100000") / t("SystemPaste/10000"), 20);
    PrintRatio("paste / reading the same text from a file, 100,000", t("Paste/100000") / t("ReadFile/100000"), 1.5);
    // Through the system clipboard the text is converted once each way.
    PrintRatio("system paste / reading the same text from a file, 100,000",
               t("SystemPaste/100000") / t("ReadFile/100000"), 1.3);
    PrintRatio("system copy / reading the same text from a file, 100,000",
               t("SystemCopy/100000") / t("ReadFile/100000"), 1.3);
    return RatioExitStatus();
}
