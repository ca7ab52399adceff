#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The most recently used files of the File menu, newest first, kept in one
// profile section under the keys File1, File2, ...
class CRecentFileList
{
public:
    // nSize entries at most; strEntryFormat holds one %d for the entry's number.
    CRecentFileList(std::size_t nSize, std::string strSection, std::string strEntryFormat);

    std::size_t GetSize() const { return m_nSize; }
    std::size_t GetCount() const { return m_files.size(); }
    const std::string& operator[](std::size_t nIndex) const { return m_files.at(nIndex); }
    const std::vector<std::string>& GetFiles() const { return m_files; }

    // Puts the path first; an entry of the same path moves up instead of
    // appearing twice, and the oldest falls off a full list.
    void Add(const std::string& strPath);
    void Remove(std::size_t nIndex);

    // The menu item text of an entry: "&1 " and the path, with '&' doubled.
    std::string GetMenuText(std::size_t nIndex) const;

    // The profile key of entry nIndex (from 0): "File1" for the first.
    std::string GetEntryName(std::size_t nIndex) const;
    // Reads the entries from the program's profile; empty keys end nothing, they are skipped.
    void ReadList();
    // Writes the keys whose value differs (an entry beyond the list's end is an
    // empty key); false when the profile could not be written.
    bool WriteList() const;

private:
    std::size_t m_nSize;
    std::string m_strSection;
    std::string m_strEntryFormat;
    std::vector<std::string> m_files;
};
