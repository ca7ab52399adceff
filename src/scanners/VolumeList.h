#pragma once
#include <string>
#include <string_view>
#include <vector>

// The volume list that the server scanner dialog offers and hands back: names
// separated by "," ("SYS:,VOL1:"), shown in a sorted list box.

// One line of the volume list box.
struct SVolumeEntry
{
    std::string strName;
    bool bSelected = false;
    bool operator==(const SVolumeEntry&) const = default;
};

// The names of a volume list. Each "," ends a name, which is kept even when
// empty; what follows the last "," is a name when it is not empty. Names are
// neither trimmed nor changed in case.
std::vector<std::string> SplitVolumeList(std::string_view strList);

// The names joined with ",": no blanks, no trailing comma, empty for none.
std::string JoinVolumeList(const std::vector<std::string>& names);

// The names in the order of the sorted list box (case ignored, equal names in
// the order they came), none selected.
std::vector<SVolumeEntry> SortVolumeNames(std::vector<std::string> names);

// The list box lines once each name is added, unless a line equal to it but
// for case is there already, and that line selected besides the ones selected
// before. entries must be in the list box's order; so is the result.
std::vector<SVolumeEntry> AddVolumeNames(std::vector<SVolumeEntry> entries,
                                         const std::vector<std::string>& names);
