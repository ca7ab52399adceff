#pragma once
#include "platform/MessageBox.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// A test broke the script of its message boxes: a box showed that no script
// expected, or another box than the one expected.
class CMessageBoxScriptError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// A message box service for tests: records every box and answers it from a
// script, one entry a box, in order. Installs itself while it lives.
//
//   CScriptedMessageBox boxes;
//   boxes.Expect(IDS_KEEP_CHANGES, IDYES);  // the box of string 26, answered Yes
//   boxes.Answer(IDOK);                      // the next box, whatever it shows
//
// A box that no script entry is left for, and a box of another string than the
// one expected, throw CMessageBoxScriptError out of ShowMessageBox and are also
// kept in GetFailures(), for code that catches exceptions on the way.
class CScriptedMessageBox : public CMessageBoxService
{
public:
    struct SBox
    {
        std::string strText;
        unsigned nType;
        unsigned nHelpContext;
    };

    CScriptedMessageBox() = default;
    CScriptedMessageBox(const CScriptedMessageBox&) = delete;
    CScriptedMessageBox& operator=(const CScriptedMessageBox&) = delete;

    // Queues the box of string nIDPrompt (help context 0x30000 plus nIDPrompt)
    // and the button the user presses in it.
    void Expect(unsigned nIDPrompt, int nResult = IDOK);
    // Queues the answer for the next box, whichever it is.
    void Answer(int nResult);

    int Show(const std::string& strText, unsigned nType, unsigned nHelpContext) override;

    // Help contexts of the expected boxes that never showed (0 for an Answer).
    std::vector<unsigned> GetUnused() const;
    // What went wrong, one text per fault.
    const std::vector<std::string>& GetFailures() const { return m_failures; }

    std::vector<SBox> m_boxes;

private:
    struct SEntry
    {
        unsigned nHelpContext; // 0: any box
        int nResult;
    };

    [[noreturn]] void Fail(const std::string& strReason);

    std::deque<SEntry> m_script;
    std::vector<std::string> m_failures;
    CScopedService<CMessageBoxService> m_installed{this};
};
