// A run of additions through the index takes and drops exactly the records that
// the plain searches of the list take and drop, whatever the names and results.
#include "config/BuiltInTables.h"
#include "config/ReportSink.h"
#include "config/ResponseRecordIndex.h"
#include "config/ResponseRecords.h"
#include "config/ResponseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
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
    for (int nTables : {1, 2, 9, 700})
    {
        const std::vector<std::string> records = FileOrderRecords(random, nTables);
        const SRun plain = Add(records, false);
        const SRun indexed = Add(records, true);
        ASSERT_EQ(indexed.taken, plain.taken) << nTables << " tables in file order";
        ASSERT_EQ(indexed.tables, plain.tables) << nTables << " tables in file order";
        ASSERT_EQ(indexed.nReports, plain.nReports) << nTables << " tables in file order";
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

// A list may hold two tables of one name (put there by hand); the first one is
// the table of that name, also where the namesake follows the table found last.
TEST(ResponseRecordIndex, ANamesakeNeverWins)
{
    LoadBuiltInTables();
    CResponseTableList list;
    for (const char* pszName : {"A", "B", "A", "C", "C"})
        list.AddTail(std::make_unique<CResponseTable>(pszName));
    CResponseRecordIndex index;
    for (const char* pszName : {"B", "A", "C", "A", "C", "C", "B", "A"})
    {
        const std::string strName = pszName;
        EXPECT_EQ(index.FindTable(list, strName), FindTable(list, strName)) << strName;
    }
    CReportList sink;
    EXPECT_TRUE(AddResponseRecord(list, "ID=B;R=1;", sink, 0, &index));
    EXPECT_TRUE(AddResponseRecord(list, "ID=A;R=1;", sink, 0, &index));
    EXPECT_FALSE(AddResponseRecord(list, "ID=A;R=1;M=again;", sink, 0, &index));
    EXPECT_EQ(list.GetAt(0)->m_entries, std::vector<std::string>{"ID=A;R=1;"});
    EXPECT_TRUE(list.GetAt(2)->m_entries.empty());

    // A name found missing, and another table appended where it would have gone.
    EXPECT_EQ(index.FindTable(list, "X"), nullptr);
    CResponseTable* pY = list.AddTail(std::make_unique<CResponseTable>("Y"));
    EXPECT_EQ(index.FindTable(list, "Y"), pY);
    EXPECT_EQ(index.FindTable(list, "X"), nullptr);
    EXPECT_EQ(index.FindTable(list, "Y"), pY);
}

// From a few entries on, a table's results are filed: what it held before and
// what comes after are found alike, a result twice in one entry included.
TEST(ResponseRecordIndex, FindsResultsOnBothSidesOfFilingThem)
{
    LoadBuiltInTables();
    CResponseTableList list;
    CReportList sink;
    CResponseRecordIndex index;
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(AddResponseRecord(list, "ID=T;R=" + std::to_string(i) + ";M=x;R=" + std::to_string(100 + i) + ";",
                                      sink, 0, &index))
            << i;
    for (int i = 0; i < 30; ++i)
    {
        EXPECT_TRUE(index.ContainsResult(*list.GetAt(0), "R=" + std::to_string(i))) << i;
        EXPECT_TRUE(index.ContainsResult(*list.GetAt(0), "R=" + std::to_string(100 + i))) << i;
        EXPECT_FALSE(index.ContainsResult(*list.GetAt(0), "R=" + std::to_string(200 + i))) << i;
    }
    EXPECT_FALSE(AddResponseRecord(list, "ID=T;R=7;M=again;", sink, 0, &index));
    EXPECT_TRUE(AddResponseRecord(list, "ID=T;R=107 ;M=blank;", sink, 0, &index));
    EXPECT_EQ(list.GetAt(0)->m_entries.size(), 31u);
    EXPECT_EQ(sink.m_reports.size(), 1u);
}
} // namespace
