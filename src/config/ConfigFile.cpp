#include "config/ConfigFile.h"

#include "config/EntryNames.h"

#include "platform/FileException.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

namespace
{
constexpr std::size_t BUFFER_SIZE = 64 * 1024;
}

CConfigFile::~CConfigFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void CConfigFile::SDigestDeleter::operator()(XXH3_state_s* pState) const
{
    XXH3_freeState(pState);
}

void CConfigFile::Fail(int nError) const
{
    throw CFileException(m_strPath, nError);
}

void CConfigFile::Reset(const std::string& strPath, EOpenMode nMode)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_strPath = strPath;
    m_nMode = nMode;
    m_nPos = m_nEnd = 0;
    m_bAfterCR = m_bEOF = m_bStarted = m_bByteOrderMark = false;
    m_out.clear();
    ResetLineCount();
}

void CConfigFile::Open(const std::string& strPath, EOpenMode nMode)
{
    if (nMode != modeRead)
        throw std::invalid_argument("CConfigFile::Open reads; OpenForWriting writes");
    Reset(strPath, nMode);
    // Without O_NONBLOCK, opening a pipe waits for a writer for ever.
    int fd;
    do
        fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        Fail(errno);
    m_fd = fd;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        Fail(errno);
    if (!S_ISREG(st.st_mode))
    {
        ::close(fd);
        m_fd = -1;
        throw NotRegularFileError(strPath);
    }
    int nFlags = ::fcntl(fd, F_GETFL);
    if (nFlags >= 0)
        static_cast<void>(::fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK));
    Opened(fd);
}

void CConfigFile::OpenForWriting(int fd, const std::string& strPath)
{
    Reset(strPath, modeWrite);
    int fdOwn = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fdOwn < 0)
        Fail(errno);
    m_fd = fdOwn;
    Opened(fdOwn);
}

void CConfigFile::Opened(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        Fail(errno);
    m_nDevice = st.st_dev;
    m_nInode = st.st_ino;
    m_opened.nSize = st.st_size;
    m_opened.nModifiedSeconds = st.st_mtim.tv_sec;
    m_opened.nModifiedNanoseconds = st.st_mtim.tv_nsec;
    if (!m_pDigest)
        m_pDigest.reset(XXH3_createState());
    if (!m_pDigest)
        Fail(ENOMEM);
    XXH3_64bits_reset(m_pDigest.get());
    if (m_nMode == modeRead)
        m_in.resize(BUFFER_SIZE);
    else
        m_out.reserve(BUFFER_SIZE);
}

// Reads the next block and turns its line ends into LF: a CR LF pair, and a CR
// alone, become one LF. Returns false at the end.
bool CConfigFile::Fill()
{
    if (m_bEOF)
        return false;
    ssize_t n;
    do
        n = ::read(m_fd, m_in.data(), BUFFER_SIZE);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        Fail(errno);
    if (n == 0)
    {
        m_bEOF = true;
        return false;
    }
    XXH3_64bits_update(m_pDigest.get(), m_in.data(), static_cast<std::size_t>(n));

    char* pData = m_in.data();
    char* pIn = pData;
    char* pLimit = pData + n;
    if (!m_bStarted)
    {
        // Some editors put a byte order mark in front of the text: it is no
        // character of the first line.
        m_bStarted = true;
        if (std::string_view(pData, static_cast<std::size_t>(n)).starts_with(BYTE_ORDER_MARK))
        {
            m_bByteOrderMark = true;
            pIn += BYTE_ORDER_MARK.size();
        }
    }
    // The LF of a pair whose CR ended the last block was written with it.
    if (m_bAfterCR && *pIn == '\n')
        ++pIn;
    m_bAfterCR = false;
    char* pOut = pData;
    while (pIn < pLimit)
    {
        char* pCR = static_cast<char*>(std::memchr(pIn, '\r', static_cast<std::size_t>(pLimit - pIn)));
        char* pStop = pCR ? pCR : pLimit;
        if (pOut != pIn)
            std::memmove(pOut, pIn, static_cast<std::size_t>(pStop - pIn));
        pOut += pStop - pIn;
        pIn = pStop;
        if (!pCR)
            break;
        *pOut++ = '\n';
        ++pIn;
        if (pIn == pLimit)
            m_bAfterCR = true; // its LF may start the next block
        else if (*pIn == '\n')
            ++pIn;
    }
    m_nPos = 0;
    m_nEnd = static_cast<std::size_t>(pOut - pData);
    return m_nEnd > 0 || Fill();
}

bool CConfigFile::HasByteOrderMark()
{
    if (m_fd >= 0 && m_nMode == modeRead && !m_bStarted && m_nPos == m_nEnd)
        Fill();
    return m_bByteOrderMark;
}

bool CConfigFile::ReadLine(std::string& strLine)
{
    strLine.clear();
    while (strLine.size() < MAX_LINE)
    {
        if (m_nPos == m_nEnd && !Fill())
            break;
        std::size_t n = std::min(m_nEnd - m_nPos, MAX_LINE - strLine.size());
        const char* p = m_in.data() + m_nPos;
        if (const void* pLF = std::memchr(p, '\n', n))
        {
            std::size_t nLength = static_cast<std::size_t>(static_cast<const char*>(pLF) - p) + 1;
            strLine.append(p, nLength);
            m_nPos += nLength;
            break;
        }
        strLine.append(p, n);
        m_nPos += n;
    }
    if (strLine.empty())
        return false;
    CountPiece(strLine);
    return true;
}

void CConfigFile::WriteText(std::string_view strText)
{
    while (!strText.empty())
    {
        std::size_t nLF = strText.find('\n');
        std::size_t nChunk = nLF == std::string_view::npos ? strText.size() : nLF;
        Put(strText.data(), nChunk);
        if (nLF != std::string_view::npos)
        {
            Put("\r\n", 2);
            ++nChunk;
        }
        strText.remove_prefix(nChunk);
    }
}

void CConfigFile::Put(const char* pData, std::size_t nSize)
{
    if (m_out.size() + nSize > BUFFER_SIZE)
    {
        Flush();
        if (nSize >= BUFFER_SIZE)
        {
            WriteAll(pData, nSize); // too big to be worth a copy
            return;
        }
    }
    m_out.append(pData, nSize);
}

void CConfigFile::WriteAll(const char* pData, std::size_t nSize)
{
    while (nSize > 0)
    {
        ssize_t n = ::write(m_fd, pData, nSize);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        if (n == 0)
            Fail(ENOSPC);
        XXH3_64bits_update(m_pDigest.get(), pData, static_cast<std::size_t>(n));
        pData += n;
        nSize -= static_cast<std::size_t>(n);
    }
}

SFileIdentity CConfigFile::GetIdentity()
{
    SFileIdentity identity;
    if (m_fd < 0)
        return identity;
    if (m_nMode == modeRead)
    {
        while (Fill())
            m_nPos = m_nEnd;
        identity = m_opened;
    }
    else
    {
        Flush();
        struct stat st;
        if (::fstat(m_fd, &st) != 0)
            Fail(errno);
        identity.nSize = st.st_size;
        identity.nModifiedSeconds = st.st_mtim.tv_sec;
        identity.nModifiedNanoseconds = st.st_mtim.tv_nsec;
    }
    identity.nDigest = XXH3_64bits_digest(m_pDigest.get());
    return identity;
}

bool CConfigFile::IsStillAt(const std::string& strPath) const
{
    struct stat st;
    return m_fd >= 0 && ::stat(strPath.c_str(), &st) == 0 && st.st_dev == m_nDevice && st.st_ino == m_nInode &&
           st.st_size == m_opened.nSize && st.st_mtim.tv_sec == m_opened.nModifiedSeconds &&
           st.st_mtim.tv_nsec == m_opened.nModifiedNanoseconds;
}

void CConfigFile::Flush()
{
    if (m_out.empty())
        return;
    WriteAll(m_out.data(), m_out.size());
    m_out.clear();
}

void CConfigFile::Sync()
{
    Flush();
    if (::fsync(m_fd) != 0)
        Fail(errno);
}

void CConfigFile::Close()
{
    if (m_fd < 0)
        return;
    try
    {
        Flush();
    }
    catch (...)
    {
        ::close(m_fd);
        m_fd = -1;
        throw;
    }
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        Fail(errno);
}
