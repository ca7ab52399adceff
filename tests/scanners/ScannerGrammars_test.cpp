/*
 * Checks the word splitter and the two command grammars directly, without opening a dialog. The
 * splitter tests fix how separators and letters are treated. The parameterised test hands each
 * sample to both grammars and wants build, read and build again to end in the same text. A grammar
 * that does not accept a sample skips it, so one list of samples serves both.
 */
#include "scanners/CommandWords.h"
#include "scanners/DosScanCommand.h"
#include "scanners/ServerScanCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace
{
std::vector<std::string> Words(std::string_view strText, std::string_view strSeparators)
{
    std::vector<std::string> words;
    for (const SCommandWord& word : SplitCommandWords(strText, strSeparators))
    {
        // nStart has to index the original text: in "  A  /B//C " the word A must report 2.
        EXPECT_EQ(strText.substr(word.nStart, word.strText.size()), word.strText);
        words.emplace_back(word.strText);
    }
    return words;
}

TEST(CommandWordsTest, RunsOfSeparatorsCountAsOne)
{
    EXPECT_THAT(Words("  A  /B//C ", " /"), ElementsAre("A", "B", "C"));
    EXPECT_THAT(Words("A/B  C:/D", " "), ElementsAre("A/B", "C:/D"));
    EXPECT_THAT(Words("   ", " "), ElementsAre());
    EXPECT_THAT(Words("", " "), ElementsAre());
}

TEST(CommandWordsTest, OnlyAToZAreUpperCased)
{
    // '`' and '{' are the neighbours of 'a' and 'z', so an off-by-one in the range shows here, and
    // the bytes above 0x7F show a locale-dependent conversion.
    EXPECT_EQ(UpperCaseLettersAToZ("az{\xE9\xFF`@09"), "AZ{\xE9\xFF`@09");
}

// Reading a command that was built from a reading gives that command again.
class GrammarStabilityTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(GrammarStabilityTest, BuildingAReadCommandReadsBackTheSame)
{
    if (auto reading = ReadDosScanCommand(GetParam()))
    {
        // The first build may differ from the sample, because building puts the parts in a fixed
        // order. What it produces must then stay as it is.
        std::string strBuilt = BuildDosScanCommand(reading->parts);
        auto again = ReadDosScanCommand(strBuilt);
        ASSERT_TRUE(again);
        EXPECT_EQ(BuildDosScanCommand(again->parts), strBuilt);
    }
    if (auto reading = ReadServerScanCommand(GetParam()))
    {
        std::string strBuilt = BuildServerScanCommand(reading->parts);
        auto again = ReadServerScanCommand(strBuilt);
        ASSERT_TRUE(again);
        EXPECT_EQ(BuildServerScanCommand(again->parts), strBuilt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GrammarStabilityTest,
    ::testing::Values("", "QUELLSCN /REPORT=A /REPORT /REPORT=B", "QUELLSCN/X//Y Z/", "QUELLSCN /NOBOOT /NOPART",
                      "NQUELLSC /QUEUE=A /QUEUE=B /QUEUE", "NQUELLSC /MOVE=A /DISINFECT /MOVE /REPAIR",
                      "NQUELLSC X%VOLID: SYS: /ALLVOLUMES", "NQUELLSC SYS: /ALLVOLUMES VOL1: %VOLID",
                      "NQUELLSC /REPORT /REPORT=R /X /QUEUE"));

TEST(ServerGrammarTest, VolumesAfterAPlaceholderInAVolumeNameAreListedButNotChosen)
{
    auto reading = ReadServerScanCommand("NQUELLSC X%VOLID: SYS: /ALLVOLUMES");
    ASSERT_TRUE(reading);
    // strVolumes keeps the blank in front of the word, ready to be put behind the program name.
    EXPECT_EQ(reading->parts.strVolumes, " X%VOLID:");
    EXPECT_THAT(reading->controls.volumeNames, ElementsAre("X%VOLID:", "SYS:"));
    EXPECT_FALSE(reading->controls.bAllVolumes);
}
} // namespace
