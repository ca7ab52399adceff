#pragma once
#include "platform/Control.h"
#include "platform/MessageMap.h"
#include "res/DialogTemplate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDataExchange;

// Who shows a window (the adapter) listens here to learn what to copy.
class CWindowListener
{
public:
    virtual ~CWindowListener() = default;
    // The control changed for the first time since its changes were last cleared.
    virtual void OnControlChanged(CControl& control) = 0;
    // The focus moved, by the user or by the program; 0: no control has it.
    virtual void OnFocusChanged(unsigned nOldID, unsigned nNewID) { (void)nOldID, (void)nNewID; }
    // The window was ended (a dialog's EndDialog).
    virtual void OnWindowEnded(int nResult) { (void)nResult; }
};

// A window created from a template: its controls, the focus, data exchange, and the
// user's actions. Dialogs and form views derive from it.
//
// The rules of the control model:
// - User actions (Click, Type, MoveFocus, PressTab...) are what the adapter and
//   tests call for what a user does; they send the notifications to OnNotify,
//   which a window class overrides with its message map.
// - Changes a handler makes through the controls send no notification, with one
//   exception: the focus.
// - Focus: whoever moves it (a click, Tab, a mnemonic, or the program's SetFocus),
//   the control that had it gets KillFocus and then the one that has it SetFocus.
// - A focus change made while a handler runs is notified once that handler has
//   returned, in order; a control that held the focus only in between is told nothing.
// - A control that loses the focus to the Cancel button (IDCANCEL) is told so
//   only when the focus moves on from Cancel to another control (and not at
//   all when it comes back to it): no field's check can keep Cancel from
//   closing the dialog.
// - Tab and a mnemonic into an edit field select its whole text; a click does not.
// - Without ES_AUTOHSCROLL a field takes only the characters that fit its width.
//
// A wrong control id, or an action that no user could do (typing into a
// button, clicking a disabled control, acting on an ended dialog), throws
// std::logic_error (std::out_of_range for an unknown id) naming the template
// and the control.
class CWindowModel
{
public:
    // How many leading characters of strText show whole in the control's edit
    // area (for fields without ES_AUTOHSCROLL). The adapter measures with the
    // dialog font; until it does, every character is 4 dialog units wide (the
    // average character) and the field loses its borders and a combo box's button.
    using FnTextFit = std::function<std::size_t(const CControl& control, const std::string& strText)>;

    // The template by number (std::out_of_range when there is none), or given directly.
    explicit CWindowModel(unsigned nIDTemplate);
    explicit CWindowModel(const SDialogTemplate& tmpl);
    virtual ~CWindowModel();
    CWindowModel(const CWindowModel&) = delete;
    CWindowModel& operator=(const CWindowModel&) = delete;

    const SDialogTemplate& GetTemplate() const { return m_tmpl; }
    unsigned GetTemplateID() const { return m_tmpl.nID; }

    // Creates one control per template entry, in template (tab) order, as the
    // template styles them; existing controls are replaced.
    void CreateControls();
    bool HasControls() const { return !m_controls.empty(); }

    // --- controls
    CControl& GetControl(unsigned nID);
    const CControl& GetControl(unsigned nID) const;
    bool HasControl(unsigned nID) const;
    // Every control in template order, labels and frames included.
    const std::vector<std::unique_ptr<CControl>>& GetControls() const { return m_controls; }
    // The controls of nID's group: from the nearest control with WS_GROUP at or
    // before it to the last one before the next WS_GROUP control.
    std::vector<CControl*> GetGroup(unsigned nID);
    // Checks nCheckID and clears the other radio buttons from nFirstID to nLastID
    // (template order).
    void CheckRadioButton(unsigned nFirstID, unsigned nLastID, unsigned nCheckID);

    // --- focus
    unsigned GetFocusID() const { return m_nFocusID; }
    // The program moves the focus (0: to no control); notified as the rules say.
    void SetFocus(unsigned nID);

    // --- text width
    void SetTextFit(FnTextFit fnFit) { m_fnFit = std::move(fnFit); }
    std::size_t FitLength(const CControl& control, const std::string& strText) const;

    // --- data exchange: false when a check failed (its message was shown and the
    // focus moved to the field).
    bool UpdateData(bool bSaveAndValidate = true);

    // --- the user's actions
    // Clicks a button, check box or radio button: the focus moves to it first;
    // an automatic check box toggles and an automatic radio button checks itself
    // and clears the other radio buttons of its group; then Clicked, and, when
    // no handler takes it, OnCommand.
    void Click(unsigned nID);
    // The user edits the text of an edit field or a combo box's edit part so that
    // it reads strText (typing, deleting or pasting; a text that shares nothing
    // with the old one is as after selecting all and typing): the focus moves to
    // it first, the text is kept as CControl::FilterTyped makes it, the caret
    // goes after what was inserted, then EditChange.
    void Type(unsigned nID, const std::string& strText);
    // Moves the focus with the mouse (a click into the field): the control that
    // had it gets KillFocus, then the new one SetFocus. Nothing happens when nID
    // already has the focus. 0: the focus leaves the controls.
    void MoveFocus(unsigned nID);
    // The user selects characters of an edit field (mouse, Shift and arrows); no notification.
    void SelectText(unsigned nID, int nStart, int nEnd);
    // Drops a combo box down: the focus moves to it, DropDown runs, then the list opens.
    void DropDown(unsigned nID);
    // Closes a dropped combo box list without choosing.
    void CloseUp(unsigned nID);
    // Chooses one item of a combo box or list box (-1 for none in a list box):
    // the focus moves to it, the selection changes (a combo box's edit part takes the
    // item's text, its list closes), then SelChange.
    void ChooseItem(unsigned nID, int nIndex);
    // Sets the selection of a list with multiple selection to exactly these lines
    // (Shift and Ctrl clicks), then SelChange.
    void SelectItems(unsigned nID, const std::vector<int>& indexes);
    // Double-clicks a line of a list box: the line is chosen as by ChooseItem, then DoubleClicked.
    void DoubleClick(unsigned nID, int nIndex);
    // Scrolls a list so that nTopIndex is the first line shown; no notification.
    void Scroll(unsigned nID, int nTopIndex);
    // Moves a list's keyboard line (an arrow key with Ctrl, or the list taking
    // the focus) without selecting; no notification.
    void MoveCaret(unsigned nID, int nIndex);

    // --- the user's keys
    // Enter: presses the focused push button, else the default push button, else IDOK
    // (the focus does not move). Nothing happens when that button is disabled.
    void PressEnter();
    // The button Enter presses now (it need not exist: IDOK in a window without one).
    unsigned GetEnterButtonID() const;
    // Escape: IDCANCEL.
    void PressEscape();
    // Tab (Shift+Tab backwards): the focus goes to the next control with
    // WS_TABSTOP that can take it, in template order and round; an edit field's
    // whole text is selected. A radio button's tab stop leads to the checked
    // radio button of its group (when it can take the focus), and from a radio
    // button Tab passes over the others of its group.
    void PressTab(bool bBackward = false);
    // Alt and a letter (or the letter alone while a button has the focus): the
    // enabled, shown labels, frames and buttons whose mnemonic it is, looked for
    // from the focus on and round. One alone: a button is clicked, a label or
    // frame gives the focus to the first control after it that is no label or
    // frame (when that one can take it: else the mnemonic is no one's).
    // Several: each press moves the focus to the next of them, clicking nothing.
    // False when no control has that mnemonic (the key goes on to the menu bar).
    bool PressMnemonic(char chKey);
    // F1: the window's help (OnHelp).
    void PressF1();

    // --- the adapter
    void SetListener(CWindowListener* pListener) { m_pListener = pListener; }
    CWindowListener* GetListener() const { return m_pListener; }

    // --- what window classes override
    // Dispatches a notification through the message map; false when not handled.
    virtual bool OnNotify(ENotify eNotify, unsigned nID);
    // A click (or Enter, Escape) that no notification handler took; false when not handled.
    virtual bool OnCommand(unsigned nID);
    // F1. A dialog shows its help; a form view leaves F1 to its frame.
    virtual void OnHelp() {}
    // Moves the fields to the controls and back, with its checks.
    virtual void DoDataExchange(CDataExchange& dx);

    // True while the window takes no more user actions (an ended dialog).
    virtual bool IsEnded() const { return false; }

    // For CControl: a control changed.
    void ControlChanged(CControl& control, bool bFirstChange);
    // The ", control N of template T" ending of error messages.
    std::string Where(unsigned nID) const;

protected:
    // Runs a handler; the focus changes it makes are notified after it returns.
    template <class F>
    auto RunHandler(F fnHandler)
    {
        SHandlerScope scope(*this);
        return fnHandler();
    }

private:
    struct SHandlerScope
    {
        explicit SHandlerScope(CWindowModel& wnd);
        ~SHandlerScope() noexcept(false);
        CWindowModel& m_wnd;
        int m_nUncaught;
    };

    CControl& UserControl(unsigned nID, const char* pszAction);
    void Notify(ENotify eNotify, unsigned nID);
    bool NotifyClicked(unsigned nID);
    void ClickRadio(CControl& control);
    void ChangeFocus(unsigned nID);
    void NotifyFocus();
    void FocusByKey(CControl& control);
    std::size_t FocusIndex(bool bBackward) const;

    const SDialogTemplate& m_tmpl;
    std::vector<std::unique_ptr<CControl>> m_controls;
    unsigned m_nFocusID = 0;
    unsigned m_nToldFocusID = 0; // the control last told it has the focus, until told it lost it
    unsigned m_nHeldKillFocusID = 0; // left for Cancel: told it lost the focus once the focus leaves Cancel
    int m_nHandlerDepth = 0;
    bool m_bNotifyingFocus = false;
    FnTextFit m_fnFit;
    CWindowListener* m_pListener = nullptr;
    bool m_bCreating = false;
};
