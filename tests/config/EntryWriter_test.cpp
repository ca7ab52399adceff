/*
 * Checks the exact text that WriteEntry produces for one entry: the name, a parenthesis, one item
 * a line, and a closing parenthesis followed by an empty line. Each case pairs a name and a record
 * with the whole text expected, and a stream that gathers the writes in memory takes the place of
 * a file.
 */
#include "config/EntryWriter.h"
#include "platform/TextStream.h"

#include <gtest/gtest.h>

namespace
{
// Collects what is written, keeping line feeds as they are.
class CCollectingStream : public CTextStream
{
public:
    bool ReadLine(std::string&) override { return false; }
    // Appending makes the result independent of how many calls the writer splits its text into.
    void WriteText(std::string_view strText) override { m_strText += strText; }
    std::string m_strText;
};

struct SWriteCase
{
    const char* pszName;
    std::string strName;
    std::string strRecord;
    std::string strExpected;
};

// Names the case in test listings.
static void PrintTo(const SWriteCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

// The fixture only carries the case type; the test body and the list of cases are tied together by
// its name.
class EntryWriter : public testing::TestWithParam<SWriteCase>
{
};

TEST_P(EntryWriter, WritesOneItemALine)
{
    CCollectingStream stream;
    WriteEntry(stream, GetParam().strName, GetParam().strRecord);
    EXPECT_EQ(stream.m_strText, GetParam().strExpected);
}

// Further lines are indented by the length of the name plus its parenthesis: 6 blanks for
// "EVENT(", and also 6 for "_ALERT(", as the mark of a switched-off entry is not counted. The last
// item's semicolon gives way to the closing parenthesis. The case names become test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryWriter,
    testing::Values(
        SWriteCase{"DefaultServerEvent", "EVENT",
                   "NOTIFYU=SUPERVISOR;RESPONSE=QSSTANDARD;TITLE=Server Event;COMMAND=NQUELLSC SYS:;"
                   "TIME=12:0;TIMEDESC=Daily at 12:00.;",
                   "EVENT(NOTIFYU=SUPERVISOR;\n      RESPONSE=QSSTANDARD;\n      TITLE=Server Event;\n"
                   "      COMMAND=NQUELLSC SYS:;\n      TIME=12:0;\n      TIMEDESC=Daily at 12:00.)\n\n"},
        SWriteCase{"EmptyRecord", "DEFAULTUSER", "", "DEFAULTUSER()\n\n"},
        SWriteCase{"LastItemWithoutSemicolon", "RESPONSE", "ID=QSSTANDARD", "RESPONSE(ID=QSSTANDARD)\n\n"},
        SWriteCase{"SwitchedOffGetsTheMarkerNotCountedInTheIndent", "ALERT", "A=1;STATUS=OFF;",
                   "_ALERT(A=1;\n      STATUS=OFF)\n\n"},
        SWriteCase{"OffInsideAValueIsNoSwitch", "EVENT", "TITLE=STATUS=OFF;XSTATUS=OFF;", "EVENT(TITLE=STATUS=OFF;\n      XSTATUS=OFF)\n\n"},
        SWriteCase{"ParenthesesBecomeBrackets", "EVENT", "TITLE=Scan (weekly);M=(a)b;",
                   "EVENT(TITLE=Scan [weekly];\n      M=[a]b)\n\n"},
        SWriteCase{"PlaceholderWithoutKey", "DEFAULTGROUP", "<EMPTY>;", "DEFAULTGROUP(<EMPTY>)\n\n"},
        SWriteCase{"EmptyItemsKept", "EVENT", "A=;;B=1;", "EVENT(A=;\n      ;\n      B=1)\n\n"},
        SWriteCase{"SwitchAsFirstItem", "MOUNT", "STATUS=OFF;A=1;", "_MOUNT(STATUS=OFF;\n      A=1)\n\n"},
        SWriteCase{"SwitchBehindEmptyItemsAndWithoutItsSemicolon", "EVENT", ";;STATUS=OFF",
                   "_EVENT(;\n      ;\n      STATUS=OFF)\n\n"},
        SWriteCase{"SwitchOnOnlyIsNoMark", "EVENT", "STATUS=ON;STATUS=OF;", "EVENT(STATUS=ON;\n      STATUS=OF)\n\n"}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(EntryWriterLong, ValueOfAnyLengthWrittenWhole)
{
    CCollectingStream stream;
    // The value is 4 MiB long; the B=1 behind it shows that the layout goes on as usual
    // afterwards.
    const std::string strValue(4 * 1024 * 1024, 'v');
    WriteEntry(stream, "EVENT", "TITLE=" + strValue + ";B=1;");
    EXPECT_EQ(stream.m_strText, "EVENT(TITLE=" + strValue + ";\n      B=1)\n\n");
}
} // namespace
