#pragma once
#include "platform/FileStamp.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unordered_map>
#include <utility>
#include <vector>

// A private profile file: [Section] lines with KEY=value lines below them.
// Section and key names compare without regard to case. Every line the profile
// does not change (comments, other sections and keys, blank lines) stays as it is.
//
// Values are Windows-1252 bytes of any length, any byte but CR and LF. A value
// with blanks at either end, or one that starts and ends with '"', is written
// between double quotes, which reading removes again.
//
// The file is read once into memory, and again only when another program has
// replaced or changed it. Only a regular file of at most MAX_SIZE bytes is
// read: a bigger one, a pipe or a device reads as empty and is never written.
//
// Each write replaces the whole file through a temporary file in the same
// directory that is synced and then renamed over it, so an interrupted write
// leaves the old file. Between BeginBatch and EndBatch the writes are kept in
// memory (and read back) and go to the file in one such save at the end, on
// top of the file as it is then, so that changes made outside are kept.
class CProfileFile
{
public:
    static constexpr std::size_t MAX_SIZE = 4 * 1024 * 1024;

    explicit CProfileFile(std::string strPath) : m_strPath(std::move(strPath)) {}
    CProfileFile(CProfileFile&&) = default;
    CProfileFile& operator=(CProfileFile&&) = default;
    ~CProfileFile();

    const std::string& GetPath() const { return m_strPath; }

    // Why the file cannot be used (too big, not a regular file, unreadable),
    // or empty when it can or does not exist.
    std::string GetProblem() const;

    // The value of the key, or strDefault when the file, the section or the key is missing.
    std::string GetString(std::string_view strSection, std::string_view strKey,
                          std::string_view strDefault) const;
    // The leading decimal number of the value (blanks and a sign allowed), or
    // nDefault when the key is missing or its value holds no number.
    int GetInt(std::string_view strSection, std::string_view strKey, int nDefault) const;

    // Sets one key, adding the section and the key where they are missing.
    // Missing directories of the path are created. Returns false, and leaves the
    // file as it was, when the names or the value cannot be stored (a line end,
    // a '=' in the key, a ']' in the section) or when the file cannot be read
    // or written.
    bool WriteString(std::string_view strSection, std::string_view strKey, std::string_view strValue);
    bool WriteInt(std::string_view strSection, std::string_view strKey, int nValue);

    // Batches nest; each EndBatch writes what is waiting. False when that failed.
    void BeginBatch() { ++m_nBatch; }
    bool EndBatch();

    // A line of the file as read.
    struct SLine
    {
        std::string strText; // without its line end
        std::string strEnd;  // "\r\n", "\n", or empty for a last line without one
    };

private:
    struct SSection
    {
        std::size_t nHeader;
        std::size_t nEnd; // its lines are (nHeader, nEnd)
        std::unordered_map<std::string, std::size_t> keys; // upper-cased key -> its first line
    };
    struct SEdit
    {
        std::string strSection;
        std::string strKey;
        std::string strValue;
    };
    enum class EState
    {
        UNREAD,
        OK,
        MISSING,
        FAILED,
    };

    void Load() const;
    void Index() const;
    const std::string* FindRaw(std::string_view strSection, std::string_view strKey) const;
    bool Flush();
    void Apply(const SEdit& edit);

    std::string m_strPath;
    mutable EState m_eState = EState::UNREAD;
    mutable std::string m_strProblem;
    mutable SFileStamp m_stamp;
    mutable std::vector<SLine> m_lines;
    mutable std::unordered_map<std::string, SSection> m_sections; // upper-cased name -> the first of that name
    std::vector<SEdit> m_pending;
    int m_nBatch = 0;
};

// Keeps the program's profile's writes in memory while it lives and writes
// them in one save at its end: a dialog's pick lists go to the file at once.
class CProfileBatch
{
public:
    CProfileBatch();
    ~CProfileBatch();
    // Ends the batch now: false when what was waiting could not be written.
    bool End();
    CProfileBatch(const CProfileBatch&) = delete;
    CProfileBatch& operator=(const CProfileBatch&) = delete;

private:
    bool m_bEnded = false;
};

// Where the program's profile is: $NCVEDIT_PROFILE when set, else
// $XDG_CONFIG_HOME/ncvedit/ncvedit.ini, else ~/.config/ncvedit/ncvedit.ini.
std::string GetProfilePath();

// The program's own profile (at GetProfilePath(), looked up on every call),
// read once per run. When it cannot be used, the user is told once, in a box.
std::string GetProfileText(std::string_view strSection, std::string_view strKey,
                           std::string_view strDefault = std::string_view());
int GetProfileInt(std::string_view strSection, std::string_view strKey, int nDefault);
bool WriteProfileText(std::string_view strSection, std::string_view strKey, std::string_view strValue);
bool WriteProfileInt(std::string_view strSection, std::string_view strKey, int nValue);
