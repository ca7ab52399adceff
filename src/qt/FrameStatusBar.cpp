/*
 * Keeps the lock key indicators up to date by watching the application's key events. The
 * constructor makes one pane per number in the list and records each indicator's lock key, label
 * and state. The event filter works out the states from a key event and has SetIndicator store and
 * show those that changed. Indicators start as off and stay so until a key event says otherwise.
 * The filter only watches: key events go on to their receivers.
 */
#include "qt/FrameStatusBar.h"

#include "platform/StringTable.h"
#include "qt/QtText.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

namespace
{
// X11 modifier state bits of the lock keys, as a key event reports them.
constexpr quint32 X11_LOCK_MASK = 1u << 1;
constexpr quint32 X11_MOD2_MASK = 1u << 4; // Num Lock on every usual keymap

Qt::Key LockKeyOf(unsigned nID)
{
    switch (nID)
    {
    case ID_INDICATOR_CAPS:
        return Qt::Key_CapsLock;
    case ID_INDICATOR_NUM:
        return Qt::Key_NumLock;
    case ID_INDICATOR_SCRL:
        return Qt::Key_ScrollLock;
    default:
        return Qt::Key_unknown;
    }
}
} // namespace

CQtFrameStatusBar::CQtFrameStatusBar(const unsigned* pPanes, std::size_t nPanes, QWidget* pParent)
    : QStatusBar(pParent)
{
    setSizeGripEnabled(true);
    for (std::size_t i = 0; i < nPanes; ++i)
    {
        if (pPanes[i] == ID_SEPARATOR)
        {
            m_pMessage = new QLabel(this);
            m_pMessage->setIndent(3);
            // The stretch of 1 gives the message all the room that the permanent panes leave.
            addWidget(m_pMessage, 1);
            continue;
        }
        const QString strText = ToQString(LoadString(pPanes[i]));
        auto* pLabel = new QLabel(this);
        pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pLabel->setAlignment(Qt::AlignCenter);
        // Always as wide as its text, lit or not, so the panes never jump.
        pLabel->setMinimumWidth(pLabel->fontMetrics().horizontalAdvance(strText) + 10);
        pLabel->setToolTip(strText);
        addPermanentWidget(pLabel);
        // The label belongs to the status bar as its Qt parent; the record only points to it.
        m_indicators.push_back({pPanes[i], LockKeyOf(pPanes[i]), pLabel, false});
        SetIndicator(m_indicators.back(), false);
    }
    qApp->installEventFilter(this);
}

CQtFrameStatusBar::~CQtFrameStatusBar()
{
    qApp->removeEventFilter(this);
}

void CQtFrameStatusBar::SetMessage(const QString& strText)
{
    // A pane list without a separator has no message pane, and the text is then dropped.
    if (m_pMessage)
        m_pMessage->setText(strText);
}

QString CQtFrameStatusBar::GetMessage() const
{
    return m_pMessage ? m_pMessage->text() : QString();
}

bool CQtFrameStatusBar::IsIndicatorOn(unsigned nID) const
{
    for (const SIndicator& indicator : m_indicators)
        if (indicator.nID == nID)
            return indicator.bOn;
    return false;
}

void CQtFrameStatusBar::SetIndicator(SIndicator& indicator, bool bOn)
{
    indicator.bOn = bOn;
    indicator.pLabel->setText(bOn ? ToQString(LoadString(indicator.nID)) : QString());
}

bool CQtFrameStatusBar::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::KeyRelease)
        return QStatusBar::eventFilter(pObject, pEvent);
    (void)pObject;
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    // A key event reaches the filter once per widget on its way up: count it once.
    if (pKey == m_pLastKey && pKey->timestamp() == m_nLastStamp && pKey->type() == m_eLastType)
        return false;
    // The pointer is only compared, not followed, since the event is gone by the next call. A
    // later event may lie at the same address, so time stamp and type are compared as well.
    m_pLastKey = pKey;
    m_nLastStamp = pKey->timestamp();
    m_eLastType = pKey->type();
    const bool bX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    for (SIndicator& indicator : m_indicators)
    {
        // Starts from the remembered state. Scroll Lock has no bit read below, so it changes only
        // by its own key press.
        bool bOn = indicator.bOn;
        // On X11 every key event carries the lock state as it was before the key.
        if (bX11 && pKey->nativeModifiers() != 0)
        {
            // The reported bit replaces the remembered state, which also corrects a lock changed
            // while another program had the keyboard.
            if (indicator.eLockKey == Qt::Key_CapsLock)
                bOn = (pKey->nativeModifiers() & X11_LOCK_MASK) != 0;
            else if (indicator.eLockKey == Qt::Key_NumLock)
                bOn = (pKey->nativeModifiers() & X11_MOD2_MASK) != 0;
        }
        // The press itself changes the lock, so the state from before it is flipped. With Num Lock
        // on and Caps Lock off, pressing Caps Lock carries 0x10: the Caps bit reads off, and the
        // flip makes it on. Repeats of a held key must not flip it again.
        if (pEvent->type() == QEvent::KeyPress && pKey->key() == indicator.eLockKey && !pKey->isAutoRepeat())
            bOn = !bOn;
        // Leaves the label alone when nothing changed, so ordinary typing loads no strings.
        if (bOn != indicator.bOn)
            SetIndicator(indicator, bOn);
    }
    return false;
}
