#pragma once
#include <QObject>

#include <functional>
#include <map>
#include <utility>

class CQtWindowWidget;
class QKeyEvent;
class QWidget;

// The main window's keys in the platform's order: the accelerator table first,
// then the mnemonics of the active document window's controls, and only then
// the menu bar's, which Qt's own shortcuts open. Every key of the window is
// looked at before Qt looks for shortcuts, so a key that is both an accelerator
// and a mnemonic is the accelerator's, and a button's mnemonic comes before the
// menu bar's. F10, and Alt pressed and let go alone, open the menu bar.
class CQtFrameKeys : public QObject
{
    Q_OBJECT
public:
    // fnRun runs a command as the accelerator's; fnActiveView is the active
    // document window's view, or nullptr.
    CQtFrameKeys(QWidget& window, std::function<void(unsigned nID)> fnRun,
                 std::function<CQtWindowWidget*()> fnActiveView);
    ~CQtFrameKeys() override;

    // The command of a key of the accelerator table; 0 for none.
    unsigned CommandOf(const QKeyEvent& event) const;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    bool IsForWindow(QObject* pObject) const;
    // Before Qt's shortcuts: true when the key is taken (its key press is then eaten).
    bool TakeKey(const QKeyEvent& event);
    // Opens the menu bar's first menu; false when there is none to open.
    bool OpenMenuBar();

    QWidget& m_window;
    std::function<void(unsigned nID)> m_fnRun;
    std::function<CQtWindowWidget*()> m_fnActiveView;
    std::map<std::pair<int, int>, unsigned> m_commands; // (Qt key, modifiers) to command
    int m_nEatKey = 0;
    bool m_bAltAlone = false; // Alt is down and no other key came since
};
