#pragma once
#include "platform/Dialog.h"
#include "platform/ModalRunner.h"

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A test broke the script of its dialogs: a dialog opened that has no script, a
// script did not end its dialog, or a script was written for another dialog class.
class CModalScriptError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// A modal runner for tests: each dialog runs its initialisation and then the
// next script registered for its template number, which acts as the user
// (Click, Type, ...) and must end the dialog. A dialog that its initialisation
// already ends needs no script and uses none. Installs itself while it lives.
//
//   CTestModalRunner runner;
//   runner.Expect(7, [](CDialog& dlg) { dlg.Type(103, "7"); dlg.Click(IDOK); });
//   runner.Expect<CDosScanDlg>(15, [](CDosScanDlg& dlg) { ...; dlg.Click(IDCANCEL); });
//
// Breaking the script throws CModalScriptError out of DoModal and also records
// the reason in GetFailures(), for code that catches exceptions on the way.
class CTestModalRunner : public CModalRunner
{
public:
    using Script = std::function<void(CDialog& dialog)>;

    CTestModalRunner() = default;
    CTestModalRunner(const CTestModalRunner&) = delete;
    CTestModalRunner& operator=(const CTestModalRunner&) = delete;

    // Queues a script for the next dialog of template nIDTemplate; each script runs once.
    void Expect(unsigned nIDTemplate, Script script);
    // The same for a script that needs the dialog's own class.
    template <class TDialog, class F>
    void Expect(unsigned nIDTemplate, F script)
    {
        Expect(nIDTemplate, [nIDTemplate, script = std::move(script)](CDialog& dialog) {
            TDialog* pDialog = dynamic_cast<TDialog*>(&dialog);
            if (!pDialog)
                throw CModalScriptError("the script for template " + std::to_string(nIDTemplate) +
                                        " expects another dialog class");
            script(*pDialog);
        });
    }

    void RunModal(CDialog& dialog) override;

    // Template numbers of the dialogs run, in the order they opened.
    const std::vector<unsigned>& GetOpened() const { return m_opened; }
    // Template numbers whose queued scripts never ran.
    std::vector<unsigned> GetUnused() const;
    // What went wrong, one text per fault.
    const std::vector<std::string>& GetFailures() const { return m_failures; }

private:
    [[noreturn]] void Fail(const std::string& strReason);

    std::map<unsigned, std::deque<Script>> m_scripts;
    std::vector<unsigned> m_opened;
    std::vector<std::string> m_failures;
    CScopedService<CModalRunner> m_installed{this};
};
