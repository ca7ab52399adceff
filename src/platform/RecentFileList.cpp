/*
 * Keeps a bounded list of distinct paths in memory and copies it to and from numbered keys of one
 * profile section. Add and Remove change only the memory. ReadList starts from an empty list, so
 * changes not yet passed to WriteList are lost.
 */
#include "platform/RecentFileList.h"

#include "platform/ProfileFile.h"

#include <algorithm>
#include <cstdio>

CRecentFileList::CRecentFileList(std::size_t nSize, std::string strSection, std::string strEntryFormat)
    : m_nSize(nSize), m_strSection(std::move(strSection)), m_strEntryFormat(std::move(strEntryFormat))
{
}

void CRecentFileList::Add(const std::string& strPath)
{
    if (strPath.empty() || m_nSize == 0)
        return;
    auto it = std::find(m_files.begin(), m_files.end(), strPath);
    if (it != m_files.end())
        m_files.erase(it);
    // With m_nSize 3 and A, B, C held, adding D gives D, A, B, C, and the resize drops C.
    m_files.insert(m_files.begin(), strPath);
    if (m_files.size() > m_nSize)
        m_files.resize(m_nSize);
}

void CRecentFileList::Remove(std::size_t nIndex)
{
    if (nIndex < m_files.size())
        m_files.erase(m_files.begin() + static_cast<std::ptrdiff_t>(nIndex));
}

std::string CRecentFileList::GetMenuText(std::size_t nIndex) const
{
    std::string strText = "&" + std::to_string(nIndex + 1) + " ";
    for (char ch : m_files.at(nIndex))
    {
        if (ch == '&')
            strText += '&';
        strText += ch;
    }
    return strText;
}

std::string CRecentFileList::GetEntryName(std::size_t nIndex) const
{
    char szName[64];
    std::snprintf(szName, sizeof szName, m_strEntryFormat.c_str(), static_cast<int>(nIndex + 1));
    return szName;
}

void CRecentFileList::ReadList()
{
    m_files.clear();
    for (std::size_t i = 0; i < m_nSize; ++i)
    {
        std::string strPath = GetProfileText(m_strSection, GetEntryName(i));
        // Gaps and repeats close up: an empty first key and "a" in the second make "a" entry 0.
        if (!strPath.empty() && std::find(m_files.begin(), m_files.end(), strPath) == m_files.end())
            m_files.push_back(strPath);
    }
}

bool CRecentFileList::WriteList() const
{
    // The list moves down as a whole: one save for all its keys.
    CProfileBatch batch;
    // The write stands left of the && below, so one failed key does not keep later ones from being
    // tried.
    bool bWritten = true;
    for (std::size_t i = 0; i < m_nSize; ++i)
    {
        const std::string strPath = i < m_files.size() ? m_files[i] : std::string();
        // Keys that are already right are not written again.
        if (GetProfileText(m_strSection, GetEntryName(i)) != strPath)
            bWritten = WriteProfileText(m_strSection, GetEntryName(i), strPath) && bWritten;
    }
    // End stands first so that it runs even after a key has failed.
    return batch.End() && bWritten;
}
