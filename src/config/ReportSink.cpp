#include "config/ReportSink.h"

#include "platform/MessageBox.h"

void CMessageBoxSink::Report(unsigned nIDPrompt, const std::string& strText, std::size_t, unsigned nIcon)
{
    ShowMessageBox(nIDPrompt, strText, MB_OK | nIcon);
}

bool CMessageBoxSink::Ask(unsigned nIDPrompt, const std::string& strText)
{
    return ShowMessageBox(nIDPrompt, strText, MB_YESNO) == IDYES;
}

void CReportSink::Note(unsigned, const std::string&, std::size_t) {}
