#include "config/ConfigFile.h"
#include "config/TestDirectory.h"
#include "platform/FileException.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace
{
struct SPiece
{
    std::string strText;
    std::size_t nLine;
    bool bLineStart;
    bool operator==(const SPiece&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SPiece& piece)
{
    return os << '{' << testing::PrintToString(piece.strText) << ", line " << piece.nLine
              << (piece.bLineStart ? ", start}" : ", continued}");
}

std::vector<SPiece> ReadPieces(const std::string& strPath)
{
    CConfigFile file(strPath, CConfigFile::modeRead);
    std::vector<SPiece> pieces;
    std::string strLine;
    while (file.ReadLine(strLine))
        pieces.push_back({strLine, file.GetLineNumber(), file.IsLineStart()});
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
    const char* const ends[] = {"\r\n", "\r", "\r\n", "\n"};
    for (std::size_t n = 0; strBytes.size() < 6 * 65536; n = (n + 37) % 250)
    {
        std::string strLine(n, static_cast<char>('a' + lines.size() % 26));
        lines.push_back(strLine + "\n");
        strBytes += strLine + ends[lines.size() % 4];
    }
    WriteFileBytes(dir / "F.CFG", strBytes);
    std::vector<SPiece> pieces = ReadPieces(dir / "F.CFG");
    ASSERT_EQ(pieces.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(pieces[i].strText, lines[i]) << "line " << i + 1;
}

TEST(ConfigFile, OpeningAgainStartsAtTheFirstLineOfTheNewFile)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "A.CFG", "one\ntwo without an end");
    WriteFileBytes(dir / "B.CFG", "[CORVANE]\n");
    CConfigFile file(dir / "A.CFG", CConfigFile::modeRead);
    std::string strLine;
    while (file.ReadLine(strLine))
    {
    }
    file.Open(dir / "B.CFG", CConfigFile::modeRead);
    ASSERT_TRUE(file.ReadLine(strLine));
    EXPECT_EQ((SPiece{strLine, file.GetLineNumber(), file.IsLineStart()}), (SPiece{"[CORVANE]\n", 1, true}));
}

TEST(ConfigFile, WritesEveryLineFeedAsCrLf)
{
    CTestDirectory dir;
    CConfigFile file(dir / "OUT.CFG", CConfigFile::modeCreate);
    file.WriteText("[CORVANE]\n\n");
    file.WriteText(std::string("x\0\xE9", 3));
    file.WriteText(std::string(100000, 'v') + "\n");
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "OUT.CFG"),
              "[CORVANE]\r\n\r\n" + std::string("x\0\xE9", 3) + std::string(100000, 'v') + "\r\n");
}

TEST(ConfigFile, CreatingEmptiesAnExistingFile)
{
    CTestDirectory dir;
    WriteFileBytes(dir / "OUT.CFG", "old content that is longer\r\n");
    CConfigFile file(dir / "OUT.CFG", CConfigFile::modeCreate);
    file.WriteText("new\n");
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "OUT.CFG"), "new\r\n");
}

TEST(ConfigFile, ErrorsCarryThePathAndTheReason)
{
    CTestDirectory dir;
    const std::string strMissing = dir / "MISSING.CFG";
    try
    {
        CConfigFile file(strMissing, CConfigFile::modeRead);
        FAIL() << "opened a missing file";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.GetFileName(), strMissing);
        EXPECT_EQ(e.GetOsError(), ENOENT);
        EXPECT_EQ(e.GetReason(), "No such file or directory");
        EXPECT_NE(std::string(e.what()).find(strMissing), std::string::npos);
    }

    // A directory opens but cannot be read.
    CConfigFile directory(dir.Path().string(), CConfigFile::modeRead);
    std::string strLine;
    EXPECT_THROW(directory.ReadLine(strLine), CFileException);

    EXPECT_THROW(CConfigFile(dir / "NO/SUCH/DIR.CFG", CConfigFile::modeCreate), CFileException);
}

TEST(ConfigFile, WriteToAFullDeviceFailsAtTheFlush)
{
    CConfigFile file("/dev/full", CConfigFile::modeCreate);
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
    EXPECT_FALSE(file.IsOpen());
}
} // namespace
