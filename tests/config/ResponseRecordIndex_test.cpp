// A run of additions through the index takes and drops exactly the records that
// the plain searches of the list take and drop, whatever the names and results.
#include "config/BuiltInTables.h"
#include "config/ReportSink.h"
#include "config/ResponseRecordIndex.h"
#include "config/ResponseTable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
// Records of few names and results, so that tables and duplicates recur, with
// results that hold "R=" or end without ';', names with blanks, and headers.
std::vector<std::string> RandomRecords(std::mt19937& random, int nCount, int nNames)
{
    static const char* const s_results[] = {"R=1", "R=20", "R=2", "R=R=2", "R=1 R=20", "R=", "R=20 ", "R=0;R=1"};
    static const char* const s_tails[] = {";A=;M=x;", ";M=R=2;A=;", "", ";", ";M=y R=20;"};
    std::uniform_int_distribution<int> name(0, nNames - 1);
    std::uniform_int_distribution<std::size_t> result(0, std::size(s_results) - 1);
    std::uniform_int_distribution<std::size_t> tail(0, std::size(s_tails) - 1);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::string> records;
    for (int i = 0; i < nCount; ++i)
    {
        std::string strName = "T" + std::to_string(name(random)) + (i % 11 == 0 ? " X" : "");
        switch (kind(random))
        {
        case 0: records.push_back("ID=" + strName + ";"); break;
        case 1: records.push_back("M=no id;R=1;"); break;
        case 2: records.push_back("R=1;ID= " + strName + " ;A=;"); break;
        default:
            records.push_back("ID=" + strName + ";" + s_results[result(random)] + s_tails[tail(random)]);
        }
    }
    return records;
}

struct SRun
{
    std::vector<bool> taken;
    std::vector<std::string> tables; // each table's name and entries, in list order
    std::size_t nReports = 0;
};

SRun Add(const std::vector<std::string>& records, bool bIndexed)
{
    CResponseTableList list;
    CReportList sink;
    CResponseRecordIndex index;
    SRun run;
    for (const std::string& strRecord : records)
        run.taken.push_back(AddResponseRecord(list, strRecord, sink, 0, bIndexed ? &index : nullptr));
    for (const auto& pTable : list)
    {
        std::string strTable = pTable->m_strName + ":";
        for (const std::string& strEntry : pTable->m_entries)
            strTable += " [" + strEntry + "]";
        run.tables.push_back(strTable);
    }
    run.nReports = sink.m_reports.size();
    return run;
}

TEST(ResponseRecordIndex, TakesAndDropsWhatThePlainSearchesDo)
{
    LoadBuiltInTables();
    std::mt19937 random(26);
    // Few names: long runs of entries in one table; many: the index grows often.
    for (int nNames : {1, 3, 40, 3000})
    {
        for (int nRound = 0; nRound < 5; ++nRound)
        {
            const std::vector<std::string> records = RandomRecords(random, 1500, nNames);
            const SRun plain = Add(records, false);
            const SRun indexed = Add(records, true);
            ASSERT_EQ(indexed.taken, plain.taken) << nNames << " names, round " << nRound;
            ASSERT_EQ(indexed.tables, plain.tables) << nNames << " names, round " << nRound;
            ASSERT_EQ(indexed.nReports, plain.nReports) << nNames << " names, round " << nRound;
        }
    }
}

// Tables that a run of additions meets already filled are taken in when first asked about.
TEST(ResponseRecordIndex, TakesInWhatTheListHeldBefore)
{
    LoadBuiltInTables();
    CResponseTableList list;
    CReportList sink;
    AddResponseRecord(list, "ID=A;", sink);
    AddResponseRecord(list, "ID=A;R=5;M=x;", sink);
    AddResponseRecord(list, "ID=B;R=7;", sink);
    list.GetAt(1)->m_entries.push_back("ID=B;R=7;M=by hand;");

    CResponseRecordIndex index;
    EXPECT_EQ(index.FindTable(list, "B"), list.GetAt(1));
    EXPECT_TRUE(index.ContainsResult(*list.GetAt(1), "R=7"));
    EXPECT_FALSE(AddResponseRecord(list, "ID=A;R=5;M=again;", sink, 0, &index));
    EXPECT_TRUE(AddResponseRecord(list, "ID=A;R=50;", sink, 0, &index));
    EXPECT_FALSE(AddResponseRecord(list, "ID=A;R=50;", sink, 0, &index));
    EXPECT_EQ(index.FindTable(list, "C"), nullptr);
    EXPECT_TRUE(AddResponseRecord(list, "ID=C;", sink, 0, &index));
    EXPECT_EQ(index.FindTable(list, "C"), list.GetAt(2));
    EXPECT_EQ(sink.m_reports.size(), 2u);
}
} // namespace
