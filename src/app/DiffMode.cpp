#include "app/DiffMode.h"

#include "app/CommandLine.h"
#include "app/ConfigDiff.h"
#include "app/EntryLines.h"
#include "app/Printable.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"

#include <memory>
#include <ostream>

namespace
{
// What reading finds wrong is --check's to tell: the comparison is of what the
// editor keeps. Only how much there is goes to the error stream.
class CCountingSink : public CReportSink
{
public:
    void Report(unsigned, const std::string&, std::size_t, unsigned) override { ++m_nCount; }
    void Note(unsigned, const std::string&, std::size_t) override { ++m_nCount; }
    bool Ask(unsigned, const std::string&, unsigned) override { return false; }

    int m_nCount = 0;
};

struct SOpened
{
    CCountingSink sink;
    CZelDoc doc;
    CEntryLines lines{doc};
};

std::unique_ptr<SOpened> Open(const std::string& strFile, std::ostream& err)
{
    auto pOpened = std::make_unique<SOpened>();
    pOpened->doc.SetReportSink(&pOpened->sink);
    if (!OpenDocument(pOpened->doc, strFile, err, pOpened->lines))
        return nullptr;
    if (const int nCount = pOpened->sink.m_nCount)
        err << Printable(strFile) << ": " << nCount << (nCount == 1 ? " problem" : " problems")
            << " found while reading (--check lists them)\n";
    return pOpened;
}
} // namespace

int RunDiff(const std::string& strFileA, const std::string& strFileB, std::ostream& out, std::ostream& err)
{
    std::unique_ptr<SOpened> pA = Open(strFileA, err);
    std::unique_ptr<SOpened> pB = Open(strFileB, err);
    if (!pA || !pB)
        return 2;
    std::vector<SDiffGroup> groups = CompareDocuments({pA->doc, pA->lines}, {pB->doc, pB->lines});
    if (groups.empty())
        return 0;
    out << "--- " << Printable(strFileA) << "\n+++ " << Printable(strFileB) << '\n';
    for (const SDiffGroup& group : groups)
    {
        out << "@@ -" << group.nLineA << " +" << group.nLineB << " @@ " << Printable(group.strEntry) << '\n';
        // A line end or another control character in a value keeps the difference on its line.
        for (const SDiffLine& line : group.lines)
            out << line.cSign << line.nLine << ": " << Printable(line.strText) << '\n';
    }
    return 1;
}
