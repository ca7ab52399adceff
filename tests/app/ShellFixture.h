/*
 * Runs the application without a window for tests. A temporary directory holds the profile and
 * configuration files, test doubles answer message boxes, modal dialogs, file dialogs and help,
 * and a listener turns the frame's callbacks into strings. A test calls Start first, then sends
 * command ids to the frame and looks at what the doubles recorded. App and Frame, and the
 * accessors built on them, dereference the application pointer, so they need Start to have run.
 * The fixture's destructor drops the application before anything else, so the doubles outlive it.
 */
#pragma once
#include "app/ZelApp.h"
#include "config/ZelDoc.h"
#include "platform/FileDialog.h"
#include "support/HelpRecorder.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestModalRunner.h"
#include "res/StringIds.h"
#include "schedule/Status.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh directory for one test, removed afterwards.
class CShellTestDirectory
{
public:
    CShellTestDirectory()
    {
        // mkdtemp writes the chosen name over the six X's, so it needs a writable string, which
        // afterwards holds the real directory name.
        std::string strTemplate = (std::filesystem::temp_directory_path() / "ncvedit-shell-XXXXXX").string();
        if (!::mkdtemp(strTemplate.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = strTemplate;
    }
    ~CShellTestDirectory()
    {
        // The error_code overload reports a failed removal through ec. An exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the directory while the first object still used it.
    CShellTestDirectory(const CShellTestDirectory&) = delete;
    CShellTestDirectory& operator=(const CShellTestDirectory&) = delete;

    // Builds the path only and creates nothing on disk. An absolute name would replace the
    // directory part, so pass relative names.
    std::string operator/(const std::string& strName) const { return (m_path / strName).string(); }

private:
    std::filesystem::path m_path;
};

inline void WriteTextFile(const std::string& strPath, const std::string& strText)
{
    std::filesystem::create_directories(std::filesystem::path(strPath).parent_path());
    // Binary mode keeps the CR LF pairs of the text as they are; an existing file is emptied
    // first.
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file << strText;
    if (!file)
        throw std::runtime_error("cannot write " + strPath);
}

// Gives the exact bytes of the file. An empty file yields an empty string, while one that cannot
// be opened throws, so the two are not confused.
inline std::string ReadTextFile(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + strPath);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The file dialogs of a test: each answer is the next queued path, or a cancel.
class CFakeFileDialog : public CFileDialogService
{
public:
    struct SAsked
    {
        bool bSave;
        SFileDialogRequest request;
    };

    // Installing the double returns the service that was set before, and the destructor puts that
    // one back. Nested doubles must therefore be destroyed in the reverse order of their creation.
    CFakeFileDialog() : m_pPrevious(SetFileDialogService(this)) {}
    ~CFakeFileDialog() override { SetFileDialogService(m_pPrevious); }
    CFakeFileDialog(const CFakeFileDialog&) = delete;
    CFakeFileDialog& operator=(const CFakeFileDialog&) = delete;

    void Choose(const std::string& strPath) { m_answers.push_back(strPath); }
    void Cancel() { m_answers.push_back(std::nullopt); }

    bool GetOpenPath(const SFileDialogRequest& request, std::string& strPath) override
    {
        return Answer(false, request, strPath);
    }
    bool GetSavePath(const SFileDialogRequest& request, std::string& strPath) override
    {
        return Answer(true, request, strPath);
    }

    // Filled before an answer is looked up, so a dialog nobody expected is listed too.
    std::vector<SAsked> m_asked;

private:
    // Open and save dialogs share one queue, answered first in, first out. After Choose("a") and
    // Cancel(), the first dialog returns true with "a" and the second returns false and leaves
    // strPath as it was.
    bool Answer(bool bSave, const SFileDialogRequest& request, std::string& strPath)
    {
        m_asked.push_back({bSave, request});
        // An empty queue is an error of its own and does not pass for a cancel.
        if (m_answers.empty())
            throw std::logic_error("a file dialog opened that the test did not expect");
        std::optional<std::string> answer = m_answers.front();
        m_answers.pop_front();
        if (!answer)
            return false;
        strPath = *answer;
        return true;
    }

    // nullopt stands for a cancel; an empty string would count as a chosen path.
    std::deque<std::optional<std::string>> m_answers;
    CFileDialogService* m_pPrevious;
};

// Records what the frame tells the adapter, one text per call.
class CRecordingFrameListener : public CFrameListener
{
public:
    // The title is copied into the text during the call, so the entry stays readable after the
    // child is gone.
    void OnChildCreated(CMDIChildWnd& child) override { m_events.push_back("created " + child.GetTitle()); }
    void OnChildActivated(CMDIChildWnd* pChild) override
    {
        // A null pChild is recorded as "activated none".
        m_events.push_back("activated " + (pChild ? pChild->GetTitle() : std::string("none")));
    }
    void OnChildDestroying(CMDIChildWnd& child) override { m_events.push_back("destroying " + child.GetTitle()); }
    void OnMenuChanged(unsigned nIDMenu) override { m_events.push_back("menu " + std::to_string(nIDMenu)); }
    void OnTitleChanged() override { m_events.push_back("title"); }
    void OnChildTitleChanged(CMDIChildWnd& child) override { m_events.push_back("child title " + child.GetTitle()); }
    void OnMessageTextChanged(const std::string& strText) override { m_events.push_back("message " + strText); }
    void OnControlBarsChanged() override { m_events.push_back("bars"); }
    void OnHelpModeChanged(bool bHelpMode) override { m_events.push_back(bHelpMode ? "help mode on" : "help mode off"); }
    void OnRecentFilesChanged() override { m_events.push_back("recent files"); }
    void OnWindowCommand(unsigned nID) override { m_events.push_back("window " + std::to_string(nID)); }
    void OnShowWindow() override { m_events.push_back("show"); }
    void OnFrameClosed() override { m_events.push_back("closed"); }

    // Compares the whole text, so "menu 1" does not match "menu 12". Neither the position nor the
    // number of matches matters; compare m_events itself when the order counts.
    bool Saw(const std::string& strEvent) const
    {
        for (const std::string& s : m_events)
            if (s == strEvent)
                return true;
        return false;
    }

    std::vector<std::string> m_events;
};

// A configuration with two events (a server and a workstation one), the
// connection monitor on and the alert monitor off.
inline const char* const SAMPLE_CONFIG =
    "; kept as it is\r\n"
    "[OTHER]\r\n"
    "KEY=VALUE\r\n"
    "[CORVANE]\r\n"
    "RESPONSE(ID=INTERNAL)\r\n"
    "CONNECTION(RESPONSE=INTERNAL;STATUS=ON;WHEN=NEWUSER;NOTIFY=SUPERVISOR;RTIMEOUT=5)\r\n"
    "_ALERT(RESPONSE=INTERNAL;NOTIFY=SUPERVISOR;STATUS=OFF)\r\n"
    "EVENT(TITLE=Nightly scan;COMMAND=NQUELLSC /ALLVOLUMES;TIME=2:30;TIMEDESC=Daily at 02:30.)\r\n"
    "EVENT(TITLE=User Event;USER=ADMIN;COMMAND=QUELLSCN /LOCAL;TIME=12:00;TIMEDESC=Daily at 12:00.)\r\n"
    "[AFTER]\r\n"
    "X=1\r\n";

// The whole program without a window: the application after start-up, with
// scripted message boxes, dialogs, file dialogs and help, and its own profile.
class CShellTest : public ::testing::Test
{
protected:
    // The environment belongs to the whole process, so the old value is kept for the destructor.
    // It is copied into a string before setenv, which may invalidate the pointer getenv returned.
    // m_dir is already built when this body runs, so ProfilePath can be used.
    CShellTest()
    {
        const char* pszOld = std::getenv("NCVEDIT_PROFILE");
        if (pszOld)
            m_strOldProfile = pszOld;
        m_bHadProfile = pszOld != nullptr;
        ::setenv("NCVEDIT_PROFILE", ProfilePath().c_str(), 1);
    }
    ~CShellTest() override
    {
        // The application goes while the profile variable still names the test's own file and the
        // doubles still exist.
        m_pApp.reset();
        if (m_bHadProfile)
            ::setenv("NCVEDIT_PROFILE", m_strOldProfile.c_str(), 1);
        else
            ::unsetenv("NCVEDIT_PROFILE");
    }

    std::string ProfilePath() const { return m_dir / "ncvedit.ini"; }

    // Starts the program with these arguments; the listener is attached as the
    // adapter would, right after start-up.
    void Start(std::vector<std::string> args = {})
    {
        // ASSERT_TRUE returns from Start alone, so a test goes on after a failed start-up, without
        // a listener attached.
        m_pApp = std::make_unique<CZelApp>();
        m_pApp->SetArguments(std::move(args));
        ASSERT_TRUE(m_pApp->InitInstance());
        Frame().SetListener(&m_listener);
    }

    // Writes a configuration file into the test's directory and returns its path.
    std::string WriteConfig(const std::string& strName, const std::string& strText = SAMPLE_CONFIG)
    {
        std::string strPath = m_dir / strName;
        WriteTextFile(strPath, strText);
        return strPath;
    }

    // File Open through the menu, choosing strPath in the dialog.
    void OpenThroughMenu(const std::string& strPath)
    {
        // The answer has to be queued before the command is sent, because the file dialog takes it
        // while the command runs.
        m_fileDialog.Choose(strPath);
        Frame().OnCommand(57601);
    }

    CZelApp& App() { return *m_pApp; }
    CMDIFrameWnd& Frame() { return *m_pApp->GetMainWnd(); }
    // Null when no child is open. ActiveView, ActiveDoc and List dereference it, so a test must
    // have opened a document before using them.
    CMDIChildWnd* Active() { return Frame().GetActiveChild(); }
    // A reference cast throws std::bad_cast for a view of another class, where a pointer cast
    // would give null.
    CStatus& ActiveView() { return dynamic_cast<CStatus&>(*Active()->GetView()); }
    CZelDoc& ActiveDoc() { return dynamic_cast<CZelDoc&>(*Active()->GetDocument()); }
    CControl& List() { return ActiveView().GetControl(1010); }

    // Sends a fresh CCmdUI through the frame's update and reads the state it comes back with.
    bool IsEnabled(unsigned nID)
    {
        CCmdUI cmdUI(nID);
        Frame().UpdateCommand(cmdUI);
        return cmdUI.IsEnabled();
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.m_boxes)
            texts.push_back(box.strText);
        return texts;
    }

    // Declared ahead of the doubles and the application, so the directory is removed after they
    // are gone.
    CShellTestDirectory m_dir;
    CScriptedMessageBox m_boxes;
    CTestModalRunner m_dialogs;
    CHelpRecorder m_help;
    CFakeFileDialog m_fileDialog;
    CRecordingFrameListener m_listener;
    std::unique_ptr<CZelApp> m_pApp;

private:
    std::string m_strOldProfile;
    // Tells a variable that was not set from one set to an empty string, so the destructor can
    // unset it again.
    bool m_bHadProfile = false;
};
