// Files that read differently once saved, found by trying many generated
// files: each is opened, saved over itself and opened again, and must give the
// same document without a report.
#include "config/BuiltInTables.h"
#include "config/ReportSink.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace
{
struct SRoundTripCase
{
    const char* pszName;
    std::string strFile;
};

// googletest finds this overload by the argument's type and prints the name instead of the
// struct's bytes.
void PrintTo(const SRoundTripCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// Everything the document holds, one record a line.
std::string Dump(const CZelDoc& doc)
{
    std::string strDump;
    // The labels keep the kinds apart, so a record that turned from an event into a table entry,
    // or moved to another table, changes the text.
    for (const std::string& strEvent : doc.GetEventList())
        strDump += "EVENT " + strEvent + "\n";
    for (const auto& pTable : doc.GetTableList())
    {
        strDump += "TABLE " + pTable->m_strName + "\n";
        for (const std::string& strEntry : pTable->m_entries)
            strDump += "  ENTRY " + strEntry + "\n";
    }
    for (EMonitor eMonitor : {MONITOR_CONNECTION, MONITOR_MOUNT, MONITOR_ALERT, MONITOR_FILEACCESS})
        strDump += "MONITOR " + doc.GetMonitor(eMonitor) + "\n";
    strDump += "DEFAULTS " + doc.GetDefaultUser() + "|" + doc.GetDefaultGroup() + "|" + doc.GetGlobal() + "|" +
               doc.GetUsers() + "|" + doc.GetVolumes() + "\n";
    return strDump;
}

// Reading may itself change such text, as parentheses become brackets and pieces without a key are
// dropped. The test therefore compares two readings with each other and not with these bytes.
const SRoundTripCase ROUND_TRIP_CASES[] = {
    {"ParenthesesInsideAnEntry",
     "[CORVANE]\r\nEVENT(TITLE=ONNECTION(WHEN=STARTUP)\r\nCONNECTION(COMMAND=A (B) C;WHEN=STARTUP)\r\n"},
    {"TableNameHoldingAResult",
     "[CORVANE]\r\nRESPONSE(ID=QSSTANDAR\xFF\xFF\xFF\xFF         R=0;\r\n"
     "         M=[QUELLSCAN] Nothing found.;\r\n         A=)\r\n"},
    {"EventOfDroppedPiecesOnly", "[CORVANE]\nEVENT(NOTIFYESPONSE)\nEVENT(TITLE=kept)\n"},
};

class SaveRoundTrip : public testing::TestWithParam<SRoundTripCase>
{
protected:
    void SetUp() override { LoadBuiltInTables(); }

    CTestDirectory m_dir;
};

TEST_P(SaveRoundTrip, OpenSaveOpenGivesTheSameDocument)
{
    const std::string strPath = m_dir / "F.CFG";
    WriteFileBytes(strPath, GetParam().strFile);

    CReportList firstReports;
    CZelDoc first;
    // The original file may be faulty, so its reports are collected but not checked; only the
    // saved file has to read without one.
    first.SetReportSink(&firstReports);
    ASSERT_TRUE(first.OnOpenDocument(strPath));
    first.SetPathName(strPath);
    ASSERT_TRUE(first.OnSaveDocument(strPath));

    CReportList againReports;
    CZelDoc again;
    again.SetReportSink(&againReports);
    ASSERT_TRUE(again.OnOpenDocument(strPath));
    EXPECT_EQ(Dump(again), Dump(first));
    EXPECT_TRUE(againReports.m_reports.empty());
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Findings, SaveRoundTrip, testing::ValuesIn(ROUND_TRIP_CASES),
                         [](const testing::TestParamInfo<SRoundTripCase>& info) { return info.param.pszName; });
} // namespace
