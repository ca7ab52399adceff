// Copy, Cut and Select All of the schedule window.
#include "StatusClipboardFixture.h"

#include "support/WaitCursorRecorder.h"

using ::testing::ElementsAre;

namespace
{
TEST_F(StatusClipboardTest, TheServerEventIsCopiedByteForByte)
{
    m_window.SetEvents({"NOTIFYU=SUPERVISOR;TITLE=Server Event;COMMAND=NQUELLSC SYS:;TIME=12:0;"
                        "TIMEDESC=Daily at 12:00.;RESPONSE=QSSTANDARD;"});
    m_window.Select({0});
    m_window.Run(ID_EDIT_COPY);

    // Each item goes on its own line, indented by six blanks to stand below the first one after
    // "EVENT(". The semicolon of the last item is left out, as the closing parenthesis ends it.
    const std::string strExpected = "[CORVANE]\r\n"
                                    "\r\n"
                                    "EVENT(NOTIFYU=SUPERVISOR;\r\n"
                                    "      TITLE=Server Event;\r\n"
                                    "      COMMAND=NQUELLSC SYS:;\r\n"
                                    "      TIME=12:0;\r\n"
                                    "      TIMEDESC=Daily at 12:00.;\r\n"
                                    "      RESPONSE=QSSTANDARD)\r\n"
                                    "\r\n";
    const CGlobalBlock* pBlock = m_clipboard.GetBlock();
    ASSERT_NE(pBlock, nullptr);
    // The block is larger than the text because it grows in steps of 16384 bytes, and this short
    // text needs just one.
    EXPECT_EQ(pBlock->GetSize(), 16384u);
    // Compares one byte more than the text, to take in the zero that ends it.
    EXPECT_EQ(std::string(pBlock->GetData(), strExpected.size() + 1), strExpected + '\0');
    EXPECT_EQ(m_clipboard.GetSetCount(), 1);
    EXPECT_TRUE(m_boxes.m_boxes.empty());
    EXPECT_FALSE(m_window.doc.IsModified());
    EXPECT_EQ(m_window.List().GetSelCount(), 1) << "the selection stays";
}

TEST_F(StatusClipboardTest, SelectedLinesAreCopiedInListOrderEachWithAnEmptyLine)
{
    m_window.SetEvents(Numbered(10));
    // Indexes 8, 1 and 4 are events 9, 2 and 5; the copy has them as 2, 5 and 9.
    m_window.Select({8, 1, 4}); // lines 9, 2 and 5
    m_window.Run(ID_EDIT_COPY);

    EXPECT_EQ(m_clipboard.GetString(), "[CORVANE]\r\n\r\n"
                                       "EVENT(TITLE=Event 2;\r\n      COMMAND=NQUELLSC SYS:)\r\n\r\n"
                                       "EVENT(TITLE=Event 5;\r\n      COMMAND=NQUELLSC SYS:)\r\n\r\n"
                                       "EVENT(TITLE=Event 9;\r\n      COMMAND=NQUELLSC SYS:)\r\n\r\n");
}

TEST_F(StatusClipboardTest, ADisabledEventTravelsWithItsMarkAndKeepsItsSwitch)
{
    m_window.SetEvents({"TITLE=Off;STATUS=OFF;TIME=1:0;"});
    m_window.Select({0});
    m_window.Run(ID_EDIT_COPY);
    // STATUS=OFF is shown twice in the text: as the underscore before EVENT and as the item
    // itself. Pasting must give one STATUS=OFF and not add a second for the mark.
    EXPECT_EQ(m_clipboard.GetString(), "[CORVANE]\r\n\r\n_EVENT(TITLE=Off;\r\n      STATUS=OFF;\r\n      TIME=1:0)\r\n\r\n");

    m_window.Run(ID_EDIT_PASTE);
    EXPECT_THAT(m_window.Events(), ElementsAre("TITLE=Off;STATUS=OFF;TIME=1:0;", "TITLE=Off;STATUS=OFF;TIME=1:0;"));
}

TEST_F(StatusClipboardTest, ParenthesesAreCopiedAsBracketsAndPastedBackAsBrackets)
{
    // Parentheses enclose an event in the clipboard text, so those inside a value are written as
    // brackets. The change is one way: the pasted event keeps the brackets.
    EXPECT_THAT(CopyIntoANewDocument({"TITLE=Scan (weekly);COMMAND=NQUELLSC (SYS:);"}),
                ElementsAre("TITLE=Scan [weekly];COMMAND=NQUELLSC [SYS:];"));
    EXPECT_NE(m_clipboard.GetString().find("TITLE=Scan [weekly];\r\n      COMMAND=NQUELLSC [SYS:])"),
              std::string::npos)
        << m_clipboard.GetString();
}

TEST_F(StatusClipboardTest, EventsOfEveryKindComeBackAsTheyWent)
{
    const std::vector<std::string> events = {
        "USER=ADMIN;TITLE=User Event;COMMAND=QUELLSCN /LOCAL;TIME=12:00;TIMEDESC=Daily at 12:00.;",
        "TITLE=Long;COMMAND=NQUELLSC " + std::string(600, 'L') + ";TIMEDESC=Weekly.;", // read in pieces
        "TITLE=No end of item",
        "TITLE=  spaces kept  ;NOTIFY=SUPERVISOR,ADMIN;",
        "TITLE=Caf\xe9 \xa7 \x80;", // Windows-1252 beyond ASCII
    };
    std::vector<std::string> expected = events;
    // The third event lacks its final semicolon and gains one on the way; the others must return
    // unchanged, blanks and bytes above 127 included.
    expected[2] += ';';
    EXPECT_EQ(CopyIntoANewDocument(events), expected);
    // The streamed BoxTexts()[0] is evaluated only if the check fails, and then there is at least
    // one box to read.
    EXPECT_TRUE(m_boxes.m_boxes.empty()) << BoxTexts()[0];
}

// Cut copies first and asks afterwards. Cancelling the question therefore keeps the events but
// does not bring back the former clipboard content.
TEST_F(StatusClipboardTest, CutCancelledKeepsTheEventsAndPutsThemOnTheClipboard)
{
    m_window.SetEvents(Numbered(3));
    m_window.Select({1});
    m_boxes.Answer(IDCANCEL);
    m_window.Run(ID_EDIT_CUT);

    EXPECT_THAT(BoxTexts(), ElementsAre("Delete selected events from schedule?"));
    EXPECT_EQ(m_window.Events(), Numbered(3));
    EXPECT_FALSE(m_window.doc.IsModified());
    EXPECT_EQ(m_clipboard.GetString(), "[CORVANE]\r\n\r\nEVENT(TITLE=Event 2;\r\n      COMMAND=NQUELLSC SYS:)\r\n\r\n");
}

TEST_F(StatusClipboardTest, CutConfirmedMovesTheEventsToTheClipboard)
{
    m_window.SetEvents(Numbered(3));
    m_window.Select({0, 2});
    m_boxes.Answer(IDOK);
    m_window.Run(ID_EDIT_CUT);

    EXPECT_THAT(m_window.Events(), ElementsAre("TITLE=Event 2;COMMAND=NQUELLSC SYS:;"));
    EXPECT_TRUE(m_window.doc.IsModified());
    // The lines that were selected are gone, and no remaining line takes over the selection.
    EXPECT_EQ(m_window.List().GetSelCount(), 0);

    m_window.Run(ID_EDIT_PASTE);
    // Events 1 and 3 return behind Event 2, in the order they had, so cutting and pasting does not
    // restore the old sequence.
    EXPECT_THAT(m_window.Events(), ElementsAre("TITLE=Event 2;COMMAND=NQUELLSC SYS:;",
                                               "TITLE=Event 1;COMMAND=NQUELLSC SYS:;",
                                               "TITLE=Event 3;COMMAND=NQUELLSC SYS:;"));
}

struct SMultipleCase
{
    const char* pszName;
    std::size_t nTextSize;
};

// GoogleTest calls this to print the parameter, which gives a readable name in messages instead of
// the raw bytes of the struct.
static void PrintTo(const SMultipleCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class StatusClipboardMultiple : public StatusClipboardTest, public ::testing::WithParamInterface<SMultipleCase>
{
};

TEST_P(StatusClipboardMultiple, ACopyOfExactlyAMultipleOfTheGrowthStepEndsWithAZeroByte)
{
    // "[CORVANE]" CR LF CR LF, then EVENT(TITLE=...) CR LF CR LF: 30 bytes around the value.
    const std::size_t nValue = GetParam().nTextSize - 30;
    // For 16384 bytes the value is 16354 characters long. The 30 bytes are 13 for the heading with
    // its empty line, 12 for "EVENT(TITLE=", 1 for the closing parenthesis and 4 for the line
    // ends.
    m_window.SetEvents({"TITLE=" + std::string(nValue, 'v') + ";"});
    m_window.Select({0});
    m_window.Run(ID_EDIT_COPY);

    const CGlobalBlock* pBlock = m_clipboard.GetBlock();
    ASSERT_NE(pBlock, nullptr);
    ASSERT_EQ(m_clipboard.GetString().size(), GetParam().nTextSize);
    // The text fills its steps completely, so the ending zero needs one more: 16384 bytes of text
    // take a block of 32768, and 32768 take 49152.
    EXPECT_EQ(pBlock->GetSize(), GetParam().nTextSize + 16384);
    EXPECT_EQ(pBlock->GetData()[GetParam().nTextSize], '\0');

    // Reading the text back shows that paste finds its end at the step boundary too.
    m_window.Run(ID_EDIT_PASTE);
    EXPECT_EQ(m_window.Events().size(), 2u);
    EXPECT_EQ(m_window.Events()[1], m_window.Events()[0]);
}

// The last argument names the tests OneStep and TwoSteps instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Sizes, StatusClipboardMultiple,
                         ::testing::Values(SMultipleCase{"OneStep", 16384}, SMultipleCase{"TwoSteps", 32768}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(StatusClipboardTest, ACopyThatRunsOutOfMemorySaysSoAndLeavesTheClipboardAsItWas)
{
    m_clipboard.SetString("earlier text");
    // A title of 20000 characters cannot fit in the first 16384 bytes, so the copy has to grow its
    // block and meets the limit set below.
    m_window.SetEvents({"TITLE=" + std::string(20000, 'm') + ";"});
    CGlobalMemoryLimit limit(16384);
    m_window.Select({0});
    m_boxes.Answer(IDOK); // OK to the box it shows
    m_window.Run(ID_EDIT_COPY);

    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Not enough memory to complete operation!");
    EXPECT_EQ(m_boxes.m_boxes[0].nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(m_clipboard.GetString(), "earlier text");
    // The count stays at zero, so the copy never handed over a block, not even a partial one.
    EXPECT_EQ(m_clipboard.GetSetCount(), 0);
}

TEST_F(StatusClipboardTest, ACutThatRunsOutOfMemoryDeletesNothing)
{
    m_clipboard.SetString("earlier text");
    // The second event would fit by itself. It has to stay as well, because a failed copy stops
    // the whole cut before anything is deleted.
    m_window.SetEvents({"TITLE=" + std::string(20000, 'm') + ";", "TITLE=Small;"});
    CGlobalMemoryLimit limit(16384);
    m_window.Select({0, 1});
    m_boxes.Answer(IDOK); // OK to the box it shows
    m_window.Run(ID_EDIT_CUT);

    EXPECT_THAT(BoxTexts(), ElementsAre("Not enough memory to complete operation!")) << "no delete question";
    EXPECT_EQ(m_window.Events().size(), 2u);
    EXPECT_FALSE(m_window.doc.IsModified());
    EXPECT_EQ(m_clipboard.GetString(), "earlier text");
}

TEST_F(StatusClipboardTest, SelectAllSelectsEveryLineAndNeedsOne)
{
    EXPECT_FALSE(m_window.IsEnabled(ID_EDIT_SELECT_ALL));
    // The revision shows whether the list was touched at all, which the selection of an empty list
    // could not tell.
    const unsigned long nRevision = m_window.List().GetRevision();
    m_window.Run(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(m_window.List().GetRevision(), nRevision) << "an empty list is left alone";

    m_window.SetEvents(Numbered(1));
    EXPECT_TRUE(m_window.IsEnabled(ID_EDIT_SELECT_ALL));
    m_window.Run(ID_EDIT_SELECT_ALL);
    EXPECT_THAT(m_window.List().GetSelItems(), ElementsAre(0));

    m_window.SetEvents(Numbered(4));
    m_window.Select({2});
    m_window.Run(ID_EDIT_SELECT_ALL);
    EXPECT_THAT(m_window.List().GetSelItems(), ElementsAre(0, 1, 2, 3));
}

TEST_F(StatusClipboardTest, CutAndCopyNeedASelectedLine)
{
    EXPECT_FALSE(m_window.IsEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(m_window.IsEnabled(ID_EDIT_CUT));
    // Lines alone are not enough: the commands stay disabled until one is selected.
    m_window.SetEvents(Numbered(3));
    EXPECT_FALSE(m_window.IsEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(m_window.IsEnabled(ID_EDIT_CUT));
    m_window.Select({2});
    EXPECT_TRUE(m_window.IsEnabled(ID_EDIT_COPY));
    EXPECT_TRUE(m_window.IsEnabled(ID_EDIT_CUT));
}

TEST_F(StatusClipboardTest, PasteFollowsWhetherTheClipboardOffersText)
{
    EXPECT_FALSE(m_window.IsEnabled(ID_EDIT_PASTE));
    // This text holds no events, yet Paste is enabled. The command's state depends on text being
    // there, not on what it says.
    m_clipboard.SetString("anything");
    EXPECT_TRUE(m_window.IsEnabled(ID_EDIT_PASTE));
    m_clipboard.Empty();
    EXPECT_FALSE(m_window.IsEnabled(ID_EDIT_PASTE));

    m_window.SetEvents(Numbered(1));
    m_window.Select({0});
    m_window.Run(ID_EDIT_COPY);
    EXPECT_TRUE(m_window.IsEnabled(ID_EDIT_PASTE));
}

TEST_F(StatusClipboardTest, CopyAndPasteShowTheWaitCursorWhileTheyWork)
{
    CWaitCursorRecorder cursor;
    m_window.SetEvents(Numbered(2));
    m_window.Select({0, 1});
    m_window.Run(ID_EDIT_COPY);
    EXPECT_EQ(cursor.m_nShown, 1);
    EXPECT_EQ(cursor.m_nDepth, 0);

    m_window.Run(ID_EDIT_PASTE);
    // The recorder counts on from the copy, so 2 means one more showing for the paste. A depth of
    // 0 after each command means that every showing was ended, and a deepest value of 1 that they
    // were never nested.
    EXPECT_EQ(cursor.m_nShown, 2);
    EXPECT_EQ(cursor.m_nDepth, 0);
    EXPECT_EQ(cursor.m_nDeepest, 1);
}

// Notes whether the wait cursor shows while each box is up.
class CCursorWatchingBoxes : public CMessageBoxService
{
public:
    // Installs itself as the message box service and keeps the one it replaces, which the
    // destructor puts back. Objects of this class must therefore be destroyed in the reverse order
    // of their creation.
    explicit CCursorWatchingBoxes(const CWaitCursorRecorder& cursor)
        : m_cursor(cursor), m_pPrevious(SetMessageBoxService(this))
    {
    }
    ~CCursorWatchingBoxes() override { SetMessageBoxService(m_pPrevious); }

    int Show(const std::string&, unsigned, unsigned nHelpContext) override
    {
        // The help context is the string's number plus HID_BASE_PROMPT, so subtracting the base
        // gives the string back.
        m_depths.emplace_back(nHelpContext - HID_BASE_PROMPT, m_cursor.m_nDepth);
        return IDCANCEL;
    }

    std::vector<std::pair<unsigned, int>> m_depths; // string, wait cursors shown

private:
    // Held by reference, so the recorder has to outlive this object; the test below declares it
    // first for that reason.
    const CWaitCursorRecorder& m_cursor;
    CMessageBoxService* m_pPrevious;
};

TEST_F(StatusClipboardTest, CutAsksWithTheWaitCursorGone)
{
    CWaitCursorRecorder cursor;
    CCursorWatchingBoxes boxes(cursor);
    m_window.SetEvents(Numbered(2));
    m_window.Select({1});
    m_window.Run(ID_EDIT_CUT);

    // One box only, with no wait cursor showing. The cursor was shown once, for the copying, and
    // had to end before the question.
    EXPECT_THAT(boxes.m_depths, ElementsAre(std::pair<unsigned, int>{20, 0}));
    EXPECT_EQ(cursor.m_nShown, 1);
    EXPECT_TRUE(m_clipboard.HasText());
}
} // namespace
