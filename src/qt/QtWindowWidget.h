#pragma once
#include "platform/WindowModel.h"
#include "qt/DialogUnits.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class CQtControlBinder;
class QKeyEvent;

// Shows a window model (a dialog or a form view) as widgets built from its
// template, and is the only way the user acts on it: every click, key and focus
// change becomes the model's action (Click, Type, MoveFocus...), and after each
// action the controls that changed are copied back into their widgets. The
// model holds every state; the widgets only show it.
//
// Each control's widget is made and kept by the binder of its kind
// (QtControlBinder.h); this widget lays them out and handles the focus and the
// window's keys: Tab, mnemonics, and in a dialog Enter, Escape and F1.
//
// The model must have its controls (StartModal or Create ran) and outlive the widget.
class CQtWindowWidget : public QWidget, private CWindowListener
{
    Q_OBJECT
public:
    explicit CQtWindowWidget(CWindowModel& wnd, QWidget* pParent = nullptr);
    ~CQtWindowWidget() override;

    CWindowModel& GetModel() const { return m_wnd; }
    const CDialogUnits& GetUnits() const { return m_units; }
    // The template's size in pixels.
    QSize GetTemplateSize() const { return m_templateSize; }
    // The widget of a control (a QLabel, CQtGroupBox, QFrame, QPushButton, QCheckBox,
    // QRadioButton, QLineEdit, CQtComboBox or QListView); nullptr for none.
    QWidget* GetControlWidget(unsigned nID) const;
    // The widget of any control of the model, labels and frames without an id included.
    QWidget* WidgetOf(const CControl& control) const;

    // Copies what the model changed since the last copy into the widgets, and
    // the model's focus. Runs after every action by itself; call it when the
    // program changed the model outside an action and wants it shown at once
    // (otherwise it is shown when the event loop next runs).
    void SyncFromModel();
    // Gives the model's focus control the keyboard focus (after the window shows).
    void FocusFromModel();

    // Enter, Escape and F1 of a dialog.
    void PressEnter();
    void PressEscape();
    void PressF1();
    // The window's mnemonic of a key: Alt and a letter, or the letter alone while
    // a button has the focus. False when no control takes it (a frame's menu
    // bar may then).
    bool PressMnemonic(const QKeyEvent& event);
    // Whether Enter, Escape, F1 and the mnemonics go to the model; on for dialogs,
    // off for form views, whose frame routes those keys.
    void SetDialogKeys(bool bOn) { m_bDialogKeys = bOn; }
    // The model was ended (a dialog's EndDialog): no more actions.
    bool IsEnded() const { return m_bEnded; }

    // What happens when a handler throws out of an action; by default the
    // "Command failed." box.
    static void SetActionFailureHandler(std::function<void(const std::exception&)> fnHandler);

    // While one lives, the widgets follow the model: their signals are the
    // program's, not the user's.
    class CCopying
    {
    public:
        explicit CCopying(CQtWindowWidget& window) : m_window(window) { ++m_window.m_nCopying; }
        ~CCopying() { --m_window.m_nCopying; }
        CCopying(const CCopying&) = delete;
        CCopying& operator=(const CCopying&) = delete;

    private:
        CQtWindowWidget& m_window;
    };
    bool IsCopying() const { return m_nCopying > 0; }

signals:
    // The model was ended (a dialog's EndDialog) and the action that ended it returned.
    void windowEnded(int nResult);

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    friend class CQtControlBinder;

    // CWindowListener
    void OnControlChanged(CControl& control) override;
    void OnFocusChanged(unsigned nOldID, unsigned nNewID) override;
    void OnWindowEnded(int nResult) override;

    void CreateBinders();
    // Moves every control that lies inside a captioned frame into the frame's
    // widget, where it shows as before, and lists each level in tab order.
    void NestInFrames();
    // The default look on the button that Enter presses now.
    void ShowDefaultButton();
    CQtControlBinder* BinderOf(const CControl& control) const;
    CQtControlBinder* BinderOf(QObject* pObject) const;
    std::size_t FitLength(const CControl& control, const std::string& strText) const;

    // Runs one user action on the model, then copies the changes back; nForce
    // parts of pBinder's control are copied even when the model did not change
    // them (the widget may show the user's input that the model did not take).
    void Deliver(const std::function<void()>& fnAction, CQtControlBinder* pBinder = nullptr, unsigned nForce = 0);
    void PostSync();
    void SignalEnd();
    void OnFocusIn(CQtControlBinder& binder, Qt::FocusReason eReason);
    // The window's keys of a key press; true when taken.
    bool OnKeyPress(CQtControlBinder* pBinder, QKeyEvent& event);
    // A mnemonic of a dialog asked for before Qt looks for shortcuts; true when taken.
    bool TakeShortcutOverride(QKeyEvent& event);

    CWindowModel& m_wnd;
    QFont m_font;
    CDialogUnits m_units;
    QSize m_templateSize;
    std::vector<std::unique_ptr<CQtControlBinder>> m_binders;
    std::unordered_map<const CControl*, CQtControlBinder*> m_byControl;
    std::unordered_map<const QObject*, CQtControlBinder*> m_byObject;
    std::vector<CControl*> m_dirty;
    int m_nCopying = 0;
    int m_nDepth = 0;  // actions running, nested through message boxes and dialogs
    int m_nEatKey = 0; // the key press after a shortcut override the window took
    bool m_bFocusDirty = false;
    bool m_bSyncPosted = false;
    bool m_bEnded = false;
    bool m_bEndSignalled = false;
    int m_nResult = 0;
    bool m_bDialogKeys = true;
};
