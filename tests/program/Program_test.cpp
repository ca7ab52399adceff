// The built program itself: its command-line mode loads no Qt library at all,
// and without an option the window program takes over and runs the window.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <elf.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pty.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

struct SRun
{
    int nStatus = -1;
    std::string strOut;
    std::string strErr;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szDir[] = "/tmp/ncvedit-program-test-XXXXXX";
        ASSERT_NE(::mkdtemp(szDir), nullptr);
        m_dir = szDir;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Starts the program with the arguments and extra environment; output to files.
    pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& env)
    {
        std::vector<std::string> strings{NCV_PROGRAM};
        strings.insert(strings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& str : strings)
            argv.push_back(str.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStrings(env);
        for (char** p = environ; *p; ++p)
            envStrings.emplace_back(*p);
        std::vector<char*> envp;
        for (std::string& str : envStrings)
            envp.push_back(str.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, (m_dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (m_dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        const int nError = ::posix_spawn(&pid, NCV_PROGRAM, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(nError, 0);
        return nError == 0 ? pid : -1;
    }

    SRun Finish(pid_t pid)
    {
        SRun run;
        ::waitpid(pid, &run.nStatus, 0);
        run.strOut = ReadAll(m_dir / "out");
        run.strErr = ReadAll(m_dir / "err");
        return run;
    }

    // The dynamic linker names on the error stream every object it loads.
    SRun RunTracingLoads(const std::vector<std::string>& args)
    {
        return Finish(Start(args, {"LD_DEBUG=files"}));
    }

    fs::path m_dir;
};

// Whether the program's ELF header names a dynamic loader, which loads the
// libraries the program needs at its start; a static program names none.
bool NamesALoader(const std::string& strProgram)
{
    std::ifstream file(strProgram, std::ios::binary);
    Elf64_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof(header));
    EXPECT_TRUE(file && std::string_view(reinterpret_cast<const char*>(header.e_ident), 4) == ELFMAG) << strProgram;
    for (unsigned i = 0; file && i < header.e_phnum; ++i)
    {
        Elf64_Phdr segment{};
        file.seekg(static_cast<std::streamoff>(header.e_phoff + i * header.e_phentsize));
        file.read(reinterpret_cast<char*>(&segment), sizeof(segment));
        if (file && segment.p_type == PT_INTERP)
            return true;
    }
    return false;
}

TEST_F(ProgramTest, EveryCommandLineModeRunsWithoutLoadingQt)
{
    // A static program loads nothing at its start; naming no Qt library, it
    // cannot load one later either.
    const bool bStatic = !NamesALoader(NCV_PROGRAM);
    if (bStatic)
    {
        std::ifstream file(NCV_PROGRAM, std::ios::binary);
        const std::string strBytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(strBytes.find("libQt"), std::string::npos);
    }
    const std::string strFile = (m_dir / "NEW.CFG").string();
    const std::vector<std::vector<std::string>> modes = {
        {"--version"}, {"--help"}, {"--new", strFile}, {"--check", strFile}, {"--list", strFile},
        {"--check", "--json", strFile}, {"--list", "--json", strFile}, {"--diff", strFile, strFile},
        {"--resave", strFile}, {"--frobnicate"},
    };
    for (const std::vector<std::string>& args : modes)
    {
        const SRun run = RunTracingLoads(args);
        ASSERT_TRUE(WIFEXITED(run.nStatus)) << args[0];
        EXPECT_EQ(run.strErr.find("libQt"), std::string::npos) << args[0] << " loaded Qt:\n" << run.strErr;
        // The trace is there: the test sees what a dynamic program loads.
        if (!bStatic)
        {
            EXPECT_NE(run.strErr.find("libc.so"), std::string::npos) << args[0];
        }
    }
    EXPECT_TRUE(fs::exists(m_dir / "NEW.001")) << "--resave kept no backup";
}

// A listing on a terminal shows a title's control characters escaped, so a
// file cannot send the terminal a sequence of its own; into a file or a pipe
// the listing's bytes are the title's.
TEST_F(ProgramTest, AListingOnATerminalEscapesTheControlCharactersOfATitle)
{
    const std::string strFile = (m_dir / "TITLES.CFG").string();
    {
        std::ofstream file(strFile, std::ios::binary);
        file << "[CORVANE]\nEVENT(TITLE=Red\x1B[31m\x07 scan;TIME=02:30;TIMEDESC=Daily at 02:30.;)\n";
    }
    const SRun piped = Finish(Start({"--list", strFile}, {}));
    EXPECT_NE(piped.strOut.find("Red\x1B[31m\x07 scan\tDaily at 02:30.\t\n"), std::string::npos) << piped.strOut;

    int nMaster = -1;
    int nSlave = -1;
    ASSERT_EQ(::openpty(&nMaster, &nSlave, nullptr, nullptr, nullptr), 0);
    std::vector<std::string> strings{NCV_PROGRAM, "--list", strFile};
    std::vector<char*> argv;
    for (std::string& str : strings)
        argv.push_back(str.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, nSlave, 1);
    posix_spawn_file_actions_addclose(&actions, nMaster);
    posix_spawn_file_actions_addclose(&actions, nSlave);
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, NCV_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(nSlave);
    std::string strShown;
    char buffer[4096];
    for (ssize_t n; (n = ::read(nMaster, buffer, sizeof buffer)) > 0;)
        strShown.append(buffer, static_cast<std::size_t>(n));
    ::close(nMaster);
    int nStatus = -1;
    ::waitpid(pid, &nStatus, 0);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0);
    EXPECT_EQ(strShown.find('\x1B'), std::string::npos) << strShown;
    EXPECT_EQ(strShown.find('\x07'), std::string::npos) << strShown;
    // The terminal turns each line feed into CR LF.
    EXPECT_NE(strShown.find("Red\\x1B[31m\\x07 scan\tDaily at 02:30.\t\r\n"), std::string::npos) << strShown;
}

// What the process has mapped: the libraries it loaded.
std::string MapsOf(pid_t pid)
{
    return ReadAll("/proc/" + std::to_string(pid) + "/maps");
}

// The program the process runs now.
std::string ExecutableOf(pid_t pid)
{
    std::error_code ec;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
}

TEST_F(ProgramTest, WithoutAnOptionTheWindowProgramRunsTheWindow)
{
    const pid_t pid = Start({}, {"QT_QPA_PLATFORM=offscreen", "NCVEDIT_PROFILE=" + (m_dir / "ncvedit.ini").string()});
    ASSERT_GT(pid, 0);
    const std::string strWindowProgram = fs::canonical(NCV_WINDOW_PROGRAM).string();
    bool bRunning = false;
    for (int i = 0; i < 200 && !bRunning; ++i)
    {
        bRunning = ExecutableOf(pid) == strWindowProgram && MapsOf(pid).find("libQt6Widgets") != std::string::npos;
        if (!bRunning)
        {
            int nStatus = 0;
            if (::waitpid(pid, &nStatus, WNOHANG) == pid)
                FAIL() << "the program ended: " << ReadAll(m_dir / "err");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    EXPECT_TRUE(bRunning) << ExecutableOf(pid) << "\n" << ReadAll(m_dir / "err");
    // Asked to end, the window closes and the program ends by the signal.
    ::kill(pid, SIGTERM);
    const SRun run = Finish(pid);
    EXPECT_TRUE(WIFSIGNALED(run.nStatus) && WTERMSIG(run.nStatus) == SIGTERM) << run.nStatus << run.strErr;
}

// The window program is named as the program, so the help file beside it is ncvedit.hlp.
TEST_F(ProgramTest, TheWindowProgramFindsTheHelpFileBesideIt)
{
    EXPECT_EQ(fs::path(NCV_WINDOW_PROGRAM).filename(), "ncvedit");
    EXPECT_TRUE(fs::is_regular_file(fs::path(NCV_WINDOW_PROGRAM).parent_path() / "ncvedit.hlp"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(NCV_PROGRAM).parent_path() / "ncvedit.hlp"));
}

} // namespace
