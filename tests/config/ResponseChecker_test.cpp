// The check that keeps no response record answers and reports, record by
// record, exactly what adding the records to a table list answers and reports.
#include "config/BuiltInTables.h"
#include "config/ReportSink.h"
#include "config/ResponseChecker.h"
#include "config/ResponseRecords.h"
#include "config/ResponseTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// Each record's answer, then every report and note, in order.
std::vector<std::string> Outcome(const std::vector<bool>& taken, const CReportList& sink)
{
    std::vector<std::string> outcome;
    for (const bool bTaken : taken)
        outcome.push_back(bTaken ? "taken" : "dropped");
    for (const auto& report : sink.m_reports)
        outcome.push_back("report " + std::to_string(report.nIDPrompt) + " line " + std::to_string(report.nLine) +
                          " icon " + std::to_string(report.nIcon) + ": " + report.strText);
    for (const auto& note : sink.m_notes)
        outcome.push_back("note " + std::to_string(note.nIDPrompt) + " line " + std::to_string(note.nLine) + ": " +
                          note.strText);
    return outcome;
}

// Adds the records after the list's own tables, one way (which fills the
// list) and the other (which leaves it as it is).
std::vector<std::string> Kept(CResponseTableList& list, const std::vector<std::string>& records)
{
    CReportList sink;
    std::vector<bool> taken;
    for (std::size_t i = 0; i < records.size(); ++i)
        taken.push_back(AddResponseRecord(list, records[i], sink, i + 1));
    return Outcome(taken, sink);
}

std::vector<std::string> Checked(const CResponseTableList& list, const std::vector<std::string>& records)
{
    CReportList sink;
    CResponseChecker checker(list);
    std::vector<bool> taken;
    for (std::size_t i = 0; i < records.size(); ++i)
        taken.push_back(checker.Add(records[i], sink, i + 1));
    return Outcome(taken, sink);
}

TEST(ResponseChecker, AnswersAndReportsAsTheTableListDoes)
{
    LoadBuiltInTables();
    std::mt19937 random(2612);
    for (int nNames : {1, 3, 40, 3000})
    {
        const std::vector<std::string> records = RandomRecords(random, 1500, nNames);
        CResponseTableList list;
        const std::vector<std::string> checked = Checked(list, records);
        ASSERT_EQ(checked, Kept(list, records)) << nNames << " names";
    }
    // More than a few results a table, and some of them again.
    for (int nTables : {1, 2, 9, 700})
    {
        const std::vector<std::string> records = FileOrderRecords(random, nTables);
        CResponseTableList list;
        const std::vector<std::string> checked = Checked(list, records);
        ASSERT_EQ(checked, Kept(list, records)) << nTables << " tables in file order";
    }
}

// A reading starts from the tables the document holds: their names and the
// results of their entries count, a namesake's never.
TEST(ResponseChecker, StartsFromWhatTheListHolds)
{
    LoadBuiltInTables();
    std::mt19937 random(1226);
    for (int nNames : {3, 40})
    {
        const std::vector<std::string> before = RandomRecords(random, 600, nNames);
        const std::vector<std::string> after = RandomRecords(random, 600, nNames);
        CResponseTableList list;
        Kept(list, before);
        // Namesakes of the first tables, one of them with entries of its own.
        list.AddTail(std::make_unique<CResponseTable>(list.GetAt(0)->m_strName))->m_entries = {"ID=X;R=99;"};
        list.InsertAt(1, std::make_unique<CResponseTable>(list.GetAt(0)->m_strName))->m_entries = {"R=98;"};
        const std::vector<std::string> checked = Checked(list, after);
        ASSERT_EQ(checked, Kept(list, after)) << nNames << " names";
    }
}
} // namespace
