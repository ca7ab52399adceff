#pragma once
#include "config/BuiltInTables.h"
#include "config/TestDirectory.h"
#include "config/ZelDoc.h"
#include "support/HelpRecorder.h"
#include "platform/ProfileFile.h"
#include "support/ScriptedMessageBox.h"
#include "res/StringIds.h"
#include "support/TestModalRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// A new document, a profile of its own, and scripted dialogs, message boxes and help.
class MonitorDlgTest : public ::testing::Test
{
protected:
    MonitorDlgTest()
    {
        ::setenv("NCVEDIT_PROFILE", ProfilePath().c_str(), 1);
        LoadBuiltInTables();
        m_doc.OnNewDocument();
    }

    std::string ProfilePath() const { return m_dir / "ncvedit.ini"; }

    // COMMAND1 to COMMAND8 of a pick list section, empty where a key is missing.
    std::vector<std::string> PickList(const char* pszSection) const
    {
        CProfileFile profile(ProfilePath());
        std::vector<std::string> values;
        for (int n = 1; n <= 8; ++n)
            values.push_back(profile.GetString(pszSection, "COMMAND" + std::to_string(n), ""));
        return values;
    }
    void StorePickList(const char* pszSection, const std::vector<std::string>& values)
    {
        CProfileFile profile(ProfilePath());
        for (std::size_t n = 0; n < values.size(); ++n)
            ASSERT_TRUE(profile.WriteString(pszSection, "COMMAND" + std::to_string(n + 1), values[n]));
    }
    // The sections of the profile in the order they were first written.
    std::vector<std::string> ProfileSections() const
    {
        std::vector<std::string> sections;
        if (!std::filesystem::exists(ProfilePath()))
            return sections;
        std::string strText = ReadFileBytes(ProfilePath());
        for (std::size_t p = strText.find('['); p != std::string::npos; p = strText.find('[', p + 1))
            if (p == 0 || strText[p - 1] == '\n')
                sections.push_back(strText.substr(p + 1, strText.find(']', p) - p - 1));
        return sections;
    }

    // Where the items of a combo box are wanted as texts.
    static std::vector<std::string> Items(const CControl& combo)
    {
        std::vector<std::string> items;
        for (const auto& item : combo.GetItems())
            items.push_back(item.strText);
        return items;
    }

    // Message box 26 with its buttons, icon and help context.
    void ExpectKeepChangesAsked(std::size_t nBox = 0) const
    {
        ASSERT_GT(m_boxes.m_boxes.size(), nBox);
        const auto& box = m_boxes.m_boxes[nBox];
        EXPECT_EQ(box.strText, "Are you sure you want to keep any changes?");
        EXPECT_EQ(box.nType, MB_OKCANCEL | MB_ICONEXCLAMATION);
        EXPECT_EQ(box.nHelpContext, 0x30000u + 26);
    }

    CTestDirectory m_dir;
    CScriptedMessageBox m_boxes;
    CTestModalRunner m_runner;
    CHelpRecorder m_help;
    CZelDoc m_doc;
};
