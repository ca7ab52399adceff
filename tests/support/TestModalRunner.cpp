/*
 * Expect queues scripts by template number; RunModal starts a dialog and lets the next script of
 * its template act on it.
 */
#include "support/TestModalRunner.h"

void CTestModalRunner::Expect(unsigned nIDTemplate, Script script)
{
    m_scripts[nIDTemplate].push_back(std::move(script));
}

void CTestModalRunner::Fail(const std::string& strReason)
{
    m_failures.push_back(strReason);
    throw CModalScriptError(strReason);
}

void CTestModalRunner::RunModal(CDialog& dialog)
{
    unsigned nID = dialog.GetTemplateID();
    m_opened.push_back(nID);
    dialog.StartModal();
    // Returning before the lookup keeps the queued script for a later dialog of this template.
    if (dialog.IsEnded())
        return;
    auto it = m_scripts.find(nID);
    if (it == m_scripts.end() || it->second.empty())
        Fail("unexpected dialog: template " + std::to_string(nID) + " opened without a script");
    Script script = std::move(it->second.front());
    // Popped before the call, so a script that opens the same template again gets the next entry.
    it->second.pop_front();
    script(dialog);
    if (!dialog.IsEnded())
        Fail("the script for template " + std::to_string(nID) + " left its dialog open");
}

std::vector<unsigned> CTestModalRunner::GetUnused() const
{
    std::vector<unsigned> unused;
    for (const auto& [nID, scripts] : m_scripts)
    {
        // Two scripts left for template 7 give 7 twice; a drained queue adds nothing.
        for (std::size_t n = 0; n < scripts.size(); ++n)
            unused.push_back(nID);
    }
    return unused;
}
