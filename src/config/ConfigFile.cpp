/*
 * Reads and writes a configuration file through a descriptor, in blocks, and keeps a running
 * digest of the bytes that pass. Both ways of opening go through Reset and then Opened, which
 * notes the file's identity and starts the digest afresh. Reading hands raw blocks to the base
 * stream, which asks for them through ReadRawBlock; writing gathers text in a buffer that Flush
 * empties through WriteAll. A writer must end with Close, since the destructor drops what is still
 * buffered.
 */
#include "config/ConfigFile.h"

#include "config/EntryNames.h"

#include "platform/ByteSearch.h"
#include "platform/FileException.h"
#include "platform/RegularFile.h"

#include <string_view>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

namespace
{
constexpr std::size_t BUFFER_SIZE = CBlockTextStream::BLOCK_SIZE;
// Room behind a block that the conversion may read.
constexpr std::size_t SLACK = 16;
} // namespace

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

// Brings the object back to its unopened state, so one stream can be opened again; text still
// buffered from the file before is discarded.
void CConfigFile::Reset(const std::string& strPath, EOpenMode nMode)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_strPath = strPath;
    m_nMode = nMode;
    ResetBlocks();
    m_bEOF = m_bStarted = m_bByteOrderMark = false;
    m_nOut = 0;
    ResetLineCount();
}

void CConfigFile::Open(const std::string& strPath)
{
    Reset(strPath, modeRead);
    SRegularFile file = OpenRegularFile(strPath);
    // No descriptor and no error number means that the path names something other than a regular
    // file.
    if (file.fd < 0 && file.nError != 0)
        Fail(file.nError);
    if (file.fd < 0)
        throw NotRegularFileError(strPath);
    m_fd = file.fd;
    Opened(file.fd);
}

void CConfigFile::OpenForWriting(int fd, const std::string& strPath)
{
    Reset(strPath, modeWrite);
    // The duplicate can be closed here without closing the owner's fd, though both share one file
    // position.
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
    // The digest state is allocated once and reused by later openings; the reset below clears what
    // the last file left in it.
    if (!m_pDigest)
        m_pDigest.reset(XXH3_createState());
    if (!m_pDigest)
        Fail(ENOMEM);
    XXH3_64bits_reset(m_pDigest.get());
    if (m_nMode == modeRead)
    {
        m_raw.resize(BUFFER_SIZE + SLACK);
    }
    else
    {
        m_out.resize(BUFFER_SIZE);
    }
}

bool CConfigFile::ReadRawBlock(SRawBlock& block)
{
    if (m_bEOF)
        return false;
    ssize_t n;
    // A read interrupted by a signal before it got any data is simply tried again.
    do
        n = ::read(m_fd, m_raw.data(), BUFFER_SIZE);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        Fail(errno);
    if (n == 0)
    {
        m_bEOF = true;
        return false;
    }
    // Digested before the byte order mark is skipped, so the digest covers the file's bytes as
    // they are on disk.
    XXH3_64bits_update(m_pDigest.get(), m_raw.data(), static_cast<std::size_t>(n));
    block.pBegin = m_raw.data();
    block.pEnd = block.pBegin + n;
    // The readable end lies past pEnd by at least SLACK bytes, even when the block is full.
    block.pReadable = m_raw.data() + m_raw.size();
    if (!m_bStarted)
    {
        // Some editors put a byte order mark in front of the text: it is no
        // character of the first line.
        m_bStarted = true;
        if (std::string_view(block.pBegin, static_cast<std::size_t>(n)).starts_with(BYTE_ORDER_MARK))
        {
            m_bByteOrderMark = true;
            block.pBegin += BYTE_ORDER_MARK.size();
        }
    }
    return true;
}

bool CConfigFile::HasByteOrderMark()
{
    // Nothing has been read before the first block.
    if (m_fd >= 0 && m_nMode == modeRead && !m_bStarted)
        Fill();
    return m_bByteOrderMark;
}

// Turns each line feed into CR LF. "a\nb" puts "a", CR, LF and "b" in the buffer, with no line end
// added after the last piece.
void CConfigFile::WriteText(std::string_view strText)
{
    const char* p = strText.data();
    const char* const pEnd = p + strText.size();
    while (p < pEnd)
    {
        const char* pLF = FindByte(p, pEnd, '\n');
        const std::size_t nLength = static_cast<std::size_t>(pLF - p);
        if (pLF != pEnd && m_nOut + nLength + 2 <= m_out.size())
        {
            // The usual line: it and its CR LF fit in the buffer.
            std::memcpy(m_out.data() + m_nOut, p, nLength);
            m_out[m_nOut + nLength] = '\r';
            m_out[m_nOut + nLength + 1] = '\n';
            m_nOut += nLength + 2;
            p = pLF + 1;
            continue;
        }
        // Here the line does not fit in what is left of the buffer, or the text ends without a
        // line feed; Put flushes as needed.
        Put(p, nLength);
        if (pLF == pEnd)
            break;
        Put("\r\n", 2);
        p = pLF + 1;
    }
}

void CConfigFile::Put(const char* pData, std::size_t nSize)
{
    if (m_out.size() < BUFFER_SIZE)
        m_out.resize(BUFFER_SIZE); // a stream opened for reading, written to by mistake
    // Flushing first keeps the bytes in order, also when a large piece then bypasses the buffer.
    if (m_nOut + nSize > BUFFER_SIZE)
    {
        Flush();
        if (nSize >= BUFFER_SIZE)
        {
            WriteAll(pData, nSize); // too big to be worth a copy
            return;
        }
    }
    std::memcpy(m_out.data() + m_nOut, pData, nSize);
    m_nOut += nSize;
}

// The system may take only part of the data, so the loop goes on from where it stopped. The digest
// counts just the bytes taken, once each.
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
        // The digest is complete only when every block has passed through ReadRawBlock.
        ReadToEnd();
        identity = m_opened;
    }
    else
    {
        // Buffered text is in neither the file's size nor the digest until it is written.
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
    // Device and inode tell whether the path leads to the same file; size and time, whether it was
    // changed since it was opened.
    return m_fd >= 0 && ::stat(strPath.c_str(), &st) == 0 && st.st_dev == m_nDevice && st.st_ino == m_nInode &&
           st.st_size == m_opened.nSize && st.st_mtim.tv_sec == m_opened.nModifiedSeconds &&
           st.st_mtim.tv_nsec == m_opened.nModifiedNanoseconds;
}

void CConfigFile::Flush()
{
    if (m_nOut == 0)
        return;
    WriteAll(m_out.data(), m_nOut);
    m_nOut = 0;
}

void CConfigFile::Sync()
{
    // fsync knows nothing of the text held in this object's buffer, so that goes to the system
    // first.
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
        // Even when the flush fails the descriptor is closed and forgotten, and the caller still
        // gets the flush's error.
        m_fd = -1;
        throw;
    }
    int fd = m_fd;
    // Cleared before closing, so that a failing close is not repeated by the destructor on a
    // number that may by then belong to another file.
    m_fd = -1;
    if (::close(fd) != 0)
        Fail(errno);
}
