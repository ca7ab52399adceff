/*
 * Reads and edits an INI-style profile while keeping the lines it does not change as they are.
 * Load splits the file into lines and Index maps upper-cased section and key names to line numbers
 * for the getters. Writes queue in m_pending until Flush reloads the file if it changed, applies
 * them to the lines and replaces the file in one save. The free functions at the end do the same
 * on one shared profile object, chosen by GetProfilePath, and CProfileBatch holds their writes
 * back for a joint save.
 */
#include "platform/ProfileFile.h"

#include "platform/Ansi.h"
#include "platform/FileException.h"
#include "platform/LeadingInteger.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/StringTable.h"
#include "platform/SafeSave.h"
#include "res/StringIds.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr std::string_view BLANKS = " \t";

// MISSING is an ordinary state: reads give defaults and a write creates the file. FAILED makes
// Flush refuse, because the content that would be lost is unknown.
enum class ERead
{
    OK,
    MISSING,
    FAILED,
};

// Cuts spaces and tabs only. The result is a view into the argument and lives no longer than the
// text behind it.
std::string_view Trim(std::string_view str)
{
    std::size_t nFirst = str.find_first_not_of(BLANKS);
    if (nFirst == std::string_view::npos)
        return {};
    std::size_t nLast = str.find_last_not_of(BLANKS);
    return str.substr(nFirst, nLast - nFirst + 1);
}

bool HasLineEnd(std::string_view str)
{
    return str.find_first_of("\r\n") != std::string_view::npos;
}

std::string TooLargeProblem()
{
    return "it is larger than " + std::to_string(CProfileFile::MAX_SIZE / (1024 * 1024)) + " MB";
}

// Sets strContent only on OK and strProblem only on FAILED, so a partly read file never reaches
// the caller.
ERead ReadWholeFile(const std::string& strPath, std::string& strContent, std::string& strProblem)
{
    // A pipe or a device is no profile: reading one could go on for ever.
    const SRegularFile file = OpenRegularFile(strPath);
    if (!file.bFound)
    {
        // ENOTDIR means that a part of the path is a file, so there can be no profile below it
        // either.
        if (file.nError == ENOENT || file.nError == ENOTDIR)
            return ERead::MISSING;
        strProblem = std::strerror(file.nError);
        return ERead::FAILED;
    }
    if (file.fd < 0)
    {
        strProblem = "not a regular file";
        return ERead::FAILED;
    }
    const int fd = file.fd;
    const struct stat& st = file.st;
    // Refuses by the reported size before anything is reserved; the loop below checks again
    // against the bytes really read.
    if (static_cast<std::size_t>(st.st_size) > CProfileFile::MAX_SIZE)
    {
        ::close(fd);
        strProblem = TooLargeProblem();
        return ERead::FAILED;
    }
    std::string str;
    str.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;)
    {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it got any data; this is no error, so it is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            // Taken before the close, which may itself change errno.
            strProblem = std::strerror(errno);
            ::close(fd);
            return ERead::FAILED;
        }
        if (n == 0)
            break;
        // It may grow while it is read.
        if (str.size() + static_cast<std::size_t>(n) > CProfileFile::MAX_SIZE)
        {
            ::close(fd);
            strProblem = TooLargeProblem();
            return ERead::FAILED;
        }
        str.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    strContent = std::move(str);
    return ERead::OK;
}

using SLine = CProfileFile::SLine;

// Each line keeps its own ending, so JoinLines gives back the same bytes, even with mixed endings.
// "a\r\nb" becomes {"a", "\r\n"} and {"b", ""}.
std::vector<SLine> SplitLines(std::string_view strContent)
{
    std::vector<SLine> lines;
    std::size_t nPos = 0;
    while (nPos < strContent.size())
    {
        std::size_t nEnd = strContent.find('\n', nPos);
        if (nEnd == std::string_view::npos)
        {
            lines.push_back({std::string(strContent.substr(nPos)), std::string()});
            break;
        }
        std::size_t nTextEnd = nEnd;
        // The '\r' goes to the ending only directly before '\n'; one elsewhere stays in the text.
        // The test against nPos keeps an empty line from looking at the line before it.
        if (nTextEnd > nPos && strContent[nTextEnd - 1] == '\r')
            --nTextEnd;
        lines.push_back({std::string(strContent.substr(nPos, nTextEnd - nPos)),
                         std::string(strContent.substr(nTextEnd, nEnd + 1 - nTextEnd))});
        nPos = nEnd + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<SLine>& lines)
{
    std::string str;
    for (const SLine& line : lines)
    {
        str += line.strText;
        str += line.strEnd;
    }
    return str;
}

// True for a "[name]" line; strName is the name with blanks trimmed.
bool ParseSectionHeader(std::string_view strLine, std::string_view& strName)
{
    std::string_view str = Trim(strLine);
    if (str.empty() || str.front() != '[')
        return false;
    // For "[ab]" the bracket is at 3, so two characters are taken from position 1. Without a
    // closing bracket the name runs to the end of the line; text behind the bracket is ignored.
    std::size_t nClose = str.find(']');
    strName = Trim(str.substr(1, nClose == std::string_view::npos ? std::string_view::npos : nClose - 1));
    return true;
}

bool IsComment(std::string_view strLine)
{
    std::string_view str = Trim(strLine);
    return !str.empty() && (str.front() == ';' || str.front() == '#');
}

// True for a "key=value" line that is not a comment; both parts as they stand.
bool ParseKeyLine(std::string_view strLine, std::string_view& strKey, std::string_view& strRawValue)
{
    if (IsComment(strLine))
        return false;
    // The first '=' divides the line, so a value may contain more of them, while a key cannot.
    std::size_t nEqual = strLine.find('=');
    if (nEqual == std::string_view::npos)
        return false;
    strKey = Trim(strLine.substr(0, nEqual));
    strRawValue = strLine.substr(nEqual + 1);
    return !strKey.empty();
}

// Quotes are added only where DecodeValue would otherwise change the value: blanks at either end
// would be trimmed, and a value that is itself in quotes would lose them. A lone quote character
// needs none, since decoding asks for at least two characters.
bool NeedsQuotes(std::string_view strValue)
{
    if (strValue.empty())
        return false;
    if (BLANKS.find(strValue.front()) != std::string_view::npos ||
        BLANKS.find(strValue.back()) != std::string_view::npos)
        return true;
    return strValue.size() >= 2 && strValue.front() == '"' && strValue.back() == '"';
}

std::string DecodeValue(std::string_view strRaw)
{
    std::string_view str = Trim(strRaw);
    // Only one pair comes off, so a value stored as ""a"" reads back as "a" with its own quotes.
    if (str.size() >= 2 && str.front() == '"' && str.back() == '"')
        str = str.substr(1, str.size() - 2);
    return std::string(str);
}

std::string EncodeValue(std::string_view strValue)
{
    if (NeedsQuotes(strValue))
        return "\"" + std::string(strValue) + "\"";
    return std::string(strValue);
}

// Allows only names that ParseSectionHeader gives back unchanged: a ']' would end the name early,
// and blanks at the ends would be trimmed, so the section could not be found again.
bool IsValidSection(std::string_view str)
{
    return !str.empty() && !HasLineEnd(str) && str.find(']') == std::string_view::npos &&
           Trim(str).size() == str.size();
}

// A key must read back as the same key: '=' would split it too early, a leading '[' would turn the
// line into a header, and a leading ';' or '#' into a comment.
bool IsValidKey(std::string_view str)
{
    return !str.empty() && !HasLineEnd(str) && str.find('=') == std::string_view::npos &&
           Trim(str).size() == str.size() && str.front() != '[' && str.front() != ';' &&
           str.front() != '#';
}

// Where the section's header and its lines are: [nHeader + 1, nEnd).
struct SSectionRange
{
    std::size_t nHeader;
    std::size_t nEnd;
};

// Takes the first section with this name, ignoring case. It ends at the next header of whatever
// name, or at the last line; range is set only when the result is true.
bool FindSection(const std::vector<SLine>& lines, std::string_view strSection, SSectionRange& range)
{
    std::string_view strName;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (!ParseSectionHeader(lines[i].strText, strName) || !AnsiEqualNoCase(strName, strSection))
            continue;
        std::size_t nEnd = i + 1;
        while (nEnd < lines.size() && !ParseSectionHeader(lines[nEnd].strText, strName))
            ++nEnd;
        range = {i, nEnd};
        return true;
    }
    return false;
}

// Returns npos when the key is not there; strRawValue may then hold the value of some other line
// and must not be used.
std::size_t FindKeyLine(const std::vector<SLine>& lines, const SSectionRange& range,
                        std::string_view strKey, std::string_view& strRawValue)
{
    std::string_view strLineKey;
    for (std::size_t i = range.nHeader + 1; i < range.nEnd; ++i)
    {
        if (ParseKeyLine(lines[i].strText, strLineKey, strRawValue) && AnsiEqualNoCase(strLineKey, strKey))
            return i;
    }
    return std::string::npos;
}

// Works upwards until it meets a directory that exists, then creates the missing ones on the way
// back, each open to the owner only. A file in the way gives false.
bool CreateDirectories(const std::string& strDir)
{
    struct stat st;
    if (::stat(strDir.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (errno != ENOENT)
        return false;
    std::string strParent = DirectoryOf(strDir);
    // At the top of a path the parent equals the directory itself; without this test the recursion
    // would not end.
    if (strParent != strDir && !CreateDirectories(strParent))
        return false;
    // EEXIST counts as success, because another process may have created the directory since the
    // check above.
    return ::mkdir(strDir.c_str(), 0700) == 0 || errno == EEXIST;
}

// One write may take only part of the data, so the loop goes on with the rest until nothing is
// left.
bool WriteAll(int fd, std::string_view str)
{
    while (!str.empty())
    {
        ssize_t n = ::write(fd, str.data(), str.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        str.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Replaces the file at strPath by strContent, the way a configuration file is
// saved: a symbolic link is followed, so the file it points to is replaced, and
// any failure leaves the old file as it was.
bool ReplaceFile(const std::string& strPath, std::string_view strContent)
{
    try
    {
        CSafeSave save(strPath);
        const std::string& strTarget = save.GetTargetPath();
        if (!CreateDirectories(DirectoryOf(strTarget)))
            return false;
        // A target that is not a regular file is refused by the save itself.
        const int fd = save.CreateTempFile();
        // The data must be on the disk before Commit puts it in the old file's place; otherwise a
        // crash could leave an incomplete profile under the real name.
        if (!WriteAll(fd, strContent) || ::fsync(fd) != 0)
            return false;
        save.Commit();
        return true;
    }
    catch (const CFileException&)
    {
        return false;
    }
}

} // namespace

// Saves what an unfinished batch left waiting. The result is lost here, so a caller who needs it
// must end the batch first.
CProfileFile::~CProfileFile()
{
    if (!m_pending.empty())
        Flush();
}

// Reads the file when it was not read yet, or has changed since.
void CProfileFile::Load() const
{
    // The stamp is taken before the content is read. If the file changes in between, the kept
    // stamp is the older one and the next call reads again.
    const SFileStamp stamp = FileStampOf(m_strPath);
    if (m_eState != EState::UNREAD && stamp == m_stamp)
        return;
    m_stamp = stamp;
    // Cleared before reading, so a file that is missing or has failed leaves no old lines behind
    // and the getters return their defaults.
    m_lines.clear();
    m_strProblem.clear();
    std::string strContent;
    switch (ReadWholeFile(m_strPath, strContent, m_strProblem))
    {
    case ERead::OK:
        m_eState = EState::OK;
        m_lines = SplitLines(strContent);
        break;
    case ERead::MISSING:
        m_eState = EState::MISSING;
        break;
    case ERead::FAILED:
        m_eState = EState::FAILED;
        break;
    }
    Index();
}

// Must run again after each change to m_lines: the index holds line numbers, and an inserted line
// shifts those behind it. The names are upper-cased, so lookups ignore case.
void CProfileFile::Index() const
{
    m_sections.clear();
    std::string_view strName;
    SSection* pSection = nullptr;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        if (ParseSectionHeader(m_lines[i].strText, strName))
        {
            if (pSection)
                pSection->nEnd = i;
            // Only the first section of a name counts, as FindSection finds it.
            auto [it, bNew] = m_sections.try_emplace(AnsiUpperCopy(strName), SSection{i, m_lines.size(), {}});
            // In a repeated section pSection stays null, so its keys are skipped until the next
            // header. Key lines before the first header are skipped in the same way.
            pSection = bNew ? &it->second : nullptr;
            continue;
        }
        std::string_view strKey;
        std::string_view strRawValue;
        if (pSection && ParseKeyLine(m_lines[i].strText, strKey, strRawValue))
            pSection->keys.try_emplace(AnsiUpperCopy(strKey), i);
    }
    if (pSection)
        pSection->nEnd = m_lines.size();
}

// Expects that Load has run. The pointer leads into m_lines and is good only until the lines are
// reloaded or edited.
const std::string* CProfileFile::FindRaw(std::string_view strSection, std::string_view strKey) const
{
    auto itSection = m_sections.find(AnsiUpperCopy(strSection));
    if (itSection == m_sections.end())
        return nullptr;
    auto itKey = itSection->second.keys.find(AnsiUpperCopy(strKey));
    if (itKey == itSection->second.keys.end())
        return nullptr;
    return &m_lines[itKey->second].strText;
}

// Loads first, so the answer fits the file as it is now; a missing file is not a problem and gives
// an empty text.
std::string CProfileFile::GetProblem() const
{
    Load();
    return m_eState == EState::FAILED ? m_strProblem : std::string();
}

std::string CProfileFile::GetString(std::string_view strSection, std::string_view strKey,
                                    std::string_view strDefault) const
{
    // What a batch has written and not saved yet reads back: the newest counts.
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it)
        if (AnsiEqualNoCase(it->strSection, strSection) && AnsiEqualNoCase(it->strKey, strKey))
            return it->strValue;
    Load();
    const std::string* pLine = FindRaw(strSection, strKey);
    if (!pLine)
        return std::string(strDefault);
    std::string_view strLineKey;
    std::string_view strRawValue;
    // The result needs no check: Index only records lines that this same function accepted.
    ParseKeyLine(*pLine, strLineKey, strRawValue);
    return DecodeValue(strRawValue);
}

// Uses a default that cannot occur as a value to tell a missing key from an empty one.
int CProfileFile::GetInt(std::string_view strSection, std::string_view strKey, int nDefault) const
{
    const std::string strMissing = "\n";  // no stored value can hold a line end
    std::string strValue = GetString(strSection, strKey, strMissing);
    if (strValue == strMissing)
        return nDefault;
    int nValue = nDefault;
    ReadLeadingInteger(strValue, nValue);
    return nValue;
}

bool CProfileFile::WriteString(std::string_view strSection, std::string_view strKey,
                               std::string_view strValue)
{
    if (!IsValidSection(strSection) || !IsValidKey(strKey) || HasLineEnd(strValue))
        return false;
    // Names and value have passed the checks by now, so Apply can build its lines from them
    // without looking again. Inside a batch, true means only that the edit is waiting; whether it
    // was saved shows when the batch ends.
    m_pending.push_back({std::string(strSection), std::string(strKey), std::string(strValue)});
    return m_nBatch > 0 || Flush();
}

bool CProfileFile::WriteInt(std::string_view strSection, std::string_view strKey, int nValue)
{
    return WriteString(strSection, strKey, std::to_string(nValue));
}

bool CProfileFile::EndBatch()
{
    // The counter stops at zero, so an unmatched call cannot make a later batch start too low to
    // hold its writes back.
    if (m_nBatch > 0)
        --m_nBatch;
    return Flush();
}

// Changes only the lines in memory; the caller saves them and rebuilds the index. It searches the
// lines themselves because an earlier edit of the same flush may have shifted the numbers in the
// index.
void CProfileFile::Apply(const SEdit& edit)
{
    std::vector<SLine>& lines = m_lines;
    // New lines take the ending of the file's first line, so a file with "\r\n" stays that way;
    // "\n" serves for an empty file.
    const std::string strEol = (!lines.empty() && !lines.front().strEnd.empty()) ? lines.front().strEnd : "\n";
    const std::string strKeyLine = edit.strKey + "=" + EncodeValue(edit.strValue);

    SSectionRange range;
    if (FindSection(lines, edit.strSection, range))
    {
        std::string_view strRawValue;
        std::size_t nKeyLine = FindKeyLine(lines, range, edit.strKey, strRawValue);
        if (nKeyLine != std::string::npos)
        {
            // Replaces the whole text, so blanks around '=' go and the key takes the caller's
            // spelling; the line's own ending stays.
            lines[nKeyLine].strText = strKeyLine;
        }
        else
        {
            // Behind the section's last non-blank line, so blank lines that
            // separate it from the next section stay where they are.
            std::size_t nAfter = range.nEnd;
            while (nAfter > range.nHeader + 1 && Trim(lines[nAfter - 1].strText).empty())
                --nAfter;
            // A last line without an ending needs one now, or the new key would be joined to it.
            // nAfter is at least nHeader + 1, so the line before it is the header at the earliest.
            if (lines[nAfter - 1].strEnd.empty())
                lines[nAfter - 1].strEnd = strEol;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(nAfter), SLine{strKeyLine, strEol});
        }
    }
    else
    {
        // Sets the new section off by one blank line, unless the file is empty or already ends in
        // one.
        if (!lines.empty())
        {
            if (lines.back().strEnd.empty())
                lines.back().strEnd = strEol;
            if (!Trim(lines.back().strText).empty())
                lines.push_back({std::string(), strEol});
        }
        lines.push_back({"[" + edit.strSection + "]", strEol});
        lines.push_back({strKeyLine, strEol});
    }
}

// Writes what is waiting over the file as it is now, in one save.
bool CProfileFile::Flush()
{
    if (m_pending.empty())
        return true;
    // The queue is emptied before anything can fail, so a failed save drops these edits and
    // neither a later write nor the destructor tries them again.
    std::vector<SEdit> edits = std::move(m_pending);
    m_pending.clear();
    // Picks up changes that others made to the file since the last read, so the edits go on top of
    // them instead of undoing them.
    Load();
    if (m_eState == EState::FAILED)
        return false; // never replace a file whose content could not be read

    // Values that are already there cost no save.
    const bool bChanges = std::any_of(edits.begin(), edits.end(), [this](const SEdit& edit) {
        // Compares the whole line, so "Key = 1" in the file differs from "Key=1" and is rewritten.
        // One difference is enough to apply all the edits.
        const std::string* pLine = FindRaw(edit.strSection, edit.strKey);
        return !pLine || *pLine != edit.strKey + "=" + EncodeValue(edit.strValue);
    });
    if (!bChanges)
        return true;

    // Kept so that after a failed save the memory can return to what the file still holds;
    // otherwise the getters would report values that were never stored.
    const std::vector<SLine> before = m_lines;
    for (const SEdit& edit : edits)
        Apply(edit);
    if (!ReplaceFile(m_strPath, JoinLines(m_lines)))
    {
        m_lines = before;
        Index();
        return false;
    }
    // The file is what this object holds now: no need to read it again.
    Index();
    m_stamp = FileStampOf(m_strPath);
    // If the file is already gone again, UNREAD makes the next Load look at the disk even though
    // the stamp has not changed.
    m_eState = m_stamp.bExists ? EState::OK : EState::UNREAD;
    return true;
}

// The first source that is set wins: NCVEDIT_PROFILE as the complete path, then XDG_CONFIG_HOME,
// then the home directory. HOME=/home/u gives /home/u/.config/ncvedit/ncvedit.ini.
std::string GetProfilePath()
{
    if (const char* psz = std::getenv("NCVEDIT_PROFILE"); psz && *psz)
        return psz;
    // A relative path is ignored, as the XDG base directory rules ask; it would depend on the
    // current directory.
    if (const char* psz = std::getenv("XDG_CONFIG_HOME"); psz && *psz == '/')
        return std::string(psz) + "/ncvedit/ncvedit.ini";
    std::string strHome;
    if (const char* psz = std::getenv("HOME"); psz && *psz)
        strHome = psz;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        strHome = pw->pw_dir;
    return strHome + "/.config/ncvedit/ncvedit.ini";
}

namespace
{
// The program's profile, kept for the run; another path (a test's) starts afresh.
CProfileFile& TheProfile()
{
    static std::unique_ptr<CProfileFile> s_pProfile;
    static bool s_bToldProblem = false;
    // Worked out on each call, so a changed environment takes effect at once. Replacing the object
    // destroys the old one, which first saves what it still has waiting.
    const std::string strPath = GetProfilePath();
    if (!s_pProfile || s_pProfile->GetPath() != strPath)
    {
        s_pProfile = std::make_unique<CProfileFile>(strPath);
        s_bToldProblem = false;
    }
    if (!s_bToldProblem)
    {
        // Set before the box is shown: code that runs while it is open may read the profile and
        // come back here, and would otherwise open the same box again.
        s_bToldProblem = true;
        const std::string strProblem = s_pProfile->GetProblem();
        // ShowMessageBox throws when no service is installed, so the problem is then passed over,
        // and not reported later for this path.
        if (!strProblem.empty() && GetMessageBoxService())
            ShowMessageBox(IDS_PROFILE_NOT_USED, FormatString2(IDS_PROFILE_NOT_USED, Utf8ToAnsiReplacing(strPath), strProblem),
                           MB_OK | MB_ICONEXCLAMATION);
    }
    return *s_pProfile;
}
} // namespace

CProfileBatch::CProfileBatch()
{
    TheProfile().BeginBatch();
}

// Ends the batch on each way out of the scope, also by an exception. The result is dropped, so
// call End to learn whether the save worked.
CProfileBatch::~CProfileBatch()
{
    End();
}

bool CProfileBatch::End()
{
    // Makes a second call harmless, so the destructor does not count the batch down twice after an
    // explicit End.
    if (m_bEnded)
        return true;
    m_bEnded = true;
    return TheProfile().EndBatch();
}

std::string GetProfileText(std::string_view strSection, std::string_view strKey, std::string_view strDefault)
{
    return TheProfile().GetString(strSection, strKey, strDefault);
}

int GetProfileInt(std::string_view strSection, std::string_view strKey, int nDefault)
{
    return TheProfile().GetInt(strSection, strKey, nDefault);
}

bool WriteProfileText(std::string_view strSection, std::string_view strKey, std::string_view strValue)
{
    // False means a name or value that cannot be stored, or a failed save. Outside a batch each
    // call that changes something is a save of its own.
    return TheProfile().WriteString(strSection, strKey, strValue);
}

bool WriteProfileInt(std::string_view strSection, std::string_view strKey, int nValue)
{
    return TheProfile().WriteInt(strSection, strKey, nValue);
}
