#include "config/SectionReader.h"

#include "config/EntryNames.h"
#include "config/EntryRecord.h"
#include "config/ReadObserver.h"
#include "config/ReportSink.h"
#include "config/ResponseChecker.h"
#include "config/ResponseRecordIndex.h"
#include "config/ZelDoc.h"
#include "platform/ByteSearch.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/TextStream.h"
#include "res/StringIds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace
{
constexpr std::string_view KEYCHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_1234567890";

constexpr std::array<bool, 256> KEY_CHAR_TABLE = [] {
    std::array<bool, 256> table{};
    for (char c : KEYCHARS)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

// The position of the first character of KEYCHARS in strText, or npos.
std::size_t FindKeyChar(std::string_view strText)
{
    // The writer's line end and indentation come first, and hold none.
    const char* const pBegin = strText.data();
    const std::size_t nLayout =
        static_cast<std::size_t>(SkipEither(pBegin, pBegin + strText.size(), ' ', '\n') - pBegin);
    for (std::size_t i = nLayout; i < strText.size(); ++i)
        if (KEY_CHAR_TABLE[static_cast<unsigned char>(strText[i])])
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

// An entry's text as it is collected from the stream's pieces: a view of the
// stream's own text while the pieces follow one another in one block, a copy
// from the first piece that does not.
class CEntryBody
{
public:
    void Start(std::string_view strText, std::size_t nBlock)
    {
        m_view = strText;
        m_nBlock = nBlock;
        m_bCopied = false;
    }
    // Called for every piece read while the entry is open, before the stream
    // reads on: a view is copied before its block can go.
    void Keep(std::size_t nBlock)
    {
        if (!m_bCopied && nBlock != m_nBlock)
            Copy();
    }
    void Append(std::string_view strPiece)
    {
        if (!m_bCopied && strPiece.data() == m_view.data() + m_view.size())
        {
            m_view = std::string_view(m_view.data(), m_view.size() + strPiece.size());
            return;
        }
        if (!m_bCopied)
            Copy();
        m_strText += strPiece;
    }
    std::string_view Text() const { return m_bCopied ? std::string_view(m_strText) : m_view; }

private:
    void Copy()
    {
        m_strText.assign(m_view);
        m_bCopied = true;
    }

    std::string_view m_view;
    std::size_t m_nBlock = 0;
    bool m_bCopied = false;
    std::string m_strText;
};
} // namespace

void ReadSection(CTextStream& stream, CZelDoc& doc, CReportSink& sink)
{
    std::string_view strLine;

    // Only a piece that starts its physical line can be a header, a section end
    // or a comment: the later pieces of a long line belong to the line's text.
    bool bFound = false;
    while (stream.ReadPiece(strLine))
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
    std::optional<CResponseChecker> checker;
    if (const CReadObserver* pObserver = doc.GetReadObserver(); pObserver && pObserver->TakesTables())
        checker.emplace(doc.GetTableList());
    std::string strRecord;
    std::string strName;
    CEntryBody body;
    std::vector<SBodyLine> bodyLines;
    std::size_t nBodySize = 0;
    bool bOpen = false;
    std::size_t nEntryLine = 0;
    bool bInComment = false;
    while (stream.ReadPiece(strLine))
    {
        if (bOpen)
            body.Keep(stream.GetPieceBlock());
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

        // The first parenthesis of the piece tells most: a '(' starts an
        // entry, a ')' with no '(' behind it ends the open one.
        const char* const pBegin = strLine.data();
        const char* const pEnd = pBegin + strLine.size();
        const char* pParen = FindEither(pBegin, pEnd, '(', ')');
        const char* pOpen = pParen;
        if (pParen < pEnd && *pParen == ')')
            pOpen = FindByte(pParen + 1, pEnd, '(');
        // Where the text just added holds its first ')', if anywhere.
        const char* pClose = pEnd;
        if (pOpen < pEnd)
        {
            if (bOpen)
                sink.Report(IDS_MISSING_END_OF_SECTION,
                            FormatString2(IDS_MISSING_END_OF_SECTION, std::string(WithoutLineFeed(strLine)), strName),
                            stream.GetLineNumber(), MB_ICONEXCLAMATION);
            const std::size_t nParen = static_cast<std::size_t>(pOpen - pBegin);
            strName.assign(strLine, 0, nParen);
            if (!strName.empty() && strName[0] == '_')
                strName.erase(0, 1);
            if (IsKnownName(doc, strName))
            {
                body.Start(strLine.substr(nParen), stream.GetPieceBlock());
                nBodySize = strLine.size() - nParen;
                bOpen = true;
                nEntryLine = stream.GetLineNumber();
                bodyLines.assign(1, SBodyLine{0, nEntryLine});
                pClose = FindByte(pOpen + 1, pEnd, ')');
            }
            else
            {
                strName.clear();
                bOpen = false;
            }
        }
        else if (bOpen)
        {
            if (stream.IsLineStart())
                bodyLines.push_back({nBodySize, stream.GetLineNumber()});
            body.Append(strLine);
            nBodySize += strLine.size();
            pClose = pParen;
        }

        if (bOpen && pClose < pEnd)
        {
            ParseEntry(strName, body.Text(), doc, sink, nEntryLine, &index, &bodyLines, &strRecord,
                       checker ? &*checker : nullptr);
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

void ParseEntry(const std::string& strName, std::string_view strBody, CZelDoc& doc, CReportSink& sink,
                std::size_t nLine, CResponseRecordIndex* pIndex, const std::vector<SBodyLine>* pLines,
                std::string* pRecord, CResponseChecker* pChecker)
{
    const std::size_t nOpen =
        static_cast<std::size_t>(FindByte(strBody.data(), strBody.data() + strBody.size(), '(') - strBody.data());
    std::size_t nClose = strBody.rfind(')');
    if (nOpen == strBody.size() || nClose == std::string::npos || nClose <= nOpen)
        return;
    std::string_view content(strBody.data() + nOpen + 1, nClose - nOpen - 1);
    if (content.empty())
        return;

    std::string strOwnRecord;
    std::string& strRecord = pRecord ? *pRecord : strOwnRecord;
    strRecord.clear();
    strRecord.reserve(content.size() + 1);
    CReadObserver* pObserver = doc.GetReadObserver();
    // An observer that takes the events hears of them alone.
    CReadObserver* pTaker = nullptr;
    if (pObserver && pObserver->TakesEvents())
        std::swap(pTaker, pObserver);
    std::vector<std::size_t> itemLines;
    const char* pNext = content.data();
    const char* const pContentEnd = pNext + content.size();
    while (pNext < pContentEnd)
    {
        const char* pSemicolon = FindByte(pNext, pContentEnd, ';');
        std::string_view piece(pNext, static_cast<std::size_t>(pSemicolon - pNext));
        const std::size_t nPieceOffset = static_cast<std::size_t>(piece.data() - strBody.data());
        pNext = pSemicolon == pContentEnd ? pContentEnd : pSemicolon + 1;
        const char* pEquals = FindByte(piece.data(), pSemicolon, '=');
        if (pEquals == pSemicolon)
            continue; // no item: the writer's layout, or a placeholder such as <EMPTY>
        const std::size_t nEquals = static_cast<std::size_t>(pEquals - piece.data());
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
    // As the writer writes them, so that the entry ends where it ended.
    ParensToBrackets(strRecord, 0);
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
        if (pChecker)
        {
            pChecker->Add(strRecord, sink, nLine);
            return;
        }
        // The observer reads the record after it is stored, and the caller's
        // text is built in again: a copy goes to the table.
        if (pObserver || pRecord)
            AddResponseRecord(doc.m_tableList, static_cast<const std::string&>(strRecord), sink, nLine, pIndex);
        else
            AddResponseRecord(doc.m_tableList, std::move(strRecord), sink, nLine, pIndex);
        pStored = &strRecord;
    }
    else if (strName == ENTRY_EVENT)
    {
        if (pTaker)
        {
            pTaker->EventTaken(strRecord);
            return;
        }
        // A copy of its own size: the record was made with room for the
        // entry's layout, which a file of many events would keep in memory.
        doc.m_eventList.emplace_back(strRecord);
        pStored = &doc.m_eventList.back();
    }
    else
    {
        for (const auto& [strEntry, pMember] : s_records)
        {
            if (strName == strEntry)
            {
                if (pRecord)
                    doc.*pMember = strRecord;
                else
                    doc.*pMember = std::move(strRecord);
                pStored = &(doc.*pMember);
                break;
            }
        }
    }
    if (pObserver && pStored)
        pObserver->EntryRead(strName, *pStored, nLine, itemLines);
}
