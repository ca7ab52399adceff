#pragma once
#include <QObject>

class QSocketNotifier;
class QWidget;

// Closes the main window, as its close button does, when the program is asked
// to end by SIGTERM, SIGINT or SIGHUP: the frame asks about modified documents
// and the user may cancel. A dialog or message box that is open is left to the
// user first. While the window is asking, another such signal ends the program
// at once (without a temporary file left behind).
class CQtEndSignals : public QObject
{
public:
    explicit CQtEndSignals(QWidget& window);
    ~CQtEndSignals() override;
    CQtEndSignals(const CQtEndSignals&) = delete;
    CQtEndSignals& operator=(const CQtEndSignals&) = delete;

    // The signal that closed the window, 0 when none did.
    int GetEndSignal() const { return m_nEndSignal; }

private:
    void OnSignalNoted();
    void CloseWindow();

    QWidget& m_window;
    QSocketNotifier* m_pNotifier = nullptr;
    int m_nPending = 0;
    int m_nEndSignal = 0;
};
