/*
 * Builds the error text as file name, colon and reason, where an empty own reason means the
 * system's text for the error number.
 */
#include "platform/FileException.h"

#include <cerrno>
#include <cstring>

CFileException::CFileException(const std::string& strFileName, int nOsError)
    : CFileException(strFileName, nOsError, std::string())
{
}

// The base is initialised first and m_strReason last, so strReason is moved from only after the
// message has used it.
CFileException::CFileException(const std::string& strFileName, int nOsError, std::string strReason)
    : std::runtime_error(strFileName + ": " + (strReason.empty() ? std::strerror(nOsError) : strReason)),
      m_strFileName(strFileName), m_nOsError(nOsError), m_strReason(std::move(strReason))
{
}

std::string CFileException::GetReason() const
{
    return m_strReason.empty() ? std::strerror(m_nOsError) : m_strReason;
}

CFileException CFileException::Renamed(const std::string& strFileName) const
{
    // Passes on the stored reason even when empty, so the system's text is used again.
    return CFileException(strFileName, m_nOsError, m_strReason);
}

CFileException NotRegularFileError(const std::string& strFileName)
{
    return CFileException(strFileName, EINVAL, "not a regular file");
}
