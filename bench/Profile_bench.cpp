// Opening a file and pressing OK in the server scanner dialog, with an empty
// profile and with one of a megabyte: the profile is read once per run and
// written once per OK, so its size must hardly count.
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "platform/Dialog.h"
#include "platform/ProfileFile.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"
#include "res/ResourceIds.h"
#include "scanners/ServerScanDlg.h"

#include "BenchStart.h"
#include "RatioReport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
fs::path g_dir;

std::string ConfigPath()
{
    return (g_dir / "SERVER1.CFG").string();
}

void WriteBytes(const fs::path& path, const std::string& strBytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << strBytes;
}

// The configuration and the profiles the benchmarks open, in g_dir.
void WriteFiles()
{
    std::string strConfig = "[CORVANE]\r\n";
    for (int i = 0; i < 50; ++i)
        strConfig += "EVENT(TITLE=Scan " + std::to_string(i) + ";COMMAND=NQUELLSC SYS: /REPORT=SCAN.RPT;TIME=12:0)\r\n";
    WriteBytes(ConfigPath(), strConfig);
    WriteBytes(g_dir / "empty.ini", "");
    // A megabyte of other programs' sections, the pick lists somewhere in between.
    std::string strBig;
    for (int i = 0; strBig.size() < 512 * 1024; ++i)
        strBig += "[Section" + std::to_string(i) + "]\nKEY1=value of key one\nKEY2=value of key two\n";
    strBig += "[NQSReportNames]\nCOMMAND1=SCAN.RPT\nCOMMAND2=OLD.RPT\n";
    for (int i = 0; strBig.size() < 1024 * 1024; ++i)
        strBig += "[Later" + std::to_string(i) + "]\nKEY1=value of key one\nKEY2=value of key two\n";
    WriteBytes(g_dir / "big.ini", strBig);
}

void OpenAndScannerOk(benchmark::State& state, const char* pszProfile)
{
    ::setenv("NCVEDIT_PROFILE", (g_dir / pszProfile).c_str(), 1);
    CScriptedMessageBox boxes;
    CTestModalRunner runner;
    for (auto _ : state)
    {
        CReportList sink;
        CZelDoc doc;
        doc.SetReportSink(&sink);
        doc.OnOpenDocument(ConfigPath());
        CServerScanDlg dlg;
        dlg.m_strCommand = "NQUELLSC SYS: /REPORT=SCAN.RPT";
        runner.Expect<CServerScanDlg>(IDD_SERVER_SCAN, [&](CServerScanDlg& scan) {
            boxes.Answer(IDOK);
            scan.Click(IDOK);
        });
        benchmark::DoNotOptimize(dlg.DoModal());
        boxes.m_boxes.clear();
    }
}

void OpenAndScannerOkEmptyProfile(benchmark::State& state)
{
    OpenAndScannerOk(state, "empty.ini");
}
BENCHMARK(OpenAndScannerOkEmptyProfile)->Unit(benchmark::kMicrosecond);

void OpenAndScannerOkMegabyteProfile(benchmark::State& state)
{
    OpenAndScannerOk(state, "big.ini");
}
BENCHMARK(OpenAndScannerOkMegabyteProfile)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    const CBenchStart start("profile-bench");
    g_dir = start.Dir();
    WriteFiles();
    benchmark::Initialize(&argc, argv);
    CCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto t = [&](const char* pszName) { return reporter.Time(pszName); };
    std::printf("\nRatios\n");
    PrintRatio("open and server scanner OK: 1 MB profile / empty profile",
               t("OpenAndScannerOkMegabyteProfile") / t("OpenAndScannerOkEmptyProfile"), 1.2);
    return RatioExitStatus();
}
