/*
 * Moves a combo box's history between its list and a profile section. The public functions differ
 * only in which profile they use: each wraps its read or write call in a lambda and hands it to
 * Load or Save. Item data carries the age of a value from Load to Save, because the order in a
 * sorted box says nothing about it.
 */
#include "platform/PickList.h"

#include "platform/Ansi.h"
#include "platform/Control.h"
#include "platform/ProfileFile.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace
{
std::string KeyName(int n)
{
    return "COMMAND" + std::to_string(n);
}

// Each item's data is its place in the history (1 the most recent), so that a
// sorted box, which shows its items in alphabetical order, still knows which
// value is the oldest.
void Load(const std::function<std::string(const std::string&)>& fnRead, CControl& combo)
{
    // The text is put aside and set again after the reset, so refilling the list does not cost the
    // user what the box shows.
    std::string strText = combo.GetText();
    combo.ResetContent();
    combo.SetText(strText);
    for (int n = 1; n <= COMMAND_STACK_SIZE; ++n)
    {
        // A gap does not renumber what follows: with only COMMAND1 and COMMAND3 filled, the items
        // get the places 1 and 3, which is enough to order them.
        std::string strValue = fnRead(KeyName(n));
        if (!strValue.empty())
            combo.SetItemData(combo.AddString(strValue), n);
    }
}

// The combo box's items, the most recent first: an unsorted box holds them in
// that order; a sorted one by their places, items without one after the others.
std::vector<std::string> History(const CControl& combo)
{
    std::vector<const CControl::SItem*> items;
    for (const CControl::SItem& item : combo.GetItems())
        items.push_back(&item);
    if (combo.IsSorted())
    {
        // Data of 0 or less means no place; the largest value sends such items to the end.
        auto Place = [](const CControl::SItem* pItem) {
            return pItem->nData > 0 ? pItem->nData : std::numeric_limits<std::intptr_t>::max();
        };
        // Stable, so that items without a place, which all compare equal, keep their order in the
        // list.
        std::stable_sort(items.begin(), items.end(),
                         [&](const CControl::SItem* pA, const CControl::SItem* pB) { return Place(pA) < Place(pB); });
    }
    std::vector<std::string> history;
    for (const CControl::SItem* pItem : items)
        history.push_back(pItem->strText);
    return history;
}

bool Save(const std::function<bool(const std::string&, const std::string&)>& fnWrite,
          CControl& combo)
{
    const std::string strTyped = combo.GetText();
    std::string strText = AnsiUpperCopy(strTyped);
    std::vector<std::string> history = History(combo);
    // Finds the first match only. Moving it leaves the size as it is, so only the other branch has
    // to cut the list.
    auto itFound = std::find_if(history.begin(), history.end(),
                                [&](const std::string& strItem) { return AnsiEqualNoCase(strItem, strText); });
    if (itFound != history.end())
    {
        history.erase(itFound);
        history.insert(history.begin(), strText);
    }
    else
    {
        // With eight items already there, the new one makes nine and the resize drops the last,
        // which is the oldest.
        history.insert(history.begin(), strText);
        if (history.size() > static_cast<std::size_t>(COMMAND_STACK_SIZE))
            history.resize(COMMAND_STACK_SIZE);
    }

    // Refilling renumbers the places from 1 without gaps. The index comes from AddString because a
    // sorted box may insert the item anywhere.
    combo.ResetContent();
    for (std::size_t n = 0; n < history.size(); ++n)
        combo.SetItemData(combo.AddString(history[n]), static_cast<std::intptr_t>(n + 1));
    combo.SetText(strTyped);

    bool bWritten = true;
    // The write stands to the left of &&, so the remaining keys are still written after one has
    // failed.
    for (std::size_t n = 0; n < history.size(); ++n)
        bWritten = fnWrite(KeyName(static_cast<int>(n + 1)), history[n]) && bWritten;
    return bWritten;
}
} // namespace

void LoadPickList(const std::string& strSection, CControl& combo)
{
    Load([&](const std::string& strKey) { return GetProfileText(strSection, strKey, ""); }, combo);
}

void LoadPickList(const CProfileFile& profile, const std::string& strSection, CControl& combo)
{
    Load([&](const std::string& strKey) { return profile.GetString(strSection, strKey, ""); },
         combo);
}

bool SavePickList(const std::string& strSection, CControl& combo)
{
    return Save([&](const std::string& strKey, const std::string& strValue) {
        return WriteProfileText(strSection, strKey, strValue);
    }, combo);
}

bool SavePickList(CProfileFile& profile, const std::string& strSection, CControl& combo)
{
    return Save([&](const std::string& strKey, const std::string& strValue) {
        return profile.WriteString(strSection, strKey, strValue);
    }, combo);
}

std::string GetComboItemText(int nIndex, const CControl& combo)
{
    return combo.GetItemText(nIndex);
}
