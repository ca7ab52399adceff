#pragma once
#include "platform/CommandTarget.h"
#include "platform/WindowModel.h"

// A modal dialog from a template. DoModal hands it to the current modal runner
// (ModalRunner.h), which calls StartModal and then lets the user act until the
// dialog is ended.
//
// Its controls exist from StartModal on, and stay after it ended so that the
// caller may still look at them; the next DoModal creates them afresh.
class CDialog : public CCmdTarget, public CWindowModel
{
public:
    explicit CDialog(unsigned nIDTemplate) : CWindowModel(nIDTemplate) {}
    explicit CDialog(const SDialogTemplate& tmpl) : CWindowModel(tmpl) {}

    // Runs the dialog; returns what EndDialog was given (IDOK, IDCANCEL...).
    // std::logic_error when no modal runner is installed.
    int DoModal();
    // Ends the run with nResult once the current action is over; the handler
    // that calls it carries on to its end.
    void EndDialog(int nResult);
    bool IsEnded() const override { return m_bEnded; }
    int GetResult() const { return m_nResult; }

    // For modal runners: creates the controls, runs OnInitDialog and, when it
    // returns true, gives the focus to the first control with WS_TABSTOP that can
    // take it (else the first one that can), which gets SetFocus; a field's text
    // is then selected whole. OnInitDialog may end the dialog.
    void StartModal();

    // The initialisation: moves the fields to the controls. Return false when it
    // has set the focus itself.
    virtual bool OnInitDialog();
    // Reads the fields back with their checks and ends the dialog with IDOK;
    // when a check fails the dialog stays open.
    virtual void OnOK();
    // Ends the dialog with IDCANCEL.
    virtual void OnCancel();

    // Shows the dialog's help: context 0x20000 plus the template number. F1 and
    // the Help button (IDC_HELP_BUTTON, when the command map does not take it) run it.
    void OnHelp() override;

    // IDOK runs OnOK, IDCANCEL OnCancel, any other id the command map (OnCmdMsg).
    bool OnCommand(unsigned nID) override;

protected:
    // Asks "Are you sure you want to keep any changes?" before OK is accepted;
    // true for OK. The question's box takes the focus, so the focused field first
    // gets its lost-focus step, as when it is left for the OK button with the mouse.
    bool ConfirmKeepChanges();

private:
    bool m_bEnded = false;
    int m_nResult = 0;
};
