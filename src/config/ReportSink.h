#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Where the file layer tells what is wrong with a file while it reads or writes
// it (no section header, an entry left open, a duplicate response entry, no
// backup possible), and asks before it overwrites a file another program has
// changed. The caller chooses: the document shows message boxes, the command
// line prints lines, tests keep a list.
class CReportSink
{
public:
    virtual ~CReportSink() = default;
    // nIDPrompt: the string the text was made from; nLine: the line of the file
    // the report is about, 0 for none; nIcon: MB_ICONEXCLAMATION and the like.
    virtual void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon) = 0;
    // Something reading left out that the user is not troubled with while
    // editing: the command line's check lists it. Nothing by default.
    virtual void Note(unsigned nIDPrompt, const std::string& strText, std::size_t nLine);
    // A question answered Yes (true) or No. nDefaultButton: MB_DEFBUTTON1 for
    // Yes, MB_DEFBUTTON2 where Yes cannot be taken back, so that Enter says No.
    virtual bool Ask(unsigned nIDPrompt, const std::string& strText, unsigned nDefaultButton) = 0;
    // A file's path as it stands in this sink's texts, which are in the
    // program's character set while the path is the file system's bytes. As
    // it is by default: a stream passes the very bytes of the name on.
    virtual std::string PathInText(const std::string& strPath) const { return strPath; }
};

// Shows each report at once in a message box with an OK button, its icon and the
// help of its string; each question in a box with Yes and No and its default.
class CMessageBoxSink : public CReportSink
{
public:
    void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon) override;
    bool Ask(unsigned nIDPrompt, const std::string& strText, unsigned nDefaultButton) override;
    // The path as the box shows it: each character the box cannot show is a '?'.
    std::string PathInText(const std::string& strPath) const override;
};

// Passes the first nShown reports on to another sink and counts the rest: a
// crafted file must not bury the user under boxes. Finish then tells, in one
// more report, how many were held back and how to list them all.
class CReportLimit : public CReportSink
{
public:
    static constexpr std::size_t SHOWN_PER_READING = 20;

    explicit CReportLimit(CReportSink& sink, std::size_t nShown = SHOWN_PER_READING)
        : m_sink(sink), m_nShown(nShown)
    {
    }

    void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon) override;
    void Note(unsigned nIDPrompt, const std::string& strText, std::size_t nLine) override;
    bool Ask(unsigned nIDPrompt, const std::string& strText, unsigned nDefaultButton) override
    {
        return m_sink.Ask(nIDPrompt, strText, nDefaultButton);
    }
    std::string PathInText(const std::string& strPath) const override { return m_sink.PathInText(strPath); }

    // strPath: the file read, as the --check command line names it.
    void Finish(const std::string& strPath);

private:
    CReportSink& m_sink;
    std::size_t m_nShown;
    std::size_t m_nReports = 0;
};

// Keeps every report, note and question, in order; answers each question with
// m_bAnswer.
class CReportList : public CReportSink
{
public:
    struct SReport
    {
        unsigned nIDPrompt;
        std::string strText;
        std::size_t nLine;
        unsigned nIcon;
        unsigned nDefaultButton; // of a question
    };

    void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned nIcon) override
    {
        m_reports.push_back({nIDPrompt, strText, nLine, nIcon, 0});
    }
    void Note(unsigned nIDPrompt, const std::string& strText, std::size_t nLine) override
    {
        m_notes.push_back({nIDPrompt, strText, nLine, 0, 0});
    }
    bool Ask(unsigned nIDPrompt, const std::string& strText, unsigned nDefaultButton) override
    {
        m_questions.push_back({nIDPrompt, strText, 0, 0, nDefaultButton});
        return m_bAnswer;
    }

    std::vector<SReport> m_reports;
    std::vector<SReport> m_notes;
    std::vector<SReport> m_questions;
    bool m_bAnswer = false;
};
