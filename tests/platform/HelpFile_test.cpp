/*
 * Loads the help file once for the suite, collects its anchor names with a regular expression, and
 * then holds ids from the resource tables against them. An id becomes a context number by adding a
 * base: 0x10000 for commands, 0x20000 for windows and dialogs, 0x30000 for message strings.
 * Context turns that number into an anchor name and Has looks it up.
 */
#include "res/DialogTemplate.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The help file must answer every context the program can ask for: each window and
// dialog, each message box with help, and each command reachable in help mode.
namespace
{
class HelpFile : public testing::Test
{
protected:
    // Runs before the first test of the suite, so all tests share one parse of the file.
    static void SetUpTestSuite()
    {
        const std::string strPath = NCV_HELP_FILE;
        std::ifstream file(strPath, std::ios::binary);
        ASSERT_TRUE(file) << strPath;
        s_strText.assign(std::istreambuf_iterator<char>(file), {});
        // Only this exact spelling counts: an anchor with a further attribute in the tag is not
        // collected.
        const std::regex anchor("<a name=\"([^\"]+)\">");
        for (std::sregex_iterator it(s_strText.begin(), s_strText.end(), anchor), end; it != end;
             ++it)
            s_names.push_back((*it)[1]);
    }
    // The number is written in lower-case hex without padding: string 20 gives 0x30014 and so
    // "ctx-0x30014".
    static std::string Context(unsigned nContext)
    {
        char szName[32];
        std::snprintf(szName, sizeof szName, "ctx-0x%x", nContext);
        return szName;
    }
    static bool Has(const std::string& strName)
    {
        return std::find(s_names.begin(), s_names.end(), strName) != s_names.end();
    }
    static inline std::string s_strText;
    static inline std::vector<std::string> s_names;
};

TEST_F(HelpFile, HasAnIndexAUsingHelpPageAndAGenericMessageTopic)
{
    EXPECT_TRUE(Has("index"));
    EXPECT_TRUE(Has("using-help"));
    EXPECT_TRUE(Has("ctx-messages"));
}

TEST_F(HelpFile, NamesEachAnchorOnceAndEveryLinkLeadsToOne)
{
    std::set<std::string> names;
    for (const auto& strName : s_names)
        EXPECT_TRUE(names.insert(strName).second) << "anchor twice: " << strName;
    // The '#' limits the check to links within the page; others are not looked at.
    const std::regex link("href=\"#([^\"]+)\"");
    for (std::sregex_iterator it(s_strText.begin(), s_strText.end(), link), end; it != end; ++it)
        EXPECT_TRUE(names.count((*it)[1])) << "broken link to " << (*it)[1];
}

TEST_F(HelpFile, HasATopicForEveryWindowAndDialog)
{
    std::size_t nCount = 0;
    const SDialogTemplate* const* ppTemplates = AllDialogTemplates(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
        EXPECT_TRUE(Has(Context(0x20000 + ppTemplates[i]->nID))) << ppTemplates[i]->nID;
    EXPECT_TRUE(Has(Context(0x20000 + IDR_MAINFRAME)));
}

TEST_F(HelpFile, HasATopicForEveryMessageBoxString)
{
    // The high ids still fit in 16 bits, so they cannot run over into the base: 61699 is 0xF103
    // and gives 0x3f103.
    for (unsigned nString : {6u, 9u, 10u, 11u, 20u, 21u, 22u, 24u, 25u, 26u, 27u, 28u, 29u, 40u,
                             41u, 42u, 44u, 50u, 61u, 70u, 71u, 61699u, 61705u, 61712u, 61713u})
        EXPECT_TRUE(Has(Context(0x30000 + nString))) << nString;
}

TEST_F(HelpFile, HasATopicForEveryMenuAcceleratorAndToolbarCommand)
{
    // A set, since one command may sit in a menu, the accelerators and the toolbar; a missing
    // topic is then reported once.
    std::set<unsigned> commands;
    for (unsigned nMenu : {IDR_MAINFRAME, IDR_CONFIGTYPE})
    {
        const SMenu& menu = *FindMenu(nMenu);
        for (std::size_t i = 0; i < menu.nItems; ++i)
            for (std::size_t j = 0; j < menu.pItems[i].nItems; ++j)
                if (menu.pItems[i].pItems[j].nID)
                    commands.insert(menu.pItems[i].pItems[j].nID);
    }
    std::size_t nCount = 0;
    const SAccelerator* pAccelerators = Accelerators(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
        commands.insert(pAccelerators[i].nCommand);
    const SToolbarButton* pButtons = ToolbarButtons(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
        if (pButtons[i].nID)
            commands.insert(pButtons[i].nID);
    for (unsigned nID : commands)
        EXPECT_TRUE(Has(Context(0x10000 + nID))) << nID;
}
} // namespace
