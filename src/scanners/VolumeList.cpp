/*
 * Splits, joins, sorts and merges comma-separated volume names without keeping any state between
 * calls. Splitting gives plain names, sorting turns them into unselected list box lines, and
 * adding merges further names into lines already sorted. Sorting and adding both compare
 * upper-cased copies of the names, so the two agree on order while the names keep their own case.
 */
#include "scanners/VolumeList.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

std::vector<std::string> SplitVolumeList(std::string_view strList)
{
    std::vector<std::string> names;
    std::size_t nStart = 0;
    for (std::size_t nComma = strList.find(','); nComma != std::string_view::npos;
         nComma = strList.find(',', nStart))
    {
        names.emplace_back(strList.substr(nStart, nComma - nStart));
        nStart = nComma + 1;
    }
    // "A,,B," gives "A", "" and "B": the empty name between the commas stays, but nothing is added
    // after the last comma.
    if (nStart < strList.size())
        names.emplace_back(strList.substr(nStart));
    return names;
}

std::string JoinVolumeList(const std::vector<std::string>& names)
{
    std::string strList;
    for (std::size_t n = 0; n < names.size(); ++n)
    {
        if (n > 0)
            strList += ',';
        strList += names[n];
    }
    return strList;
}

// The list box sorts by the upper-cased text; so do these.
std::vector<SVolumeEntry> SortVolumeNames(std::vector<std::string> names)
{
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& strName : names)
        keys.push_back(AnsiUpperCopy(strName));
    // Indexes are sorted instead of names, so each key is computed once and stays at its name's
    // index.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<SVolumeEntry> entries;
    entries.reserve(names.size());
    // Each index occurs once in order, so no name is moved from twice.
    for (std::size_t n : order)
        entries.push_back({std::move(names[n]), false});
    return entries;
}

std::vector<SVolumeEntry> AddVolumeNames(std::vector<SVolumeEntry> entries,
                                         const std::vector<std::string>& names)
{
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    std::unordered_map<std::string, std::size_t> firstWithKey;
    for (std::size_t n = 0; n < entries.size(); ++n)
    {
        keys.push_back(AnsiUpperCopy(entries[n].strName));
        // emplace leaves an existing key alone, so among lines equal but for case the first one is
        // selected.
        firstWithKey.emplace(keys.back(), n);
    }
    // New names by their key; a later name equal to an earlier one but for case
    // selects the line that one made.
    std::map<std::string, std::string> added;
    for (const std::string& strName : names)
    {
        std::string strKey = AnsiUpperCopy(strName);
        auto it = firstWithKey.find(strKey);
        if (it != firstWithKey.end())
            entries[it->second].bSelected = true;
        else
            added.emplace(std::move(strKey), strName);
    }
    if (added.empty())
        return entries;

    // No new key equals an old one, so merging keeps the list box's order.
    std::vector<SVolumeEntry> merged;
    merged.reserve(entries.size() + added.size());
    std::size_t n = 0;
    for (auto& [strKey, strName] : added)
    {
        // keys holds copies, so it stays usable while entries are moved out. With lines "A", "C"
        // and new name "b", "A" goes first, then "b", and "C" follows in the loop below.
        while (n < entries.size() && keys[n] < strKey)
            merged.push_back(std::move(entries[n++]));
        merged.push_back({std::move(strName), true});
    }
    while (n < entries.size())
        merged.push_back(std::move(entries[n++]));
    return merged;
}
