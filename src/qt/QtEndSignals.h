#pragma once
#include <QObject>

#include <functional>

class QSocketNotifier;
class QWidget;

// Closes the main window, as its close button does, when the program is asked
// to end by SIGTERM, SIGINT or SIGHUP: the frame asks about modified documents
// and the user may cancel. A dialog or message box that is open is left to the
// user first while a document is modified; with nothing to lose the program
// ends at once (fnEndNow), dialog or not. While the window is asking, another
// such signal ends the program at once (without a temporary file left behind).
class CQtEndSignals : public QObject
{
public:
    // fnModified: whether any document holds unsaved changes. fnEndNow(nSignal)
    // ends the program by the signal without closing the window first.
    CQtEndSignals(QWidget& window, std::function<bool()> fnModified, std::function<void(int)> fnEndNow);
    ~CQtEndSignals() override;
    CQtEndSignals(const CQtEndSignals&) = delete;
    CQtEndSignals& operator=(const CQtEndSignals&) = delete;

    // The signal that closed the window, 0 when none did.
    int GetEndSignal() const { return m_nEndSignal; }

private:
    void OnSignalNoted();
    void CloseWindow();

    QWidget& m_window;
    std::function<bool()> m_fnModified;
    std::function<void(int)> m_fnEndNow;
    QSocketNotifier* m_pNotifier = nullptr;
    int m_nPending = 0;
    int m_nEndSignal = 0;
};
