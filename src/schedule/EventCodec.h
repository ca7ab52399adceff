#pragma once
#include "schedule/EventFields.h"

#include <string>
#include <string_view>

// Reads the fields of an event record. Malformed or out-of-range timing values fall
// back to their defaults; nothing is reported. The stored TIMEDESC is not read.
SEventFields DecodeEvent(std::string_view strBody);

// Rewrites an event record from the edited fields. The items of each managed
// key are removed (all of them, should the key stand twice) and one is
// appended again, in a fixed order (TITLE, USER, COMMAND, timing, TIMEDESC,
// NOTIFY, RESPONSE), so the items the schedule does not know keep their places
// ahead of them. strDescription is the timing description shown to the user; it
// becomes the TIMEDESC value (none when empty).
void EncodeEvent(std::string& strBody, const SEventFields& fields, std::string_view strDescription);
