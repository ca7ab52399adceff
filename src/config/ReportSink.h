#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Where the file layer tells what is wrong with a file while it reads or writes
// it (no section header, an entry left open, a duplicate response entry, no
// backup possible). The caller chooses: the document shows message boxes, the
// command line prints lines, tests keep a list.
class CReportSink
{
public:
    virtual ~CReportSink() = default;
    // nIDPrompt: the string the text was made from; nLine: the line of the file
    // the report is about, 0 for none; nIcon: MB_ICONEXCLAMATION and the like.
    virtual void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon) = 0;
};

// Shows each report at once in a message box with an OK button, its icon and the
// help of its string.
class CMessageBoxSink : public CReportSink
{
public:
    void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon) override;
};

// Keeps every report, in order.
class CReportList : public CReportSink
{
public:
    struct SReport
    {
        unsigned nIDPrompt;
        std::string strText;
        std::size_t nLine;
        unsigned nIcon;
    };

    void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon) override
    {
        m_reports.push_back({nIDPrompt, strText, nLine, nIcon});
    }

    std::vector<SReport> m_reports;
};
