#include "config/ConfigFile.h"

#include "config/EntryNames.h"

#include "platform/ByteSearch.h"
#include "platform/FileException.h"
#include "platform/RegularFile.h"

#include <algorithm>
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
constexpr std::size_t BUFFER_SIZE = 64 * 1024;
// Room behind a block for copying sixteen bytes at a time.
constexpr std::size_t SLACK = 16;
constexpr std::size_t HALF_SIZE = BUFFER_SIZE + SLACK;

// Copies nSize bytes; reads and writes up to SLACK - 1 bytes past them.
void CopyWithSlack(char* pTo, const char* pFrom, std::size_t nSize)
{
#if defined(__SSE2__)
    for (std::size_t i = 0; i < nSize; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pTo + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(pFrom + i)));
#else
    std::memcpy(pTo, pFrom, nSize);
#endif
}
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

void CConfigFile::Reset(const std::string& strPath, EOpenMode nMode)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_strPath = strPath;
    m_nMode = nMode;
    m_pText = nullptr;
    m_nPos = m_nEnd = 0;
    m_nPieceHalf = -1;
    m_lineEnds.clear();
    m_nNextLineEnd = 0;
    m_bAfterCR = m_bEOF = m_bStarted = m_bByteOrderMark = false;
    m_nOut = 0;
    ResetLineCount();
}

void CConfigFile::Open(const std::string& strPath)
{
    Reset(strPath, modeRead);
    SRegularFile file = OpenRegularFile(strPath);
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
    {
        m_raw.resize(HALF_SIZE);
        m_in.resize(2 * HALF_SIZE);
    }
    else
    {
        m_out.resize(BUFFER_SIZE);
    }
}

// Reads the next block and turns its line ends into LF: a CR LF pair, and a CR
// alone, become one LF. Returns false at the end.
bool CConfigFile::Fill()
{
    // Not over the last piece handed out: its reader may still take it.
    const unsigned nHalf = m_nPieceHalf == 0 ? 1 : m_nPieceHalf == 1 ? 0 : m_nHalf ^ 1;
    char* const pText = m_in.data() + nHalf * HALF_SIZE;
    for (;;)
    {
        if (m_bEOF)
            return false;
        ssize_t n;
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
        XXH3_64bits_update(m_pDigest.get(), m_raw.data(), static_cast<std::size_t>(n));

        const char* pIn = m_raw.data();
        const char* const pLimit = pIn + n;
        if (!m_bStarted)
        {
            // Some editors put a byte order mark in front of the text: it is no
            // character of the first line.
            m_bStarted = true;
            if (std::string_view(pIn, static_cast<std::size_t>(n)).starts_with(BYTE_ORDER_MARK))
            {
                m_bByteOrderMark = true;
                pIn += BYTE_ORDER_MARK.size();
            }
        }
        // The LF of a pair whose CR ended the last block was written with it.
        if (m_bAfterCR && pIn < pLimit && *pIn == '\n')
            ++pIn;
        m_bAfterCR = false;
        // Where each line ends is noted on the way, for the pieces.
        m_lineEnds.clear();
        m_nNextLineEnd = 0;
        char* pOut = pText;
        while (pIn < pLimit)
        {
            const char* pStop = FindEither(pIn, pLimit, '\r', '\n');
            const std::size_t nCopy = static_cast<std::size_t>(pStop - pIn);
            CopyWithSlack(pOut, pIn, nCopy);
            pOut += nCopy;
            pIn = pStop;
            if (pIn == pLimit)
                break;
            m_lineEnds.push_back(static_cast<std::uint32_t>(pOut - pText));
            *pOut++ = '\n';
            if (*pIn++ == '\n')
                continue;
            if (pIn == pLimit)
                m_bAfterCR = true; // its LF may start the next block
            else if (*pIn == '\n')
                ++pIn;
        }
        if (pOut == pText)
            continue; // the block held only a mark or the LF of a pair
        m_nHalf = nHalf;
        m_pText = pText;
        m_nPos = 0;
        m_nEnd = static_cast<std::size_t>(pOut - pText);
        m_nTextBlock = ++m_nBlocks;
        return true;
    }
}

bool CConfigFile::HasByteOrderMark()
{
    if (m_fd >= 0 && m_nMode == modeRead && !m_bStarted && m_nPos == m_nEnd)
        Fill();
    return m_bByteOrderMark;
}

bool CConfigFile::ReadLine(std::string& strLine)
{
    std::string_view piece;
    if (!ReadPiece(piece))
    {
        strLine.clear();
        return false;
    }
    strLine.assign(piece);
    return true;
}

bool CConfigFile::ReadPiece(std::string_view& strPiece)
{
    strPiece = {};
    if (m_nPos == m_nEnd && !Fill())
        return false;
    while (m_nNextLineEnd < m_lineEnds.size() && m_lineEnds[m_nNextLineEnd] < m_nPos)
        ++m_nNextLineEnd;
    const std::size_t nLF = m_nNextLineEnd < m_lineEnds.size() ? m_lineEnds[m_nNextLineEnd] : m_nEnd;
    const bool bLineEnds = nLF < m_nEnd && nLF - m_nPos < MAX_LINE;
    if (bLineEnds || m_nEnd - m_nPos >= MAX_LINE)
    {
        const std::size_t nLength = bLineEnds ? nLF - m_nPos + 1 : MAX_LINE;
        strPiece = std::string_view(m_pText + m_nPos, nLength);
        m_nPos += nLength;
        m_nPieceHalf = static_cast<int>(m_nHalf);
        SetPieceBlock(m_nTextBlock);
    }
    else
    {
        strPiece = ReadAcrossBlocks();
    }
    CountPiece(strPiece);
    return true;
}

bool CConfigFile::ReadToLineStartingWith(char ch, std::string_view& strPiece)
{
    // Lines begin right after a line feed (or at the start): the noted line
    // ends tell where, without a piece for each line passed over.
    m_nPieceHalf = -1;
    for (;;)
    {
        if (m_nPos == m_nEnd && !Fill())
        {
            strPiece = {};
            return false;
        }
        if (NextStartsLine() && m_pText[m_nPos] == ch)
            return ReadPiece(strPiece);
        while (m_nNextLineEnd < m_lineEnds.size() && m_lineEnds[m_nNextLineEnd] < m_nPos)
            ++m_nNextLineEnd;
        // The line starts passed over: where the next piece begins, if it
        // does, and after every line end but the one that ends the text passed.
        std::size_t nLineStarts = NextStartsLine() ? 1 : 0;
        std::size_t nStop = m_nEnd;
        for (std::size_t i = m_nNextLineEnd; i < m_lineEnds.size(); ++i)
        {
            const std::size_t nNext = m_lineEnds[i] + 1;
            if (nNext < m_nEnd && m_pText[nNext] == ch)
            {
                nStop = nNext;
                break;
            }
            if (nNext < m_nEnd)
                ++nLineStarts;
        }
        CountPassedOver(nLineStarts, m_pText[nStop - 1] == '\n');
        m_nPos = nStop;
        if (nStop < m_nEnd)
            return ReadPiece(strPiece);
    }
}

std::string_view CConfigFile::ReadAcrossBlocks()
{
    std::string& strPiece = m_across[m_nAcross ^= 1];
    strPiece.clear();
    while (strPiece.size() < MAX_LINE)
    {
        if (m_nPos == m_nEnd && !Fill())
            break;
        const char* p = m_pText + m_nPos;
        const std::size_t n = std::min(m_nEnd - m_nPos, MAX_LINE - strPiece.size());
        const char* pLF = FindByte(p, p + n, '\n');
        if (pLF < p + n)
        {
            const std::size_t nLength = static_cast<std::size_t>(pLF - p) + 1;
            strPiece.append(p, nLength);
            m_nPos += nLength;
            break;
        }
        strPiece.append(p, n);
        m_nPos += n;
    }
    // A text of its own: neither it nor what follows in the block continues
    // another piece.
    m_nPieceHalf = -1;
    SetPieceBlock(++m_nBlocks);
    m_nTextBlock = ++m_nBlocks;
    return strPiece;
}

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
    if (m_nOut == 0)
        return;
    WriteAll(m_out.data(), m_nOut);
    m_nOut = 0;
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
