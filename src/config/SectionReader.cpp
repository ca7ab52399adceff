#include "config/SectionReader.h"

#include "config/EntryNames.h"
#include "config/EntryRecord.h"
#include "config/ReadObserver.h"
#include "config/ReportSink.h"
#include "config/ResponseRecordIndex.h"
#include "config/ZelDoc.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/TextStream.h"
#include "res/StringIds.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace
{
constexpr std::string_view KEYCHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_1234567890";

// The position of the first character of KEYCHARS in strText, or npos.
std::size_t FindKeyChar(std::string_view strText)
{
    static const auto s_isKeyChar = [] {
        std::array<bool, 256> table{};
        for (char c : KEYCHARS)
            table[static_cast<unsigned char>(c)] = true;
        return table;
    }();
    for (std::size_t i = 0; i < strText.size(); ++i)
        if (s_isKeyChar[static_cast<unsigned char>(strText[i])])
            return i;
    return std::string_view::npos;
}

std::string_view WithoutLineFeed(std::string_view strLine)
{
    if (!strLine.empty() && strLine.back() == '\n')
        strLine.remove_suffix(1);
    return strLine;
}

// What the writer puts around items: line ends and indentation.
constexpr std::string_view LAYOUT = "\n\r\t ";

std::string_view TrimmedLayout(std::string_view strText)
{
    std::size_t nFirst = strText.find_first_not_of(LAYOUT);
    if (nFirst == std::string_view::npos)
        return {};
    return strText.substr(nFirst, strText.find_last_not_of(LAYOUT) - nFirst + 1);
}

// The line of the file that holds the body's character at nOffset.
std::size_t LineOf(std::string_view strBody, std::size_t nOffset, std::size_t nEntryLine,
                   const std::vector<SBodyLine>* pLines)
{
    if (pLines && !pLines->empty())
    {
        auto it = std::upper_bound(pLines->begin(), pLines->end(), nOffset,
                                   [](std::size_t n, const SBodyLine& line) { return n < line.nOffset; });
        return it == pLines->begin() ? nEntryLine : std::prev(it)->nLine;
    }
    if (nEntryLine == 0)
        return 0;
    return nEntryLine + static_cast<std::size_t>(
                            std::count(strBody.begin(), strBody.begin() + static_cast<std::ptrdiff_t>(nOffset), '\n'));
}

bool IsKnownName(const CZelDoc& doc, const std::string& strName)
{
    return std::find(doc.GetKnownNames().begin(), doc.GetKnownNames().end(), strName) !=
           doc.GetKnownNames().end();
}
} // namespace

void ReadSection(CTextStream& stream, CZelDoc& doc, CReportSink& sink)
{
    std::string strLine;

    // Only a piece that starts its physical line can be a header, a section end
    // or a comment: the later pieces of a long line belong to the line's text.
    bool bFound = false;
    while (stream.ReadLine(strLine))
    {
        if (stream.IsLineStart() && strLine.starts_with(SECTION_HEADER))
        {
            bFound = true;
            break;
        }
    }
    if (!bFound)
    {
        sink.Report(IDS_NO_SECTION_HEADER, LoadString(IDS_NO_SECTION_HEADER), stream.GetLineNumber(),
                    MB_ICONEXCLAMATION);
        return;
    }

    // Nothing but this reader changes the tables while it runs.
    CResponseRecordIndex index;
    std::string strName;
    std::string strBody;
    std::vector<SBodyLine> bodyLines;
    bool bOpen = false;
    std::size_t nEntryLine = 0;
    bool bInComment = false;
    while (stream.ReadLine(strLine))
    {
        if (stream.IsLineStart())
        {
            bInComment = false;
            if (strLine[0] == '[')
                break;
            if (strLine[0] == '#')
            {
                bInComment = true;
                continue;
            }
        }
        else if (bInComment)
        {
            continue;
        }

        std::size_t nAppended = strBody.size();
        std::size_t nParen = strLine.find('(');
        if (nParen != std::string::npos)
        {
            if (bOpen)
                sink.Report(IDS_MISSING_END_OF_SECTION,
                            FormatString2(IDS_MISSING_END_OF_SECTION, std::string(WithoutLineFeed(strLine)), strName),
                            stream.GetLineNumber(), MB_ICONEXCLAMATION);
            strName.assign(strLine, 0, nParen);
            if (!strName.empty() && strName[0] == '_')
                strName.erase(0, 1);
            if (IsKnownName(doc, strName))
            {
                strBody.assign(strLine, nParen);
                bOpen = true;
                nEntryLine = stream.GetLineNumber();
                bodyLines.assign(1, SBodyLine{0, nEntryLine});
            }
            else
            {
                strName.clear();
                strBody.clear();
                bOpen = false;
            }
            nAppended = 0;
        }
        else if (bOpen)
        {
            if (stream.IsLineStart())
                bodyLines.push_back({strBody.size(), stream.GetLineNumber()});
            strBody += strLine;
        }

        // Only the text just added can hold the first ')'.
        if (bOpen && strBody.find(')', nAppended) != std::string::npos)
        {
            ParseEntry(strName, strBody, doc, sink, nEntryLine, &index, &bodyLines);
            strBody.clear();
            bOpen = false;
        }
    }

    if (bOpen)
    {
        sink.Report(IDS_ENTRY_OPEN_AT_SECTION_END, FormatString1(IDS_ENTRY_OPEN_AT_SECTION_END, strName),
                    nEntryLine, MB_ICONEXCLAMATION);
    }
    doc.UpdateAllViews(0);
}

void ParseEntry(const std::string& strName, const std::string& strBody, CZelDoc& doc, CReportSink& sink,
                std::size_t nLine, CResponseRecordIndex* pIndex, const std::vector<SBodyLine>* pLines)
{
    std::size_t nOpen = strBody.find('(');
    std::size_t nClose = strBody.rfind(')');
    if (nOpen == std::string::npos || nClose == std::string::npos || nClose <= nOpen)
        return;
    std::string_view content(strBody.data() + nOpen + 1, nClose - nOpen - 1);
    if (content.empty())
        return;

    std::string strRecord;
    strRecord.reserve(content.size() + 1);
    CReadObserver* pObserver = doc.GetReadObserver();
    std::vector<std::size_t> itemLines;
    while (!content.empty())
    {
        std::size_t nEnd = content.find(';');
        std::string_view piece = content.substr(0, nEnd);
        const std::size_t nPieceOffset = static_cast<std::size_t>(piece.data() - strBody.data());
        content.remove_prefix(nEnd == std::string_view::npos ? content.size() : nEnd + 1);
        std::size_t nEquals = piece.find('=');
        if (nEquals == std::string_view::npos)
            continue; // no item: the writer's layout, or a placeholder such as <EMPTY>
        std::size_t nKey = FindKeyChar(piece);
        if (nKey == std::string_view::npos || nKey > nEquals)
        {
            // Whatever part of it were kept would read differently the next time.
            std::size_t nText = piece.find_first_not_of(LAYOUT);
            sink.Note(IDS_ITEM_DROPPED,
                      FormatString2(IDS_ITEM_DROPPED, std::string(TrimmedLayout(piece)), strName),
                      LineOf(strBody, nPieceOffset + nText, nLine, pLines));
            continue;
        }
        if (pObserver)
            itemLines.push_back(LineOf(strBody, nPieceOffset + nKey, nLine, pLines));
        strRecord.append(piece.substr(nKey));
        strRecord += ';';
    }
    // As the writer writes them, so that the entry ends where it ended. Rare
    // in a value: looked for by the library's fast search, once a record.
    ReplaceChars(strRecord, 0, '(', '[');
    ReplaceChars(strRecord, 0, ')', ']');
    // Written, it would be NAME(), which stores nothing when read.
    if (strRecord.empty())
        return;

    // The single records, each replaced by a later entry of its name.
    static constexpr std::pair<std::string_view, std::string CZelDoc::*> s_records[] = {
        {ENTRY_CONNECTION, &CZelDoc::m_strConnection},   {ENTRY_MOUNT, &CZelDoc::m_strMount},
        {ENTRY_FILEACCESS, &CZelDoc::m_strFileAccess},   {ENTRY_ALERT, &CZelDoc::m_strAlert},
        {ENTRY_DEFAULTUSER, &CZelDoc::m_strDefaultUser}, {ENTRY_DEFAULTGROUP, &CZelDoc::m_strDefaultGroup},
        {ENTRY_GLOBAL, &CZelDoc::m_strGlobal},           {ENTRY_USERLIST, &CZelDoc::m_strUsers},
        {ENTRY_VOLUMELIST, &CZelDoc::m_strVolumes},
    };
    const std::string* pStored = nullptr;
    if (strName == ENTRY_RESPONSE)
    {
        // The observer reads the record after it is stored: a copy goes to the table.
        if (pObserver)
            AddResponseRecord(doc.m_tableList, static_cast<const std::string&>(strRecord), sink, nLine, pIndex);
        else
            AddResponseRecord(doc.m_tableList, std::move(strRecord), sink, nLine, pIndex);
        pStored = &strRecord;
    }
    else if (strName == ENTRY_EVENT)
    {
        doc.m_eventList.push_back(std::move(strRecord));
        pStored = &doc.m_eventList.back();
    }
    else
    {
        for (const auto& [strEntry, pRecord] : s_records)
        {
            if (strName == strEntry)
            {
                doc.*pRecord = std::move(strRecord);
                pStored = &(doc.*pRecord);
                break;
            }
        }
    }
    if (pObserver && pStored)
        pObserver->EntryRead(strName, *pStored, nLine, itemLines);
}
