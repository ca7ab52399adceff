/*
 * Checks the lists of recent values behind combo boxes, which are loaded from numbered keys of a
 * profile section and saved back with the current text on top. Each test works on a profile in its
 * own temporary directory and on the controls of a window model. Store and Stored go to the
 * profile directly and Items reads the combo, so the two sides can be compared apart. The order in
 * the profile is by age, COMMAND1 being the newest, whatever order the combo shows.
 */
#include "platform/PickList.h"

#include "platform/ControlModelTemplates.h"
#include "platform/ProfileFile.h"
#include "platform/WindowModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace test_templates;

namespace
{
const char* const SECTION = "QS-NetWare";

class PickListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string strTemplate = (fs::temp_directory_path() / "ncvpicklist-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer.
        ASSERT_NE(::mkdtemp(strTemplate.data()), nullptr);
        m_dir = strTemplate;
        m_pProfile = std::make_unique<CProfileFile>((m_dir / "ncvedit.ini").string());
        m_window.CreateControls();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Keys count from 1, so the first value becomes COMMAND1, the newest. Keys beyond the given
    // values are left alone.
    void Store(const std::vector<std::string>& values)
    {
        for (std::size_t n = 0; n < values.size(); ++n)
            ASSERT_TRUE(m_pProfile->WriteString(SECTION, "COMMAND" + std::to_string(n + 1), values[n]));
    }
    // Gives one entry for every possible key, with an empty text where a key is missing, so
    // expected lists here have eight entries.
    std::vector<std::string> Stored()
    {
        std::vector<std::string> values;
        for (int n = 1; n <= COMMAND_STACK_SIZE; ++n)
            values.push_back(m_pProfile->GetString(SECTION, "COMMAND" + std::to_string(n), ""));
        return values;
    }
    std::vector<std::string> Items(const CControl& combo)
    {
        std::vector<std::string> items;
        for (int n = 0; n < combo.GetCount(); ++n)
            items.push_back(GetComboItemText(n, combo));
        return items;
    }

    fs::path m_dir;
    std::unique_ptr<CProfileFile> m_pProfile;
    CWindowModel m_window{s_main};
    CControl& Combo() { return m_window.GetControl(ID_COMMAND); }
};
} // namespace

TEST_F(PickListTest, LoadSkipsEmptyKeysAndKeepsTheText)
{
    // The gap at COMMAND2 must not end the loading: C behind it still arrives.
    Store({"A", "", "C"});
    Combo().AddString("old item");
    Combo().SetText("typed");
    LoadPickList(*m_pProfile, SECTION, Combo());
    EXPECT_EQ(Items(Combo()), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Combo().GetText(), "typed");
}

TEST_F(PickListTest, LoadOfAMissingSectionEmptiesTheList)
{
    Combo().AddString("old item");
    LoadPickList(*m_pProfile, "NotifyLists", Combo());
    EXPECT_EQ(Combo().GetCount(), 0);
}

TEST_F(PickListTest, ASortedComboSortsTheLoadedItems)
{
    // The order ignores case; by character codes "alpha" would come last.
    Store({"ZETA", "alpha", "Beta"});
    CControl& groups = m_window.GetControl(ID_GROUPS);
    LoadPickList(*m_pProfile, SECTION, groups);
    EXPECT_EQ(Items(groups), (std::vector<std::string>{"alpha", "Beta", "ZETA"}));
}

TEST_F(PickListTest, ASortedComboKeepsTheProfileNewestFirstAndDropsTheOldest)
{
    // Deliberately not alphabetical. A sorted combo cannot tell the age of its items, so a save
    // that went by their order would drop ZETA instead of KILO.
    const std::vector<std::string> newestFirst = {"OPS", "ZETA", "ALPHA", "MIKE", "BRAVO", "YANKEE", "DELTA", "KILO"};
    Store(newestFirst);
    CControl& groups = m_window.GetControl(ID_GROUPS);
    LoadPickList(*m_pProfile, SECTION, groups);
    groups.SetText("echo");
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, groups));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"ECHO", "OPS", "ZETA", "ALPHA", "MIKE", "BRAVO", "YANKEE", "DELTA"}))
        << "KILO, the oldest, goes";
    EXPECT_EQ(Items(groups),
              (std::vector<std::string>{"ALPHA", "BRAVO", "DELTA", "ECHO", "MIKE", "OPS", "YANKEE", "ZETA"}));
    EXPECT_EQ(groups.GetText(), "echo");

    // A value already there moves to the top; the others keep their order.
    groups.SetText("mike");
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, groups));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"MIKE", "ECHO", "OPS", "ZETA", "ALPHA", "BRAVO", "YANKEE", "DELTA"}));
    groups.SetText("new");
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, groups));
    // The list was full, so the new value pushes out DELTA, by now the oldest.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"NEW", "MIKE", "ECHO", "OPS", "ZETA", "ALPHA", "BRAVO", "YANKEE"}));
}

TEST_F(PickListTest, SavingATextEqualButForCaseMovesItToTheTopInUpperCase)
{
    Store({"VOL1:", "SYS:", "DATA:"});
    LoadPickList(*m_pProfile, SECTION, Combo());
    Combo().SetText("sys:");
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, Combo()));
    // The old entry is moved and not doubled, so there are still three.
    EXPECT_EQ(Items(Combo()), (std::vector<std::string>{"SYS:", "VOL1:", "DATA:"}));
    EXPECT_EQ(Combo().GetText(), "sys:") << "the combo box keeps its own text";
    EXPECT_EQ(Stored(), (std::vector<std::string>{"SYS:", "VOL1:", "DATA:", "", "", "", "", ""}));
}

TEST_F(PickListTest, ANinthValueDropsTheOldest)
{
    Store({"V8", "V7", "V6", "V5", "V4", "V3", "V2", "V1"});
    LoadPickList(*m_pProfile, SECTION, Combo());
    Combo().SetText("v9");
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, Combo()));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"V9", "V8", "V7", "V6", "V5", "V4", "V3", "V2"}));
    EXPECT_EQ(Combo().GetCount(), COMMAND_STACK_SIZE);
}

TEST_F(PickListTest, AShorterListLeavesTheOldKeysBehindIt)
{
    // The combo is filled by hand and never loaded, so it knows nothing of these eight. Saving
    // writes its three items and the new text to COMMAND1 to COMMAND4, and the other four keys
    // stay.
    Store({"O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8"});
    for (const char* psz : {"A", "B", "C"})
        Combo().AddString(psz);
    Combo().SetText("new");
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, Combo()));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"NEW", "A", "B", "C", "O5", "O6", "O7", "O8"}));
    // The next load shows the old values again after the four.
    LoadPickList(*m_pProfile, SECTION, Combo());
    EXPECT_EQ(Items(Combo()), (std::vector<std::string>{"NEW", "A", "B", "C", "O5", "O6", "O7", "O8"}));
}

TEST_F(PickListTest, SavingWithoutLoadingWritesOnlyWhatTheComboHolds)
{
    Store({"KEPT1", "KEPT2"});
    Combo().SetText("only");
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, Combo()));
    EXPECT_EQ(Stored()[0], "ONLY");
    EXPECT_EQ(Stored()[1], "KEPT2");
}

TEST_F(PickListTest, AValueOfAnyLengthSurvives)
{
    // Far longer than a typical entry, to show that neither saving nor loading cuts it.
    std::string strLong(300, 'X');
    Combo().SetText(strLong);
    ASSERT_TRUE(SavePickList(*m_pProfile, SECTION, Combo()));
    LoadPickList(*m_pProfile, SECTION, Combo());
    EXPECT_EQ(GetComboItemText(0, Combo()), strLong);
}

TEST_F(PickListTest, AProfileThatCannotBeWrittenIsReportedAndTheListStays)
{
    // The parent of this path becomes a plain file on the next step, so no file can be created
    // below it.
    CProfileFile unwritable((m_dir / "missing-dir-is-a-file" / "x.ini").string());
    // A file where the directory should be.
    { std::FILE* p = std::fopen((m_dir / "missing-dir-is-a-file").c_str(), "w"); std::fclose(p); }
    Combo().SetText("value");
    EXPECT_FALSE(SavePickList(unwritable, SECTION, Combo()));
    // The combo has taken the new value although the write failed; the false result is the only
    // sign of it.
    EXPECT_EQ(Items(Combo()), std::vector<std::string>{"VALUE"});
}

TEST_F(PickListTest, TheProgramsProfileIsUsedWithoutOne)
{
    const char* pszOld = std::getenv("NCVEDIT_PROFILE");
    // Copied at once, because setenv may make the pointer from getenv invalid.
    std::string strOld = pszOld ? pszOld : "";
    ::setenv("NCVEDIT_PROFILE", m_pProfile->GetPath().c_str(), 1);
    Combo().SetText("from test");
    bool bSaved = SavePickList(SECTION, Combo());
    // Empties the list, so that what is found afterwards must come from the profile.
    Combo().ResetContent();
    LoadPickList(SECTION, Combo());
    // The environment is put back before the assertion, which would leave the test on failure. An
    // unset variable is removed again rather than set to an empty text.
    if (pszOld)
        ::setenv("NCVEDIT_PROFILE", strOld.c_str(), 1);
    else
        ::unsetenv("NCVEDIT_PROFILE");
    ASSERT_TRUE(bSaved);
    EXPECT_EQ(Items(Combo()), std::vector<std::string>{"FROM TEST"});
    EXPECT_EQ(Stored()[0], "FROM TEST");
}
