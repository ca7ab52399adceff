/*
 * Checks how configuration files are read and written in text mode. The reading tests put chosen
 * or generated bytes into a temporary directory, read them back as pieces with line numbers and
 * line-start flags, and compare them with lists written by hand or with a plain second
 * implementation. The writing tests go through a descriptor the test owns and compare the bytes on
 * disk. Other tests expect a CFileException with the path and the reason for special files, a
 * missing file and a full device. Generated input depends on a seed alone, so a failure can be
 * repeated.
 */
#include "config/ConfigFile.h"
#include "config/TestDirectory.h"
#include "platform/FileException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// A descriptor the test owns, as the saver owns its temporary file's.
class CDescriptor
{
public:
    // O_CLOEXEC is added to whatever flags are passed. The mode 0644 matters just when O_CREAT is
    // among them, so it is ignored for a device opened with O_WRONLY.
    explicit CDescriptor(const std::string& strPath, int nFlags = O_WRONLY | O_CREAT | O_TRUNC)
        : m_fd(::open(strPath.c_str(), nFlags | O_CLOEXEC, 0644))
    {
        // Throwing here means the destructor does not run, so close is not called with -1.
        if (m_fd < 0)
            throw std::runtime_error("cannot open " + strPath);
    }
    ~CDescriptor() { ::close(m_fd); }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// What one read gives: the text, the number of its line, and whether it begins that line or
// continues a long one.
struct SPiece
{
    std::string strText;
    std::size_t nLine;
    bool bLineStart;
    bool operator==(const SPiece&) const = default;
};

// PrintToString escapes line ends and NUL bytes, which would be invisible or confusing in a
// failure message.
std::ostream& operator<<(std::ostream& os, const SPiece& piece)
{
    return os << '{' << testing::PrintToString(piece.strText) << ", line " << piece.nLine
              << (piece.bLineStart ? ", start}" : ", continued}");
}

// The line number and the start flag describe the piece read last, so they are fetched before the
// next ReadLine.
std::vector<SPiece> ReadPieces(const std::string& strPath)
{
    CConfigFile file(strPath);
    std::vector<SPiece> pieces;
    std::string strLine;
    while (file.ReadLine(strLine))
        pieces.push_back({strLine, file.GetLineNumber(), file.IsLineStart()});
    // The read that returns false must also clear the string, so that no old text is taken for a
    // line.
    EXPECT_TRUE(strLine.empty());
    return pieces;
}

struct SReadCase
{
    const char* pszName;
    std::string strBytes;
    std::vector<SPiece> expected;
};

// Names the case in test listings.
static void PrintTo(const SReadCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ConfigFileRead : public testing::TestWithParam<SReadCase>
{
};

TEST_P(ConfigFileRead, GivesPiecesInTextMode)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "F.CFG", GetParam().strBytes);
    EXPECT_EQ(ReadPieces(dir / "F.CFG"), GetParam().expected);
}

// With its LF, A254 makes exactly 255 characters and fits one piece. A255 fills a piece by itself,
// so its LF follows as a piece of its own.
const std::string A254(254, 'a');
const std::string A255(255, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileRead,
    testing::Values(
        SReadCase{"EmptyFile", "", {}},
        SReadCase{"CrLfAndBareLfBothEndLines",
                  "one\r\ntwo\nthree",
                  {{"one\n", 1, true}, {"two\n", 2, true}, {"three", 3, true}}},
        SReadCase{"LoneCrEndsALineAsCrLfAndLfDo",
                  "a\rb\r\r\nc\n\rd\r",
                  {{"a\n", 1, true}, {"b\n", 2, true}, {"\n", 3, true}, {"c\n", 4, true}, {"\n", 5, true},
                   {"d\n", 6, true}}},
        SReadCase{"CrOnlyFileReadsLineByLine",
                  "[CORVANE]\rEVENT(A=1;\r      B=2)\r\r[NEXT]\r",
                  {{"[CORVANE]\n", 1, true},
                   {"EVENT(A=1;\n", 2, true},
                   {"      B=2)\n", 3, true},
                   {"\n", 4, true},
                   {"[NEXT]\n", 5, true}}},
        SReadCase{"LineFeedIncludedWhenItFits", A254 + "\r\nx", {{A254 + "\n", 1, true}, {"x", 2, true}}},
        SReadCase{"LineFeedOfAFullPieceComesAlone",
                  A255 + "\r\nx",
                  {{A255, 1, true}, {"\n", 1, false}, {"x", 2, true}}},
        SReadCase{"LongLineInPiecesOfTheSameLine",
                  std::string(600, 'b') + "\n",
                  {{std::string(255, 'b'), 1, true},
                   {std::string(255, 'b'), 1, false},
                   {std::string(90, 'b') + "\n", 1, false}}},
        SReadCase{"NulAndHighBytesKept",
                  std::string("a\0b\xE9\xFF\n", 6),
                  {{std::string("a\0b\xE9\xFF\n", 6), 1, true}}}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(ConfigFile, LineEndSplitAcrossTheReadBufferIsOneLineEnd)
{
    // Lines of every length around the buffer's size put a CR at its end, with
    // and without its LF, and a LF at its start.
    CTestDirectory dir;
    std::string strBytes;
    std::vector<std::string> lines;
    // The order matters: a line ended by a bare CR is followed by one ended by CR LF. Even if that
    // next line is empty, it starts with CR, so no LF can join the bare CR and merge two lines.
    const char* const ends[] = {"\r\n", "\r", "\r\n", "\n"};
    // 37 and 250 have no common factor, so n runs through all lengths from 0 to 249 before it
    // repeats: 0, 37, 74 up to 222, then 9. With its LF the longest line has 250 characters, so
    // each line is a single piece.
    for (std::size_t n = 0; strBytes.size() < 6 * 65536; n = (n + 37) % 250)
    {
        std::string strLine(n, static_cast<char>('a' + lines.size() % 26));
        lines.push_back(strLine + "\n");
        // lines has already grown, so the first line takes ends[1], a bare CR.
        strBytes += strLine + ends[lines.size() % 4];
    }
    WriteFileBytes(dir / "F.CFG", strBytes);
    std::vector<SPiece> pieces = ReadPieces(dir / "F.CFG");
    // Fatal, since the loop below indexes both vectors with the same i.
    ASSERT_EQ(pieces.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(pieces[i].strText, lines[i]) << "line " << i + 1;
}

// The pieces of a file, made the plain way from all of its bytes: line ends
// turned into LF, then cut at each LF and at MAX_LINE.
std::vector<std::string> PlainPieces(std::string strBytes)
{
    // A mark is dropped at the start alone; the same bytes further on stay in the text.
    if (strBytes.starts_with("\xEF\xBB\xBF"))
        strBytes.erase(0, 3);
    std::string strText;
    for (std::size_t i = 0; i < strBytes.size(); ++i)
    {
        if (strBytes[i] != '\r')
            strText += strBytes[i];
        else
        {
            strText += '\n';
            // Skips the LF of a CR LF pair, so the pair gives one LF; a CR as the last byte is
            // handled by the bounds test.
            if (i + 1 < strBytes.size() && strBytes[i + 1] == '\n')
                ++i;
        }
    }
    std::vector<std::string> pieces;
    for (std::size_t nPos = 0; nPos < strText.size();)
    {
        // Takes up to MAX_LINE characters, then shortens the piece to end just after an LF inside
        // that range. For 255 letters and an LF, the LF is at offset 255, outside the range, so
        // the letters form one piece and the LF the next. A piece has at least one character, so
        // the loop moves on.
        std::size_t nLength = std::min(strText.size() - nPos, CTextStream::MAX_LINE);
        std::size_t nLF = strText.find('\n', nPos);
        if (nLF != std::string::npos && nLF < nPos + nLength)
            nLength = nLF - nPos + 1;
        pieces.push_back(strText.substr(nPos, nLength));
        nPos += nLength;
    }
    return pieces;
}

// Lines of every length up to past a piece, with each kind of line end, over
// several blocks: ends and long lines fall on the blocks' edges in every way.
std::string ManyLines(std::size_t nBytes, unsigned nSeed)
{
    // Odd seeds put a byte order mark at the start and even ones do not, so the test seeds cover
    // both.
    std::string strBytes = nSeed % 2 ? "\xEF\xBB\xBF" : "";
    const char* const ends[] = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
    // Unsigned arithmetic wraps on overflow by definition, so a seed gives the same file on each
    // run.
    for (unsigned n = nSeed; strBytes.size() < nBytes; n = n * 1103515245u + 12345u)
    {
        // Roughly one line in seven may have up to 699 letters and so need three pieces; the
        // others stay below 60.
        strBytes.append((n >> 8) % 7 == 0 ? (n >> 4) % 700 : (n >> 4) % 60, static_cast<char>('a' + n % 26));
        // A line ended by CR may be followed by an empty one ended by LF, and the two then read as
        // one CR LF. The lines cannot be counted by rounds of this loop, so PlainPieces works from
        // the finished bytes.
        strBytes += ends[(n >> 16) % 5];
    }
    return strBytes;
}

class ConfigFilePieces : public testing::TestWithParam<unsigned>
{
};

// A reader may keep a piece, and the pieces of its block that follow it
// without a gap as one text, until the call after the next: each is still
// intact then, and they all come in the order of the file.
TEST_P(ConfigFilePieces, StayIntactUntilTheCallAfterTheNext)
{
    CTestDirectory dir;
    // The size differs with the seed, so the end of the file falls at different places in the last
    // block.
    const std::string strBytes = ManyLines(5 * 65536 + GetParam() * 977, GetParam());
    WriteFileBytes(dir / "F.CFG", strBytes);
    const std::vector<std::string> expected = PlainPieces(strBytes);

    CConfigFile file(dir / "F.CFG");
    std::vector<std::string> pieces;
    // A view into the reader's memory, not a copy; strRun holds the copy it is checked against.
    std::string_view run;     // the last pieces of one block without a gap
    std::size_t nRunBlock = 0;
    std::string strRun;       // what run held when it was made
    std::string_view piece;
    std::size_t nJoined = 0;
    while (file.ReadPiece(piece))
    {
        // Runs right after the next ReadPiece, so it shows that the text of the earlier calls
        // survived this one.
        ASSERT_EQ(run, strRun) << "after piece " << pieces.size();
        pieces.emplace_back(piece);
        // Both conditions are needed: pieces of different blocks could lie next to each other in
        // memory by chance. On the first round run has a null pointer, so the first piece starts a
        // new run.
        if (file.GetPieceBlock() == nRunBlock && piece.data() == run.data() + run.size())
        {
            run = std::string_view(run.data(), run.size() + piece.size());
            ++nJoined;
        }
        else
        {
            run = piece;
            nRunBlock = file.GetPieceBlock();
        }
        strRun.assign(run);
    }
    EXPECT_TRUE(piece.empty());
    EXPECT_EQ(pieces, expected);
    // Without enough joined pieces, the check of run would cover little more than single pieces.
    EXPECT_GT(nJoined, expected.size() / 2) << "most pieces follow the one before in the buffer";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConfigFilePieces, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST(ConfigFile, ReadLineAndReadPieceGiveTheSamePiecesAndLines)
{
    CTestDirectory dir;
    const std::string strBytes = ManyLines(3 * 65536, 9);
    WriteFileBytes(dir / "F.CFG", strBytes);
    CConfigFile byLine(dir / "F.CFG");
    CConfigFile byPiece(dir / "F.CFG");
    std::string strLine;
    std::string_view piece;
    std::size_t nPieces = 0;
    while (byLine.ReadLine(strLine))
    {
        // Both readers advance in step over the same file, so the first difference shows up at the
        // piece where it arises.
        ASSERT_TRUE(byPiece.ReadPiece(piece));
        ASSERT_EQ(piece, strLine);
        ASSERT_EQ(byPiece.GetLineNumber(), byLine.GetLineNumber());
        ASSERT_EQ(byPiece.IsLineStart(), byLine.IsLineStart());
        ++nPieces;
    }
    // The piece reader must end at the same call as the line reader; the count is then compared
    // with the plain implementation.
    EXPECT_FALSE(byPiece.ReadPiece(piece));
    EXPECT_EQ(nPieces, PlainPieces(strBytes).size());
    // Two readers of one unchanged file must report the same identity.
    EXPECT_EQ(byPiece.GetIdentity(), byLine.GetIdentity());
}

// Lines that begin with '[' among others, and long lines whose later pieces
// begin with one (they begin no line).
std::string LinesWithSections(unsigned nSeed)
{
    std::string strBytes;
    const char* const ends[] = {"\r\n", "\n", "\r"};
    for (unsigned n = nSeed; strBytes.size() < 4 * 65536; n = n * 1103515245u + 12345u)
    {
        // Out of 40 kinds, 0 writes a section line, 1 a full piece of x followed by "[not a line",
        // 2 a lone '[', and the rest up to 89 letters. In kind 1 the '[' opens the second piece,
        // which is not a line start, so a search that looks just at the first character of a piece
        // would wrongly stop there.
        const unsigned nKind = (n >> 8) % 40;
        if (nKind == 0)
            strBytes += "[SECTION" + std::to_string(n % 100) + "]";
        else if (nKind == 1)
            strBytes += std::string(CTextStream::MAX_LINE, 'x') + "[not a line";
        else if (nKind == 2)
            strBytes += "[";
        else
            strBytes.append((n >> 4) % 90, static_cast<char>('a' + n % 26));
        strBytes += ends[(n >> 16) % 3];
    }
    return strBytes;
}

class ConfigFileReadTo : public testing::TestWithParam<unsigned>
{
};

TEST_P(ConfigFileReadTo, GivesTheLineStartThatPieceByPieceReadingFinds)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "F.CFG", LinesWithSections(GetParam()));
    // The expected list comes from reading piece by piece and keeping the line starts with '['.
    std::vector<SPiece> expected;
    {
        CConfigFile file(dir / "F.CFG");
        std::string_view piece;
        while (file.ReadPiece(piece))
            if (file.IsLineStart() && piece[0] == '[')
                expected.push_back({std::string(piece), file.GetLineNumber(), true});
        // This closing entry holds the line number at the end of the file, so the search must also
        // count the lines it skips after the last match.
        expected.push_back({"", file.GetLineNumber(), false});
    }
    // Makes sure the generated file has enough matches for the comparison to mean something.
    ASSERT_GT(expected.size(), 20u);

    CConfigFile file(dir / "F.CFG");
    std::vector<SPiece> found;
    std::string_view piece;
    while (file.ReadToLineStartingWith('[', piece))
        found.push_back({std::string(piece), file.GetLineNumber(), file.IsLineStart()});
    // Expected to be empty text: the search that finds nothing more must clear the piece.
    found.push_back({std::string(piece), file.GetLineNumber(), false});
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConfigFileReadTo, testing::Values(1u, 2u, 3u, 4u));

TEST(ConfigFile, OpeningAgainStartsAtTheFirstLineOfTheNewFile)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "A.CFG", "one\ntwo without an end");
    WriteFileBytes(dir / "B.CFG", "[CORVANE]\n");
    CConfigFile file(dir / "A.CFG");
    std::string strLine;
    while (file.ReadLine(strLine))
    {
    }
    file.Open(dir / "B.CFG");
    ASSERT_TRUE(file.ReadLine(strLine));
    EXPECT_EQ((SPiece{strLine, file.GetLineNumber(), file.IsLineStart()}), (SPiece{"[CORVANE]\n", 1, true}));
}

TEST(ConfigFile, WritesEveryLineFeedAsCrLf)
{
    CTestDirectory dir;
    CDescriptor fd(dir / "OUT.CFG");
    CConfigFile file;
    file.OpenForWriting(fd.Get(), dir / "OUT.CFG");
    file.WriteText("[CORVANE]\n\n");
    // The length is given, so the NUL is part of the text and does not end it.
    file.WriteText(std::string("x\0\xE9", 3));
    // Longer than 65536 bytes, so one call has to cope with a text larger than a block.
    file.WriteText(std::string(100000, 'v') + "\n");
    // Closing writes out what is still buffered, so it has to come before the file is read back.
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "OUT.CFG"),
              "[CORVANE]\r\n\r\n" + std::string("x\0\xE9", 3) + std::string(100000, 'v') + "\r\n");
}

TEST(ConfigFile, WritesThroughTheDescriptorWhateverHasTheNameNow)
{
    CTestDirectory dir;
    CDescriptor fd(dir / "OUT.CFG");
    CConfigFile file;
    file.OpenForWriting(fd.Get(), dir / "OUT.CFG");
    // Someone swaps the name for a link to another file while it is written.
    WriteFileBytes(dir / "VICTIM", "untouched");
    // The descriptor follows the file to MOVED.CFG, while the old name becomes a link to VICTIM.
    // Opening by name again would write into VICTIM, so its unchanged text shows that the writer
    // used the descriptor.
    ASSERT_EQ(::rename((dir / "OUT.CFG").c_str(), (dir / "MOVED.CFG").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "VICTIM").c_str(), (dir / "OUT.CFG").c_str()), 0);
    file.WriteText("new\n");
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "VICTIM"), "untouched");
    EXPECT_EQ(ReadFileBytes(dir / "MOVED.CFG"), "new\r\n");
}

TEST(ConfigFile, ByteOrderMarkAtTheStartIsNoPartOfTheFirstLine)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "BOM.CFG", "\xEF\xBB\xBF[CORVANE]\r\nX\xEF\xBB\xBF\r\n");
    CConfigFile file(dir / "BOM.CFG");
    // Known right after opening, before a line has been read.
    EXPECT_TRUE(file.HasByteOrderMark());
    std::string strLine;
    ASSERT_TRUE(file.ReadLine(strLine));
    EXPECT_EQ(strLine, "[CORVANE]\n");
    ASSERT_TRUE(file.ReadLine(strLine));
    EXPECT_EQ(strLine, "X\xEF\xBB\xBF\n") << "only the start of the file has a mark";

    WriteFileBytes(dir / "ONLY.CFG", "\xEF\xBB\xBF");
    CConfigFile only(dir / "ONLY.CFG");
    // A file with nothing but the mark has no line at all, yet the mark is still reported.
    EXPECT_FALSE(only.ReadLine(strLine));
    EXPECT_TRUE(only.HasByteOrderMark());

    // Two of the three bytes make no mark, so they must stay at the front of the first line.
    WriteFileBytes(dir / "NONE.CFG", "\xEF\xBB[CORVANE]\n");
    CConfigFile none(dir / "NONE.CFG");
    EXPECT_FALSE(none.HasByteOrderMark());
    ASSERT_TRUE(none.ReadLine(strLine));
    EXPECT_EQ(strLine, "\xEF\xBB[CORVANE]\n");
}

// Something that is not a regular file: a pipe with no writer, an endless
// device, a directory. Opening one must neither wait nor read.
struct SSpecialFile
{
    const char* pszName;
    std::string (*fnMake)(const CTestDirectory& dir); // its path, or empty when it cannot be made
};

void PrintTo(const SSpecialFile& special, std::ostream* pOut)
{
    *pOut << special.pszName;
}

class ConfigFileSpecial : public testing::TestWithParam<SSpecialFile>
{
};

TEST_P(ConfigFileSpecial, IsRefusedAtOnceWithItsPath)
{
    CTestDirectory dir;
    const std::string strPath = GetParam().fnMake(dir);
    // Some systems do not allow the special file to be made; the row is then skipped, not failed.
    if (strPath.empty())
        GTEST_SKIP() << "cannot make a " << GetParam().pszName << " here";
    // A pipe with no writer would keep open() waiting for ever: the alarm ends a hang.
    ::alarm(10);
    try
    {
        CConfigFile file(strPath);
        FAIL() << "opened " << strPath;
    }
    catch (const CFileException& e)
    {
        // The path must be the one passed in, and the reason is the same fixed text for a pipe, a
        // device and a directory.
        EXPECT_EQ(e.GetFileName(), strPath);
        EXPECT_EQ(e.GetReason(), "not a regular file");
    }
    ::alarm(0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigFileSpecial,
    testing::Values(SSpecialFile{"Fifo",
                                 [](const CTestDirectory& dir) {
                                     return ::mkfifo((dir / "P.CFG").c_str(), 0666) == 0 ? dir / "P.CFG"
                                                                                          : std::string();
                                 }},
                    SSpecialFile{"DevZero", [](const CTestDirectory&) { return std::string("/dev/zero"); }},
                    SSpecialFile{"DevUrandom", [](const CTestDirectory&) { return std::string("/dev/urandom"); }},
                    SSpecialFile{"Directory", [](const CTestDirectory& dir) { return dir.Path().string(); }}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(ConfigFile, ErrorsCarryThePathAndTheReason)
{
    CTestDirectory dir;
    const std::string strMissing = dir / "MISSING.CFG";
    try
    {
        CConfigFile file(strMissing);
        FAIL() << "opened a missing file";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.GetFileName(), strMissing);
        // Checks the system's error number as well as its text, and that what() names the path
        // too.
        EXPECT_EQ(e.GetOsError(), ENOENT);
        EXPECT_EQ(e.GetReason(), "No such file or directory");
        EXPECT_NE(std::string(e.what()).find(strMissing), std::string::npos);
    }

}

TEST(ConfigFile, WriteToAFullDeviceFailsAtTheFlush)
{
    // Opening this device succeeds, but writes to it fail with ENOSPC. The flags leave out O_CREAT
    // and O_TRUNC, as the device already exists.
    CDescriptor fd("/dev/full", O_WRONLY);
    CConfigFile file;
    file.OpenForWriting(fd.Get(), "/dev/full");
    // Such a short text stays in the buffer, so the error comes up in Close, where the try block
    // waits for it.
    file.WriteText("small\n");
    try
    {
        file.Close();
        FAIL() << "a write to a full device succeeded";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.GetOsError(), ENOSPC);
        EXPECT_EQ(e.GetFileName(), "/dev/full");
    }
    // Even a Close that throws must leave the object closed.
    EXPECT_FALSE(file.IsOpen());
}
} // namespace
