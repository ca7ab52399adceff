#pragma once
#include <string>

// Replaces a file by a new version so that a failure at any step leaves the old
// file (or its backup) whole and the path never stops existing:
//
//   CSafeSave save(strPath);
//   write save.CreateTempFile() completely, flush, sync and close it;
//   optionally save.MakeBackup(strBackup);
//   save.Commit();
//
// When the object goes without a Commit, what it created goes too, last first:
// the backup, then the temporary file. A path that is a symbolic link stays the
// link: the file it points to is the one replaced.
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

    // The file that will be replaced: the path with its symbolic links followed.
    const std::string& GetTargetPath() const { return m_strTarget; }

    // Refuses a target this user may not write, or may not replace in its
    // directory, before anything is written; removes temporary files that killed
    // saves left beside it; then creates an empty temporary file beside the
    // target, with the target's permissions and owner (or the usual ones for a
    // new file), and returns its path. Throws CFileException naming the target.
    const std::string& CreateTempFile();

    // Gives the existing target the name strBackupPath as well: a hard link, or a
    // rename where the file system has no links. Never replaces an existing file.
    // Returns 0, or the system's error number.
    int MakeBackup(const std::string& strBackupPath);

    // Renames the temporary file over the target and syncs the directory.
    // Throws CFileException; the target is then as it was, and what this save
    // created is gone.
    void Commit();

private:
    void Undo();

    std::string m_strTarget;
    std::string m_strTemp;
    int m_fdTempLock = -1; // holds the temporary file's lock until the end
    std::string m_strBackup;
    bool m_bBackupIsRename = false;
    bool m_bCommitted = false;
};

// The directory part of a path ("." when it has none).
std::string DirectoryOf(const std::string& strPath);

// Removes the temporary files that saves killed while they ran left in the
// directory: each one no running program holds. An empty one that may just have
// been created is left while it is young. Errors are ignored.
void RemoveStaleTempFiles(const std::string& strDirectory);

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
    SyncDirectory, // the target holds the new version
};
using SaveStepHook = int (*)(ESaveStep eStep);
void SetSaveStepHook(SaveStepHook fnHook);
