#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text helpers for the ANSI character set of the program's texts (Windows-1252)
// and its conversion to and from UTF-8 where text meets the display.

// The upper-case form of one Windows-1252 character. Accented letters have one
// (é -> É, š -> Š, ÿ -> Ÿ); ß, µ and the signs keep their form.
char AnsiToUpper(char ch);
// Upper-cases the text in place.
void AnsiUpper(std::string& strText);
// An upper-cased copy of the text.
std::string AnsiUpperCopy(std::string_view strText);
// True when both texts are equal once upper-cased.
bool AnsiEqualNoCase(std::string_view str1, std::string_view str2);

// Windows-1252 -> UTF-8. Every byte has a character (the five unassigned bytes
// map to the control characters of the same number), so no text is refused and
// Utf8ToAnsi gives every byte back.
std::string AnsiToUtf8(std::string_view strAnsi);

// True when the text is valid UTF-8 and every character of it exists in Windows-1252.
bool IsAnsiRepresentable(std::string_view strUtf8);

// UTF-8 -> Windows-1252. Returns false, and leaves strAnsi unchanged, when the
// text is not valid UTF-8 or holds a character that Windows-1252 cannot hold.
bool Utf8ToAnsi(std::string_view strUtf8, std::string& strAnsi);

// UTF-8 -> Windows-1252, turning every character that cannot be held, and every
// malformed byte, into '?'.
std::string Utf8ToAnsiReplacing(std::string_view strUtf8);

// Windows-1252 <-> UTF-16, the display's own form, in one pass through a table
// each way (a unit above 0xFF found by one probe). Each byte is one code unit: pOut has room for strAnsi.size() units.
void AnsiToUtf16(std::string_view strAnsi, char16_t* pOut);

// UTF-16 -> Windows-1252, turning every character that cannot be held into '?'
// (a surrogate pair is one character, a lone surrogate one '?' too).
std::string Utf16ToAnsiReplacing(std::u16string_view strText);
// The same into pOut, which has room for strText.size() bytes; returns the bytes written.
std::size_t Utf16ToAnsiReplacing(std::u16string_view strText, char* pOut);

// UTF-16 -> Windows-1252. Returns false, and leaves strAnsi unchanged, when the
// text holds a character that Windows-1252 cannot hold; a lone surrogate, which
// is no character, comes in as '?', as it does through UTF-8.
bool Utf16ToAnsi(std::u16string_view strText, std::string& strAnsi);
