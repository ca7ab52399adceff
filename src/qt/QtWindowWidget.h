#pragma once
#include "platform/WindowModel.h"
#include "qt/DialogUnits.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

class CQtListModel;

// Shows a window model (a dialog or a form view) as widgets built from its
// template, and is the only way the user acts on it: every click, key and focus
// change becomes the model's action (Click, Type, MoveFocus...), and after each
// action the controls that changed are copied back into their widgets. The
// model holds every state; the widgets only show it.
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

    // Copies what the model changed since the last copy into the widgets, and
    // the model's focus. Runs after every action by itself; call it when the
    // program changed the model outside an action and wants it shown at once
    // (otherwise it is shown when the event loop next runs).
    void SyncFromModel();
    // Gives the model's focus control the keyboard focus (after the window shows).
    void FocusFromModel();

    // Enter and Escape of a dialog.
    void PressEnter();
    void PressEscape();
    // Whether Enter and Escape go to the model; on for dialogs, off for form views.
    void SetDialogKeys(bool bOn) { m_bDialogKeys = bOn; }

    // What happens when a handler throws out of an action; by default the
    // "Command failed." box.
    static void SetActionFailureHandler(std::function<void(const std::exception&)> fnHandler);

signals:
    // The model was ended (a dialog's EndDialog) and the action that ended it returned.
    void windowEnded(int nResult);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct SEntry
    {
        CControl* pControl = nullptr;
        QWidget* pWidget = nullptr;
        CQtListModel* pItems = nullptr;
        bool bStripMnemonic = false; // a label without a control to jump to
    };

    // CWindowListener
    void OnControlChanged(CControl& control) override;
    void OnFocusChanged(unsigned nOldID, unsigned nNewID) override;
    void OnWindowEnded(int nResult) override;

    void CreateWidgets();
    QWidget* CreateWidget(SEntry& entry);
    void ConnectWidget(SEntry& entry);
    void Watch(QObject* pObject, SEntry& entry);

    // Runs one user action on the model, then copies the changes back; nForce
    // parts of pEntry are copied even when the model did not change them (the
    // widget may show the user's input that the model did not take).
    void Deliver(const std::function<void()>& fnAction, SEntry* pEntry = nullptr, unsigned nForce = 0);
    void CopyToWidget(SEntry& entry, unsigned nWhat);
    void CopyText(SEntry& entry);
    void CopySelection(SEntry& entry);
    void PostSync();
    void SignalEnd();
    SEntry* EntryOf(QObject* pObject);

    // Widget signals
    void OnButtonClicked(SEntry& entry);
    void OnTextEdited(SEntry& entry, const QString& strText);
    void OnComboActivated(SEntry& entry, int nIndex);
    bool OnComboBeforePopup(SEntry& entry);
    void OnComboAfterPopup(SEntry& entry);
    void OnListSelectionChanged(SEntry& entry);
    void OnListDoubleClicked(SEntry& entry, int nRow);
    void OnListScrolled(SEntry& entry, int nValue);
    void OnListCaretMoved(SEntry& entry, int nRow);
    void OnFocusIn(SEntry& entry, Qt::FocusReason eReason);
    // Arrow keys on a radio button; false when the key is no arrow.
    bool MoveInRadioGroup(SEntry& entry, int nKey);

    CWindowModel& m_wnd;
    QFont m_font;
    CDialogUnits m_units;
    QSize m_templateSize;
    std::vector<SEntry> m_entries;
    std::unordered_map<const CControl*, std::size_t> m_byControl;
    std::unordered_map<const QObject*, std::size_t> m_byObject;
    std::vector<CControl*> m_dirty;
    bool m_bFocusDirty = false;
    bool m_bSyncPosted = false;
    bool m_bSyncing = false;
    int m_nDepth = 0;
    bool m_bEnded = false;
    bool m_bEndSignalled = false;
    int m_nResult = 0;
    bool m_bDialogKeys = true;
    // A mouse press moved the focus here but a handler sent it elsewhere: the
    // click that follows the press is not the user's any more.
    unsigned m_nSuppressClickID = 0;
};
