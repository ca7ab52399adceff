/*
 * Reads and edits records of KEY=VALUE; items directly in their text, with no parsed form kept
 * between calls. FindKey tests item starts only, and the reading functions take what follows up to
 * the next ';'. The editing functions change the caller's string in place, so a position or view
 * taken from it earlier is stale afterwards.
 */
#include "config/EntryRecord.h"

#include "platform/ByteSearch.h"

#include <algorithm>

namespace
{
// A fixed set, so the result does not depend on the locale and a negative char needs no cast, as
// std::isspace would.
bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether the text at p, which holds at least strKey's length, begins with it.
// Keys are a few letters: compared here rather than by a call.
bool StartsWith(const char* p, std::string_view strKey)
{
    for (char c : strKey)
        if (*p++ != c)
            return false;
    return true;
}

std::string_view UpToSemicolon(std::string_view strSource)
{
    const char* const pBegin = strSource.data();
    return strSource.substr(0, static_cast<std::size_t>(FindByte(pBegin, pBegin + strSource.size(), ';') - pBegin));
}
} // namespace

std::size_t FindKey(std::string_view strRecord, std::string_view strKey)
{
    // Only where an item begins: from one item's start to the next.
    if (strKey.empty())
        return 0;
    const char* const pBegin = strRecord.data();
    const char* const pEnd = pBegin + strRecord.size();
    const std::size_t nKey = strKey.size();
    // StartsWith has no bound of its own, so the room left is checked first. In "A=1;DAY=3;" the
    // key "DAY=" fails at 0, the ';' is met at 3 and the result is 4.
    for (const char* p = pBegin; static_cast<std::size_t>(pEnd - p) >= nKey;)
    {
        if (StartsWith(p, strKey))
            return static_cast<std::size_t>(p - pBegin);
        p = FindByte(p, pEnd, ';');
        // Stepping past pEnd would turn the unsigned room check above into a huge number.
        if (p == pEnd)
            break;
        ++p;
    }
    return KEY_NOT_FOUND;
}

std::string_view TrimmedValue(std::string_view strSource)
{
    std::string_view value = UpToSemicolon(strSource);
    std::size_t nFirst = 0;
    while (nFirst < value.size() && IsWhiteSpace(value[nFirst]))
        ++nFirst;
    std::size_t nLast = value.size();
    // Stopping at nFirst makes a value of white space alone come out empty.
    while (nLast > nFirst && IsWhiteSpace(value[nLast - 1]))
        --nLast;
    return value.substr(nFirst, nLast - nFirst);
}

std::size_t ExtractTrimmedValue(std::string& strDest, std::string_view strSource)
{
    strDest.assign(TrimmedValue(strSource));
    return strDest.size() + 1;
}

std::string_view ValueWithoutLeadingSpaces(std::string_view strSource)
{
    std::string_view value = UpToSemicolon(strSource);
    const std::size_t nFirst = value.find_first_not_of(' ');
    // A value of spaces alone gives npos, which substr would reject by throwing; its size gives an
    // empty view instead.
    return value.substr(nFirst == std::string_view::npos ? value.size() : nFirst);
}

std::size_t ExtractValue(std::string& strDest, std::string_view strSource)
{
    strDest.assign(ValueWithoutLeadingSpaces(strSource));
    // Tested before spaces are dropped: "  ;" returns 1 with an empty strDest, while ";" returns
    // 0.
    if (UpToSemicolon(strSource).empty())
        return 0;
    return strDest.size() + 1;
}

bool RemoveItem(std::string& strRecord, std::string_view strKey)
{
    std::size_t p = FindKey(strRecord, strKey);
    if (p == KEY_NOT_FOUND)
        return false;
    std::size_t e = strRecord.find(';', p);
    if (e == std::string::npos)
        return false;
    strRecord.erase(p, e - p + 1);
    return true;
}

bool RemoveEveryItem(std::string& strRecord, std::string_view strKey)
{
    // A key held once is done after this, without the copy below. From "A=1;B=2;A=3;A=4" it takes
    // "A=1;", then the pass drops "A=3;" and keeps the unended "A=4".
    bool bRemoved = RemoveItem(strRecord, strKey);
    if (FindKey(strRecord, strKey) == KEY_NOT_FOUND)
        return bRemoved;
    // One pass that keeps the other items: many repeats cost no more than one.
    std::string strKept;
    strKept.reserve(strRecord.size());
    std::string_view strRest = strRecord;
    while (!strRest.empty())
    {
        std::size_t nEnd = strRest.find(';');
        if (nEnd == std::string_view::npos)
        {
            strKept.append(strRest); // an item without its ';' is never removed
            break;
        }
        if (strRest.starts_with(strKey))
            bRemoved = true;
        else
            strKept.append(strRest.substr(0, nEnd + 1));
        strRest.remove_prefix(nEnd + 1);
    }
    // Assigned only after the loop, because strRest views strRecord's own text.
    strRecord = std::move(strKept);
    return bRemoved;
}

void AppendItem(std::string& strRecord, std::string_view strKey, std::string_view strValue)
{
    // This may move the record's storage, so neither strKey nor strValue may point into it.
    strRecord.reserve(strRecord.size() + strKey.size() + strValue.size() + 1);
    strRecord.append(strKey);
    strRecord.append(strValue);
    strRecord.push_back(';');
}

void ReplaceItemUnlessEmpty(std::string& strRecord, std::string_view strKey, std::string_view strValue)
{
    RemoveEveryItem(strRecord, strKey);
    if (!strValue.empty())
        AppendItem(strRecord, strKey, strValue);
}

std::size_t CountCharsInSet(std::string_view strSource, std::string_view strSet)
{
    std::size_t nCount = 0;
    for (char c : UpToSemicolon(strSource))
        if (strSet.find(c) != std::string_view::npos)
            ++nCount;
    return nCount;
}

void RedelimitList(std::string& strList, std::string_view strSeparators, std::string_view strJoiner)
{
    std::string strResult;
    strResult.reserve(strList.size());
    std::size_t nStart = 0;
    // For "a +b" split at " +," the pieces are "a", an empty one that is skipped, and "b"; nStart
    // then becomes 5, past the size of 4, and the loop ends.
    while (nStart <= strList.size())
    {
        std::size_t nEnd = strList.find_first_of(strSeparators, nStart);
        if (nEnd == std::string::npos)
            nEnd = strList.size();
        if (nEnd > nStart)
        {
            if (!strResult.empty())
                strResult.append(strJoiner);
            strResult.append(strList, nStart, nEnd - nStart);
        }
        nStart = nEnd + 1;
    }
    strList = std::move(strResult);
}

void EndLastItem(std::string& strRecord)
{
    // An empty record stays empty: a lone ';' would be an item without a key.
    if (!strRecord.empty() && strRecord.back() != ';')
        strRecord.push_back(';');
}

void SpacesToUnderscores(std::string& strText)
{
    for (char& c : strText)
        if (c == ' ')
            c = '_';
}

std::string GetTrimmedValue(std::string_view strRecord, std::string_view strKey)
{
    std::string strValue;
    std::size_t p = FindKey(strRecord, strKey);
    // An absent key and a blank value both give an empty text; only FindKey tells them apart.
    if (p != KEY_NOT_FOUND)
        ExtractTrimmedValue(strValue, strRecord.substr(p + strKey.size()));
    return strValue;
}

void ParensToBrackets(std::string& strText, std::size_t nStart)
{
    // Clamped, so that an nStart beyond the end changes nothing.
    char* p = strText.data() + std::min(nStart, strText.size());
    char* const pEnd = strText.data() + strText.size();
    // Each replacement keeps the length, so pEnd stays valid throughout.
    while ((p = const_cast<char*>(FindEither(p, pEnd, '(', ')'))) != pEnd)
    {
        *p = *p == '(' ? '[' : ']';
        ++p;
    }
}
