/*
 * Checks a text stream over a global memory block that carries text to and from the clipboard. A
 * writer is made with a nonzero step, stores line feeds as pairs while its block grows by that
 * step, and gives the block away in HandToClipboard. A reader takes the clipboard's block with
 * TakeFromClipboard and calls ReadLine until it returns false. The fixture's scripted message box
 * and memory clipboard record the outcome, so the tests can check the stored bytes, the owner of
 * the block and the reports.
 */
#include "schedule/ClipboardFile.h"

#include "support/MemoryClipboard.h"
#include "platform/GlobalBlock.h"
#include "support/ScriptedMessageBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using namespace std::string_literals;

namespace
{
class ClipboardFileTest : public ::testing::Test
{
protected:
    // Every piece the stream gives until it ends.
    static std::vector<std::string> ReadAll(CClipboardFile& file)
    {
        std::vector<std::string> pieces;
        std::string strLine;
        while (file.ReadLine(strLine))
            pieces.push_back(strLine);
        // The call that returns false must also clear the string, so that no earlier piece is left
        // in it.
        EXPECT_TRUE(strLine.empty());
        return pieces;
    }

    // Whether every byte of the block from nFrom on is zero.
    static bool ZeroFrom(const CGlobalBlock& block, std::size_t nFrom)
    {
        // A start at or past the block's end gives true without looking at a byte, so a caller has
        // to check the block's size separately.
        for (std::size_t i = nFrom; i < block.GetSize(); ++i)
            if (block.GetData()[i] != '\0')
                return false;
        return true;
    }

    // Neither object is passed to a stream; the tests see its boxes and clipboard changes through
    // these two members.
    CScriptedMessageBox m_boxes;
    CMemoryClipboard m_clipboard;
};

// --- writing

struct SWriteCase
{
    const char* pszName;
    std::vector<std::string> writes;
    // The bytes after conversion, without the closing zero byte; its length is also the expected
    // position.
    std::string strStored;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace; a
// failing case then prints its name instead of raw bytes.
static void PrintTo(const SWriteCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ClipboardFileWrite : public ClipboardFileTest, public ::testing::WithParamInterface<SWriteCase>
{
};

TEST_P(ClipboardFileWrite, StoresLineFeedsAsCarriageReturnLineFeed)
{
    CClipboardFile file(16384);
    for (const std::string& strText : GetParam().writes)
        file.WriteText(strText);
    // The position counts stored bytes, not those passed in: "a\nb" has three but ends at 4. It is
    // read before the hand-over, which takes the block from the stream.
    EXPECT_EQ(file.GetPosition(), GetParam().strStored.size());
    file.HandToClipboard();
    EXPECT_EQ(m_clipboard.GetString(), GetParam().strStored);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

// A line feed gets a carriage return only if the byte stored before it is not one already. That
// holds across calls, so "a\r" followed by "\nb" stores a single pair.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardFileWrite,
    ::testing::Values(SWriteCase{"BareLineFeed", {"a\nb"}, "a\r\nb"},
                      SWriteCase{"TwoLineFeeds", {"[CORVANE]\n\n"}, "[CORVANE]\r\n\r\n"},
                      SWriteCase{"PairStaysAPair", {"a\r\nb\r\n"}, "a\r\nb\r\n"},
                      SWriteCase{"PairAcrossTwoWrites", {"a\r", "\nb"}, "a\r\nb"},
                      SWriteCase{"LoneCarriageReturnKept", {"a\rb"}, "a\rb"},
                      SWriteCase{"LineFeedFirst", {"\nx"}, "\r\nx"},
                      SWriteCase{"EmptyWritesStoreNothing", {"", "a", ""}, "a"}),
    [](const auto& info) { return std::string(info.param.pszName); });

struct SGrowCase
{
    const char* pszName;
    std::size_t nText;
    // The smallest multiple of the step that is greater than nText, which leaves room for a zero
    // byte: with a step of 16, 15 characters fit in 16 bytes, but 16 characters need 32.
    std::size_t nCapacity;
};

static void PrintTo(const SGrowCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ClipboardFileGrowth : public ClipboardFileTest, public ::testing::WithParamInterface<SGrowCase>
{
};

TEST_P(ClipboardFileGrowth, GrowsByItsStepAndKeepsAZeroByteAfterTheText)
{
    // The argument is both the size of the first block and the step of growth. For 40 characters
    // the loop makes 14 writes, the last of one character, and the block goes from 16 to 32 to 48.
    CClipboardFile file(16);
    EXPECT_EQ(file.GetCapacity(), 16u);
    // Written in small pieces, so that the block grows step by step.
    for (std::size_t i = 0; i < GetParam().nText; i += 3)
        file.WriteText(std::string(std::min<std::size_t>(3, GetParam().nText - i), 'x'));
    EXPECT_EQ(file.GetCapacity(), GetParam().nCapacity);

    file.HandToClipboard();
    const CGlobalBlock* pBlock = m_clipboard.GetBlock();
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock->GetSize(), GetParam().nCapacity);
    EXPECT_EQ(m_clipboard.GetString(), std::string(GetParam().nText, 'x'));
    EXPECT_TRUE(ZeroFrom(*pBlock, GetParam().nText)) << "zero-filled after the text";
    // The block is the clipboard's now.
    EXPECT_FALSE(file.HasBlock());
    EXPECT_EQ(file.GetCapacity(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClipboardFileGrowth,
                         ::testing::Values(SGrowCase{"Empty", 0, 16}, SGrowCase{"OneShortOfTheStep", 15, 16},
                                           SGrowCase{"ExactlyTheStep", 16, 32},
                                           SGrowCase{"ExactlyTwoSteps", 32, 48},
                                           SGrowCase{"Between", 40, 48}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ClipboardFileTest, ATextOfExactlyAMultipleOfTheStepStillEndsWithAZeroByte)
{
    for (std::size_t nText : {std::size_t{16384}, std::size_t{32768}})
    {
        CClipboardFile file(16384);
        // A single write may need more than one step: 32768 characters take the block from 16384
        // to 49152 bytes at once.
        file.WriteText(std::string(nText, 'e'));
        file.HandToClipboard();
        // Fetched anew in each round, because the second hand-over replaces the block of the
        // first.
        const CGlobalBlock* pBlock = m_clipboard.GetBlock();
        ASSERT_NE(pBlock, nullptr);
        EXPECT_EQ(pBlock->GetSize(), nText + 16384);
        // This index is the first byte of the extra step; without that step the text would fill
        // the block and have no end mark.
        EXPECT_EQ(pBlock->GetData()[nText], '\0') << nText;
    }
}

TEST_F(ClipboardFileTest, GrowthThatFailsSaysSoOnceAndLeavesTheClipboardAsItWas)
{
    m_clipboard.SetString("[CORVANE]\r\nEVENT(TITLE=Old)\r\n");
    // Kept to compare by address later, which shows that the old block itself stayed and was not
    // replaced by an equal copy.
    const CGlobalBlock* pOld = m_clipboard.GetBlock();
    CGlobalMemoryLimit limit(32);

    CClipboardFile file(16);
    file.WriteText(std::string(20, 'a')); // needs a block of 32: still there
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    m_boxes.Answer(IDOK); // OK to the box it shows
    file.WriteText(std::string(20, 'b')); // needs 48: refused
    // After the refusal the stream has no block, so this write and the hand-over do nothing and
    // show no second box. The 20 characters already stored are dropped too, rather than handed
    // over as a cut-off text.
    file.WriteText("more\n");
    file.HandToClipboard();

    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Not enough memory to complete operation!");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, HID_BASE_PROMPT + 28);
    EXPECT_FALSE(file.HasBlock());
    EXPECT_EQ(file.GetCapacity(), 0u);
    EXPECT_EQ(m_clipboard.GetBlock(), pOld);
    // The SetString call above is not counted, so 0 means that the stream set nothing.
    EXPECT_EQ(m_clipboard.GetSetCount(), 0);
}

TEST_F(ClipboardFileTest, AFirstBlockThatCannotBeHadIsReportedAtTheFirstWrite)
{
    CGlobalMemoryLimit limit(8);
    // The constructor fails without a box, and the first write reports it. The stream must
    // therefore tell this state from that of a reader, which has no block either but ignores
    // writes silently.
    CClipboardFile file(16);
    EXPECT_FALSE(file.HasBlock());
    EXPECT_EQ(file.GetCapacity(), 0u);
    EXPECT_TRUE(m_boxes.m_boxes.empty());

    m_boxes.Answer(IDOK); // OK to the box it shows
    file.WriteText("[CORVANE]\n\n");
    file.WriteText("EVENT(X=1)\n\n");
    file.HandToClipboard();
    EXPECT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_FALSE(m_clipboard.HasText());
}

TEST_F(ClipboardFileTest, AReaderNeverWrites)
{
    // A step of 0 asks for no block, so its absence is not a failure and the write below shows no
    // box.
    CClipboardFile file(0);
    EXPECT_FALSE(file.HasBlock());
    file.WriteText("text\n");
    file.HandToClipboard();
    EXPECT_FALSE(m_clipboard.HasText());
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

// --- reading

struct SReadCase
{
    const char* pszName;
    std::string strText; // the clipboard's text; its zero byte follows
    // What ReadLine gives in turn. A pair, a bare line feed and a lone carriage return each come
    // out as one line feed: in "A\rB\r\r\nC\r" the second carriage return ends B, and the pair
    // after it is an empty line.
    std::vector<std::string> pieces;
};

static void PrintTo(const SReadCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class ClipboardFileRead : public ClipboardFileTest, public ::testing::WithParamInterface<SReadCase>
{
};

TEST_P(ClipboardFileRead, GivesLinesAsAFileDoes)
{
    m_clipboard.SetString(GetParam().strText);
    CClipboardFile file(0);
    file.TakeFromClipboard();
    EXPECT_EQ(ReadAll(file), GetParam().pieces);
}

// A piece holds at most 255 characters, its line feed included. With 254 characters the pair still
// fits, since its carriage return is dropped and the line feed takes the last place; with 255 the
// line feed comes as a piece of its own. A byte order mark is skipped only at the start of the
// text.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardFileRead,
    ::testing::Values(
        SReadCase{"CarriageReturnLineFeed", "A\r\nB\r\n", {"A\n", "B\n"}},
        SReadCase{"BareLineFeed", "A\nB\n", {"A\n", "B\n"}},
        SReadCase{"LastLineWithoutLineEnd", "A\nB", {"A\n", "B"}},
        SReadCase{"EmptyLinesStay", "A\r\n\r\n\nB", {"A\n", "\n", "\n", "B"}},
        SReadCase{"LoneCarriageReturnEndsALine", "A\rB\r\r\nC\r", {"A\n", "B\n", "\n", "C\n"}},
        SReadCase{"LoneCarriageReturnBeforeTheZeroByte", "A\r\0B"s, {"A\n"}},
        SReadCase{"ZeroByteEndsReading", "A\nB\0C\n"s, {"A\n", "B"}},
        SReadCase{"NoText", "", {}},
        SReadCase{"ByteOrderMarkAtTheStartIsNoCharacter", "\xEF\xBB\xBF[CORVANE]\r\nA\xEF\xBB\xBF",
                  {"[CORVANE]\n", "A\xEF\xBB\xBF"}},
        SReadCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", {}},
        SReadCase{"LongLineInPieces", std::string(300, 'x') + "\r\n",
                  {std::string(255, 'x'), std::string(45, 'x') + "\n"}},
        SReadCase{"DroppedCarriageReturnMakesRoomForTheLineFeed", std::string(254, 'y') + "\r\nz",
                  {std::string(254, 'y') + "\n", "z"}},
        SReadCase{"PairSplitByThePieceLimit", std::string(255, 'w') + "\r\n",
                  {std::string(255, 'w'), "\n"}}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ClipboardFileTest, ABlockWithoutAZeroByteEndsAtItsEnd)
{
    // Built by hand because SetString puts a zero byte after its text; here only the block's size
    // can stop the reader.
    auto pBlock = CGlobalBlock::Alloc(5);
    std::memcpy(pBlock->GetData(), "A\nBCD", 5);
    m_clipboard.SetText(std::move(pBlock));
    CClipboardFile file(0);
    file.TakeFromClipboard();
    EXPECT_EQ(file.GetCapacity(), 5u);
    EXPECT_THAT(ReadAll(file), ElementsAre("A\n", "BCD"));
}

TEST_F(ClipboardFileTest, CountsThePhysicalLinesItReads)
{
    m_clipboard.SetString("one\r\n" + std::string(300, 'x') + "\r\nthree\r\n");
    CClipboardFile file(0);
    file.TakeFromClipboard();
    std::string strLine;
    std::vector<std::pair<std::size_t, bool>> seen;
    while (file.ReadLine(strLine))
        seen.emplace_back(file.GetLineNumber(), file.IsLineStart());
    EXPECT_THAT(seen, ElementsAre(std::pair<std::size_t, bool>{1, true}, std::pair<std::size_t, bool>{2, true},
                                  std::pair<std::size_t, bool>{2, false}, std::pair<std::size_t, bool>{3, true}));
}

TEST_F(ClipboardFileTest, TakingAnEmptyClipboardGivesNoBlock)
{
    CClipboardFile file(16);
    file.WriteText("own text\n");
    file.TakeFromClipboard(); // the own block goes
    // Nothing takes the place of the stream's own block, and the position returns to 0, so the
    // text written before cannot be read back.
    EXPECT_FALSE(file.HasBlock());
    EXPECT_EQ(file.GetCapacity(), 0u);
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_TRUE(ReadAll(file).empty());
}

TEST_F(ClipboardFileTest, ReleaseLetsGoOfTheClipboardsBlockWithoutFreeingIt)
{
    m_clipboard.SetString("[CORVANE]\r\n");
    const CGlobalBlock* pBlock = m_clipboard.GetBlock();
    {
        // The inner scope makes the destructor run before the clipboard is checked: a taken block
        // still belongs to the clipboard, so neither Release nor destruction may free it.
        CClipboardFile file(0);
        file.TakeFromClipboard();
        EXPECT_EQ(file.GetCapacity(), pBlock->GetSize());
        std::string strLine;
        ASSERT_TRUE(file.ReadLine(strLine));
        file.Release();
        EXPECT_FALSE(file.HasBlock());
        EXPECT_EQ(file.GetCapacity(), 0u);
        EXPECT_EQ(file.GetPosition(), 0u);
        EXPECT_FALSE(file.ReadLine(strLine));
    }
    EXPECT_EQ(m_clipboard.GetBlock(), pBlock);
    EXPECT_EQ(m_clipboard.GetString(), "[CORVANE]\r\n");
}

TEST_F(ClipboardFileTest, WritingIntoATakenBlockChangesNothing)
{
    m_clipboard.SetString("[CORVANE]\r\n");
    // The step of 16 gives this stream a block of its own at first, so it is the taking, not a
    // step of 0, that turns writing and handing over into calls without effect.
    CClipboardFile file(16);
    file.TakeFromClipboard();
    file.WriteText("EVENT(X=1)\n");
    file.HandToClipboard();
    EXPECT_EQ(m_clipboard.GetString(), "[CORVANE]\r\n");
    EXPECT_EQ(m_clipboard.GetSetCount(), 0);
}
} // namespace
