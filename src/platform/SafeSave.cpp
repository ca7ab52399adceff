#include "platform/SafeSave.h"

#include "platform/FileException.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int MAX_SYMLINK_HOPS = 40;

// Follows symbolic links by hand so that a link to a file that does not exist
// yet still names where the file will be.
std::string FollowLinks(const std::string& strPath)
{
    std::string strTarget = strPath;
    for (int nHop = 0; nHop < MAX_SYMLINK_HOPS; ++nHop)
    {
        struct stat st;
        if (::lstat(strTarget.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return strTarget;
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n;
        for (;;)
        {
            n = ::readlink(strTarget.c_str(), buffer.data(), buffer.size());
            if (n < 0)
                throw CFileException(strPath, errno);
            if (static_cast<std::size_t>(n) < buffer.size())
                break;
            buffer.resize(buffer.size() * 2);
        }
        std::string strLink(buffer.data(), static_cast<std::size_t>(n));
        if (!strLink.empty() && strLink[0] != '/')
        {
            std::size_t nSlash = strTarget.rfind('/');
            if (nSlash != std::string::npos)
                strLink.insert(0, strTarget, 0, nSlash + 1);
        }
        strTarget = strLink;
    }
    throw CFileException(strPath, ELOOP);
}

mode_t DefaultMode()
{
    mode_t nMask = ::umask(0);
    ::umask(nMask);
    return 0666 & ~nMask;
}

bool LinksUnsupported(int nError)
{
    return nError == EPERM || nError == EXDEV || nError == EOPNOTSUPP || nError == ENOTSUP ||
           nError == ENOSYS || nError == EMLINK;
}

// rename that fails instead of replacing an existing file.
int RenameNoReplace(const std::string& strFrom, const std::string& strTo)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, strFrom.c_str(), AT_FDCWD, strTo.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    struct stat st;
    if (::lstat(strTo.c_str(), &st) == 0)
        return EEXIST;
    return ::rename(strFrom.c_str(), strTo.c_str()) == 0 ? 0 : errno;
}
} // namespace

std::string DirectoryOf(const std::string& strPath)
{
    std::size_t nSlash = strPath.rfind('/');
    if (nSlash == std::string::npos)
        return ".";
    if (nSlash == 0)
        return "/";
    return strPath.substr(0, nSlash);
}

CSafeSave::CSafeSave(const std::string& strPath) : m_strTarget(FollowLinks(strPath)) {}

CSafeSave::~CSafeSave()
{
    if (!m_bCommitted)
        Undo();
}

void CSafeSave::Undo()
{
    if (!m_strTemp.empty())
        ::unlink(m_strTemp.c_str());
    m_strTemp.clear();
    if (!m_strBackup.empty())
    {
        if (m_bBackupIsRename)
            ::rename(m_strBackup.c_str(), m_strTarget.c_str());
        else
            ::unlink(m_strBackup.c_str());
    }
    m_strBackup.clear();
}

const std::string& CSafeSave::CreateTempFile()
{
    std::string strDir = DirectoryOf(m_strTarget);
    std::string strTemplate = strDir + "/.ncvedit-XXXXXX";
    std::vector<char> name(strTemplate.begin(), strTemplate.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throw CFileException(m_strTarget, errno);
    m_strTemp = name.data();

    struct stat st;
    bool bExists = ::stat(m_strTarget.c_str(), &st) == 0;
    mode_t nMode = bExists ? (st.st_mode & 07777) : DefaultMode();
    if (bExists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
    {
        // Keeps the owner where we may; an ordinary user cannot give files away.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0)
            static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), st.st_gid));
    }
    if (::fchmod(fd, nMode) != 0)
    {
        int nError = errno;
        ::close(fd);
        throw CFileException(m_strTemp, nError);
    }
    if (::close(fd) != 0)
        throw CFileException(m_strTemp, errno);
    return m_strTemp;
}

int CSafeSave::MakeBackup(const std::string& strBackupPath)
{
    if (::link(m_strTarget.c_str(), strBackupPath.c_str()) == 0)
    {
        m_strBackup = strBackupPath;
        m_bBackupIsRename = false;
        return 0;
    }
    int nError = errno;
    if (!LinksUnsupported(nError))
        return nError;
    nError = RenameNoReplace(m_strTarget, strBackupPath);
    if (nError != 0)
        return nError;
    m_strBackup = strBackupPath;
    m_bBackupIsRename = true;
    return 0;
}

void CSafeSave::Commit()
{
    if (::rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0)
    {
        int nError = errno;
        Undo();
        throw CFileException(m_strTarget, nError);
    }
    m_strTemp.clear();
    m_bCommitted = true;
    // The new name is in place; syncing the directory makes it survive a crash.
    // Some file systems cannot sync a directory, which costs nothing here.
    int fd = ::open(DirectoryOf(m_strTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        static_cast<void>(::fsync(fd));
        ::close(fd);
    }
}
