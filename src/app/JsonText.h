#pragma once
#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <string_view>

// JSON for the command line's machine-readable output.

// A text of the file (Windows-1252) as a JSON string (UTF-8).
nlohmann::ordered_json AnsiJson(std::string_view strAnsi);

// A name the system gave (a path, a reason), in its own encoding.
nlohmann::ordered_json SystemJson(const std::string& strText);

// Writes the value on one line; bytes of a text that are not UTF-8 are written
// as U+FFFD.
void WriteJson(std::ostream& out, const nlohmann::ordered_json& value);
// The same line appended to strOut.
void AppendJson(std::string& strOut, const nlohmann::ordered_json& value);

// Appends a text of the file as WriteJson writes AnsiJson(strAnsi), quotes
// included, without making the value: for output made in bulk.
void AppendAnsiJson(std::string& strOut, std::string_view strAnsi);
