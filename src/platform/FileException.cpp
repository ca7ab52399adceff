#include "platform/FileException.h"

#include <cstring>

CFileException::CFileException(const std::string& strFileName, int nOsError)
    : std::runtime_error(strFileName + ": " + std::strerror(nOsError)),
      m_strFileName(strFileName), m_nOsError(nOsError)
{
}

std::string CFileException::GetReason() const
{
    return std::strerror(m_nOsError);
}
