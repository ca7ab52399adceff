/*
 * Holds the help text, the README and the manual page to the same set of examples and options. The
 * help comes from PrintUsage, while the other two are read from the project's folder, so a mode
 * whose example is dropped from one of them fails here.
 */
#include "app/CommandLine.h"
#include "config/TestDirectory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Each mode with the example that shows it.
const char* const s_examples[] = {
    "ncvedit --check SERVER*.CFG",
    "ncvedit --list SERVER1.CFG",
    "ncvedit --list --json",
    "ncvedit --diff SERVER1.001 SERVER1.CFG",
    "ncvedit --new SERVER2.CFG",
    "ncvedit --resave SERVER1.CFG",
};

// The manual page writes each '-' of an option as "\-".
std::string AsRoff(std::string strText)
{
    // The insert moves the dash to n + 1, so the search goes on at n + 2; a smaller step would
    // find the same dash again for ever. "--new" becomes "\--new", then "\-\-new".
    for (std::size_t n = 0; (n = strText.find('-', n)) != std::string::npos; n += 2)
        strText.insert(n, "\\");
    return strText;
}

TEST(Manual, TheHelpTheReadmeAndTheManualPageShowEveryModeWithAnExample)
{
    std::ostringstream help;
    PrintUsage(help);
    const std::string strReadme = ReadFileBytes(NCV_PROJECT_DIR "/README.md");
    const std::string strManual = ReadFileBytes(NCV_PROJECT_DIR "/dist/ncvedit.1");
    for (const char* pszExample : s_examples)
    {
        EXPECT_NE(help.str().find(pszExample), std::string::npos) << "--help lacks " << pszExample;
        EXPECT_NE(strReadme.find(pszExample), std::string::npos) << "README.md lacks " << pszExample;
        EXPECT_NE(strManual.find(AsRoff(pszExample)), std::string::npos) << "ncvedit.1 lacks " << pszExample;
    }
    // The help writes --json in brackets as optional, whereas the other two texts must show it
    // spelled out in a command.
    for (const char* pszOption : {"--check [--json]", "--help", "--version"})
        EXPECT_NE(help.str().find(pszOption), std::string::npos) << "--help lacks " << pszOption;
    for (const char* pszOption : {"--check --json", "--help", "--version"})
    {
        EXPECT_NE(strReadme.find(pszOption), std::string::npos) << "README.md lacks " << pszOption;
        EXPECT_NE(strManual.find(AsRoff(pszOption)), std::string::npos) << "ncvedit.1 lacks " << pszOption;
    }
}
} // namespace
