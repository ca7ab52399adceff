/*
 * Problems found in a file are shown in message boxes, or pass through a limiter that forwards the
 * first few to another sink and counts the rest. Finish, called after the reading, turns the
 * surplus into one closing report that bears the path quoted for a shell. Notes and questions pass
 * through uncounted.
 */
#include "config/ReportSink.h"

#include "platform/Ansi.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

void CMessageBoxSink::Report(unsigned nIDPrompt, const std::string& strText, std::size_t, unsigned nIcon)
{
    ShowMessageBox(nIDPrompt, strText, MB_OK | nIcon);
}

bool CMessageBoxSink::Ask(unsigned nIDPrompt, const std::string& strText, unsigned nDefaultButton)
{
    return ShowMessageBox(nIDPrompt, strText, MB_YESNO | nDefaultButton) == IDYES;
}

std::string CMessageBoxSink::PathInText(const std::string& strPath) const
{
    return Utf8ToAnsiReplacing(strPath);
}

void CReportSink::Note(unsigned, const std::string&, std::size_t) {}

void CReportLimit::Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon)
{
    if (m_nReports++ < m_nShown)
        m_sink.Report(nIDPrompt, strText, nLine, nIcon);
}

void CReportLimit::Note(unsigned nIDPrompt, const std::string& strText, std::size_t nLine)
{
    m_sink.Note(nIDPrompt, strText, nLine);
}

namespace
{
// The path as a shell takes it back: in single quotes unless it is plain.
std::string ShellWord(const std::string& strPath)
{
    // An empty path is quoted too: '' still reaches the command as an argument.
    if (!strPath.empty() && strPath.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                      "0123456789/._-+") == std::string::npos)
        return strPath;
    std::string strWord = "'";
    // Nothing can be escaped inside single quotes, so a quote closes them, stands escaped and
    // opens them again: a'b becomes 'a'\''b'.
    for (char c : strPath)
        strWord += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return strWord + "'";
}
} // namespace

void CReportLimit::Finish(const std::string& strPath)
{
    if (m_nReports <= m_nShown)
        return;
    // With 20 shown and 23 counted, the text says 3.
    const std::string strMore = std::to_string(m_nReports - m_nShown);
    m_sink.Report(IDS_MORE_PROBLEMS_NOT_SHOWN, FormatString2(IDS_MORE_PROBLEMS_NOT_SHOWN, strMore, m_sink.PathInText(ShellWord(strPath))), 0,
                  MB_ICONEXCLAMATION);
    m_nReports = 0;
}
