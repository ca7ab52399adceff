#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What the response tables editor reads from and writes into one entry text
// ("ID=INTERNAL;R=0;A=;M=Session OK.;"), and the lines it lists entries by.

// The value of the entry's item strKey ("R=", "M=", "A="), up to its ';', with
// leading blanks removed; empty when the entry has no such item.
std::string EntryValue(std::string_view strEntry, std::string_view strKey);

// Whether the entry has an R= item.
bool HasResult(std::string_view strEntry);

// The entry's result number: its R= value read as a whole decimal number, 0
// without R= item or digits.
std::uint16_t EntryResultNumber(std::string_view strEntry);

// The first column of a list line: the result right-aligned in at least five
// characters, and a tab. Sorting such lines sorts them by result number.
std::string ResultColumn(std::string_view strResult);

// The whole list line of an entry: its result column, then the message and a tab.
std::string EntryLine(std::string_view strEntry);

// Replaces the item strKey by strKey, strValue and ';' at the end of the entry;
// the other items keep their order.
void ReplaceEntryItem(std::string& strEntry, std::string_view strKey, std::string_view strValue);

// A built-in entry's own copy: its text without the leading '!'.
std::string BuiltInCopy(std::string_view strEntry);
