// The editor's window beside plain baselines: start-up against a program that
// shows one empty main window, opening 100,000 events until the list is painted
// against opening them into a document alone, deleting half of them against one
// refresh of the list, opening one event with a 50 MB title until its line is
// painted against listing the file on the command line. Prints the ratios the
// editor is held to; but for the delete, each run is timed in turns with a run
// of its baseline and the ratio is that of their medians.

#include "EditorWindow.h"
#include "app/CommandLine.h"
#include "app/ZelApp.h"
#include "config/BuiltInTables.h"
#include "config/ConfigWriter.h"
#include "config/ZelDoc.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "support/ScriptedMessageBox.h"
#include "platform/WindowModel.h"
#include "qt/MainWindow.h"
#include "qt/MdiChild.h"
#include "qt/QtWindowWidget.h"
#include "res/ResourceIds.h"
#include "schedule/Status.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QPointer>
#include <benchmark/benchmark.h>
#include "RatioReport.h"
#include "TakingTurns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
constexpr int EVENTS = 100000;
fs::path g_dir;

std::string EventsFile()
{
    return (g_dir / "EVENTS.CFG").string();
}

constexpr std::size_t HUGE_TITLE = 50'000'000;

std::string HugeTitleFile()
{
    return (g_dir / "HUGETITL.CFG").string();
}

void WriteHugeTitleFile()
{
    CZelDoc doc;
    doc.OnNewDocument();
    std::string strTitle;
    strTitle.reserve(HUGE_TITLE);
    while (strTitle.size() < HUGE_TITLE)
        strTitle += "Scan of every volume, ";
    doc.AppendEvent("TITLE=" + strTitle + ";COMMAND=NQUELLSC SYS:;TIME=12:00;TIMEDESC=Daily at 12:00.;");
    doc.SetBackupDone(true);
    doc.OnSaveDocument(HugeTitleFile());
}

void WriteEventsFile()
{
    CZelDoc doc;
    doc.OnNewDocument();
    for (int i = 0; i < EVENTS; ++i)
        doc.AppendEvent(std::string(i % 3 == 0 ? "USER=USER" + std::to_string(i % 97) + ";" : "") +
                                  "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Event number " +
                                  std::to_string(i) + ";COMMAND=NQUELLSC SYS: /LOG=SYS:LOG" +
                                  std::to_string(i % 10) + ".TXT;TIME=12:00;TIMEDESC=Daily at 12:00.;");
    doc.SetBackupDone(true);
    doc.OnSaveDocument(EventsFile());
}

// Waits until the widget has painted itself after the call began.
class CPaintWatch : public QObject
{
public:
    explicit CPaintWatch(QWidget* pWidget) : m_pWidget(pWidget) { pWidget->installEventFilter(this); }
    ~CPaintWatch() override
    {
        if (m_pWidget)
            m_pWidget->removeEventFilter(this);
    }
    void Wait()
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_bPainted && timer.elapsed() < 10000)
            QApplication::processEvents();
        if (!m_bPainted)
            std::fprintf(stderr, "no paint within 10 s\n");
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pObject == m_pWidget && pEvent->type() == QEvent::Paint)
            m_bPainted = true;
        return false;
    }

private:
    QPointer<QWidget> m_pWidget;
    bool m_bPainted = false;
};

QListView* ActiveList(CQtMainWindow& window)
{
    CMDIChildWnd* pChild = window.GetFrame().GetActiveChild();
    CQtMdiChild* pSubWindow = pChild ? window.FindSubWindow(*pChild) : nullptr;
    return pSubWindow ? qobject_cast<QListView*>(pSubWindow->GetViewWidget()->GetControlWidget(IDC_SCHEDULE_LIST))
                      : nullptr;
}

// The editor without a document, its window ready.
struct SEditor
{
    SEditor()
    {
        app.SetArguments({});
        app.InitInstance();
        pWindow = std::make_unique<CQtMainWindow>(app, *app.GetMainWnd());
        pWindow->show();
        CPaintWatch(pWindow.get()).Wait();
    }
    ~SEditor()
    {
        CloseAll();
        pWindow.reset();
        app.ExitInstance();
        QApplication::processEvents();
    }
    // Closes every document and lets the frame's idle step and the deferred
    // deletions free the closed windows, as the event loop does after a
    // close, so that none of it is timed in the next case.
    void CloseAll() { Settle([this] { app.CloseAllDocuments(); }); }
    template <typename Fn>
    void Settle(Fn fnClose)
    {
        fnClose();
        pWindow->RunIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // Opens the file and waits until its list has painted.
    void Open(const std::string& strPath = EventsFile())
    {
        app.OpenDocumentFile(strPath);
        QListView* pList = ActiveList(*pWindow);
        if (!pList)
            return;
        CPaintWatch(pList->viewport()).Wait();
    }
    // The seconds of an open until the list is painted; the close after it is untimed.
    double TimedOpen(const std::string& strPath)
    {
        const double dSeconds = SecondsOf([&] { Open(strPath); });
        CloseAll();
        return dSeconds;
    }

    CZelApp app;
    std::unique_ptr<CQtMainWindow> pWindow;
};

// Start-up is measured as a whole process, as a user sees it: from spawning
// the program until its main window first paints (the child reports the moment).
std::string g_strSelf;

std::int64_t Now()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Reports the paint moment on stdout and leaves without tearing anything down.
[[noreturn]] void ReportPaintAndExit()
{
    std::printf("%lld\n", static_cast<long long>(Now()));
    std::fflush(stdout);
    std::_Exit(0);
}

// The editor exactly as main.cpp starts it, reporting its first paint.
class CExitOnPaint : public QObject
{
public:
    explicit CExitOnPaint(QWidget* pWidget) : QObject(pWidget) { pWidget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ReportPaintAndExit();
        return false;
    }
};

int RunEditorChild(int, char** argv)
{
    int nArgc = 1; // no file: the child's own option is not a path
    return RunEditorWindow(nArgc, argv, [](QWidget& window) { new CExitOnPaint(&window); });
}

// The smallest Qt Widgets program with a main window.
int RunEmptyChild(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QMainWindow window;
    window.resize(500, 350);
    CPaintWatch watch(&window);
    window.show();
    watch.Wait();
    ReportPaintAndExit();
}

// The same with a menu and a status line: what drawing any text costs first
// (the font system starts). The editor is held to this one.
int RunTextChild(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QMainWindow window;
    window.resize(500, 350);
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    CPaintWatch watch(&window);
    window.show();
    watch.Wait();
    ReportPaintAndExit();
}

// Starts the child and waits until it has painted: the seconds from its spawn
// to its paint, or -1 when it did not paint.
double StartChild(const char* pszChild)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* childArgv[] = {g_strSelf.data(), const_cast<char*>(pszChild), nullptr};
    const std::int64_t nStart = Now();
    pid_t pid = 0;
    const int nError = posix_spawn(&pid, g_strSelf.c_str(), &actions, nullptr, childArgv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string strOut;
    char buffer[64];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        strOut.append(buffer, std::size_t(n));
    ::close(fds[0]);
    int nStatus = 0;
    if (nError == 0)
        ::waitpid(pid, &nStatus, 0);
    if (nError != 0 || strOut.empty())
        return -1;
    return double(std::stoll(strOut) - nStart) / 1e9;
}

// The editor's start beside a baseline program's, in turns.
void BM_StartBeside(benchmark::State& state, std::string strName, const char* pszBaselineChild)
{
    TakeTurns(state, strName, [] { return StartChild("--child-editor"); },
              [&] { return StartChild(pszBaselineChild); });
}

// Opens the file into a document alone, which is freed untimed, as the
// window's document is.
double OpenIntoDocument()
{
    auto pDoc = std::make_unique<CZelDoc>();
    const double dSeconds = SecondsOf([&] {
        pDoc->OnOpenDocument(EventsFile());
        benchmark::DoNotOptimize(pDoc->GetEventList().size());
    });
    pDoc.reset();
    return dSeconds;
}

// Opening until the list is painted, beside opening into a document alone.
void BM_OpenIntoWindow(benchmark::State& state)
{
    SEditor editor;
    TakeTurns(
        state, "OpenIntoWindow",
        [&] { return editor.TimedOpen(EventsFile()); }, OpenIntoDocument);
}

// The same open with the window's part left out: what the document and its
// schedule window model cost before any widget; also beside a document alone.
void BM_OpenNoWindow(benchmark::State& state)
{
    CZelApp app;
    app.SetArguments({});
    app.InitInstance();
    TakeTurns(
        state, "OpenNoWindow",
        [&] {
            const double dSeconds = SecondsOf([&] { app.OpenDocumentFile(EventsFile()); });
            app.CloseAllDocuments();
            app.GetMainWnd()->OnIdle(); // frees the closed window, as the event loop would
            return dSeconds;
        },
        OpenIntoDocument);
    app.ExitInstance();
}

void BM_DeleteHalf(benchmark::State& state)
{
    SEditor editor;
    CScriptedMessageBox boxes;
    for (auto _ : state)
    {
        state.PauseTiming();
        boxes.Answer(IDOK); // to the question
        editor.Open();
        CMDIChildWnd* pChild = editor.pWindow->GetFrame().GetActiveChild();
        CWindowModel& view = *pChild->GetViewWindow();
        std::vector<int> selected;
        for (int i = 0; i < EVENTS; i += 2)
            selected.push_back(i);
        view.SelectItems(IDC_SCHEDULE_LIST, selected);
        editor.pWindow->FindSubWindow(*pChild)->GetViewWidget()->SyncFromModel();
        QApplication::processEvents();
        CPaintWatch watch(ActiveList(*editor.pWindow)->viewport());
        state.ResumeTiming();

        editor.pWindow->RunCommand(ID_EVENT_DELETE);
        watch.Wait();

        state.PauseTiming();
        if (ActiveList(*editor.pWindow)->model()->rowCount() != EVENTS / 2)
            state.SkipWithError("Delete did not remove half of the lines");
        editor.Settle([&] { editor.app.CloseDocument(*pChild->GetDocument()); });
        state.ResumeTiming();
    }
}

// What the command line's --list does with the same file: read it, build the
// lines, print them (into out, whose memory the runs share); the seconds it
// took, or -1.
double ListHugeTitle(std::ostringstream& out)
{
    std::ostringstream err;
    out.str({});
    int nStatus = 0;
    const double dSeconds = SecondsOf([&] {
        nStatus = RunCommandLine({"--list", HugeTitleFile()}, out, err);
        benchmark::DoNotOptimize(out.tellp());
    });
    return nStatus == 0 ? dSeconds : -1;
}

// Opening one event with a 50 MB title until its line is painted, beside --list.
void BM_OpenHugeTitleIntoWindow(benchmark::State& state)
{
    SEditor editor;
    std::ostringstream out;
    TakeTurns(
        state, "OpenHugeTitleIntoWindow",
        [&] { return editor.TimedOpen(HugeTitleFile()); }, [&] { return ListHugeTitle(out); });
}

void BM_RefreshList(benchmark::State& state)
{
    SEditor editor;
    editor.Open();
    CMDIChildWnd* pChild = editor.pWindow->GetFrame().GetActiveChild();
    CDocument* pDoc = pChild->GetDocument();
    CQtWindowWidget* pView = editor.pWindow->FindSubWindow(*pChild)->GetViewWidget();
    for (auto _ : state)
    {
        CPaintWatch watch(ActiveList(*editor.pWindow)->viewport());
        pDoc->UpdateAllViews(HINT_EVENTS);
        pView->SyncFromModel();
        watch.Wait();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_strSelf = fs::canonical("/proc/self/exe").string();
    if (argc > 1 && std::string(argv[1]) == "--child-editor")
        return RunEditorChild(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--child-empty")
        return RunEmptyChild(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--child-text")
        return RunTextChild(argc, argv);
    char szDir[] = "/tmp/ncvedit-shell-bench-XXXXXX";
    if (!::mkdtemp(szDir))
        return 1;
    g_dir = szDir;
    ::setenv("NCVEDIT_PROFILE", (g_dir / "ncvedit.ini").c_str(), 1);
    QApplication qtApp(argc, argv);
    LoadBuiltInTables();
    WriteEventsFile();
    WriteHugeTitleFile();

    // Each of the editor's runs beside a run of its baseline, in turns.
    for (int i = 0; i < 2; ++i)
    {
        benchmark::RegisterBenchmark("StartEditor", BM_StartBeside, "StartEditor", "--child-text")
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
        benchmark::RegisterBenchmark("StartEditorBesideEmpty", BM_StartBeside, "StartEditorBesideEmpty", "--child-empty")
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);
    }
    benchmark::RegisterBenchmark("OpenIntoWindow", BM_OpenIntoWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    benchmark::RegisterBenchmark("OpenNoWindow", BM_OpenNoWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    benchmark::RegisterBenchmark("DeleteHalf", BM_DeleteHalf)->Unit(benchmark::kMillisecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("RefreshList", BM_RefreshList)->Unit(benchmark::kMillisecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("OpenHugeTitleIntoWindow", BM_OpenHugeTitleIntoWindow)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
    benchmark::Initialize(&argc, argv);
    CCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto t = [&](const char* pszName) { return reporter.Time(pszName); };
    std::printf("\nRatios (%d events, %.1f MB)\n", EVENTS, fs::file_size(EventsFile()) / 1e6);
    // The baseline draws text as the editor does: the font system starts in both.
    CTakenTurns& turns = TakenTurns();
    PrintRatio("start to painted window / window with menu and status", turns.Ratio("StartEditor"), 1.1, false);
    PrintInfoRatio("  (beside an empty main window)", turns.Ratio("StartEditorBesideEmpty"));
    PrintRatio("open until the list is painted / open into a document", turns.Ratio("OpenIntoWindow"), 2, false);
    // Both beside opens into a document made in their own turns.
    PrintRatio("  of which the window (open with / without the window)",
               turns.Ratio("OpenIntoWindow") / turns.Ratio("OpenNoWindow"), 2, false);
    PrintRatio("delete 50,000 of 100,000 and refresh / one list refresh", t("DeleteHalf") / t("RefreshList"), 2, true);
    PrintRatio("open a 50 MB title until painted / --list of the file", turns.Ratio("OpenHugeTitleIntoWindow"), 1.5,
               false);

    std::error_code ec;
    fs::remove_all(g_dir, ec);
    return RatioExitStatus();
}
