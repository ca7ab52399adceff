#pragma once
// Runs of response records that make tables and duplicates recur, for the
// tests that hold two ways of adding records to each other.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

// Records of few names and results, so that tables and duplicates recur, with
// results that hold "R=" or end without ';', names with blanks, and headers.
inline std::vector<std::string> RandomRecords(std::mt19937& random, int nCount, int nNames)
{
    // R=1, R=A and R=Q differ only in a last character whose low bits are the same.
    static const char* const s_results[] = {"R=1",   "R=20", "R=2", "R=R=2", "R=1 R=20", "R=",
                                            "R=20 ", "R=0;R=1", "R=A", "R=Q"};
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

// A file as the writer lays it out: every table's header, then each table's
// entries in the same order, then some entries again in another order. Some
// names differ only in case, in blanks around them (which the name drops) or
// in a last character whose low bits are the same (T1, TA, TQ); some results
// repeat within a table, and some tables have more than a few entries.
inline std::vector<std::string> FileOrderRecords(std::mt19937& random, int nTables)
{
    std::uniform_int_distribution<int> entries(0, 20);
    std::uniform_int_distribution<int> result(0, 25);
    auto nameOf = [](int n) {
        static const char* const s_last[] = {"1", "A", "Q"};
        std::string strName = "T" + std::to_string(n / 3) + s_last[n % 3];
        if (n % 7 == 0)
            strName[0] = 't';
        return n % 11 == 0 ? " " + strName + " " : strName;
    };
    std::vector<std::string> records;
    for (int n = 0; n < nTables; ++n)
        records.push_back("ID=" + nameOf(n) + ";");
    std::vector<std::string> again;
    for (int n = 0; n < nTables; ++n)
    {
        for (int i = entries(random); i > 0; --i)
        {
            records.push_back("ID=" + nameOf(n) + ";R=" + std::to_string(result(random)) + ";A=;M=m;");
            if (i % 4 == 0)
                again.push_back(records.back());
        }
    }
    std::shuffle(again.begin(), again.end(), random);
    for (std::string& strRecord : again)
        records.push_back(strRecord.substr(0, strRecord.size() - 2) + "again;");
    return records;
}

