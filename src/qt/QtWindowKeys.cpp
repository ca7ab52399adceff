#include "qt/QtWindowWidget.h"

#include "qt/QtControlBinder.h"
#include "qt/QtEditPart.h"
#include "qt/QtText.h"

#include <QFocusEvent>
#include <QKeyEvent>

// The keys of the window: Tab, mnemonics, and a dialog's Enter, Escape and F1.

namespace
{
Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& event)
{
    return event.modifiers() & ~Qt::KeypadModifier;
}

bool IsDialogKey(const QKeyEvent& event)
{
    const int nKey = event.key();
    return (nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_Escape) &&
           ModifiersOf(event) == Qt::NoModifier;
}

bool IsTabKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           (ModifiersOf(event) & ~Qt::ShiftModifier) == Qt::NoModifier;
}

// The character whose mnemonic a key asks for: Alt and a letter, or the letter
// alone where the focus is on a button. 0 for none.
char MnemonicOf(const QKeyEvent& event, bool bOnButton)
{
    const Qt::KeyboardModifiers mods = ModifiersOf(event) & ~Qt::ShiftModifier;
    if (mods != Qt::AltModifier && !(mods == Qt::NoModifier && bOnButton))
        return 0;
    const int nKey = event.key();
    if ((nKey >= Qt::Key_A && nKey <= Qt::Key_Z) || (nKey >= Qt::Key_0 && nKey <= Qt::Key_9))
        return static_cast<char>(nKey);
    std::string strAnsi;
    if (event.text().size() == 1 && FromQString(event.text(), strAnsi) && strAnsi.size() == 1 &&
        static_cast<unsigned char>(strAnsi[0]) > ' ')
        return strAnsi[0];
    return 0;
}

} // namespace

bool CQtWindowWidget::PressMnemonic(const QKeyEvent& event)
{
    if (m_bEnded || m_wnd.IsEnded())
        return false;
    const unsigned nFocusID = m_wnd.GetFocusID();
    const CControl* pFocus = nFocusID ? &m_wnd.GetControl(nFocusID) : nullptr;
    const bool bOnButton = pFocus && (pFocus->IsPushButton() || pFocus->IsCheckBox() || pFocus->IsRadioButton());
    const char chKey = MnemonicOf(event, bOnButton);
    if (chKey == 0)
        return false;
    // A handler that fails ran for a control that took the mnemonic: taken too.
    bool bTaken = true;
    Deliver([this, chKey, &bTaken] { bTaken = m_wnd.PressMnemonic(chKey); });
    return bTaken;
}

bool CQtWindowWidget::OnKeyPress(CQtControlBinder* pBinder, QKeyEvent& event)
{
    if (IsCopying())
        return false;
    if (const int nEat = std::exchange(m_nEatKey, 0); nEat != 0 && nEat == event.key())
        return true;
    if (IsTabKey(event))
    {
        const bool bBackward = event.key() == Qt::Key_Backtab || (ModifiersOf(event) & Qt::ShiftModifier);
        Deliver([this, bBackward] { m_wnd.PressTab(bBackward); });
        return true;
    }
    if (m_bDialogKeys && IsDialogKey(event))
    {
        if (event.key() == Qt::Key_Escape)
            PressEscape();
        else
            PressEnter();
        return true;
    }
    if (m_bDialogKeys && event.key() == Qt::Key_F1 && ModifiersOf(event) == Qt::NoModifier)
    {
        PressF1();
        return true;
    }
    if (pBinder && pBinder->OnKeyPress(event))
        return true;
    if (!m_bDialogKeys)
        return false;
    // A key sent to a widget without its shortcut override first.
    if (PressMnemonic(event))
        return true;
    // Alt and a character asks for a mnemonic and is never typed: no control
    // has this one.
    if (MnemonicOf(event, false) != 0)
    {
        CQtEditPart::RefusalBeep();
        return true;
    }
    return false;
}

bool CQtWindowWidget::eventFilter(QObject* pObject, QEvent* pEvent)
{
    CQtControlBinder* pBinder = BinderOf(pObject);
    if (!pBinder)
        return QWidget::eventFilter(pObject, pEvent);
    switch (pEvent->type())
    {
    case QEvent::FocusIn:
        OnFocusIn(*pBinder, static_cast<QFocusEvent*>(pEvent)->reason());
        break;
    case QEvent::ShortcutOverride:
        if (TakeShortcutOverride(*static_cast<QKeyEvent*>(pEvent)))
            return true;
        break;
    case QEvent::KeyPress:
        if (OnKeyPress(pBinder, *static_cast<QKeyEvent*>(pEvent)))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

void CQtWindowWidget::keyPressEvent(QKeyEvent* pEvent)
{
    if (OnKeyPress(nullptr, *pEvent))
        return;
    QWidget::keyPressEvent(pEvent);
}

bool CQtWindowWidget::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ShortcutOverride && TakeShortcutOverride(*static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QWidget::event(pEvent);
}

bool CQtWindowWidget::TakeShortcutOverride(QKeyEvent& event)
{
    // A mnemonic the window takes is no shortcut: the key press that follows is eaten.
    if (!m_bDialogKeys || IsCopying() || !PressMnemonic(event))
        return false;
    m_nEatKey = event.key();
    event.accept();
    return true;
}
