#include "config/SectionReader.h"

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

namespace
{
constexpr std::string_view SECTION_HEADER = "[CORVANE]";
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
            strBody += strLine;
        }

        // Only the text just added can hold the first ')'.
        if (bOpen && strBody.find(')', nAppended) != std::string::npos)
        {
            ParseEntry(strName, strBody, doc, sink, nEntryLine, &index);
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
                std::size_t nLine, CResponseRecordIndex* pIndex)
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
    while (!content.empty())
    {
        std::size_t nEnd = content.find(';');
        std::string_view piece = content.substr(0, nEnd);
        content.remove_prefix(nEnd == std::string_view::npos ? content.size() : nEnd + 1);
        if (piece.find('=') == std::string_view::npos)
            continue;
        std::size_t nKey = FindKeyChar(piece);
        if (nKey == std::string_view::npos)
            continue; // an "=" with no key at all
        strRecord.append(piece.substr(nKey));
        strRecord += ';';
    }

    if (strName == "RESPONSE")
        AddResponseRecord(doc.m_tableList, strRecord, sink, nLine, pIndex);
    else if (strName == "EVENT")
        doc.m_eventList.push_back(std::move(strRecord));
    else if (strName == "CONNECTION")
        doc.m_strConnection = std::move(strRecord);
    else if (strName == "MOUNT")
        doc.m_strMount = std::move(strRecord);
    else if (strName == "FILEACCESS")
        doc.m_strFileAccess = std::move(strRecord);
    else if (strName == "ALERT")
        doc.m_strAlert = std::move(strRecord);
    else if (strName == "DEFAULTUSER")
        doc.m_strDefaultUser = std::move(strRecord);
    else if (strName == "DEFAULTGROUP")
        doc.m_strDefaultGroup = std::move(strRecord);
    else if (strName == "GLOBAL")
        doc.m_strGlobal = std::move(strRecord);
    else if (strName == "USERLIST")
        doc.m_strUsers = std::move(strRecord);
    else if (strName == "VOLUMELIST")
        doc.m_strVolumes = std::move(strRecord);
}
