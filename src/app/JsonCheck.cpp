/*
 * Opens each file as a document and writes what its reading reports as one element of a JSON
 * array. A CJsonProblems sink turns reports, notes and questions into JSON objects through Add,
 * and the loop moves them into the file's object once the document is gone. The exit status is the
 * worst result over all the files.
 */
#include "app/JsonCheck.h"

#include "app/JsonText.h"
#include "config/ReadObserver.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "platform/Ansi.h"
#include "platform/FileException.h"

#include <algorithm>
#include <ostream>

using json = nlohmann::ordered_json;

namespace
{
// Every report and note, in the order reading makes them; questions are answered No.
class CJsonProblems : public CReportSink
{
public:
    void Report(unsigned nIDPrompt, const std::string& strText, std::size_t nLine, unsigned) override
    {
        Add(nIDPrompt, strText, nLine);
    }
    void Note(unsigned nIDPrompt, const std::string& strText, std::size_t nLine) override
    {
        Add(nIDPrompt, strText, nLine);
    }
    bool Ask(unsigned nIDPrompt, const std::string& strText, unsigned) override
    {
        // A question comes without a line, so the 0 passed here ends up as null.
        Add(nIDPrompt, strText, 0);
        return false;
    }
    // The texts are the program's, made UTF-8 as they are written: a file's
    // name in them takes the same way.
    std::string PathInText(const std::string& strPath) const override { return Utf8ToAnsiReplacing(strPath); }

    json m_problems = json::array();

private:
    void Add(unsigned nIDPrompt, const std::string& strText, std::size_t nLine)
    {
        m_problems.push_back({{"message", nIDPrompt},
                              {"text", AnsiJson(strText)},
                              {"line", nLine > 0 ? json(nLine) : json(nullptr)}});
    }
};
} // namespace

int CheckJson(const std::vector<std::string>& files, std::ostream& out)
{
    int nStatus = 0;
    out << '[';
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        CJsonProblems problems;
        json file = {{"file", SystemJson(files[i])}};
        {
            // The sink is declared outside this block, so it outlives the document that was given
            // its address.
            CZelDoc doc;
            doc.SetReportSink(&problems);
            CRecordsPassedBy records;
            doc.SetReadObserver(&records);
            try
            {
                doc.OnOpenDocument(files[i]);
                file["readable"] = true;
            }
            catch (const CFileException& e)
            {
                // Problems reported before the exception stay in the sink and are still written
                // with the file.
                file["readable"] = false;
                file["error"] = SystemJson(e.GetReason());
                nStatus = 2;
            }
        }
        // Taking the maximum keeps a 2, from this file or an earlier one, from dropping to 1.
        if (!problems.m_problems.empty())
            nStatus = std::max(nStatus, 1);
        file["problems"] = std::move(problems.m_problems);
        out << (i == 0 ? "\n" : ",\n");
        WriteJson(out, file);
    }
    out << (files.empty() ? "]\n" : "\n]\n");
    return nStatus;
}
