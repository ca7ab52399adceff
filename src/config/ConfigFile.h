#pragma once
#include "config/FileIdentity.h"
#include "platform/BlockTextStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct XXH3_state_s;

// The text stream over a disk file, in text mode on every host: a carriage return
// and line feed pair, a line feed alone or a carriage return alone ends a line
// when reading; every line is written with a carriage return and line feed. File errors are raised as
// CFileException carrying the path and the system's reason.
//
// Only a regular file is read: a pipe or a device is refused before a byte is
// read from it, and opening one never waits. A UTF-8 byte order mark at the
// very start of the file is not part of its first line.
class CConfigFile : public CBlockTextStream
{
public:
    CConfigFile() = default;
    // Opens strPath for reading.
    explicit CConfigFile(const std::string& strPath) { Open(strPath); }
    // Closes the file without writing what is still buffered: writers call Close.
    ~CConfigFile() override;
    CConfigFile(const CConfigFile&) = delete;
    CConfigFile& operator=(const CConfigFile&) = delete;

    // Opens an existing regular file for reading.
    void Open(const std::string& strPath);
    // Writes through a duplicate of fd, an empty file opened for writing whose
    // owner keeps fd; errors name strPath.
    void OpenForWriting(int fd, const std::string& strPath);
    bool IsOpen() const { return m_fd >= 0; }
    // Whether the file read begins with a UTF-8 byte order mark (read for it
    // when nothing has been read yet).
    bool HasByteOrderMark();
    const std::string& GetFilePath() const { return m_strPath; }

    void WriteText(std::string_view strText) override;

    // What the file is as this stream has seen it: for reading, its size and time
    // when it was opened and the digest of all its bytes (what is still unread is
    // read for it); for writing, the bytes written so far (flushed first).
    SFileIdentity GetIdentity();
    // Whether strPath still names the file opened, unchanged in size and time.
    bool IsStillAt(const std::string& strPath) const;

    // Hands the buffered text to the system.
    void Flush();
    // Flushes and waits until the text is on the disk.
    void Sync();
    // Flushes and closes; a failure of either is raised.
    void Close();

private:
    enum EOpenMode
    {
        modeRead,  // an existing regular file (Open)
        modeWrite, // a file already open for writing (OpenForWriting)
    };

    void Reset(const std::string& strPath, EOpenMode nMode);
    void Opened(int fd);
    // The next block read from the file, counted in the digest; the byte
    // order mark is left out of the first.
    bool ReadRawBlock(SRawBlock& block) override;
    void Put(const char* pData, std::size_t nSize);
    void WriteAll(const char* pData, std::size_t nSize);
    [[noreturn]] void Fail(int nError) const;

    struct SDigestDeleter
    {
        void operator()(XXH3_state_s* pState) const;
    };

    int m_fd = -1;
    std::string m_strPath;
    EOpenMode m_nMode = modeRead;
    // The file as it was opened, and the digest of every byte read or written.
    dev_t m_nDevice = 0;
    ino_t m_nInode = 0;
    SFileIdentity m_opened;
    std::unique_ptr<XXH3_state_s, SDigestDeleter> m_pDigest;
    // Reading: a block as read, before its line ends are converted.
    std::vector<char> m_raw;
    bool m_bEOF = false;
    bool m_bStarted = false; // the first block has been read
    bool m_bByteOrderMark = false;
    // Writing: text in its final form, m_nOut bytes of it, waiting for the next flush.
    std::vector<char> m_out;
    std::size_t m_nOut = 0;
};
