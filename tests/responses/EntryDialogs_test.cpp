/*
 * Drives two modal dialogs, one for a table's name and one for an entry's result number and
 * message, by scripted typing, clicks and keys. A test may fill the dialog's public members first;
 * StartModal shows them in the fields, and after OK the members hold what the fields held. Values
 * a test wants shown are therefore set before StartModal. A scripted message box stands beside
 * each dialog, so a test can both announce a box it expects and prove that none came up.
 */
#include "responses/ResponseEntryDlg.h"
#include "responses/TableNameDlg.h"

#include "platform/Control.h"
#include "support/ScriptedMessageBox.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
class TableNameDlgTest : public ::testing::Test
{
protected:
    // Declared before the dialog, so it is constructed first and destroyed last: the script is
    // there for the dialog's whole life.
    CScriptedMessageBox m_boxes;
    CTableNameDlg m_dlg;
};

TEST_F(TableNameDlgTest, StartsWithTheNameItWasGiven)
{
    m_dlg.m_strName = "QSEXTENDED";
    m_dlg.StartModal();
    EXPECT_EQ(m_dlg.GetControl(IDC_TABLE_NAME).GetText(), "QSEXTENDED");
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_TABLE_NAME);
}

TEST_F(TableNameDlgTest, TypedOrPastedNamesTurnUpperCaseAndLoseSemicolons)
{
    m_dlg.StartModal();
    m_dlg.Type(IDC_TABLE_NAME, "my table");
    EXPECT_EQ(m_dlg.GetControl(IDC_TABLE_NAME).GetText(), "MY TABLE");
    // A paste is one typed text: a ';' would end the table's ID= item in the file.
    m_dlg.Type(IDC_TABLE_NAME, "alarm;s \xe9t\xe9");
    // Nothing of "MY TABLE" is left, so Type replaces the field's text. The single byte \xe9
    // became \xc9, so upper-casing reaches accented letters beyond ASCII too.
    EXPECT_EQ(m_dlg.GetControl(IDC_TABLE_NAME).GetText(), "ALARMS \xc9T\xc9");
    m_dlg.Click(IDOK);
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_strName, "ALARMS \xc9T\xc9");
}

TEST_F(TableNameDlgTest, OkTakesTheNameAsTheFieldHoldsItEvenEmpty)
{
    m_dlg.m_strName = "OLD";
    m_dlg.StartModal();
    m_dlg.Type(IDC_TABLE_NAME, "  spaced  ");
    m_dlg.PressEnter();
    EXPECT_EQ(m_dlg.m_strName, "  SPACED  ");

    // The same object runs again while m_strName still holds "  SPACED  ", so the empty name
    // checked below can only come from the field.
    m_dlg.StartModal();
    m_dlg.Type(IDC_TABLE_NAME, "");
    m_dlg.Click(IDOK);
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_strName, "");
    EXPECT_TRUE(m_boxes.m_boxes.empty());
}

TEST_F(TableNameDlgTest, CancelEndsTheDialogWithCancel)
{
    m_dlg.StartModal();
    m_dlg.Type(IDC_TABLE_NAME, "new");
    m_dlg.PressEscape();
    EXPECT_EQ(m_dlg.GetResult(), IDCANCEL);
}

// --- the entry dialog

class ResponseEntryDlgTest : public ::testing::Test
{
protected:
    CScriptedMessageBox m_boxes;
    CResponseEntryDlg m_dlg;
};

TEST_F(ResponseEntryDlgTest, StartsWithTheResultAsADecimalNumberAndTheMessage)
{
    // 49200 lies above 32767: shown through a signed 16-bit number it would read -16336.
    m_dlg.m_nResultCode = 49200;
    m_dlg.m_strMessage = "[GUARD] Alert - File virus found on workstation.";
    m_dlg.StartModal();
    EXPECT_EQ(m_dlg.GetControl(IDC_ENTRY_RESULT).GetText(), "49200");
    EXPECT_EQ(m_dlg.GetControl(IDC_ENTRY_MESSAGE).GetText(), "[GUARD] Alert - File virus found on workstation.");
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_ENTRY_RESULT);
}

TEST_F(ResponseEntryDlgTest, TheMessageKeepsItsCaseAndRefusesSemicolons)
{
    m_dlg.StartModal();
    // A ';' would end the entry's M= item when the file is read again.
    m_dlg.Type(IDC_ENTRY_MESSAGE, "Virus; found = bad");
    // Only the ';' is dropped. The '=' stays, and so does the case, unlike in a table's name.
    EXPECT_EQ(m_dlg.GetControl(IDC_ENTRY_MESSAGE).GetText(), "Virus found = bad");
    m_dlg.Type(IDC_ENTRY_RESULT, "7");
    m_dlg.Click(IDOK);
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_nResultCode, 7);
    EXPECT_EQ(m_dlg.m_strMessage, "Virus found = bad");
}

TEST_F(ResponseEntryDlgTest, AnEmptyMessageIsAccepted)
{
    m_dlg.m_strMessage = "old";
    m_dlg.StartModal();
    // No result is typed here, so the number a new dialog starts with has to pass OK's check by
    // itself.
    m_dlg.Type(IDC_ENTRY_MESSAGE, "");
    m_dlg.Click(IDOK);
    EXPECT_EQ(m_dlg.GetResult(), IDOK);
    EXPECT_EQ(m_dlg.m_strMessage, "");
}

struct SResultCase
{
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* pszName;
    const char* pszTyped;
    std::optional<unsigned> accepted; // nullopt: refused
};

class ResponseEntryResult : public ResponseEntryDlgTest, public ::testing::WithParamInterface<SResultCase>
{
};

TEST_P(ResponseEntryResult, OkAcceptsAWholeNumberFrom0To65535)
{
    const SResultCase& c = GetParam();
    // Differs from each accepted value in the cases (0, 65535 and 12), so a member OK left
    // untouched would show.
    m_dlg.m_nResultCode = 3;
    m_dlg.StartModal();
    m_dlg.Type(IDC_ENTRY_RESULT, c.pszTyped);
    m_dlg.Type(IDC_ENTRY_MESSAGE, "msg");
    // The box comes up inside the click, so it has to be announced before it.
    if (!c.accepted)
        m_boxes.Expect(IDS_PARSE_INT);
    m_dlg.Click(IDOK);
    if (c.accepted)
    {
        EXPECT_TRUE(m_dlg.IsEnded());
        EXPECT_EQ(m_dlg.m_nResultCode, *c.accepted);
        EXPECT_TRUE(m_boxes.m_boxes.empty());
        return;
    }
    // Refused: the framework's message, the focus back on the result, still open.
    EXPECT_FALSE(m_dlg.IsEnded());
    ASSERT_EQ(m_boxes.m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes.m_boxes[0].strText, "Please enter an integer.");
    EXPECT_EQ(m_boxes.m_boxes[0].nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    EXPECT_EQ(m_boxes.m_boxes[0].nHelpContext, 0x30000u + 61712u);
    EXPECT_EQ(m_dlg.GetFocusID(), IDC_ENTRY_RESULT);
    // The user corrects it and OK goes through.
    m_dlg.Type(IDC_ENTRY_RESULT, "12");
    // No further box is announced: the corrected number must go through without one.
    m_dlg.Click(IDOK);
    EXPECT_TRUE(m_dlg.IsEnded());
    EXPECT_EQ(m_dlg.m_nResultCode, 12);
}

// The cases stand on both sides of each limit. Cut to 16 bits, 65536 would become 0 and -1 would
// become 65535, both valid results, so the range has to be checked on the number as typed. Blanks
// around a number are ignored, but "1 2" is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResponseEntryResult,
    ::testing::Values(SResultCase{"Zero", "0", 0u}, SResultCase{"Largest", "65535", 65535u},
                      SResultCase{"BlanksAround", "  12  ", 12u}, SResultCase{"TooLarge", "65536", std::nullopt},
                      SResultCase{"Negative", "-1", std::nullopt}, SResultCase{"TrailingLetter", "12a", std::nullopt},
                      SResultCase{"Empty", "", std::nullopt}, SResultCase{"BlanksOnly", "   ", std::nullopt},
                      SResultCase{"TwoNumbers", "1 2", std::nullopt}),
    [](const auto& info) { return std::string(info.param.pszName); });
} // namespace
