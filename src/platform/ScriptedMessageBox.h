#pragma once
#include "platform/MessageBox.h"

#include <deque>
#include <string>
#include <vector>

// A message box service for tests: records every box and answers from a script.
// Installs itself while it lives. A box with no scripted answer gets IDOK, or
// IDYES when its buttons are Yes and No.
class CScriptedMessageBox : public CMessageBoxService
{
public:
    struct SBox
    {
        std::string strText;
        unsigned nType;
        unsigned nHelpContext;
    };

    CScriptedMessageBox();
    ~CScriptedMessageBox() override;
    CScriptedMessageBox(const CScriptedMessageBox&) = delete;
    CScriptedMessageBox& operator=(const CScriptedMessageBox&) = delete;

    // Queues the answer for the next box.
    void Answer(int nResult) { m_answers.push_back(nResult); }

    int Show(const std::string& strText, unsigned nType, unsigned nHelpContext) override;

    std::vector<SBox> m_boxes;

private:
    std::deque<int> m_answers;
    CMessageBoxService* m_pPrevious;
};
