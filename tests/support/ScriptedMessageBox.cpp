/*
 * Expect and Answer queue entries that Show takes from the front, one a box; a mismatch goes
 * through Fail, which records the reason and throws.
 */
#include "support/ScriptedMessageBox.h"

void CScriptedMessageBox::Expect(unsigned nIDPrompt, int nResult)
{
    m_script.push_back({HID_BASE_PROMPT + nIDPrompt, nResult});
}

void CScriptedMessageBox::Answer(int nResult)
{
    m_script.push_back({0, nResult});
}

void CScriptedMessageBox::Fail(const std::string& strReason)
{
    m_failures.push_back(strReason);
    throw CMessageBoxScriptError(strReason);
}

int CScriptedMessageBox::Show(const std::string& strText, unsigned nType, unsigned nHelpContext)
{
    // Recorded before the checks, so a box that breaks the script is in m_boxes too.
    m_boxes.push_back({strText, nType, nHelpContext});
    if (m_script.empty())
        Fail("unexpected message box: \"" + strText + "\"");
    SEntry entry = m_script.front();
    // Removed before the comparison, so a mismatched box still uses up its entry and GetUnused
    // does not list it.
    m_script.pop_front();
    if (entry.nHelpContext != 0 && entry.nHelpContext != nHelpContext)
        Fail("expected the message box of string " + std::to_string(entry.nHelpContext - HID_BASE_PROMPT) +
             ", got \"" + strText + "\"");
    return entry.nResult;
}

std::vector<unsigned> CScriptedMessageBox::GetUnused() const
{
    std::vector<unsigned> unused;
    for (const SEntry& entry : m_script)
        unused.push_back(entry.nHelpContext);
    return unused;
}
