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
// When the object goes without a Commit, the temporary file is removed and a
// backup it made is undone. A path that is a symbolic link stays the link: the
// file it points to is the one replaced.
class CSafeSave
{
public:
    explicit CSafeSave(const std::string& strPath);
    ~CSafeSave();
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    // The file that will be replaced: the path with its symbolic links followed.
    const std::string& GetTargetPath() const { return m_strTarget; }

    // Creates an empty temporary file beside the target, with the target's
    // permissions (or the usual ones for a new file), and returns its path.
    // Throws CFileException.
    const std::string& CreateTempFile();

    // Gives the existing target the name strBackupPath as well: a hard link, or a
    // rename where the file system has no links. Never replaces an existing file.
    // Returns 0, or the system's error number.
    int MakeBackup(const std::string& strBackupPath);

    // Renames the temporary file over the target and syncs the directory.
    // Throws CFileException; the target (or its backup) is then as it was.
    void Commit();

private:
    void Undo();

    std::string m_strTarget;
    std::string m_strTemp;
    std::string m_strBackup;
    bool m_bBackupIsRename = false;
    bool m_bCommitted = false;
};

// The directory part of a path ("." when it has none).
std::string DirectoryOf(const std::string& strPath);
