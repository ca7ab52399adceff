#pragma once
#include "config/EntryRecord.h"
#include "config/ReportSink.h"
#include "platform/ByteSearch.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

// How a response record is added to the tables, written once for the two
// kinds of tables it is added to: the document's list, which keeps the
// records, and the reading that keeps none and only makes the reports.

// The item that holds an entry's result.
constexpr std::string_view RESULT_KEY = "R=";

// A count or an offset of the response records read, as the indexes of a
// reading keep it: in 32 bits. pszWho names the index for the error.
inline std::uint32_t NarrowRecordCount(std::size_t n, const char* pszWho)
{
    if (n >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error(std::string(pszWho) + ": more than 4 GB of response records");
    return static_cast<std::uint32_t>(n);
}

// Where a record's first ID= and R= items begin (KEY_NOT_FOUND for none, as
// FindKey finds them) and where its first item ends, from one look at each
// item's start.
struct SRecordItems
{
    std::size_t nID = KEY_NOT_FOUND;
    std::size_t nResult = KEY_NOT_FOUND;
    std::size_t nFirstEnd = std::string_view::npos;
};

inline SRecordItems FindRecordItems(std::string_view strRecord)
{
    SRecordItems items;
    for (std::size_t nStart = 0;;)
    {
        const std::string_view strItem = strRecord.substr(nStart);
        if (items.nID == KEY_NOT_FOUND && strItem.starts_with("ID="))
            items.nID = nStart;
        if (items.nResult == KEY_NOT_FOUND && strItem.starts_with(RESULT_KEY))
            items.nResult = nStart;
        if (items.nFirstEnd != std::string_view::npos && items.nID != KEY_NOT_FOUND &&
            items.nResult != KEY_NOT_FOUND)
            break;
        const char* const pEnd = strRecord.data() + strRecord.size();
        const char* const pSemicolon = FindByte(strRecord.data() + nStart, pEnd, ';');
        if (pSemicolon == pEnd)
            break;
        const std::size_t nEnd = static_cast<std::size_t>(pSemicolon - strRecord.data());
        if (items.nFirstEnd == std::string_view::npos)
            items.nFirstEnd = nEnd;
        nStart = nEnd + 1;
    }
    return items;
}

// Adds a header or an entry to tables, which offers
//   Find(strName): the first table of that name, made at the end if there is none;
//   ContainsResult(table, strResult): whether an own entry of it holds the item
//     strResult (a ';'-less "R=..." text) followed by ';' where an item begins;
//   Store(table): takes the record as the table's next own entry.
// Returns false for a record without "ID=" and for a duplicate result, which
// is reported to sink (string 29, about line nLine) and dropped.
template <typename Tables>
bool AddResponseRecordTo(Tables& tables, std::string_view strRecord, CReportSink& sink, std::size_t nLine)
{
    const SRecordItems items = FindRecordItems(strRecord);
    const std::size_t nID = items.nID;
    if (nID == KEY_NOT_FOUND)
        return false;
    // A view of the record, which is stored (if at all) only at the end; the
    // table found has this very name.
    const std::string_view strName = TrimmedValue(strRecord.substr(nID + 3));
    auto table = tables.Find(strName);

    // A header: no result, or the one ID= item the writer puts down for a table,
    // whose name may hold "R=" too.
    const std::size_t nResult = items.nResult;
    const std::size_t nFirstEnd = items.nFirstEnd;
    if (nResult == KEY_NOT_FOUND ||
        (nID == 0 && (nFirstEnd == std::string_view::npos || nFirstEnd + 1 == strRecord.size())))
    {
        // A header keeps only the name, so any other item goes: --check says which.
        const std::size_t nIDEnd = strRecord.find(';', nID);
        const std::string_view strAfter =
            nIDEnd == std::string_view::npos ? std::string_view() : strRecord.substr(nIDEnd + 1);
        if (strRecord.substr(0, nID).find('=') != std::string_view::npos ||
            strAfter.find('=') != std::string_view::npos)
        {
            std::string strOthers(strRecord.substr(0, nID));
            strOthers += strAfter;
            sink.Note(IDS_HEADER_ITEMS_DROPPED,
                      FormatString2(IDS_HEADER_ITEMS_DROPPED, strOthers, std::string(strName)), nLine);
        }
        return true;
    }

    const std::string_view strResult = ValueWithoutLeadingSpaces(strRecord.substr(nResult));
    if (tables.ContainsResult(table, strResult))
    {
        sink.Report(IDS_DUPLICATE_ENTRY, FormatString2(IDS_DUPLICATE_ENTRY, std::string(strName), std::string(strResult)),
                    nLine, MB_ICONEXCLAMATION);
        return false;
    }
    tables.Store(table);
    return true;
}
