/*
 * Sets up a document, a dialog and a private profile for each test, and takes them down again. The
 * constructor points NCVEDIT_PROFILE into a new temporary directory before it loads the tables and
 * the document, and the destructor restores the variable. A test queues the boxes it expects,
 * calls Run with an event body and a script, then checks the dialog, the boxes or the profile.
 * Runs within one test share the same dialog and document objects.
 */
#pragma once
// The Schedule Event dialog of a new document, run through the test modal
// runner with scripted message boxes, recorded help and a profile of its own.
#include "config/BuiltInTables.h"
#include "config/ZelDoc.h"
#include "platform/Control.h"
#include "support/HelpRecorder.h"
#include "platform/ProfileFile.h"
#include "support/ScriptedMessageBox.h"
#include "res/StringIds.h"
#include "support/TestModalRunner.h"
#include "res/ResourceIds.h"
#include "schedule/EventCodec.h"
#include "schedule/EventLists.h"
#include "schedule/ScheduleEventDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class CScheduleEventTest : public ::testing::Test
{
protected:
    CScheduleEventTest()
    {
        // mkdtemp overwrites the six X in place, so it needs this writable string, and the path is
        // final only after the call.
        std::string strTemplate = (std::filesystem::temp_directory_path() / "ncvedit-event-XXXXXX").string();
        if (!::mkdtemp(strTemplate.data()))
            throw std::runtime_error("mkdtemp failed");
        m_dir = strTemplate;
        // The value is copied because setenv may invalidate the pointer. The flag tells an unset
        // variable from an empty one.
        const char* pszOld = std::getenv("NCVEDIT_PROFILE");
        m_bHadProfile = pszOld != nullptr;
        m_strOldProfile = pszOld ? pszOld : "";
        ::setenv("NCVEDIT_PROFILE", ProfilePath().c_str(), 1);
        LoadBuiltInTables();
        m_doc.OnNewDocument();
        m_doc.SetModifiedFlag(false);
    }
    ~CScheduleEventTest() override
    {
        if (m_bHadProfile)
            ::setenv("NCVEDIT_PROFILE", m_strOldProfile.c_str(), 1);
        else
            ::unsetenv("NCVEDIT_PROFILE");
        // With an error code remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    std::string ProfilePath() const { return (m_dir / "ncvedit.ini").string(); }
    CProfileFile Profile() const { return CProfileFile(ProfilePath()); }

    // Writes COMMAND1... of a pick list section.
    void WritePickList(const std::string& strSection, const std::vector<std::string>& items)
    {
        // Entries beyond the given items stay as they were: one item written over two leaves
        // COMMAND2 alone. A failed ASSERT leaves this function only, not the test that called it.
        CProfileFile profile = Profile();
        for (std::size_t n = 0; n < items.size(); ++n)
            ASSERT_TRUE(profile.WriteString(strSection, "COMMAND" + std::to_string(n + 1), items[n]));
    }

    // Runs the dialog on an event body as the schedule window fills it; the
    // script plays the user and must end it. Returns the result.
    int Run(const std::string& strEvent, std::function<void(CScheduleEventDlg&)> fnUser)
    {
        // Fields and lists are set anew on every run, so edits of an earlier run do not carry
        // over. The script must be registered before DoModal, which plays it.
        m_dlg.m_fields = DecodeEvent(strEvent);
        m_dlg.m_pDocument = &m_doc;
        m_dlg.m_strUserList = UserListFromRecord(m_doc.GetUsers());
        m_dlg.m_strVolumeList = VolumeListFromRecord(m_doc.GetVolumes());
        m_dialogs.Expect<CScheduleEventDlg>(IDD_SCHEDULE_EVENT, std::move(fnUser));
        return m_dlg.DoModal();
    }

    static std::vector<std::string> Items(const CControl& control)
    {
        std::vector<std::string> items;
        for (const auto& item : control.GetItems())
            items.push_back(item.strText);
        return items;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.m_boxes)
            texts.push_back(box.strText);
        return texts;
    }

    std::filesystem::path m_dir;
    CScriptedMessageBox m_boxes;
    CTestModalRunner m_dialogs;
    CHelpRecorder m_help;
    CZelDoc m_doc;
    CScheduleEventDlg m_dlg;

private:
    std::string m_strOldProfile;
    bool m_bHadProfile = false;
};
