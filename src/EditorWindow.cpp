#include "EditorWindow.h"

#include "app/ZelApp.h"
#include "platform/Clipboard.h"
#include "platform/EndSignals.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"
#include "platform/SafeSave.h"
#include "platform/Service.h"
#include "platform/WaitCursor.h"
#include "qt/FrameIcons.h"
#include "qt/FrameStyle.h"
#include "qt/FrameUnits.h"
#include "qt/MainWindow.h"
#include "qt/QtClipboard.h"
#include "qt/QtEndSignals.h"
#include "qt/QtFileDialog.h"
#include "qt/QtHelpViewer.h"
#include "qt/QtMessageBox.h"
#include "qt/QtModalRunner.h"
#include "qt/QtWaitCursor.h"
#include "res/Version.h"

#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

int RunEditorWindow(int& argc, char** argv, const std::function<void(QWidget&)>& fnShown)
{
    QApplication qtApp(argc, argv);
    // Without the options Qt took for itself (-platform, -style...).
    std::vector<std::string> args(argv + 1, argv + argc);
    QApplication::setApplicationName(QStringLiteral("ncvedit"));
    // No display name: Qt would append it, after a dash, to every window title,
    // and the frame's title is "NetWare Corvane Configuration - FILE" exactly.
    QApplication::setApplicationVersion(QStringLiteral(NCV_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("ncvedit"));
    // The window leaves the loop itself, when the frame says every document closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new CQtFrameStyle);

    SetDialogBaseUnits(FrameBaseUnits());

    int nResult = 0;
    int nEndSignal = 0;
    {
        // Each installed for the run, and none left behind however it ends.
        CQtMessageBox boxes;
        CQtModalRunner runner;
        CQtFileDialog files;
        CQtClipboard clipboard;
        CQtWaitCursor cursor;
        CQtHelpViewer help;
        CScopedService boxesInstalled(&boxes);
        CScopedService runnerInstalled(&runner);
        CScopedService filesInstalled(&files);
        CScopedService clipboardInstalled(&clipboard);
        CScopedService cursorInstalled(&cursor);
        CScopedService helpInstalled(&help);

        CZelApp app;
        app.SetArguments(std::move(args));
        if (!app.InitInstance())
            return 1;
        CQtMainWindow window(app, *app.GetMainWnd());
        runner.SetParentWindow(&window);
        // Another program's copy enables Paste on the toolbar (menus ask when they open).
        QObject::connect(&clipboard, &CQtClipboard::changed, &window, &CQtMainWindow::UpdateToolBar,
                         Qt::QueuedConnection);
        QObject::connect(&window, &CQtMainWindow::frameClosed, &qtApp, &QApplication::quit);
        // With nothing unsaved the program ends at once, over any dialog: only the
        // recent file list is written first, as at every end.
        CQtEndSignals endSignals(
            window, [&app] { return app.HasModifiedDocuments(); },
            [&app](int nSignal) {
                app.ExitInstance();
                RemoveUnfinishedSave();
                EndBySignal(nSignal);
            });
        if (app.GetMainWnd()->IsVisible())
            window.show();
        if (fnShown)
            fnShown(window);
        // The desktop's icon for the program's windows can follow the first paint.
        QTimer::singleShot(0, &qtApp, [] { QApplication::setWindowIcon(ApplicationIcon()); });
        nResult = QApplication::exec();
        app.ExitInstance();
        nEndSignal = endSignals.GetEndSignal();
    }
    // Asked to end by a signal, the program ends by it once all is closed.
    if (nEndSignal != 0)
        EndBySignal(nEndSignal);
    return nResult;
}
