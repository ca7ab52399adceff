#pragma once
#include <stdexcept>
#include <string>

// A file operation that failed: which file, and the system's reason.
class CFileException : public std::runtime_error
{
public:
    CFileException(const std::string& strFileName, int nOsError);

    const std::string& GetFileName() const { return m_strFileName; }
    int GetOsError() const { return m_nOsError; }
    // The system's text for the error, e.g. "No space left on device".
    std::string GetReason() const;

private:
    std::string m_strFileName;
    int m_nOsError;
};
