/*
 * Exercises CProfileFile and the program-wide profile functions against real files in a temporary
 * directory made anew for each test. A test puts raw bytes on disk, drives the class, then
 * compares the bytes on disk, the values read back and the names left in the directory, so both
 * the text format and the way a file is replaced are pinned down. Environment variables, signal
 * handling and size limits belong to the whole process, so the tests that change them put them
 * back for the tests that follow.
 */
#include "platform/ProfileFile.h"
#include "support/ScriptedMessageBox.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
class ProfileFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in the buffer it is given, so the string must be writable
        // and is copied to m_dir only after the call.
        std::string strTemplate = (fs::temp_directory_path() / "ncvprofile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(strTemplate.data()), nullptr);
        m_dir = strTemplate;
        m_strPath = (m_dir / "ncvedit.ini").string();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void WriteRaw(const std::string& strContent) const
    {
        // Binary mode keeps "\r\n" and "\n" exactly as given. The stream closes on return, so the
        // bytes are on disk before the test goes on.
        std::ofstream out(m_strPath, std::ios::binary);
        out << strContent;
    }
    std::string ReadRaw() const
    {
        // A missing file and an empty one both give an empty string here.
        std::ifstream in(m_strPath, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Names in the directory, to see that no temporary file is left behind.
    std::vector<std::string> DirectoryNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path m_dir;
    std::string m_strPath;
};

// Every byte but the line ends, 259 of them, starting at nFirst.
std::string AnyBytes(int nFirst)
{
    std::string str;
    // The length ends the loop, not the byte value: one round of 256 values gives 254 bytes
    // without the line ends, so the first five values come a second time to make 259.
    for (int i = nFirst; str.size() < 259; ++i)
    {
        char ch = static_cast<char>(i % 256);
        if (ch != '\n' && ch != '\r')
            str += ch;
    }
    return str;
}

struct SValueCase
{
    const char* pszName;
    // A std::string, not a char pointer, so that a value can hold a zero byte.
    std::string strValue;
};

TEST_F(ProfileFileTest, ValuesRoundTripWhateverTheyHold)
{
    // Each value could be damaged by a line-based format: outer blanks and quotes could be
    // stripped, and "[", ";" or "=" taken for syntax. The zero byte case passes its length of 3,
    // since the literal alone would end after "a".
    const std::vector<SValueCase> cases = {
        {"every byte from 0", AnyBytes(0)},
        {"every byte from 128", AnyBytes(128)},
        {"blanks at both ends", std::string("  ") + AnyBytes(40).substr(0, 255) + "\t "},
        {"quoted already", "\"" + std::string(257, 'q') + "\""},
        {"lone quote", "\""},
        {"equals and semicolons", "=A=;B;[C]"},
        {"looks like a section", "[Recent File List]"},
        {"looks like a comment", "; not a comment"},
        {"embedded zero byte", std::string("a\0b", 3)},
        {"empty", ""},
    };
    CProfileFile profile(m_strPath);
    for (std::size_t i = 0; i < cases.size(); ++i)
        ASSERT_TRUE(profile.WriteString("Values", "COMMAND" + std::to_string(i + 1), cases[i].strValue))
            << cases[i].pszName;
    // A second object has no memory of the writes, so what it returns must have come from the
    // file.
    CProfileFile reread(m_strPath);
    // The default differs from all the values, so a stored empty string is told from a key that
    // was not found.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(reread.GetString("Values", "COMMAND" + std::to_string(i + 1), "<default>"), cases[i].strValue)
            << cases[i].pszName;
}

TEST_F(ProfileFileTest, KeepsEveryLineItDoesNotChange)
{
    // The text mixes what a rewrite could lose: comments, blank lines, a line without "=", a blank
    // after a value and a last line without a line end.
    WriteRaw("; written by hand\r\n"
             "\r\n"
             "[Other]\r\n"
             "Colour = blue \r\n"
             "no equals sign here\r\n"
             "\r\n"
             "[QS-DOS]\r\n"
             "  # old list\r\n"
             "COMMAND1=QUELLSCN /LOCAL\r\n"
             "Extra=kept\r\n"
             "\r\n"
             "[Last]\r\n"
             "x=1");
    CProfileFile profile(m_strPath);
    ASSERT_TRUE(profile.WriteString("QS-DOS", "COMMAND1", "QUELLSCN C:"));
    // COMMAND2 is new to its section. It goes after Extra=kept, the section's last entry, and
    // before the blank line that sets off [Last].
    ASSERT_TRUE(profile.WriteString("QS-DOS", "COMMAND2", "QUELLSCN /LOCAL"));
    // A new section goes to the end. The unfinished "x=1" must get its line end first, or the
    // added text would run on from it; then come a blank line and the header, with "\r\n" as in
    // the rest of the file.
    ASSERT_TRUE(profile.WriteString("New", "K", "v"));
    EXPECT_EQ(ReadRaw(), "; written by hand\r\n"
                         "\r\n"
                         "[Other]\r\n"
                         "Colour = blue \r\n"
                         "no equals sign here\r\n"
                         "\r\n"
                         "[QS-DOS]\r\n"
                         "  # old list\r\n"
                         "COMMAND1=QUELLSCN C:\r\n"
                         "Extra=kept\r\n"
                         "COMMAND2=QUELLSCN /LOCAL\r\n"
                         "\r\n"
                         "[Last]\r\n"
                         "x=1\r\n"
                         "\r\n"
                         "[New]\r\n"
                         "K=v\r\n");
    // Blanks around a hand-written value are not part of it.
    EXPECT_EQ(profile.GetString("Other", "Colour", ""), "blue");
}

TEST_F(ProfileFileTest, NamesCompareWithoutRegardToCase)
{
    WriteRaw("[Recent File List]\nFile1=C:\\A.CFG\n");
    CProfileFile profile(m_strPath);
    EXPECT_EQ(profile.GetString("RECENT FILE LIST", "file1", ""), "C:\\A.CFG");
    ASSERT_TRUE(profile.WriteString("recent file list", "FILE1", "C:\\B.CFG"));
    // The header keeps the spelling in the file, while the key's line is written anew and takes
    // the caller's spelling.
    EXPECT_EQ(ReadRaw(), "[Recent File List]\nFILE1=C:\\B.CFG\n");
}

TEST_F(ProfileFileTest, MissingFileSectionOrKeyGivesTheDefault)
{
    CProfileFile profile(m_strPath);
    EXPECT_EQ(profile.GetString("S", "K", "dflt"), "dflt");
    // The file appears after the object has already answered from a missing one, so that answer
    // must not stick. K stands in [A] alone, which shows that a search in [B] neither falls back
    // nor runs on into other sections.
    WriteRaw("[A]\nK=in a\n[B]\nOther=1\n");
    EXPECT_EQ(profile.GetString("B", "K", "dflt"), "dflt");
    EXPECT_EQ(profile.GetString("C", "K", "dflt"), "dflt");
    EXPECT_EQ(profile.GetString("A", "K", "dflt"), "in a");
}

TEST_F(ProfileFileTest, ReadsAndWritesIntegers)
{
    // A number is read from the start of the value after blanks, so "7abc" gives 7. A value
    // without leading digits, such as "abc" or an empty one, gives the default just as a missing
    // key does.
    WriteRaw("[N]\nPlain=12\nBlanks=  -3 \nTrailing=7abc\nWord=abc\nEmpty=\n");
    CProfileFile profile(m_strPath);
    EXPECT_EQ(profile.GetInt("N", "Plain", 99), 12);
    EXPECT_EQ(profile.GetInt("N", "Blanks", 99), -3);
    EXPECT_EQ(profile.GetInt("N", "Trailing", 99), 7);
    EXPECT_EQ(profile.GetInt("N", "Word", 99), 99);
    EXPECT_EQ(profile.GetInt("N", "Empty", 99), 99);
    EXPECT_EQ(profile.GetInt("N", "Missing", 99), 99);
    ASSERT_TRUE(profile.WriteInt("N", "Word", -42));
    EXPECT_EQ(profile.GetInt("N", "Word", 99), -42);
}

TEST_F(ProfileFileTest, FirstWriteCreatesTheMissingDirectories)
{
    // Two levels are missing here, config and the ncvedit folder in it.
    CProfileFile profile((m_dir / "config" / "ncvedit" / "ncvedit.ini").string());
    ASSERT_TRUE(profile.WriteString("S", "K", "v"));
    EXPECT_EQ(profile.GetString("S", "K", ""), "v");
}

TEST_F(ProfileFileTest, RefusedNamesAndValuesLeaveTheFile)
{
    WriteRaw("[S]\nK=old\n");
    CProfileFile profile(m_strPath);
    // A line end inside a value would split it into two lines, and the second would be read as an
    // entry or a header of its own.
    EXPECT_FALSE(profile.WriteString("S", "K", "two\nlines"));
    EXPECT_FALSE(profile.WriteString("S", "K", "carriage\rreturn"));
    // The first "=" ends a key's name, so "A=B" with value "v" would read back as key A with value
    // "B=v". In the same way a "]" would end a section's name early.
    EXPECT_FALSE(profile.WriteString("S", "A=B", "v"));
    EXPECT_FALSE(profile.WriteString("S", "", "v"));
    EXPECT_FALSE(profile.WriteString("S]", "K", "v"));
    EXPECT_EQ(ReadRaw(), "[S]\nK=old\n");
}

TEST_F(ProfileFileTest, DirectoryThatCannotBeCreatedFails)
{
    // A regular file stands where a directory is needed: even root cannot create it.
    WriteRaw("not a directory");
    CProfileFile profile(m_strPath + "/ncvedit/ncvedit.ini");
    EXPECT_FALSE(profile.WriteString("S", "K", "v"));
    EXPECT_EQ(ReadRaw(), "not a directory");
    EXPECT_EQ(profile.GetString("S", "K", "dflt"), "dflt");
}

TEST_F(ProfileFileTest, NameTooLongForTheFileSystemFails)
{
    // 300 bytes is more than the 255 that common file systems allow for one name. The empty
    // listing below shows that the failed write left nothing under another name either.
    CProfileFile profile((m_dir / std::string(300, 'n')).string());
    EXPECT_FALSE(profile.WriteString("S", "K", "v"));
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>());
}

TEST_F(ProfileFileTest, WriteCutShortLeavesTheOldFile)
{
    // These 20 bytes fit under the limit of 64 set below, while the new content with its 259-byte
    // value does not, so the write starts and then fails.
    const std::string strOld = "[S]\nK=old\n; keep me\n";
    WriteRaw(strOld);
    CProfileFile profile(m_strPath);

    // A file size limit stops the write part way, as a full disk would.
    struct sigaction ignore = {}, previousAction = {};
    // By default SIGXFSZ ends the process. When it is ignored, the write that passes the limit
    // returns an error, which is what the profile has to handle.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previousAction), 0);
    rlimit previousLimit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit small = previousLimit;
    // Lowering just the soft limit lets an unprivileged process raise it again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is lifted, because the limit holds for all
    // files the process writes, a test log included.
    bool bWritten = profile.WriteString("S", "K", AnyBytes(0));
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);

    EXPECT_FALSE(bWritten);
    EXPECT_EQ(ReadRaw(), strOld);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"ncvedit.ini"});
}

TEST_F(ProfileFileTest, PathThatIsADirectoryFails)
{
    fs::create_directory(m_strPath);
    CProfileFile profile(m_strPath);
    EXPECT_FALSE(profile.WriteString("S", "K", "v"));
    EXPECT_TRUE(fs::is_directory(m_strPath));
    // The directory is still the sole name, so no temporary file was left beside it.
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"ncvedit.ini"});
}

TEST_F(ProfileFileTest, KeepsPermissionsAndWritesThroughALink)
{
    WriteRaw("[S]\nK=old\n");
    ::chmod(m_strPath.c_str(), 0640);
    const std::string strLink = (m_dir / "link.ini").string();
    fs::create_symlink(m_strPath, strLink);

    ASSERT_TRUE(CProfileFile(strLink).WriteString("S", "K", "new"));
    // Renaming a new file onto the link's own name would have put a regular file in its place and
    // left the target with the old value.
    EXPECT_TRUE(fs::is_symlink(strLink));
    EXPECT_EQ(ReadRaw(), "[S]\nK=new\n");
    struct stat st;
    ASSERT_EQ(::stat(m_strPath.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Sets an environment variable for the life of the object.
class CEnvironment
{
public:
    CEnvironment(const char* pszName, const char* pszValue) : m_strName(pszName)
    {
        // The old value is copied before the variable changes, since setenv may invalidate the
        // pointer from getenv. The flag tells a variable that was set but empty from one that was
        // not set, and the destructor restores either state.
        if (const char* psz = std::getenv(pszName))
            m_strOld = psz, m_bHadValue = true;
        if (pszValue)
            ::setenv(pszName, pszValue, 1);
        else
            ::unsetenv(pszName);
    }
    ~CEnvironment()
    {
        if (m_bHadValue)
            ::setenv(m_strName.c_str(), m_strOld.c_str(), 1);
        else
            ::unsetenv(m_strName.c_str());
    }

private:
    std::string m_strName;
    std::string m_strOld;
    bool m_bHadValue = false;
};

TEST_F(ProfileFileTest, ProgramProfileLocation)
{
    {
        // The order of choice is NCVEDIT_PROFILE, then XDG_CONFIG_HOME, then .config under HOME.
        // Each case sits in a block of its own, so its variables are restored before the next one
        // sets them.
        CEnvironment profile("NCVEDIT_PROFILE", nullptr);
        CEnvironment xdg("XDG_CONFIG_HOME", "/xdg");
        CEnvironment home("HOME", "/home/u");
        EXPECT_EQ(GetProfilePath(), "/xdg/ncvedit/ncvedit.ini");
    }
    {
        CEnvironment profile("NCVEDIT_PROFILE", nullptr);
        CEnvironment xdg("XDG_CONFIG_HOME", nullptr);
        CEnvironment home("HOME", "/home/u");
        EXPECT_EQ(GetProfilePath(), "/home/u/.config/ncvedit/ncvedit.ini");
    }
    // Nothing is set for the other two variables here, as this one must win whatever they hold.
    CEnvironment profile("NCVEDIT_PROFILE", m_strPath.c_str());
    EXPECT_EQ(GetProfilePath(), m_strPath);
    ASSERT_TRUE(WriteProfileText("Recent File List", "File1", "SERVER1.CFG"));
    EXPECT_EQ(GetProfileText("recent file list", "FILE1"), "SERVER1.CFG");
    EXPECT_EQ(GetProfileText("Recent File List", "File2", "none"), "none");
    ASSERT_TRUE(WriteProfileInt("Settings", "Count", 4));
    EXPECT_EQ(GetProfileInt("Settings", "Count", 0), 4);
}
} // namespace

namespace
{
TEST_F(ProfileFileTest, ReadOnceAndAgainOnlyWhenTheFileChanged)
{
    WriteRaw("[S]\nK=one\n");
    CProfileFile profile(m_strPath);
    EXPECT_EQ(profile.GetString("S", "K", ""), "one");
    // Changed in place with the same size and time: nothing tells, so the
    // copy in memory stands; it is not read again for each key.
    struct stat st;
    ASSERT_EQ(::stat(m_strPath.c_str(), &st), 0);
    {
        std::fstream file(m_strPath, std::ios::in | std::ios::out | std::ios::binary);
        // The value starts at offset 6, after the four bytes of "[S]\n" and the two of "K=". "two"
        // is as long as "one", so the size stays the same.
        file.seekp(6);
        file << "two";
    }
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    // Writing moved the modification time, so the old times are put back to the nanosecond.
    ASSERT_EQ(::utimensat(AT_FDCWD, m_strPath.c_str(), times, 0), 0);
    EXPECT_EQ(profile.GetString("S", "K", ""), "one");
    // Replaced by another program: read again.
    WriteRaw("[S]\nK=three\n");
    // This text is two bytes longer than the first, so the change shows even if the clock has not
    // moved on.
    EXPECT_EQ(profile.GetString("S", "K", ""), "three");
}

TEST_F(ProfileFileTest, BatchWritesOnceOnTopOfOutsideChanges)
{
    WriteRaw("[S]\nK1=old\n");
    CProfileFile profile(m_strPath);
    profile.BeginBatch();
    ASSERT_TRUE(profile.WriteString("S", "K1", "new"));
    ASSERT_TRUE(profile.WriteString("S", "K2", "two"));
    EXPECT_EQ(profile.GetString("s", "k2", ""), "two") << "a batch's writes read back";
    EXPECT_EQ(ReadRaw(), "[S]\nK1=old\n") << "nothing written before the end";
    // Another program's change arrives while the batch is open. The end of the batch must apply
    // its two keys to the file as it is now, not to the copy read earlier, or [Outside] would be
    // lost.
    WriteRaw("[S]\nK1=old\n[Outside]\nX=1\n");
    ASSERT_TRUE(profile.EndBatch());
    EXPECT_EQ(ReadRaw(), "[S]\nK1=new\nK2=two\n[Outside]\nX=1\n");
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"ncvedit.ini"});
}

// A profile that is no profile: reading it must not wait, nor take all memory,
// and it is never replaced.
TEST_F(ProfileFileTest, PipeDeviceOrHugeFileIsNotUsedAndNotReplaced)
{
    // Opening a pipe for reading normally waits for a writer, and there is none. The alarm ends
    // the process after 20 seconds, so a wait shows as a failure and not as a hang.
    ASSERT_EQ(::mkfifo(m_strPath.c_str(), 0600), 0);
    ::alarm(20);
    {
        CProfileFile profile(m_strPath);
        EXPECT_EQ(profile.GetString("S", "K", "default"), "default");
        EXPECT_EQ(profile.GetProblem(), "not a regular file");
        EXPECT_FALSE(profile.WriteString("S", "K", "v"));
        EXPECT_TRUE(fs::is_fifo(m_strPath));
    }
    ::alarm(0);
    fs::remove(m_strPath);
    // /dev/zero can be read without end, so reading until the end of the file would never finish.
    ASSERT_EQ(::symlink("/dev/zero", m_strPath.c_str()), 0);
    {
        CProfileFile profile(m_strPath);
        EXPECT_EQ(profile.GetString("S", "K", "default"), "default");
        EXPECT_FALSE(profile.WriteString("S", "K", "v"));
        EXPECT_TRUE(fs::is_symlink(m_strPath));
    }
    fs::remove(m_strPath);
    // The eight bytes in front make the file that much larger than MAX_SIZE. They hold a valid K,
    // so getting the default shows that the file is refused whole and not cut at the limit.
    const std::string strHuge = "[S]\nK=v\n" + std::string(CProfileFile::MAX_SIZE, ';');
    WriteRaw(strHuge);
    CProfileFile profile(m_strPath);
    EXPECT_EQ(profile.GetString("S", "K", "default"), "default");
    EXPECT_EQ(profile.GetProblem(), "it is larger than 4 MB");
    EXPECT_FALSE(profile.WriteString("S", "K", "w"));
    EXPECT_EQ(fs::file_size(m_strPath), strHuge.size());
}

TEST_F(ProfileFileTest, ProgramProfileThatCannotBeUsedIsToldOnce)
{
    WriteRaw("[S]\nK=v\n" + std::string(CProfileFile::MAX_SIZE, ';'));
    CEnvironment profile("NCVEDIT_PROFILE", m_strPath.c_str());
    CScriptedMessageBox boxes;
    // One box is scripted for three calls: the first read reports the problem, and the second read
    // and the write fail without another message.
    boxes.Expect(IDS_PROFILE_NOT_USED);
    EXPECT_EQ(GetProfileText("S", "K", "d"), "d");
    EXPECT_EQ(GetProfileText("S", "K", "d"), "d");
    EXPECT_FALSE(WriteProfileText("S", "K", "w"));
    ASSERT_EQ(boxes.m_boxes.size(), 1u);
    EXPECT_EQ(boxes.m_boxes[0].strText, "The profile " + m_strPath +
                                            " is not used: it is larger than 4 MB. Pick lists and recent files "
                                            "start empty and are not saved.");
}

TEST_F(ProfileFileTest, AProfileInAFolderWithAccentedLettersIsNamedInTheMessagesCharacterSet)
{
    // The path is the file system's UTF-8; the message box reads Windows-1252.
    const std::string strPath = (m_dir / "Z\xc3\xbcrich.ini").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the profile is read.
    std::ofstream(strPath, std::ios::binary) << "[S]\nK=v\n" + std::string(CProfileFile::MAX_SIZE, ';');
    CEnvironment profile("NCVEDIT_PROFILE", strPath.c_str());
    CScriptedMessageBox boxes;
    boxes.Expect(IDS_PROFILE_NOT_USED);
    EXPECT_EQ(GetProfileText("S", "K", "d"), "d");
    ASSERT_EQ(boxes.m_boxes.size(), 1u);
    EXPECT_EQ(boxes.m_boxes[0].strText, "The profile " + (m_dir / "Z\xfcrich.ini").string() +
                                            " is not used: it is larger than 4 MB. Pick lists and recent files "
                                            "start empty and are not saved.");
}
} // namespace
