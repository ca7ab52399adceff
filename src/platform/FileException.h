#pragma once
#include <stdexcept>
#include <string>

// A file operation that failed: which file, and the system's reason, or a
// reason of the program's own where the system has no word for it.
class CFileException : public std::runtime_error
{
public:
    CFileException(const std::string& strFileName, int nOsError);
    CFileException(const std::string& strFileName, int nOsError, std::string strReason);

    const std::string& GetFileName() const { return m_strFileName; }
    int GetOsError() const { return m_nOsError; }
    // The reason, e.g. "No space left on device" or "not a regular file".
    std::string GetReason() const;
    // The same failure, told about another name of the file.
    CFileException Renamed(const std::string& strFileName) const;

private:
    std::string m_strFileName;
    int m_nOsError;
    std::string m_strReason; // empty: the system's text for m_nOsError
};

// The file is a device, a pipe, a socket or a directory: nothing the editor
// reads or replaces.
CFileException NotRegularFileError(const std::string& strFileName);
