// libFuzzer harness for the entry record operations, the response table list
// and the Windows-1252 conversion. Built and run by make fuzz.
#include "config/BuiltInTables.h"
#include "config/EntryRecord.h"
#include "config/ReportSink.h"
#include "config/ResponseTable.h"
#include "platform/Ansi.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
// Aborting makes libFuzzer keep the input as a crash; no text is printed, so the stack trace tells
// which check failed.
void Check(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The key must not be empty; the entry point skips this call when it is.
void CheckRecordOperations(std::string_view strRecord, std::string_view strKey)
{
    std::string strRemoved(strRecord);
    std::size_t p = FindKey(strRecord, strKey);
    if (RemoveItem(strRemoved, strKey))
    {
        std::size_t e = strRecord.find(';', p);
        // Only an item closed by ';' may be removed: an unclosed last item must be refused and
        // left as it is.
        Check(p != KEY_NOT_FOUND && e != std::string_view::npos);
        // The item goes together with its ';'. With "A=1;B=2;C=3" and the key "B=", p is 4 and e
        // is 7, which leaves "A=1;C=3".
        Check(strRemoved == std::string(strRecord.substr(0, p)) + std::string(strRecord.substr(e + 1)));
    }
    else
    {
        Check(strRemoved == strRecord);
    }

    std::string strValue;
    std::size_t n = ExtractTrimmedValue(strValue, strRecord);
    // The count takes in the delimiter even for an empty value, so it is at least 1 here, while
    // ExtractValue below may return 0.
    Check(n == strValue.size() + 1);
    Check(strValue.find(';') == std::string::npos);
    Check(strValue.empty() || (!IsWhiteSpace(strValue.front()) && !IsWhiteSpace(strValue.back())));

    n = ExtractValue(strValue, strRecord);
    // Zero is kept for a record with nothing before its first ';'. A record of " ;" must give a
    // count above zero although its value is empty.
    Check((n == 0) == (strRecord.empty() || strRecord.front() == ';'));
    Check(n == 0 || n == strValue.size() + 1);
    Check(strValue.empty() || strValue.front() != ' ');

    std::string strList(strRecord);
    RedelimitList(strList, " +,", ",");
    Check(strList.find(",,") == std::string::npos);
    Check(strList.empty() || (strList.front() != ',' && strList.back() != ','));
    Check(strList.find_first_of(" +") == std::string::npos);
}

void CheckTables(std::string_view strData)
{
    CResponseTableList list;
    CReportList sink;
    std::size_t nStart = 0;
    // With <=, the empty piece after a final line break, or an empty input, is also added as a
    // record.
    while (nStart <= strData.size())
    {
        std::size_t nEnd = strData.find('\n', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strData.size();
        AddResponseRecord(list, std::string(strData.substr(nStart, nEnd - nStart)), sink);
        nStart = nEnd + 1;
    }
    // No own entry repeats the result of an earlier one.
    for (const auto& pTable : list)
    {
        const auto& entries = pTable->m_entries;
        for (std::size_t j = 0; j < entries.size(); ++j)
        {
            Check(FindKey(entries[j], "ID=") != KEY_NOT_FOUND);
            std::size_t r = FindKey(entries[j], "R=");
            Check(r != KEY_NOT_FOUND);
            std::string strResult;
            ExtractValue(strResult, std::string_view(entries[j]).substr(r));
            // The closing ';' makes the search match a whole result: "R=1;" is not found in an
            // entry holding "R=12;".
            strResult += ';';
            for (std::size_t i = 0; i < j; ++i)
                Check(FindKey(entries[i], strResult) == KEY_NOT_FOUND);
        }
    }
}

void CheckAnsi(std::string_view strData)
{
    std::string strBack;
    // Any bytes must survive the round trip, those that Windows-1252 leaves undefined included.
    Check(Utf8ToAnsi(AnsiToUtf8(strData), strBack) && strBack == strData);
    std::string strReplaced = Utf8ToAnsiReplacing(strData);
    // Here the same bytes are read as UTF-8, where a character takes one byte or more and becomes
    // one.
    Check(strReplaced.size() <= strData.size());
    std::string strExact;
    if (Utf8ToAnsi(strData, strExact))
        Check(strExact == strReplaced && IsAnsiRepresentable(strData));
    std::string strUpper = AnsiUpperCopy(strData);
    Check(AnsiUpperCopy(strUpper) == strUpper && AnsiEqualNoCase(strUpper, strData));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    // The static initializer loads the tables once per process, before the first input is checked.
    static bool s_bReady = (LoadBuiltInTables(), true);
    (void)s_bReady;

    std::string_view strData(reinterpret_cast<const char*>(pData), nSize);
    // The first line is the key, the rest the record.
    std::size_t nBreak = strData.find('\n');
    std::string_view strKey = nBreak == std::string_view::npos ? std::string_view("A=") : strData.substr(0, nBreak);
    std::string_view strRecord = nBreak == std::string_view::npos ? strData : strData.substr(nBreak + 1);
    if (!strKey.empty())
        CheckRecordOperations(strRecord, strKey);
    // The tables and the conversion get the whole input, key line included.
    CheckTables(strData);
    CheckAnsi(strData);
    return 0;
}
