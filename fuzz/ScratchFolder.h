/*
 * Gives a fuzz harness a private folder for its files and helpers that write and read whole files
 * in binary mode, so bytes pass through unchanged. Failures to create, write or open go to Check.
 */
#pragma once
#include "FuzzCheck.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

// A folder of the run's own, removed at its end; in memory where the system
// has such a place, since every save syncs.
class CScratchFolder
{
public:
    CScratchFolder()
    {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
        // mkdtemp overwrites the six X characters in place, so it needs this writable string,
        // which afterwards holds the real path.
        std::string strTemplate = (base / "ncvedit-fuzz-XXXXXX").string();
        Check(::mkdtemp(strTemplate.data()) != nullptr, "a scratch folder");
        m_path = strTemplate;
    }
    ~CScratchFolder()
    {
        // Taking an error code keeps remove_all from throwing a filesystem error out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    std::string operator/(const char* pszName) const { return (m_path / pszName).string(); }
    bool IsEmpty() const { return std::filesystem::is_empty(m_path); }

private:
    std::filesystem::path m_path;
};

inline void WriteBytes(const std::string& strPath, std::string_view strBytes)
{
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    // Closing flushes the buffer, so a late write error shows in the check below.
    file.close();
    Check(static_cast<bool>(file), "a file written");
}

inline std::string ReadBytes(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    Check(static_cast<bool>(file), "a file that can be read");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
