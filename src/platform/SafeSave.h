#pragma once
#include "platform/FileStamp.h"

#include <string>
#include <vector>
#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>

// Replaces a file by a new version so that a failure at any step leaves the old
// file (or its backup) whole and the path never stops existing:
//
//   CSafeSave save(strPath);
//   write completely through save.CreateTempFile() (or a duplicate of it) and sync;
//   optionally save.MakeBackup(strBackup);
//   save.Commit();
//
// When the object goes without a Commit, what it created goes too, last first:
// the backup, then the temporary file. A path that is a symbolic link stays the
// link: the file it points to is the one replaced. Only a regular file is
// replaced.
//
// Everything is written through the descriptor that created the temporary file,
// and the rename checks that the name still is that file: another user who may
// write in the directory can swap the name for a link, but cannot make the save
// write anywhere else.
//
// The temporary file is locked while it exists, so that a later save can tell
// one left by a program that was killed (removed) from one that another editor
// is still writing (left alone).
class CSafeSave
{
public:
    explicit CSafeSave(const std::string& strPath);
    ~CSafeSave();
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    // The file that will be replaced: the path with its symbolic links followed,
    // as the kernel follows them. A link in a sticky directory that anyone may
    // write, owned by neither this user nor the directory's owner, is not
    // followed: the constructor throws CFileException (EACCES), as the kernel's
    // protected links do.
    const std::string& GetTargetPath() const { return m_strTarget; }

    // Refuses a target that is not a regular file, or that this user may not
    // write, or may not replace in its directory, before anything is written;
    // removes temporary files that killed saves of this user left beside it;
    // then creates an empty temporary file beside the target, with the target's
    // permissions and owner (or the usual ones for a new file), and returns its
    // descriptor, which stays this object's. Throws CFileException naming the
    // target.
    int CreateTempFile();

    // Gives the existing target the name strBackupPath as well: a hard link, or a
    // rename where the file system has no links. Never replaces an existing file.
    // Returns 0, or the system's error number.
    int MakeBackup(const std::string& strBackupPath);

    // Renames the temporary file over the target and syncs the directory.
    // Throws CFileException; the target is then as it was, and what this save
    // created is gone. Another save that replaced or created the target since
    // CreateTempFile wins: this one then fails and says so.
    void Commit();

    // Whether this save writes the new version into the old file itself, after
    // keeping a copy of it: where a rename would lose the owner or the group,
    // an extended attribute (an access list), or the file's other hard links.
    // The backup is then a copy. Known after CreateTempFile.
    bool IsInPlace() const { return m_bInPlace; }

private:
    void Undo();
    bool IsTempStillOurs() const;
    bool IsTargetAsFound(int fd) const;
    int CopyBackup(const std::string& strBackupPath);
    void CommitInPlace();
    [[noreturn]] void Fail(int nError, const std::string& strReason = std::string());

    std::string m_strTarget;
    std::string m_strTemp;
    int m_fdTemp = -1; // written through, and holds the file's lock until the end
    int m_fdOld = -1;     // the file being replaced, while the save runs
    int m_fdOldCopy = -1; // its copy, where it is written in place
    bool m_bInPlace = false;
    SFileStamp m_targetFound; // the target as the save found it
    std::string m_strBackup;
    bool m_bBackupIsRename = false;
    bool m_bCommitted = false;
};

// The directory part of a path ("." when it has none).
std::string DirectoryOf(const std::string& strPath);

// Removes the temporary files that saves of this user killed while they ran
// left in the directory: each one this user owns and no running program holds.
// An empty one that may just have been created is left while it is young.
// Errors are ignored.
void RemoveStaleTempFiles(const std::string& strDirectory);

// The copies of old versions that in-place saves of this user left beside the
// file (the folder of the file that the path's links lead to) when they ended
// before they finished, and that no running save holds; sorted. Such a copy may
// be the only whole old version of a file of the folder, so it is never removed
// unless it holds the very bytes of the file a save is about to replace: a save
// then removes it (nothing is lost), and it is not listed here either.
std::vector<std::string> FindLeftOldCopies(const std::string& strPath);

// What a save says when another save of the same file finished while it ran.
constexpr const char ANOTHER_SAVE_FINISHED[] = "another save of the file finished first";

// For the handler of a signal that ends the program: removes the backup link
// and the temporary file of the save now running. Async-signal-safe.
void RemoveUnfinishedSave() noexcept;

// The steps of a save at which a test may make the system fail, or end the
// process, to see what that leaves. The hook runs before the step; a nonzero
// result is the error number the step then fails with.
enum class ESaveStep
{
    CreateTemp,    // the temporary file is about to be created
    MakeBackup,    // the temporary file is written; the backup is next
    Replace,       // the rename over the target is next
    WriteInPlace,  // in place: the old version is kept, the new one is written over it next
    SyncDirectory, // the target holds the new version
};
using SaveStepHook = int (*)(ESaveStep eStep);
void SetSaveStepHook(SaveStepHook fnHook);
