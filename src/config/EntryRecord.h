#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text operations on entry records: texts of KEY=VALUE; items. A key is always
// handled together with its "=" ("STATUS="). Values are never cut.

constexpr std::size_t KEY_NOT_FOUND = std::string::npos;

// Position of the first occurrence of strKey (case-sensitive) where an item
// begins: at the record's start or right after a ';'; KEY_NOT_FOUND when there
// is none. The same text inside a value or a longer key is no item of it
// ("TITLE=run DAY=3 x;" has no DAY= item).
std::size_t FindKey(std::string_view strRecord, std::string_view strKey);

// The source up to the first ';' or its end, with white space trimmed on both sides.
std::string_view TrimmedValue(std::string_view strSource);

// strDest = TrimmedValue(strSource). Returns the length of the result plus one.
std::size_t ExtractTrimmedValue(std::string& strDest, std::string_view strSource);

// The source up to the first ';' or its end, without its leading spaces (spaces only).
std::string_view ValueWithoutLeadingSpaces(std::string_view strSource);

// strDest = the source up to the first ';' or its end. Returns 0 when that is
// empty; otherwise drops leading spaces (spaces only) and returns the length plus one.
std::size_t ExtractValue(std::string& strDest, std::string_view strSource);

// Removes the first item that begins at an occurrence of strKey, up to and with its ';'.
// Returns false, and leaves the record, when the key or the ';' behind it is missing.
bool RemoveItem(std::string& strRecord, std::string_view strKey);

// Removes what RemoveItem removes and then every other item that begins with
// strKey, so that a key a record holds twice leaves no older item behind for
// the next reading to find first. Returns whether anything was removed.
bool RemoveEveryItem(std::string& strRecord, std::string_view strKey);

// Appends key, value and ';'.
void AppendItem(std::string& strRecord, std::string_view strKey, std::string_view strValue);

// Removes every item of strKey, then appends strValue under it when it is not
// empty: a key the record held twice has no older item left for the next
// decoding to find first.
void ReplaceItemUnlessEmpty(std::string& strRecord, std::string_view strKey, std::string_view strValue);

// Counts the characters of the source, up to the first ';', that occur in strSet.
std::size_t CountCharsInSet(std::string_view strSource, std::string_view strSet);

// Splits strList at every character of strSeparators and joins the non-empty pieces
// with strJoiner.
void RedelimitList(std::string& strList, std::string_view strSeparators, std::string_view strJoiner);

// Ends the last item with ';' when it lacks one, so that an appended item does
// not run into its value.
void EndLastItem(std::string& strRecord);

// Turns every '(' from position nStart on into '[' and every ')' into ']', as
// entries are written, so that a value cannot end its entry.
void ParensToBrackets(std::string& strText, std::size_t nStart);

// Replaces every space by '_'.
void SpacesToUnderscores(std::string& strText);

// The value behind strKey, trimmed, or an empty text when the key is absent.
// (FindKey followed by ExtractTrimmedValue, the usual way to read a field.)
std::string GetTrimmedValue(std::string_view strRecord, std::string_view strKey);
