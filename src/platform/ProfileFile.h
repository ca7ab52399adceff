#pragma once
#include <string>
#include <string_view>
#include <utility>

// A private profile file: [Section] lines with KEY=value lines below them.
// Section and key names compare without regard to case. Every line the profile
// does not change (comments, other sections and keys, blank lines) stays as it is.
//
// Values are Windows-1252 bytes of any length, any byte but CR and LF. A value
// with blanks at either end, or one that starts and ends with '"', is written
// between double quotes, which reading removes again.
//
// Each write replaces the whole file through a temporary file in the same
// directory that is synced and then renamed over it, so an interrupted write
// leaves the old file.
class CProfileFile
{
public:
    explicit CProfileFile(std::string strPath) : m_strPath(std::move(strPath)) {}

    const std::string& GetPath() const { return m_strPath; }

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

private:
    std::string m_strPath;
};

// Where the program's profile is: $NCVEDIT_PROFILE when set, else
// $XDG_CONFIG_HOME/ncvedit/ncvedit.ini, else ~/.config/ncvedit/ncvedit.ini.
std::string GetProfilePath();

// The program's own profile (at GetProfilePath(), looked up on every call).
std::string GetProfileText(std::string_view strSection, std::string_view strKey,
                           std::string_view strDefault = std::string_view());
int GetProfileInt(std::string_view strSection, std::string_view strKey, int nDefault);
bool WriteProfileText(std::string_view strSection, std::string_view strKey, std::string_view strValue);
bool WriteProfileInt(std::string_view strSection, std::string_view strKey, int nValue);
