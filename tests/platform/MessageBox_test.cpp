/*
 * Sends message boxes through the installed service, which a scripted one replaces while it lives,
 * and checks what reaches it: text, type with default icon, and help context. The script queues
 * answers beforehand, either for whichever box comes next or for one given string. A box that does
 * not fit the queue throws and is kept as a failure.
 */
#include "platform/MessageBox.h"
#include "support/ScriptedMessageBox.h"
#include "platform/StringTable.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

namespace
{
struct SIconCase
{
    const char* pszName;
    unsigned nType;
    unsigned nExpected;
};

// The buttons choose the icon: question when there is a Yes and a No, exclamation otherwise. A
// type that already has an icon comes back unchanged.
const SIconCase s_iconCases[] = {
    {"OK gets exclamation", MB_OK, MB_OK | MB_ICONEXCLAMATION},
    {"OK Cancel gets exclamation", MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
    {"Yes No gets question", MB_YESNO, MB_YESNO | MB_ICONQUESTION},
    {"Yes No Cancel gets question", MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION},
    {"own icon stays", MB_OKCANCEL | MB_ICONQUESTION, MB_OKCANCEL | MB_ICONQUESTION},
    {"stop stays", MB_OK | MB_ICONSTOP, MB_OK | MB_ICONSTOP},
    {"information stays", MB_YESNO | MB_ICONINFORMATION, MB_YESNO | MB_ICONINFORMATION},
};

TEST(MessageBox, IconRule)
{
    for (const SIconCase& row : s_iconCases)
        EXPECT_EQ(AddDefaultIcon(row.nType), row.nExpected) << row.pszName;
}

TEST(MessageBox, StringBoxCarriesItsTextIconAndHelpContext)
{
    CScriptedMessageBox boxes;
    boxes.Answer(IDCANCEL);
    EXPECT_EQ(ShowMessageBox(IDS_DELETE_EVENTS, MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
    ASSERT_EQ(boxes.m_boxes.size(), 1u);
    EXPECT_EQ(boxes.m_boxes[0].strText, "Delete selected events from schedule?");
    EXPECT_EQ(boxes.m_boxes[0].nType, unsigned(MB_OKCANCEL | MB_ICONQUESTION));
    // The context is 0x30000 plus the string's id, here 20.
    EXPECT_EQ(boxes.m_boxes[0].nHelpContext, 0x30000u + 20);
}

TEST(MessageBox, FormattedBoxKeepsTheStringsHelpContext)
{
    CScriptedMessageBox boxes;
    boxes.Expect(IDS_EXPECTING_COMMAND);
    // The id goes in beside the finished text, because the help context cannot be had from the
    // text once it is formatted.
    ShowMessageBox(IDS_EXPECTING_COMMAND, FormatString1(IDS_EXPECTING_COMMAND, "NQUELLSC"), MB_OK);
    ASSERT_EQ(boxes.m_boxes.size(), 1u);
    EXPECT_EQ(boxes.m_boxes[0].strText, "Expecting to edit \"NQUELLSC\" command.");
    EXPECT_EQ(boxes.m_boxes[0].nType, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.m_boxes[0].nHelpContext, 0x30000u + 27);
}

TEST(MessageBox, ScriptAnswersInOrderAndRefusesABoxItDidNotExpect)
{
    CScriptedMessageBox boxes;
    boxes.Answer(IDNO);
    boxes.Expect(IDS_DELETE_EVENTS, IDCANCEL);
    EXPECT_EQ(ShowMessageBox("a", MB_YESNO), IDNO);
    EXPECT_EQ(ShowMessageBox(IDS_DELETE_EVENTS, MB_OKCANCEL), IDCANCEL);
    // Both queued answers are used up by now. The box is still recorded before the throw, hence
    // three boxes below.
    EXPECT_THROW(ShowMessageBox("forgotten", MB_YESNOCANCEL), CMessageBoxScriptError);
    EXPECT_EQ(boxes.m_boxes.size(), 3u);
    // A box shown from plain text has no string id and so no help context.
    EXPECT_EQ(boxes.m_boxes[0].nHelpContext, 0u);
    ASSERT_EQ(boxes.GetFailures().size(), 1u);
    EXPECT_EQ(boxes.GetFailures()[0], "unexpected message box: \"forgotten\"");
    EXPECT_TRUE(boxes.GetUnused().empty());
}

TEST(MessageBox, ScriptRefusesAnotherBoxThanTheOneExpected)
{
    CScriptedMessageBox boxes;
    boxes.Expect(IDS_KEEP_CHANGES, IDYES);
    boxes.Expect(IDS_DELETE_EVENTS, IDOK);
    EXPECT_THROW(ShowMessageBox(IDS_DELETE_EVENTS, MB_OKCANCEL), CMessageBoxScriptError);
    ASSERT_EQ(boxes.GetFailures().size(), 1u);
    EXPECT_EQ(boxes.GetFailures()[0],
              "expected the message box of string 26, got \"Delete selected events from schedule?\"");
    // The mismatch used up the first entry, so only the second is left. Unused entries are listed
    // as help contexts, not as bare string ids.
    EXPECT_EQ(boxes.GetUnused(), std::vector<unsigned>{0x30000u + IDS_DELETE_EVENTS});
}

TEST(MessageBox, NoServiceInstalledIsAnErrorNotAnAnswer)
{
    CMessageBoxService* pBefore = SetMessageBoxService(nullptr);
    EXPECT_THROW(ShowMessageBox(IDS_SAVE_CHANGES, MB_YESNOCANCEL), std::logic_error);
    // The previous service goes back in, or later tests would run without one.
    SetMessageBoxService(pBefore);
}

TEST(MessageBox, ScriptedServiceRestoresThePreviousOneWhenItEnds)
{
    CMessageBoxService* pBefore = GetMessageBoxService();
    {
        CScriptedMessageBox outer;
        {
            CScriptedMessageBox inner;
            inner.Answer(IDOK);
            ShowMessageBox("x");
            EXPECT_EQ(inner.m_boxes.size(), 1u);
        }
        // Answered by the outer script again, which shows that the end of the inner one put it
        // back rather than clearing the service.
        outer.Answer(IDOK);
        ShowMessageBox("y");
        ASSERT_EQ(outer.m_boxes.size(), 1u);
        EXPECT_EQ(outer.m_boxes[0].strText, "y");
    }
    EXPECT_EQ(GetMessageBoxService(), pBefore);
}
} // namespace
