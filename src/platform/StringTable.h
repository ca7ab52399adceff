#pragma once
#include <string>

// String table lookup by number, and the %1/%2 format function.

// Sets strText and returns true when string nID exists; otherwise leaves it and returns false.
bool LoadString(unsigned nID, std::string& strText);
// The text of string nID, or an empty text when it does not exist.
std::string LoadString(unsigned nID);

// Replaces every %1 by str1 and every %2 by str2 in strFormat.
std::string FormatText(const std::string& strFormat, const std::string& str1,
                       const std::string& str2 = std::string());
// The same on the text of string nID.
std::string FormatString1(unsigned nID, const std::string& str1);
std::string FormatString2(unsigned nID, const std::string& str1, const std::string& str2);
