#include "qt/QtEndSignals.h"

#include "platform/EndSignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

namespace
{
// How often a waiting close looks whether the open dialog has gone.
constexpr int MODAL_RETRY_MS = 200;
} // namespace

CQtEndSignals::CQtEndSignals(QWidget& window, std::function<bool()> fnModified, std::function<void(int)> fnEndNow)
    : m_window(window), m_fnModified(std::move(fnModified)), m_fnEndNow(std::move(fnEndNow))
{
    int fd = WatchEndSignals();
    if (fd < 0)
        return;
    m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CQtEndSignals::OnSignalNoted);
}

CQtEndSignals::~CQtEndSignals()
{
    delete m_pNotifier;
    RestoreEndSignals();
}

void CQtEndSignals::OnSignalNoted()
{
    int nSignal = TakeEndSignal();
    if (nSignal == 0 || m_nPending != 0)
        return;
    m_nPending = nSignal;
    // Out of the notifier's call: closing the window runs a whole exit.
    QTimer::singleShot(0, this, &CQtEndSignals::CloseWindow);
}

void CQtEndSignals::CloseWindow()
{
    if (QApplication::activeModalWidget())
    {
        // Nothing unsaved: nothing to ask, and no reason to wait for the dialog.
        if (!m_fnModified())
        {
            m_nEndSignal = m_nPending;
            m_fnEndNow(m_nPending);
            return;
        }
        // The documents cannot go while a dialog works on one of them.
        QTimer::singleShot(MODAL_RETRY_MS, this, &CQtEndSignals::CloseWindow);
        return;
    }
    int nSignal = m_nPending;
    if (m_window.close())
    {
        m_nEndSignal = nSignal;
        return;
    }
    m_nPending = 0;
    ResumeEndSignals();
}
