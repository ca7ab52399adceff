#include "config/ConfigWriter.h"

#include "config/ConfigFile.h"
#include "config/EntryNames.h"
#include "config/EntryWriter.h"
#include "config/ReportSink.h"
#include "config/ZelDoc.h"
#include "platform/FileException.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <string_view>
#include <unistd.h>

namespace
{
constexpr int MAX_BACKUP = 999;

// The path without its extension: what stays when a backup number replaces it.
// The dot of a hidden file's name (".profile") starts no extension.
std::string WithoutExtension(const std::string& strPath)
{
    std::size_t nName = strPath.rfind('/');
    nName = nName == std::string::npos ? 0 : nName + 1;
    std::size_t nDot = strPath.rfind('.');
    if (nDot == std::string::npos || nDot <= nName)
        return strPath;
    return strPath.substr(0, nDot);
}

// Copies the lines of the previous content up to (not including) the first line
// that begins with strStop, or to the end when strStop is empty. Returns whether
// the stopping line was found; it is then in strLine, until the next reading.
// bEndsLine tells whether the last text written ended its line.
bool CopyLinesUntil(CConfigFile& source, CConfigFile& out, std::string_view strStop,
                    std::string_view& strLine, bool& bEndsLine)
{
    while (source.ReadPiece(strLine))
    {
        if (!strStop.empty() && source.IsLineStart() && strLine.starts_with(strStop))
            return true;
        out.WriteText(strLine);
        bEndsLine = strLine.back() == '\n';
    }
    return false;
}

// Skips the old section's lines up to the first line that begins with '['.
bool SkipSection(CConfigFile& source, std::string_view& strLine)
{
    return source.ReadToLineStartingWith('[', strLine);
}

// Opens the file whose lines outside the section are kept; false when there is
// no such file. A file that exists but cannot be read must not be replaced by
// the section alone: that raises CFileException.
bool OpenPreviousContent(CConfigFile& source, const std::string& strPath)
{
    try
    {
        source.Open(strPath);
    }
    catch (const CFileException& e)
    {
        if (e.GetOsError() != ENOENT)
            throw;
        return false;
    }
    return true;
}

void WriteSection(CConfigFile& out, const CZelDoc& doc)
{
    out.WriteText(SECTION_HEADER);
    out.WriteText("\n\n");

    out.WriteText("<< Response Headers >>\n\n");
    for (const auto& pTable : doc.GetTableList())
        WriteEntry(out, ENTRY_RESPONSE, "ID=" + pTable->m_strName + ";");

    out.WriteText("<< Connection, Alert, File Access and Volume Mount Monitors >>\n\n");
    WriteEntry(out, ENTRY_FILEACCESS, doc.GetMonitor(MONITOR_FILEACCESS));
    WriteEntry(out, ENTRY_CONNECTION, doc.GetMonitor(MONITOR_CONNECTION));
    WriteEntry(out, ENTRY_MOUNT, doc.GetMonitor(MONITOR_MOUNT));
    WriteEntry(out, ENTRY_ALERT, doc.GetMonitor(MONITOR_ALERT));

    out.WriteText("<< Scheduled Events >>\n\n");
    for (const std::string& strEvent : doc.GetEventList())
        WriteEntry(out, ENTRY_EVENT, strEvent);

    out.WriteText("<< Global Defaults >>\n\n");
    WriteEntry(out, ENTRY_DEFAULTUSER, doc.GetDefaultUser());
    WriteEntry(out, ENTRY_DEFAULTGROUP, doc.GetDefaultGroup());
    WriteEntry(out, ENTRY_GLOBAL, doc.GetGlobal());
    WriteEntry(out, ENTRY_USERLIST, doc.GetUsers());
    WriteEntry(out, ENTRY_VOLUMELIST, doc.GetVolumes());

    out.WriteText("<< Response Table Data >>\n\n");
    for (const auto& pTable : doc.GetTableList())
        for (const std::string& strEntry : pTable->m_entries)
            WriteEntry(out, ENTRY_RESPONSE, strEntry);
}
} // namespace

bool FileExists(const std::string& strPath)
{
    SRegularFile file = OpenRegularFile(strPath);
    if (file.fd >= 0)
        ::close(file.fd);
    return file.bFound;
}

std::string FindBackupName(const std::string& strPath)
{
    std::string strBase = WithoutExtension(strPath);
    for (int n = 1; n <= MAX_BACKUP; ++n)
    {
        char szExt[16];
        std::snprintf(szExt, sizeof szExt, ".%03d", n);
        std::string strName = strBase + szExt;
        // A name taken in any form (a dangling link, a file no one may read, a
        // directory) is skipped: the backup could not have it.
        struct stat st;
        if (::lstat(strName.c_str(), &st) != 0)
            return strName;
    }
    return std::string();
}

bool WriteConfigFile(CZelDoc& doc, const std::string& strPath, CReportSink& sink)
{
    CSafeSave save(strPath);
    const std::string& strTarget = save.GetTargetPath();

    std::string strBackup;
    const bool bExists = FileExists(strTarget);
    const bool bBackup = bExists && !doc.IsBackupDoneFor(strTarget);
    if (bBackup)
    {
        strBackup = FindBackupName(strTarget);
        if (strBackup.empty())
        {
            sink.Report(IDS_NO_BACKUP_NAME_FREE,
                        FormatString2(IDS_NO_BACKUP_NAME_FREE, sink.PathInText(strTarget),
                                      sink.PathInText(WithoutExtension(strTarget))),
                        0, MB_ICONEXCLAMATION);
            return false;
        }
    }

    // The previous content is read from the old file while it is still in place.
    // A new file (Save As) is a whole copy: its lines outside the section come
    // from the file the document was read from, while that still exists.
    CConfigFile source;
    const bool bOverwrites = OpenPreviousContent(source, strTarget);
    if (!bOverwrites && !doc.GetPathName().empty())
        OpenPreviousContent(source, doc.GetPathName());
    // The file this document was read from, or last saved as, has gone (moved
    // or deleted by another program): its lines outside the section went with
    // it, and the section alone is not written over them unasked. Yes cannot
    // bring them back: Enter says No.
    if (!source.IsOpen() && !doc.GetPathName().empty() && doc.GetFileIdentity(doc.GetPathName()) &&
        !sink.Ask(IDS_SOURCE_FILE_GONE, FormatString1(IDS_SOURCE_FILE_GONE, sink.PathInText(doc.GetPathName())),
                  MB_DEFBUTTON2))
        return false;

    CConfigFile out;
    out.OpenForWriting(save.CreateTempFile(), strTarget);
    // The mark stays at the very start, where the file had it.
    if (source.IsOpen() && source.HasByteOrderMark())
        out.WriteText(BYTE_ORDER_MARK);
    std::string_view strLine;
    bool bEndsLine = true;
    bool bHeaderFound = false;
    if (source.IsOpen())
        bHeaderFound = CopyLinesUntil(source, out, SECTION_HEADER, strLine, bEndsLine);
    if (!bEndsLine)
        out.WriteText("\n"); // so that the header starts a line and the file opens again
    WriteSection(out, doc);
    if (bHeaderFound && SkipSection(source, strLine))
    {
        out.WriteText(strLine);
        CopyLinesUntil(source, out, std::string_view(), strLine, bEndsLine);
    }
    // The source has been read to its end: its digest is whole.
    const SFileIdentity found = source.GetIdentity();
    const bool bStillThere = bOverwrites && source.IsStillAt(strTarget);
    source.Close();
    out.Sync();
    const SFileIdentity writtenToTemp = out.GetIdentity();
    out.Close();

    // What another program made of the file since this document read or wrote
    // it is not overwritten unasked, even when it changed while this save ran.
    // Their version is kept as the backup when this save makes one; when it
    // makes none, Yes loses it for good, and Enter says No.
    const SFileIdentity* pKnown = doc.GetFileIdentity(strPath);
    if (bOverwrites && pKnown && (*pKnown != found || !bStillThere) &&
        !sink.Ask(IDS_CHANGED_BY_ANOTHER_PROGRAM,
                  FormatString1(IDS_CHANGED_BY_ANOTHER_PROGRAM, sink.PathInText(strPath)),
                  bBackup ? MB_DEFBUTTON1 : MB_DEFBUTTON2))
        return false;

    if (bBackup)
    {
        if (int nError = save.MakeBackup(strBackup); nError != 0)
        {
            // The free name was taken since it was found: by the backup of a
            // save of the same file that ran beside this one.
            if (nError == EEXIST)
                throw CFileException(strTarget, nError, ANOTHER_SAVE_FINISHED);
            sink.Report(IDS_BACKUP_RENAME_FAILED,
                        FormatString2(IDS_BACKUP_RENAME_FAILED, sink.PathInText(strTarget), sink.PathInText(strBackup)) + "\n\n" +
                            std::strerror(nError),
                        0, MB_ICONEXCLAMATION);
            return false;
        }
    }
    save.Commit();
    // Written in place, the file is the old one with the new bytes: its own time.
    SFileIdentity written = writtenToTemp;
    struct stat st;
    if (save.IsInPlace() && ::stat(strTarget.c_str(), &st) == 0)
    {
        written.nSize = st.st_size;
        written.nModifiedSeconds = st.st_mtim.tv_sec;
        written.nModifiedNanoseconds = st.st_mtim.tv_nsec;
    }
    // A file this save created holds nothing but this document's own version.
    if (bBackup || !bExists)
        doc.SetBackupDone(true, strTarget);
    doc.SetFileIdentity(strPath, written);
    doc.SetModifiedFlag(false);
    return true;
}
