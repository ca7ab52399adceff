/*
 * Plays scripted input against a field dialog and checks how its fields and the dialog itself
 * share notifications, data exchange and stored pick lists. A test registers a script with the
 * modal runner, and DoModal then runs it on the dialog. Results are read from the controls, the
 * dialog's members and the profile. The NCVEDIT_PROFILE environment variable names the profile
 * file, so the fixture sets it before a dialog is made and puts the earlier value back afterwards.
 */
#include "fields/FieldDialog.h"
#include "fields/PickListField.h"
#include "fields/TextFields.h"

#include "platform/Control.h"
#include "platform/ProfileFile.h"
#include "platform/PickList.h"
#include "platform/DataExchange.h"
#include "platform/ControlModelTemplates.h"
#include "res/StringIds.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace test_templates;
using ::testing::ElementsAre;

namespace
{
// A dialog of two fields with pick lists: a name (ID_COMMAND) and a group list
// (ID_GROUPS); its own row sees the name after the name field made it one.
class CTwoFieldDlg : public CFieldDialog
{
public:
    explicit CTwoFieldDlg(EConfirm eConfirm) : CFieldDialog(s_main, eConfirm)
    {
        // The name field and the command list share ID_COMMAND. The members are built before the
        // constructor's body runs, so their addresses can be handed over here.
        AddFields({&m_groupList, &m_name, &m_commandList});
    }

    std::vector<std::string> m_seenByOwnRow;
    int m_nHour = 0;

protected:
    bool OnOwnNotify(ENotify eNotify, unsigned nID) override
    {
        // Takes the command box's loss of focus and nothing else; false reports other
        // notifications as not handled by this row.
        if (eNotify != ENotify::KillFocus || nID != ID_COMMAND)
            return false;
        m_seenByOwnRow.push_back(GetControl(ID_COMMAND).GetText());
        return true;
    }
    void DoDataExchange(CDataExchange& dx) override { ExchangeInt(dx, ID_HOUR, m_nHour, 0, 23); }

private:
    CPickListField m_groupList{ID_GROUPS, "TestGroups"};
    CNameField m_name{ID_COMMAND};
    CPickListField m_commandList{ID_COMMAND, "TestCommands"};
};

// Each test has a profile of its own: ctest runs them side by side.
class FieldDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* pszBefore = std::getenv("NCVEDIT_PROFILE"))
            m_strBefore = pszBefore;
        m_strProfile = ::testing::TempDir() + "ncv-fields-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        // A file left by an earlier run that was cut short would bring its entries into this test.
        std::remove(m_strProfile.c_str());
        setenv("NCVEDIT_PROFILE", m_strProfile.c_str(), 1);
    }
    void TearDown() override
    {
        std::remove(m_strProfile.c_str());
        // An empty m_strBefore stands for a variable that was not set, so it is removed again and
        // not set to an empty text.
        if (m_strBefore.empty())
            unsetenv("NCVEDIT_PROFILE");
        else
            setenv("NCVEDIT_PROFILE", m_strBefore.c_str(), 1);
    }

    static std::string Stored(const char* pszSection) { return GetProfileText(pszSection, "COMMAND1"); }

    std::string m_strProfile;
    std::string m_strBefore;
    CTestModalRunner m_runner;
    CScriptedMessageBox m_boxes;
};

TEST_F(FieldDialogTest, TheFieldsRowsRunBeforeTheDialogsOwn)
{
    CTwoFieldDlg dlg(CFieldDialog::EConfirm::None);
    m_runner.Expect(ID_TEMPLATE_MAIN, [&](CDialog& d) {
        // The blank becomes an underscore, the ';' is dropped and the letters go to upper case,
        // which gives SYS_BACKUPX. Moving the focus is what fires the KillFocus that the dialog's
        // own row waits for.
        d.Type(ID_COMMAND, "sys backup;x");
        d.MoveFocus(ID_HOUR);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_THAT(dlg.m_seenByOwnRow, ElementsAre("SYS_BACKUPX")) << "';' refused, then a name";
}

TEST_F(FieldDialogTest, OkStoresEachPickListInTheFieldsOrderAfterTheQuestion)
{
    WriteProfileText("TestCommands", "COMMAND1", "OLD");
    CTwoFieldDlg dlg(CFieldDialog::EConfirm::KeepChanges);
    m_runner.Expect(ID_TEMPLATE_MAIN, [&](CDialog& d) {
        d.Type(ID_COMMAND, "new");
        d.Type(ID_GROUPS, "staff");
        d.Type(ID_HOUR, "7");
        d.Click(IDOK); // answered Cancel: the dialog stays, nothing stored
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(Stored("TestCommands"), "OLD");
        d.Click(IDOK);
    });
    // The answers are used in this order: Cancel for the first OK, OK for the second. The new text
    // then takes COMMAND1 and OLD moves to COMMAND2, though the list was not dropped down before.
    m_boxes.Expect(IDS_KEEP_CHANGES, IDCANCEL);
    m_boxes.Expect(IDS_KEEP_CHANGES, IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nHour, 7);
    EXPECT_EQ(Stored("TestCommands"), "NEW");
    EXPECT_EQ(GetProfileText("TestCommands", "COMMAND2"), "OLD") << "loaded before it was stored";
    EXPECT_EQ(Stored("TestGroups"), "STAFF");
}

TEST_F(FieldDialogTest, ARefusedFieldKeepsTheDialogOpenAndStoresNothing)
{
    CTwoFieldDlg dlg(CFieldDialog::EConfirm::None);
    m_runner.Expect(ID_TEMPLATE_MAIN, [&](CDialog& d) {
        d.Type(ID_COMMAND, "new");
        // Outside the 0 to 23 that DoDataExchange allows, so OK is refused and the command typed
        // above is not stored either.
        d.Type(ID_HOUR, "25");
        m_boxes.Answer(IDOK); // the range message
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Stored("TestCommands"), "");
}

TEST_F(FieldDialogTest, APickListIsReadOnceARunOnItsFirstDropDown)
{
    WriteProfileText("TestCommands", "COMMAND1", "FIRST");
    CTwoFieldDlg dlg(CFieldDialog::EConfirm::None);
    m_runner.Expect(ID_TEMPLATE_MAIN, [&](CDialog& d) {
        EXPECT_EQ(d.GetControl(ID_COMMAND).GetCount(), 0);
        d.DropDown(ID_COMMAND);
        d.CloseUp(ID_COMMAND);
        EXPECT_EQ(d.GetControl(ID_COMMAND).GetCount(), 1);
        // Written while the dialog is open: the box stays at one entry because the list was read
        // at the first drop-down. The second run finds both entries and counts 2.
        WriteProfileText("TestCommands", "COMMAND2", "SECOND");
        d.DropDown(ID_COMMAND);
        d.CloseUp(ID_COMMAND);
        EXPECT_EQ(d.GetControl(ID_COMMAND).GetCount(), 1) << "not read again";
        d.Click(IDCANCEL);
    });
    dlg.DoModal();

    // The next run of the same dialog starts with an empty box: its first
    // drop-down reads the list again, so that OK cannot store the typed text alone.
    m_runner.Expect(ID_TEMPLATE_MAIN, [&](CDialog& d) {
        d.DropDown(ID_COMMAND);
        d.CloseUp(ID_COMMAND);
        EXPECT_EQ(d.GetControl(ID_COMMAND).GetCount(), 2);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}
} // namespace
