#pragma once
#include "config/TestDirectory.h"
#include "platform/Dialog.h"
#include "platform/ProfileFile.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

// Scanner dialogs run through the test modal runner, answer message boxes from a
// script and keep their pick lists in a profile of their own.
class ScannerDlgTest : public ::testing::Test
{
protected:
    ScannerDlgTest()
    {
        const char* pszOld = std::getenv("NCVEDIT_PROFILE");
        m_bHadProfile = pszOld != nullptr;
        m_strOldProfile = pszOld ? pszOld : "";
        ::setenv("NCVEDIT_PROFILE", (m_dir / "ncvedit.ini").c_str(), 1);
    }
    ~ScannerDlgTest() override
    {
        if (m_bHadProfile)
            ::setenv("NCVEDIT_PROFILE", m_strOldProfile.c_str(), 1);
        else
            ::unsetenv("NCVEDIT_PROFILE");
    }

    CProfileFile Profile() const { return CProfileFile(m_dir / "ncvedit.ini"); }
    void StorePickList(const std::string& strSection, const std::vector<std::string>& values)
    {
        CProfileFile profile = Profile();
        for (std::size_t n = 0; n < values.size(); ++n)
            ASSERT_TRUE(profile.WriteString(strSection, "COMMAND" + std::to_string(n + 1), values[n]));
    }
    // COMMAND1 to COMMAND8 of a section, empty ones left out.
    std::vector<std::string> StoredPickList(const std::string& strSection) const
    {
        std::vector<std::string> values;
        CProfileFile profile = Profile();
        for (int n = 1; n <= 8; ++n)
        {
            std::string strValue = profile.GetString(strSection, "COMMAND" + std::to_string(n), "");
            if (!strValue.empty())
                values.push_back(strValue);
        }
        return values;
    }

    // The ids among these whose controls are checked / disabled, in the given order.
    static std::vector<unsigned> Checked(CDialog& dlg, std::initializer_list<unsigned> ids)
    {
        std::vector<unsigned> checked;
        for (unsigned nID : ids)
        {
            if (dlg.GetControl(nID).GetCheck())
                checked.push_back(nID);
        }
        return checked;
    }
    static std::vector<unsigned> Disabled(CDialog& dlg, std::initializer_list<unsigned> ids)
    {
        std::vector<unsigned> disabled;
        for (unsigned nID : ids)
        {
            if (!dlg.GetControl(nID).IsEnabled())
                disabled.push_back(nID);
        }
        return disabled;
    }
    // A list box as one text: its lines joined by ",", "*" after a selected one.
    static std::string Lines(const CControl& list)
    {
        std::string strLines;
        for (const auto& item : list.GetItems())
        {
            if (&item != &list.GetItems().front())
                strLines += ',';
            strLines += item.strText;
            if (item.bSelected)
                strLines += '*';
        }
        return strLines;
    }
    static std::vector<std::string> Items(const CControl& control)
    {
        std::vector<std::string> items;
        for (const auto& item : control.GetItems())
            items.push_back(item.strText);
        return items;
    }

    CTestDirectory m_dir;
    CScriptedMessageBox m_boxes;
    CTestModalRunner m_runner;

private:
    bool m_bHadProfile = false;
    std::string m_strOldProfile;
};
