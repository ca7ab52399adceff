#pragma once
#include <string_view>

// The names a screen reader reads for the controls whose template gives them
// no text of their own to be read by (a ">>" button, an "On" that means one
// monitor's switch, a field with no label before it).
struct SAccessibleName
{
    unsigned nTemplate;
    unsigned nID;
    const char* pszName;
};

// The name of control nID of template nTemplate (a row of template 0 names that
// control in every template), or nullptr when the template's
// own text names it.
const char* FindAccessibleName(unsigned nTemplate, unsigned nID);

// How a column of a list's line reads where what it shows is a sign, not a
// word ("<w>" marks a workstation event).
struct SSpokenColumn
{
    unsigned nTemplate;
    unsigned nID;
    const char* pszShown;
    const char* pszSpoken;
};

// What the column strShown of a line of list nID in template nTemplate reads as,
// or nullptr when it reads as it shows.
const char* FindSpokenColumn(unsigned nTemplate, unsigned nID, std::string_view strShown);
