#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh directory for one test, removed with everything in it afterwards.
// It can be entered by every user, so that a child that gave up root can work in it.
class CTestDirectory
{
public:
    CTestDirectory()
    {
        std::string strTemplate = (std::filesystem::temp_directory_path() / "ncvedit-test-XXXXXX").string();
        if (!::mkdtemp(strTemplate.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = strTemplate;
        std::filesystem::permissions(m_path, std::filesystem::perms::all);
    }
    ~CTestDirectory()
    {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    CTestDirectory(const CTestDirectory&) = delete;
    CTestDirectory& operator=(const CTestDirectory&) = delete;

    std::string operator/(const std::string& strName) const { return (m_path / strName).string(); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Every name in a directory, sorted, so that a stray file shows.
inline std::vector<std::string> SortedNamesIn(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline void WriteFileBytes(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + strPath);
}

inline std::string ReadFileBytes(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + strPath);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The text with each line feed turned into CR LF, as the files hold it.
inline std::string WithCrLf(const std::string& strText)
{
    std::string strResult;
    for (char c : strText)
    {
        if (c == '\n')
            strResult += '\r';
        strResult += c;
    }
    return strResult;
}
