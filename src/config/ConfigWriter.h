#pragma once
#include <string>

class CReportSink;
class CZelDoc;

// Writes the document's [CORVANE] section into the file at strPath, keeping every
// line outside the section. At the document's first save over an existing file
// the old version keeps a numbered backup (.001, .002, ...). The file is replaced
// only when the new one is completely written.
//
// When the file is no longer what this document read or last wrote there,
// another program has changed it: sink is asked whether to save over it, and No
// returns false with the file as it was.
//
// Returns false, after telling sink why, when no backup could be made; the file
// is then as it was. Other file errors raise CFileException, with the same
// guarantee. The modified flag is cleared only when the new file is in place.
bool WriteConfigFile(CZelDoc& doc, const std::string& strPath, CReportSink& sink);

// True when a file of that name can be opened for reading.
bool FileExists(const std::string& strPath);

// The first backup name of strPath (extension 001 to 999) that nothing has,
// or an empty text.
std::string FindBackupName(const std::string& strPath);
