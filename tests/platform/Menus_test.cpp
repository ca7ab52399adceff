/*
 * Checks the menu, accelerator, toolbar and status bar tables against one another, without opening
 * a window. Commands flattens a menu into its items, Mnemonic and ParseKeyText read the letter and
 * the key out of an item's text, and AcceleratorCommand looks that key up. The tests combine
 * these, so a change to one table that is not carried over to the others fails here.
 */
#include "res/DialogTemplate.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Consistency of the menus, accelerators and toolbar: the key text a menu item shows
// must be a key that really runs it, and a mnemonic must pick one item only.
namespace
{
// Goes one level deep, through the items of each popup, and leaves out separators. The pointers
// lead into the menu's own table, so nothing is copied.
std::vector<const SMenuItem*> Commands(const SMenu& menu)
{
    std::vector<const SMenuItem*> result;
    for (std::size_t i = 0; i < menu.nItems; ++i)
        for (std::size_t j = 0; j < menu.pItems[i].nItems; ++j)
            if (!(menu.pItems[i].pItems[j].nFlags & MI_SEPARATOR))
                result.push_back(&menu.pItems[i].pItems[j]);
    return result;
}

std::vector<std::string> PopupTitles(const SMenu& menu)
{
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < menu.nItems; ++i)
        titles.emplace_back(menu.pItems[i].pszText);
    return titles;
}

// Gives the letter in upper case, so that "C&onfigure" yields 'O', or 0 when there is none. The
// search ends at the tab, because the key text behind it is not part of the label.
char Mnemonic(const char* pszText)
{
    for (const char* p = pszText; *p && *p != '\t'; ++p)
        if (*p == '&' && p[1] && p[1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(p[1])));
    return 0;
}

// The key written behind the tab of a menu text, as the accelerator table holds it.
std::pair<EKey, unsigned> ParseKeyText(const std::string& strKey)
{
    if (strKey == "<Ins>")
        return {EKey::Insert, KEYMOD_NONE};
    if (strKey == "<Enter>")
        return {EKey::Enter, KEYMOD_NONE};
    if (strKey == "<Del>")
        return {EKey::Delete, KEYMOD_NONE};
    // compare gives 0 on a match, so the product is 0 when either spelling fits. The size test
    // comes first and leaves exactly one character behind the prefix: "Ctrl+S" has its letter at
    // index 5. The cast relies on EKey giving letters their upper-case character codes.
    if (strKey.size() == 6 && strKey.compare(0, 5, "Ctrl+") * strKey.compare(0, 5, "Ctrl-") == 0)
        return {static_cast<EKey>(strKey[5]), KEYMOD_CONTROL};
    // ADD_FAILURE does not leave the function, so some key must still be returned.
    ADD_FAILURE() << "unknown key text " << strKey;
    return {EKey::F1, KEYMOD_NONE};
}

// Both key and modifiers must be equal, so a search for Ctrl does not find Ctrl+Shift. The first
// match wins, which is enough because NoKeyRunsTwoCommands rules out a second. The 0 for an
// unbound key cannot pass for a command, as each menu item is checked to have another id.
unsigned AcceleratorCommand(EKey key, unsigned nModifiers)
{
    std::size_t nCount = 0;
    const SAccelerator* pTable = Accelerators(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
        if (pTable[i].key == key && pTable[i].nModifiers == nModifiers)
            return pTable[i].nCommand;
    return 0;
}

TEST(Menus, TheDocumentMenuAddsScheduleMonitorsConfigureAndWindow)
{
    ASSERT_NE(FindMenu(IDR_MAINFRAME), nullptr);
    ASSERT_NE(FindMenu(IDR_CONFIGTYPE), nullptr);
    EXPECT_EQ(FindMenu(1), nullptr);
    EXPECT_EQ(PopupTitles(*FindMenu(IDR_MAINFRAME)),
              (std::vector<std::string>{"&File", "&View", "&Help"}));
    EXPECT_EQ(PopupTitles(*FindMenu(IDR_CONFIGTYPE)),
              (std::vector<std::string>{"&File", "&Schedule", "&Monitors", "C&onfigure", "&Window",
                                        "&Help"}));
    // Index 4 is "&Window" in the titles just compared; a popup put in before it shifts this
    // index.
    const SMenuItem& window = FindMenu(IDR_CONFIGTYPE)->pItems[4];
    EXPECT_TRUE(window.nFlags & MI_WINDOWLIST);
}

TEST(Menus, WithoutADocumentNoViewCommandIsOffered)
{
    const std::set<unsigned> viewCommands = {
        ID_EVENT_ADD, ID_EVENT_EDIT, ID_EVENT_DELETE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
        ID_EDIT_SELECT_ALL, ID_MONITOR_CONNECTION, ID_MONITOR_ALERT, ID_MONITOR_MOUNT,
        ID_MONITOR_FILEACCESS, ID_RESPONSE_TABLES, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS,
        ID_EDIT_UNDO, ID_EDIT_REDO, ID_EVENT_DISABLE};
    for (const SMenuItem* pItem : Commands(*FindMenu(IDR_MAINFRAME)))
        EXPECT_FALSE(viewCommands.count(pItem->nID)) << pItem->pszText;
    // The same ids must all be in the document menu. Without this half, an id that no menu holds
    // would pass the check above unnoticed.
    for (unsigned nID : viewCommands)
    {
        bool bFound = false;
        for (const SMenuItem* pItem : Commands(*FindMenu(IDR_CONFIGTYPE)))
            bFound = bFound || pItem->nID == nID;
        EXPECT_TRUE(bFound) << nID;
    }
}

TEST(Menus, EveryItemHasAnIdAndTheRecentFileSlotIsGrey)
{
    for (unsigned nMenu : {IDR_MAINFRAME, IDR_CONFIGTYPE})
        for (const SMenuItem* pItem : Commands(*FindMenu(nMenu)))
        {
            EXPECT_NE(pItem->nID, 0u) << pItem->pszText;
            // Compares both ways: the recent file slot must be grey, and no other item may be.
            EXPECT_EQ(pItem->nFlags & MI_GRAYED ? MI_GRAYED : 0u,
                      pItem->nID == ID_FILE_MRU_FILE1 ? MI_GRAYED : 0u)
                << pItem->pszText;
        }
}

TEST(Menus, MnemonicsAreUniqueWithinEachPopupAndOnTheBar)
{
    for (unsigned nMenu : {IDR_MAINFRAME, IDR_CONFIGTYPE})
    {
        const SMenu& menu = *FindMenu(nMenu);
        // One set serves the whole bar, while the one for items starts afresh with each popup, so
        // two popups may use the same letter.
        std::set<char> bar;
        for (std::size_t i = 0; i < menu.nItems; ++i)
        {
            const SMenuItem& popup = menu.pItems[i];
            EXPECT_TRUE(bar.insert(Mnemonic(popup.pszText)).second) << popup.pszText;
            std::set<char> seen;
            for (std::size_t j = 0; j < popup.nItems; ++j)
            {
                const SMenuItem& item = popup.pItems[j];
                // Grey items are left out along with separators, so the recent file slot needs no
                // letter.
                if (item.nFlags & (MI_SEPARATOR | MI_GRAYED))
                    continue;
                const char ch = Mnemonic(item.pszText);
                EXPECT_NE(ch, 0) << item.pszText;
                EXPECT_TRUE(seen.insert(ch).second) << item.pszText << " in " << popup.pszText;
            }
        }
    }
}

TEST(Menus, TheKeyShownBesideAnItemRunsThatItem)
{
    int nWithKeys = 0;
    for (const SMenuItem* pItem : Commands(*FindMenu(IDR_CONFIGTYPE)))
    {
        const std::string strText = pItem->pszText;
        const auto nTab = strText.find('\t');
        if (nTab == std::string::npos)
            continue;
        ++nWithKeys;
        const auto [key, nModifiers] = ParseKeyText(strText.substr(nTab + 1));
        // A key missing from the accelerator table gives 0 here and fails as well.
        EXPECT_EQ(AcceleratorCommand(key, nModifiers), pItem->nID) << strText;
    }
    // Keeps the loop from passing because no text had a tab; adding or removing a shown key means
    // changing this count.
    EXPECT_EQ(nWithKeys, 13);
}

TEST(Accelerators, NoKeyRunsTwoCommands)
{
    std::size_t nCount = 0;
    const SAccelerator* pTable = Accelerators(nCount);
    // The modifiers are part of the entry, so Insert may occur with Ctrl and again with Shift.
    std::set<std::pair<unsigned, unsigned>> keys;
    for (std::size_t i = 0; i < nCount; ++i)
        EXPECT_TRUE(keys.insert({static_cast<unsigned>(pTable[i].key), pTable[i].nModifiers}).second)
            << "command " << pTable[i].nCommand;
}

TEST(Accelerators, TheSecondKeysOfTheScheduleAndClipboardCommands)
{
    struct SCase
    {
        const char* pszName;
        EKey key;
        unsigned nModifiers;
        unsigned nCommand;
    };
    // These bindings are spelled out here because a menu text shows one key at most, and the test
    // above follows only that one.
    const SCase cases[] = {
        {"Alt+N adds", EKey::N, KEYMOD_ALT, ID_EVENT_ADD},
        {"Alt+E edits", EKey::E, KEYMOD_ALT, ID_EVENT_EDIT},
        {"Alt+R deletes", EKey::R, KEYMOD_ALT, ID_EVENT_DELETE},
        {"Shift+Delete cuts", EKey::Delete, KEYMOD_SHIFT, ID_EDIT_CUT},
        {"Ctrl+Insert copies", EKey::Insert, KEYMOD_CONTROL, ID_EDIT_COPY},
        {"Shift+Insert pastes", EKey::Insert, KEYMOD_SHIFT, ID_EDIT_PASTE},
        {"F1 is help", EKey::F1, KEYMOD_NONE, ID_HELP},
        {"Shift+F1 is context help", EKey::F1, KEYMOD_SHIFT, ID_CONTEXT_HELP},
        {"F6 is the next pane", EKey::F6, KEYMOD_NONE, ID_NEXT_PANE},
        {"Shift+F6 is the previous pane", EKey::F6, KEYMOD_SHIFT, ID_PREV_PANE},
        {"Alt+Backspace undoes", EKey::Backspace, KEYMOD_ALT, ID_EDIT_UNDO},
        {"Ctrl+Shift+Z redoes", EKey::Z, KEYMOD_CONTROL | KEYMOD_SHIFT, ID_EDIT_REDO},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(AcceleratorCommand(c.key, c.nModifiers), c.nCommand) << c.pszName;
}

// Alt with a letter could mean both an accelerator and a control's mnemonic. They may share the
// letter only if both lead to the same command: Alt+N runs ID_EVENT_ADD, so a control marked with
// N must have that id.
TEST(Accelerators, AnAltKeyTakesNoMnemonicOfTheScheduleWindowFromAnotherCommand)
{
    const SDialogTemplate* pWindow = FindDialogTemplate(IDD_STATUS);
    ASSERT_NE(pWindow, nullptr);
    std::size_t nCount = 0;
    const SAccelerator* pTable = Accelerators(nCount);
    for (std::size_t i = 0; i < nCount; ++i)
    {
        if (pTable[i].nModifiers != KEYMOD_ALT)
            continue;
        for (std::size_t n = 0; n < pWindow->nControls; ++n)
        {
            const SControlTemplate& control = pWindow->pControls[n];
            // A control may have no text, which must be ruled out before Mnemonic reads it.
            // Mnemonic returns upper case, matching the letter codes of EKey.
            if (control.pszText && Mnemonic(control.pszText) == static_cast<char>(pTable[i].key))
            {
                EXPECT_EQ(control.nID, pTable[i].nCommand) << control.pszText;
            }
        }
    }
}

TEST(Toolbar, EightButtonsWithIconsAndTwoGaps)
{
    std::size_t nCount = 0;
    const SToolbarButton* pButtons = ToolbarButtons(nCount);
    std::vector<unsigned> ids;
    for (std::size_t i = 0; i < nCount; ++i)
    {
        ids.push_back(pButtons[i].nID);
        // The icon name must be null for a gap and present for a button; either mismatch fails.
        EXPECT_EQ(pButtons[i].pszIconName == nullptr, pButtons[i].nID == ID_SEPARATOR) << i;
    }
    EXPECT_EQ(ids, (std::vector<unsigned>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR,
                                          ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
                                          ID_APP_ABOUT, ID_CONTEXT_HELP}));
}

TEST(StatusBar, MessagePaneThenCapsNumAndScrollIndicators)
{
    std::size_t nCount = 0;
    const unsigned* pPanes = StatusBarPanes(nCount);
    EXPECT_EQ(std::vector<unsigned>(pPanes, pPanes + nCount),
              (std::vector<unsigned>{ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                     ID_INDICATOR_SCRL}));
}
} // namespace
