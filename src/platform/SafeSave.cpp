#include "platform/SafeSave.h"

#include "platform/FileCopy.h"
#include "platform/FileException.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int MAX_SYMLINK_HOPS = 40;

// The kernel's rule for links in shared directories such as /tmp: a link in a
// sticky directory that anyone may write is followed only for its owner, or
// when the directory's owner owns it too. Otherwise any user could point root's
// save at any file.
bool MayFollow(const std::string& strLink, const struct stat& stLink)
{
    struct stat stDir;
    if (::stat(DirectoryOf(strLink).c_str(), &stDir) != 0)
        return true; // reading the link fails on its own
    const bool bShared = (stDir.st_mode & S_ISVTX) && (stDir.st_mode & S_IWOTH);
    return !bShared || stLink.st_uid == ::geteuid() || stLink.st_uid == stDir.st_uid;
}

// Follows symbolic links one by one, so that a link to a file that does not
// exist yet still names where the file will be.
std::string FollowLinks(const std::string& strPath)
{
    std::string strTarget = strPath;
    for (int nHop = 0; nHop < MAX_SYMLINK_HOPS; ++nHop)
    {
        struct stat st;
        if (::lstat(strTarget.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return strTarget;
        if (!MayFollow(strTarget, st))
            throw CFileException(strPath, EACCES);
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

// Whether the name, itself and not through a link, is the regular file open at fd.
bool NamesOpenFile(const std::string& strPath, int fd)
{
    struct stat stOpen;
    struct stat stName;
    return fd >= 0 && ::fstat(fd, &stOpen) == 0 && ::lstat(strPath.c_str(), &stName) == 0 &&
           S_ISREG(stName.st_mode) && stName.st_dev == stOpen.st_dev && stName.st_ino == stOpen.st_ino;
}

constexpr const char TEMP_PREFIX[] = ".ncvedit-";
constexpr const char TEMP_REPLACED[] = "its temporary file was replaced by another program";
constexpr std::size_t TEMP_RANDOM = 6; // the XXXXXX of mkostemp
// Creates a new file of this program's temporary names in the directory and
// returns its descriptor, or -1 with errno set.
int CreateUniqueFile(const std::string& strDir, const char* pszTag, std::string& strName)
{
    std::string strTemplate = strDir + "/" + TEMP_PREFIX + pszTag + std::string(TEMP_RANDOM, 'X');
    std::vector<char> name(strTemplate.begin(), strTemplate.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        strName = name.data();
    return fd;
}

// An empty temporary file this young may belong to a save that has created it
// and not locked it yet.
constexpr time_t YOUNG_SECONDS = 60;

SaveStepHook g_fnStepHook = nullptr;

int StepFault(ESaveStep eStep)
{
    return g_fnStepHook ? g_fnStepHook(eStep) : 0;
}

// What the running save has created, in a form a signal handler can remove:
// fixed buffers, each valid while its flag is set.
constexpr std::size_t MAX_UNFINISHED_PATH = 4096;
const CSafeSave* g_pUnfinishedOwner = nullptr;
char g_szUnfinishedTemp[MAX_UNFINISHED_PATH];
char g_szUnfinishedBackup[MAX_UNFINISHED_PATH];
volatile std::sig_atomic_t g_bUnfinishedTemp = 0;
volatile std::sig_atomic_t g_bUnfinishedBackup = 0;

void SetUnfinished(char* pszBuffer, volatile std::sig_atomic_t& bSet, const std::string& strPath)
{
    bSet = 0;
    if (strPath.size() >= MAX_UNFINISHED_PATH)
        return;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(pszBuffer, strPath.c_str(), strPath.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    bSet = 1;
}

// Whether the name is one of this program's temporary names with the tag:
// ".ncvedit-" (for a new version) or ".ncvedit-old-" (for a copy of an old one),
// then six letters or digits.
bool IsTempName(const char* pszName, std::string_view strTag)
{
    constexpr std::size_t nPrefix = sizeof TEMP_PREFIX - 1;
    std::string_view strName = pszName;
    if (!strName.starts_with(TEMP_PREFIX) || strName.substr(nPrefix, strTag.size()) != strTag ||
        strName.size() != nPrefix + strTag.size() + TEMP_RANDOM)
        return false;
    for (char c : strName.substr(nPrefix + strTag.size()))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

constexpr std::string_view OLD_COPY_TAG = "old-";

// Calls fnVisit(strPath, fd, st) for each regular file in the directory that has
// one of this program's temporary names with the tag, that this user owns and
// that no running program holds: it is locked, through fd, while fnVisit runs.
// Another user's file is never this user's leftover, whatever its name; on a
// file system without locks, nothing is judged.
template <typename F>
void ForEachUnheldFile(const std::string& strDirectory, std::string_view strTag, F fnVisit)
{
    DIR* pDir = ::opendir(strDirectory.c_str());
    if (!pDir)
        return;
    const std::string strPrefix = strDirectory == "/" ? "/" : strDirectory + "/";
    while (const dirent* pEntry = ::readdir(pDir))
    {
        if (!IsTempName(pEntry->d_name, strTag))
            continue;
        const std::string strPath = strPrefix + pEntry->d_name;
        const SRegularFile file = OpenRegularFile(strPath, ELinks::Refuse);
        if (file.fd < 0)
            continue;
        if (file.st.st_uid == ::geteuid() && ::flock(file.fd, LOCK_EX | LOCK_NB) == 0)
            fnVisit(strPath, file.fd, file.st);
        ::close(file.fd);
    }
    ::closedir(pDir);
}

// Removes the name when it is still the file found: a save that just ended may
// have renamed it, or another program put something else there.
void UnlinkIfStill(const std::string& strPath, const struct stat& st)
{
    struct stat stName;
    if (::lstat(strPath.c_str(), &stName) == 0 && stName.st_dev == st.st_dev && stName.st_ino == st.st_ino)
        static_cast<void>(::unlink(strPath.c_str()));
}

// Calls fnVisit(strPath, bSame) for each copy of an old version that an
// in-place save, ended before it finished, left beside the file: bSame tells
// whether it holds the file's own bytes.
template <typename F>
void ForEachLeftOldCopy(const std::string& strTarget, F fnVisit)
{
    const int fdTarget = OpenRegularFile(strTarget).fd;
    ForEachUnheldFile(DirectoryOf(strTarget), OLD_COPY_TAG, [&](const std::string& strPath, int fd, const struct stat& st) {
        fnVisit(strPath, st, fdTarget >= 0 && HoldSameBytes(fd, fdTarget));
    });
    if (fdTarget >= 0)
        ::close(fdTarget);
}

// A directory with the sticky bit lets a user replace only the files that user
// owns, unless the directory is the user's own. The rename at the end would
// fail after the backup link is made, and that link could not be removed.
int CheckReplaceable(const std::string& strTarget, const struct stat& stTarget)
{
    struct stat stDir;
    if (::stat(DirectoryOf(strTarget).c_str(), &stDir) != 0)
        return 0; // creating the temporary file reports it
    uid_t uid = ::geteuid();
    if ((stDir.st_mode & S_ISVTX) && uid != 0 && stTarget.st_uid != uid && stDir.st_uid != uid)
        return EPERM;
    return 0;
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

void RemoveStaleTempFiles(const std::string& strDirectory)
{
    ForEachUnheldFile(strDirectory, "", [](const std::string& strPath, int, const struct stat& st) {
        if (st.st_size > 0 || std::time(nullptr) - st.st_mtime >= YOUNG_SECONDS)
            UnlinkIfStill(strPath, st);
    });
}

std::vector<std::string> FindLeftOldCopies(const std::string& strPath)
{
    std::vector<std::string> copies;
    try
    {
        ForEachLeftOldCopy(FollowLinks(strPath), [&](const std::string& strCopy, const struct stat&, bool bSame) {
            if (!bSame)
                copies.push_back(strCopy);
        });
    }
    catch (const CFileException&)
    {
        // A link that may not be followed: its folder is not looked at.
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

void RemoveUnfinishedSave() noexcept
{
    if (g_bUnfinishedBackup)
        ::unlink(g_szUnfinishedBackup);
    if (g_bUnfinishedTemp)
        ::unlink(g_szUnfinishedTemp);
}

void SetSaveStepHook(SaveStepHook fnHook)
{
    g_fnStepHook = fnHook;
}

CSafeSave::CSafeSave(const std::string& strPath) : m_strTarget(FollowLinks(strPath)) {}

CSafeSave::~CSafeSave()
{
    if (!m_bCommitted)
        Undo();
}

// Whether the target is still the file found when the save began, unwritten:
// another save writes a new file, or (in place) changes this one. fd: the
// target opened, or -1 to look at its name, which may have gone.
bool CSafeSave::IsTargetAsFound(int fd) const
{
    struct stat st;
    const int nResult = fd >= 0 ? ::fstat(fd, &st) : ::lstat(m_strTarget.c_str(), &st);
    return (nResult == 0 ? FileStampOf(st) : SFileStamp{}) == m_targetFound;
}

// Whether the temporary name still is the file this save created and writes:
// another user who may write in the directory can have put anything there.
bool CSafeSave::IsTempStillOurs() const
{
    return NamesOpenFile(m_strTemp, m_fdTemp);
}

void CSafeSave::Undo()
{
    if (!m_strBackup.empty())
    {
        if (m_bBackupIsRename)
            ::rename(m_strBackup.c_str(), m_strTarget.c_str());
        else
            ::unlink(m_strBackup.c_str());
    }
    m_strBackup.clear();
    // What someone else put at the name is theirs to remove.
    if (!m_strTemp.empty() && IsTempStillOurs())
        ::unlink(m_strTemp.c_str());
    m_strTemp.clear();
    if (m_fdTemp >= 0)
        ::close(m_fdTemp);
    m_fdTemp = -1;
    for (int* pfd : {&m_fdOld, &m_fdOldCopy})
    {
        if (*pfd >= 0)
            ::close(*pfd);
        *pfd = -1;
    }
    if (g_pUnfinishedOwner == this)
    {
        g_bUnfinishedBackup = 0;
        g_bUnfinishedTemp = 0;
        g_pUnfinishedOwner = nullptr;
    }
}

int CSafeSave::CreateTempFile()
{
    if (int nError = StepFault(ESaveStep::CreateTemp))
        throw CFileException(m_strTarget, nError);
    struct stat st;
    const bool bTargetExists = ::stat(m_strTarget.c_str(), &st) == 0;
    if (bTargetExists)
    {
        // A device, a pipe or a directory is not replaced by a file.
        if (!S_ISREG(st.st_mode))
            throw NotRegularFileError(m_strTarget);
        // A file the user may not write is not replaced either; root may.
        if (::faccessat(AT_FDCWD, m_strTarget.c_str(), W_OK, AT_EACCESS) != 0)
            throw CFileException(m_strTarget, errno);
        if (int nError = CheckReplaceable(m_strTarget, st))
            throw CFileException(m_strTarget, nError);
        m_targetFound = FileStampOf(st);
    }

    std::string strDir = DirectoryOf(m_strTarget);
    RemoveStaleTempFiles(strDir);
    // A copy that holds the file's own bytes is of a save that never began
    // writing, or wrote the old version back: nothing is lost without it.
    ForEachLeftOldCopy(m_strTarget, [](const std::string& strCopy, const struct stat& stCopy, bool bSame) {
        if (bSame)
            UnlinkIfStill(strCopy, stCopy);
    });
    std::string strName;
    int fd = CreateUniqueFile(strDir, "", strName);
    if (fd < 0)
    {
        int nError = errno;
        // The file may well be writable: it is the folder that is not.
        if (nError == EACCES)
            throw CFileException(m_strTarget, nError,
                                 std::string(std::strerror(nError)) + " to write in the folder " + strDir);
        throw CFileException(m_strTarget, nError);
    }
    // Locked before anything is written into it: an unlocked temporary file
    // with content is one whose save has ended without finishing.
    static_cast<void>(::flock(fd, LOCK_EX | LOCK_NB));
    m_strTemp = strName;
    m_fdTemp = fd;
    if (!g_pUnfinishedOwner)
    {
        g_pUnfinishedOwner = this;
        SetUnfinished(g_szUnfinishedTemp, g_bUnfinishedTemp, m_strTemp);
    }

    mode_t nMode = m_targetFound.bExists ? (st.st_mode & 07777) : DefaultMode();
    bool bOwnerKept = true;
    if (m_targetFound.bExists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
    {
        // Keeps the owner where we may; an ordinary user cannot give files away.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        {
            bOwnerKept = false;
            static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), st.st_gid));
        }
    }
    if (::fchmod(fd, nMode) != 0)
        throw CFileException(m_strTemp, errno);
    if (m_targetFound.bExists)
    {
        // The old file stays open: its attributes, its backup copy, its inode.
        m_fdOld = ::open(m_strTarget.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        struct stat stOld;
        if (m_fdOld < 0 || ::fstat(m_fdOld, &stOld) != 0 || stOld.st_dev != st.st_dev || stOld.st_ino != st.st_ino)
            throw CFileException(m_strTarget, m_fdOld < 0 ? errno : EEXIST, m_fdOld < 0 ? "" : ANOTHER_SAVE_FINISHED);
        // Access lists and other attributes go with the new file; where one
        // cannot, or the owner cannot, or other names share the file, a rename
        // would lose something: the file is then written where it is.
        const bool bAttributesKept = CopyExtendedAttributes(m_fdOld, fd) == 0;
        m_bInPlace = !bOwnerKept || !bAttributesKept || st.st_nlink > 1;
    }
    return m_fdTemp;
}

int CSafeSave::MakeBackup(const std::string& strBackupPath)
{
    if (int nError = StepFault(ESaveStep::MakeBackup))
        return nError;
    if (m_bInPlace)
        return CopyBackup(strBackupPath);
    if (::link(m_strTarget.c_str(), strBackupPath.c_str()) == 0)
    {
        m_strBackup = strBackupPath;
        m_bBackupIsRename = false;
        if (g_pUnfinishedOwner == this)
            SetUnfinished(g_szUnfinishedBackup, g_bUnfinishedBackup, m_strBackup);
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

// A copy, not a second name: the old file itself is about to be overwritten.
// A signal does not take it away: once the writing in place has begun, it may
// be the only whole version left.
int CSafeSave::CopyBackup(const std::string& strBackupPath)
{
    struct stat st;
    if (::fstat(m_fdOld, &st) != 0)
        return errno;
    int fd = ::open(strBackupPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0777);
    if (fd < 0)
        return errno;
    static_cast<void>(::fchown(fd, st.st_uid, st.st_gid));
    static_cast<void>(CopyExtendedAttributes(m_fdOld, fd));
    int nError = CopyFileContent(m_fdOld, fd);
    if (nError != 0)
    {
        ::close(fd);
        ::unlink(strBackupPath.c_str());
        return nError;
    }
    // Kept open: a failed write in place is undone from this very file.
    m_fdOldCopy = fd;
    m_strBackup = strBackupPath;
    m_bBackupIsRename = false;
    return 0;
}

// Writes the new version into the old file itself, which keeps its owner, its
// attributes and its other names. The old version is kept first (the backup,
// or a copy beside it) and written back if the writing fails part way.
void CSafeSave::CommitInPlace()
{
    int fdOut = ::open(m_strTarget.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fdOut < 0)
        Fail(errno);
    if (!IsTargetAsFound(fdOut))
    {
        ::close(fdOut);
        Fail(EEXIST, ANOTHER_SAVE_FINISHED);
    }

    std::string strOldCopy = m_strBackup;
    std::string strUndo;
    if (m_fdOldCopy < 0)
    {
        std::string strName;
        int fdUndo = CreateUniqueFile(DirectoryOf(m_strTarget), OLD_COPY_TAG.data(), strName);
        if (fdUndo < 0)
        {
            int nError = errno;
            ::close(fdOut);
            Fail(nError);
        }
        // Held while the save runs: another save never takes it for a leftover.
        static_cast<void>(::flock(fdUndo, LOCK_EX | LOCK_NB));
        strUndo = strOldCopy = strName;
        m_fdOldCopy = fdUndo;
        int nError = CopyFileContent(m_fdOld, fdUndo);
        if (nError != 0)
        {
            ::unlink(strUndo.c_str());
            ::close(fdOut);
            Fail(nError);
        }
    }

    int nError = StepFault(ESaveStep::WriteInPlace);
    if (nError == 0)
        nError = CopyFileContent(m_fdTemp, fdOut);
    if (nError != 0)
    {
        const bool bRestored = CopyFileContent(m_fdOldCopy, fdOut) == 0;
        ::close(fdOut);
        if (!bRestored)
        {
            // The copy is the only whole old version now: it stays.
            m_strBackup.clear();
            Fail(nError, std::string(std::strerror(nError)) + "; the previous version is in " + strOldCopy);
        }
        if (!strUndo.empty())
            ::unlink(strUndo.c_str());
        Fail(nError);
    }
    if (::close(fdOut) != 0)
        nError = errno;
    if (!strUndo.empty())
        ::unlink(strUndo.c_str());
    if (nError != 0)
        Fail(nError);
    m_bCommitted = true;
    m_strBackup.clear();
    Undo(); // the temporary file goes, and the lock with it
}

void CSafeSave::Fail(int nError, const std::string& strReason)
{
    Undo();
    throw CFileException(m_strTarget, nError, strReason);
}

void CSafeSave::Commit()
{
    int nError = StepFault(ESaveStep::Replace);
    std::string strReason;
    if (nError == 0 && m_bInPlace)
    {
        CommitInPlace();
        return;
    }
    if (nError == 0 && !IsTempStillOurs())
    {
        nError = EEXIST;
        strReason = TEMP_REPLACED;
    }
    if (nError == 0)
    {
        // A backup made by rename has taken the target's name away on purpose.
        if (!m_bBackupIsRename && !IsTargetAsFound(-1))
        {
            nError = EEXIST;
            strReason = ANOTHER_SAVE_FINISHED;
        }
    }
    if (nError == 0)
    {
        // From the rename on, the backup belongs to the saved file: an ending
        // signal must not take it away.
        if (g_pUnfinishedOwner == this)
            g_bUnfinishedBackup = 0;
        // A new file must not replace one another save has just created.
        if (m_targetFound.bExists && !m_bBackupIsRename)
            nError = ::rename(m_strTemp.c_str(), m_strTarget.c_str()) == 0 ? 0 : errno;
        else
            nError = RenameNoReplace(m_strTemp, m_strTarget);
        if (nError == EEXIST)
            strReason = ANOTHER_SAVE_FINISHED;
    }
    if (nError != 0)
        Fail(nError, strReason);
    m_bCommitted = true;
    // Swapped between the check and the rename: what now has the name is not
    // what this save wrote, and the save must not look done.
    const bool bLanded = NamesOpenFile(m_strTarget, m_fdTemp);
    m_strTemp.clear();
    m_strBackup.clear();
    Undo(); // nothing is left to remove: this lets go of the lock
    if (!bLanded)
        throw CFileException(m_strTarget, EEXIST, TEMP_REPLACED);
    StepFault(ESaveStep::SyncDirectory);
    // The new name is in place; syncing the directory makes it survive a crash.
    // Some file systems cannot sync a directory, which costs nothing here.
    int fd = ::open(DirectoryOf(m_strTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        static_cast<void>(::fsync(fd));
        ::close(fd);
    }
}
