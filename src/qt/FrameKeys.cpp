/*
 * Takes the main window's keys out of the application's event stream before Qt acts on them. Qt
 * offers a key first as a shortcut override and then as a key press; the filter decides at the
 * override, runs the command or mnemonic there, and notes the key so that the press that follows
 * is swallowed. A key it does not take goes on to Qt's own shortcuts. Separately, a flag follows
 * Alt from press to release to tell Alt alone from Alt used with another key or a click.
 */
#include "qt/FrameKeys.h"

#include "qt/QtWindowWidget.h"
#include "res/Menus.h"

#include <QApplication>
#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace
{
Qt::Key QtKeyOf(EKey eKey)
{
    switch (eKey)
    {
    case EKey::Insert:
        return Qt::Key_Insert;
    case EKey::Delete:
        return Qt::Key_Delete;
    case EKey::Enter:
        return Qt::Key_Return;
    case EKey::F1:
        return Qt::Key_F1;
    case EKey::F6:
        return Qt::Key_F6;
    case EKey::Backspace:
        return Qt::Key_Backspace;
    default:
        return static_cast<Qt::Key>(static_cast<unsigned>(eKey)); // letters: their code
    }
}

int ModifiersOf(unsigned nModifiers)
{
    Qt::KeyboardModifiers mods;
    if (nModifiers & KEYMOD_SHIFT)
        mods |= Qt::ShiftModifier;
    if (nModifiers & KEYMOD_CONTROL)
        mods |= Qt::ControlModifier;
    if (nModifiers & KEYMOD_ALT)
        mods |= Qt::AltModifier;
    return static_cast<int>(mods.toInt());
}

int KeyOf(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key(); // the keypad's Enter too
}
} // namespace

CQtFrameKeys::CQtFrameKeys(QWidget& window, std::function<void(unsigned nID)> fnRun,
                           std::function<CQtWindowWidget*()> fnActiveView)
    : QObject(&window), m_window(window), m_fnRun(std::move(fnRun)), m_fnActiveView(std::move(fnActiveView))
{
    std::size_t nCount = 0;
    const SAccelerator* pAccels = Accelerators(nCount);
    // If the table lists the same key and modifiers twice, the later row wins.
    for (std::size_t i = 0; i < nCount; ++i)
        m_commands[{QtKeyOf(pAccels[i].key), ModifiersOf(pAccels[i].nModifiers)}] = pAccels[i].nCommand;
    // Set on the application because keys go to whichever widget has the focus; IsForWindow then
    // sorts out the ones that belong here.
    qApp->installEventFilter(this);
}

CQtFrameKeys::~CQtFrameKeys()
{
    qApp->removeEventFilter(this);
}

unsigned CQtFrameKeys::CommandOf(const QKeyEvent& event) const
{
    // The keypad flag is dropped, so keypad keys match too. The other modifiers must match
    // exactly: Ctrl+Shift+C does not find an entry for Ctrl+C.
    const int nMods = static_cast<int>((event.modifiers() & ~Qt::KeypadModifier).toInt());
    auto it = m_commands.find({KeyOf(event), nMods});
    return it == m_commands.end() ? 0 : it->second;
}

bool CQtFrameKeys::IsForWindow(QObject* pObject) const
{
    // The native window gets a key before the focus widget does, so this is where a key is
    // normally seen first.
    if (pObject == m_window.windowHandle())
        return true;
    if (!pObject->isWidgetType())
        return false;
    auto* pWidget = static_cast<QWidget*>(pObject);
    // The menu bar working the menus with the keyboard has the keys to itself.
    if (qobject_cast<QMenuBar*>(pWidget) || qobject_cast<QMenu*>(pWidget))
        return false;
    // Dialogs and other top-level windows have a different window() and keep their keys.
    return pWidget->window() == &m_window;
}

bool CQtFrameKeys::TakeKey(const QKeyEvent& event)
{
    if (unsigned nID = CommandOf(event))
    {
        // A held key counts as taken but runs its command only once, and its repeats do not fall
        // through to the mnemonics.
        if (!event.isAutoRepeat())
            m_fnRun(nID);
        return true;
    }
    CQtWindowWidget* pView = m_fnActiveView();
    return pView && pView->PressMnemonic(event);
}

bool CQtFrameKeys::OpenMenuBar()
{
    auto* pMainWindow = qobject_cast<QMainWindow*>(&m_window);
    QMenuBar* pBar = pMainWindow ? pMainWindow->menuBar() : nullptr;
    if (!pBar || !pBar->isVisible() || !m_window.isActiveWindow())
        return false;
    for (QAction* pAction : pBar->actions())
    {
        if (pAction->isVisible() && !pAction->isSeparator())
        {
            pBar->setActiveAction(pAction);
            return true;
        }
    }
    return false;
}

bool CQtFrameKeys::eventFilter(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    // Comes before the window test, so a click anywhere while Alt is held stops the release from
    // opening the menu bar.
    if (eType == QEvent::MouseButtonPress)
        m_bAltAlone = false;
    if ((eType != QEvent::ShortcutOverride && eType != QEvent::KeyPress && eType != QEvent::KeyRelease) ||
        !IsForWindow(pObject))
        return false;
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    // Alt itself is masked out because its own press or release may carry the Alt flag; Ctrl+Alt
    // is still not plain.
    const bool bPlain = (pKey->modifiers() & ~(Qt::KeypadModifier | Qt::AltModifier)) == Qt::NoModifier;
    if (eType == QEvent::KeyRelease)
    {
        // Alt pressed and let go with no other key between: the menu bar, as F10.
        if (pKey->key() == Qt::Key_Alt && !pKey->isAutoRepeat() && std::exchange(m_bAltAlone, false) && bPlain)
            return OpenMenuBar();
        return false;
    }
    if (eType == QEvent::KeyPress)
    {
        if (pKey->key() == Qt::Key_Alt)
        {
            if (!pKey->isAutoRepeat())
                m_bAltAlone = bPlain;
        }
        else
        {
            m_bAltAlone = false;
        }
        // The press of a key taken as its shortcut override.
        const int nEat = std::exchange(m_nEatKey, 0);
        // The note is cleared by the next press whether it matches or not. After F6 is taken, its
        // press finds Key_F6 here and is swallowed, and the note is 0 again.
        return nEat != 0 && nEat == pKey->key();
    }
    if (pKey->key() != Qt::Key_Alt)
        m_bAltAlone = false; // a shortcut takes its key press along
    // If no menu could be opened, F10 goes on to TakeKey like other keys.
    if (pKey->key() == Qt::Key_F10 && pKey->modifiers() == Qt::NoModifier && OpenMenuBar())
    {
        m_nEatKey = pKey->key();
        pKey->accept();
        return true;
    }
    if (!TakeKey(*pKey))
        return false;
    m_nEatKey = pKey->key();
    // Accepting a shortcut override tells Qt to skip its shortcuts and send the key as a plain
    // press, which the note above then eats.
    pKey->accept();
    return true;
}
